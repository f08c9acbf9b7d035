/*
 * Two arrow tool buttons, stacked in halves of the widget, step a clamped whole value. Clicks go
 * through stepUp and stepDown to setValue, which emits valueChanged(new, old) only when the
 * clamped value differs from the one held, and setRange clamps the current value again, so
 * narrowing the range can emit it too.
 */
#include "crosstab/UpDown.h"

#include <QToolButton>

#include <algorithm>

namespace vendora::crosstab {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(QStringLiteral("Más"));
    down_->setAccessibleName(QStringLiteral("Menos"));
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(40);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { stepDown(); });
}

void UpDown::setValue(int value) {
    const int old = value_;
    value_ = std::clamp(value, minimum_, maximum_);
    if (value_ != old) emit valueChanged(value_, old);
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it: setRange(5, 2) leaves 5 as the only value.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace vendora::crosstab
