// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowKeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vendora::ui {

// The preview is the window's child, so it is deleted with the window and its destructor removes
// the application-wide filter.
WindowKeyPreview::WindowKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    // Filtering the application rather than the window sees each key press before the focused
    // control does.
    qApp->installEventFilter(this);
}

WindowKeyPreview::~WindowKeyPreview() {
    qApp->removeEventFilter(this);
}

bool WindowKeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Keys typed in other windows pass untouched.
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    // A true answer from the handler keeps the key from the control.
    return handler_(static_cast<QKeyEvent*>(event));
}

}  // namespace vendora::ui
