// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Spinner.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vendora::ui {

Spinner::Spinner(QWidget* parent) : QSpinBox(parent) {
    // With keyboard tracking off, typed text changes the value only when editing finishes, not
    // with each digit.
    setRange(0, 10);
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    // The spinner starts in its arrow form. This hides the text box and takes the focus off it.
    setShowsValue(false);
}

void Spinner::setup(int minimum, int maximum, int step, int value) {
    setRange(minimum, maximum);
    setSingleStep(step);
    setValue(value);
}

void Spinner::setShowsValue(bool shows) {
    showsValue_ = shows;
    lineEdit()->setVisible(shows);
    // The hidden text box must not take the keys: the arrows are the whole control.
    setFocusProxy(shows ? lineEdit() : nullptr);
    updateGeometry();
    update();
}

// QSpinBox moves by `steps` × singleStep and clamps at the limits, so a click at the limit leaves
// the value unchanged but still emits. Page keys and the mouse wheel also come through here, and
// each call emits one signal whatever the size of `steps`.
void Spinner::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    if (steps > 0) emit upClicked();
    if (steps < 0) emit downClicked();
}

QSize Spinner::sizeHint() const {
    if (showsValue_) return QSpinBox::sizeHint();
    // Two squares side by side with a 4-pixel gap. For example, a font 16 pixels high gives h = 22
    // and a hint of 48 × 22.
    const int h = fontMetrics().height() + 6;
    return {2 * h + 4, h};
}

QSize Spinner::minimumSizeHint() const {
    return showsValue_ ? QSpinBox::minimumSizeHint() : sizeHint();
}

QRect Spinner::halfRect(Half half) const {
    // The left half steps down and the right half steps up. For an odd width the extra pixel goes
    // to Up: a width of 49 gives Down 24 and Up 25.
    const int middle = width() / 2;
    return half == Half::Down ? QRect(0, 0, middle, height()) : QRect(middle, 0, width() - middle, height());
}

Spinner::Half Spinner::halfAt(const QPoint& point) const {
    if (!rect().contains(point)) return Half::None;
    return point.x() < width() / 2 ? Half::Down : Half::Up;
}

void Spinner::paintEvent(QPaintEvent* event) {
    if (showsValue_) {
        QSpinBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    for (Half half : {Half::Down, Half::Up}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halfRect(half);
        // The buttons never show focus themselves; a single focus frame is drawn around both of
        // them below.
        button.state &= ~QStyle::State_HasFocus;
        button.state |= pressed_ == half ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawControl(QStyle::CE_PushButtonBevel, button);
        QStyleOption arrow;
        arrow.initFrom(this);
        // The arrow is inset by a quarter of the height, at least 2 pixels. For example, a height
        // of 22 gives 5.
        const int inset = std::max(2, button.rect.height() / 4);
        arrow.rect = button.rect.adjusted(inset, inset, -inset, -inset);
        // The arrow of a pressed half moves one pixel down and right, following the sunken bevel.
        if (pressed_ == half) arrow.rect.translate(1, 1);
        painter.drawPrimitive(half == Half::Down ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight,
                              arrow);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void Spinner::mousePressEvent(QMouseEvent* event) {
    if (showsValue_) {
        QSpinBox::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    // Each press steps exactly once; holding the button does not repeat.
    pressed_ = halfAt(event->position().toPoint());
    if (pressed_ == Half::None) return;
    setFocus(Qt::MouseFocusReason);
    update();
    stepBy(pressed_ == Half::Up ? 1 : -1);
}

void Spinner::mouseReleaseEvent(QMouseEvent* event) {
    if (showsValue_) {
        QSpinBox::mouseReleaseEvent(event);
        return;
    }
    // Any release clears the pressed look, wherever it happens.
    pressed_ = Half::None;
    update();
}

void Spinner::mouseMoveEvent(QMouseEvent* event) {
    // In the arrow form, moves are swallowed so no text selection is started.
    if (showsValue_) QSpinBox::mouseMoveEvent(event);
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    if (showsValue_) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    // Any modifier other than Shift or keypad passes the key on, so Alt and Ctrl shortcuts reach
    // the window.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: stepBy(-1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: stepBy(1); break;
    // Page keys call stepBy with 10, which means ten times the single step.
    case Qt::Key_PageDown: stepBy(-10); break;
    case Qt::Key_PageUp: stepBy(10); break;
    default:
        // Everything else (Esc, Enter, Tab, letters) belongs to the window.
        event->ignore();
    }
}

}  // namespace vendora::ui
