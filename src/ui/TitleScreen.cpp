// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TitleScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vendora::ui {

TitleScreenContinuation::TitleScreenContinuation(QWidget* window, bool continuesOnClick, int timeoutMs,
                                                 std::function<void()> onContinue)
    : QObject(window),
      window_(window),
      onClick_(continuesOnClick),
      timeoutMs_(timeoutMs),
      onContinue_(std::move(onContinue)) {
    // The timer goes through fire(), so a timeout after a key press or disarm() does nothing.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    if (timeoutMs_ > 0) timer_.start(timeoutMs_);
    // An application-wide filter sees keys before the focused control does. The destructor removes
    // it.
    qApp->installEventFilter(this);
}

TitleScreenContinuation::~TitleScreenContinuation() {
    qApp->removeEventFilter(this);
}

void TitleScreenContinuation::disarm() {
    armed_ = false;
    timer_.stop();
}

void TitleScreenContinuation::rearm(bool withTimer) {
    armed_ = true;
    // Without `withTimer`, the timer stays stopped after disarm(), and only keys and clicks can
    // continue.
    if (withTimer && timeoutMs_ > 0) timer_.start(timeoutMs_);
}

void TitleScreenContinuation::fire() {
    if (!armed_) return;
    // The flag is cleared before the callback runs, so a key or timeout during `onContinue_`
    // cannot fire it a second time.
    armed_ = false;
    timer_.stop();
    onContinue_();
}

bool TitleScreenContinuation::eventFilter(QObject* watched, QEvent* event) {
    if (!armed_ || !window_->isVisible()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only events for widgets inside this window count. Other windows keep their input.
    if (!widget || widget->window() != window_) return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Modifier keys alone type nothing and do not count as "any key".
        if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt ||
            key->key() == Qt::Key_Meta)
            return false;
        fire();
        // The key is consumed so no control in the window also acts on it.
        return true;
    }
    if (onClick_ && event->type() == QEvent::MouseButtonPress) {
        // The click is consumed too, so a button under the pointer is not pressed as well.
        fire();
        return true;
    }
    return false;
}

}  // namespace vendora::ui
