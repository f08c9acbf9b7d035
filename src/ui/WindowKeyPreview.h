// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key preview for a window: its handler sees every key typed in the window before the control
// with the focus does, and keeps the keys it handles.

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace vendora::ui {

class WindowKeyPreview : public QObject {
public:
    WindowKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler);
    ~WindowKeyPreview() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<bool(QKeyEvent*)> handler_;
};

}  // namespace vendora::ui
