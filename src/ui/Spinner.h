// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The up-down control of the exercise windows: a whole-number value between a minimum and a
// maximum, moved one step at a time by its arrows.
//
// In its horizontal form (the default) it is a pair of arrow buttons side by side with no text:
// the left arrow steps down, the right one up; the windows show the value in a box or label of
// their own, and put "-" and "+" labels under the arrows. The arrow keys, Page Up/Down and the
// mouse wheel step it too when it has the focus. With setShowsValue(true) it is an ordinary spin
// box that shows and takes a typed value.
//
// Signals: valueChanged(int) (QSpinBox's) on every change, programmatic ones included;
// upClicked() and downClicked() once for each step the user asks for, after the value has moved,
// and also at the limit, where the value stays (a window that reacts to clicks compares the value
// with its own count).

#include <QSpinBox>

namespace vendora::ui {

class Spinner : public QSpinBox {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr);

    // Minimum, maximum, step and starting value at once.
    void setup(int minimum, int maximum, int step, int value);

    void setShowsValue(bool shows);
    bool showsValue() const { return showsValue_; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void upClicked();
    void downClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Half { None, Down, Up };
    Half halfAt(const QPoint& point) const;
    QRect halfRect(Half half) const;

    bool showsValue_ = false;
    Half pressed_ = Half::None;
};

}  // namespace vendora::ui
