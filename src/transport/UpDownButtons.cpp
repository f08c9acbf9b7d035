/*
 * Builds a spinner from two arrow buttons. The left arrow asks for a step down and the right arrow
 * for a step up, each repeating while held and passing its clicks on as downClicked or upClicked.
 * Resizing splits the width between the two.
 */
#include "transport/UpDownButtons.h"

#include <QToolButton>

namespace vendora::transport {

UpDownButtons::UpDownButtons(QWidget* parent)
    : QWidget(parent), down_(new QToolButton(this)), up_(new QToolButton(this)) {
    down_->setArrowType(Qt::LeftArrow);
    up_->setArrowType(Qt::RightArrow);
    down_->setObjectName(QStringLiteral("down"));
    up_->setObjectName(QStringLiteral("up"));
    down_->setAccessibleName(QStringLiteral("-"));
    up_->setAccessibleName(QStringLiteral("+"));
    down_->setAutoRepeat(true);
    up_->setAutoRepeat(true);
    connect(down_, &QToolButton::clicked, this, &UpDownButtons::downClicked);
    connect(up_, &QToolButton::clicked, this, &UpDownButtons::upClicked);
}

void UpDownButtons::resizeEvent(QResizeEvent*) {
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    // An odd width gives its extra pixel to the up button: a width of 41 makes a down button 20
    // wide and an up button 21 wide.
    up_->setGeometry(half, 0, width() - half, height());
}

}  // namespace vendora::transport
