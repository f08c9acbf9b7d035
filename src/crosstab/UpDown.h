#pragma once
// A spinner of two arrow buttons, up and down, that steps a whole value between a minimum and a
// maximum one step a click (repeating while held). It shows no value: a box beside it does.

#include <QWidget>

class QToolButton;

namespace vendora::crosstab {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int value() const { return value_; }
    // Sets the value held within the range; valueChanged(new, old) when it changes.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    void stepUp() { setValue(value_ + 1); }
    void stepDown() { setValue(value_ - 1); }

signals:
    void valueChanged(int value, int old);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
};

}  // namespace vendora::crosstab
