#pragma once
// A spinner of two arrow buttons beside a count shown elsewhere: a click asks for one step down or
// up, and the window decides whether the count moves (at its limits, or while a case is read-only,
// it does not). Kept free of the transport exercise so that it can join the shared window layer.

#include <QWidget>

class QToolButton;

namespace vendora::transport {

class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    explicit UpDownButtons(QWidget* parent);

    QToolButton* downButton() const { return down_; }
    QToolButton* upButton() const { return up_; }

signals:
    void downClicked();
    void upClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* down_;
    QToolButton* up_;
};

}  // namespace vendora::transport
