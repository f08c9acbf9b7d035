// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Clicks.h"

#include <QEvent>

namespace vendora::ui {
namespace {
// Event filter that runs the action on any mouse button release the watched widget receives,
// whichever button was used and wherever the pointer is.
class ClickAction : public QObject {
public:
    ClickAction(QObject* parent, std::function<void()> action, bool doubleClick)
        : QObject(parent), action_(std::move(action)), doubleClick_(doubleClick) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease ||
            (doubleClick_ && event->type() == QEvent::MouseButtonDblClick))
            action_();
        // Returning false lets the widget still handle the event as usual after the action runs.
        return false;
    }

private:
    std::function<void()> action_;
    bool doubleClick_;
};
}  // namespace

void onClick(QWidget* widget, std::function<void()> action, bool alsoDoubleClick) {
    // The filter is a child of the widget, so it is deleted with it. Each call installs one more
    // filter, so two calls on one widget run both actions.
    widget->installEventFilter(new ClickAction(widget, std::move(action), alsoDoubleClick));
}

}  // namespace vendora::ui
