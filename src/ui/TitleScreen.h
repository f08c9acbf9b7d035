// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Title screens continue to the next window on any key (the window sees keys before its
// controls), on a click where the screen allows it, and by themselves after a time where given.

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace vendora::ui {

class TitleScreenContinuation : public QObject {
public:
    // `timeoutMs` 0: no timer. `onContinue` runs at most once until rearm().
    TitleScreenContinuation(QWidget* window, bool continuesOnClick, int timeoutMs, std::function<void()> onContinue);
    ~TitleScreenContinuation() override;

    // Stops the timer; keys and clicks no longer continue.
    void disarm();
    // Keys and clicks continue again (with the timer when `withTimer`).
    void rearm(bool withTimer);
    QTimer& timer() { return timer_; }
    bool armed() const { return armed_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fire();

    QWidget* window_;
    bool onClick_;
    int timeoutMs_;
    std::function<void()> onContinue_;
    QTimer timer_;
    bool armed_ = true;
};

}  // namespace vendora::ui
