// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardScrollBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include <optional>

namespace vendora::ui {
namespace {

// Both Left and Up step towards the minimum and both Right and Down towards the maximum, whatever
// the bar's orientation.
std::optional<QAbstractSlider::SliderAction> classicAction(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return std::nullopt;
    }
}

class ClassicKeys : public QObject {
public:
    explicit ClassicKeys(QScrollBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier other than the keypad one lets the bar handle the key itself; the keypad
        // modifier is allowed so that the keypad's arrows and Home/End work too.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        const std::optional<QAbstractSlider::SliderAction> action = classicAction(key->key());
        if (!action) return false;
        // The key is consumed here, so Qt's own handling, with its reversed horizontal arrows,
        // never sees it.
        bar_->triggerAction(*action);
        return true;
    }

private:
    QScrollBar* bar_;
};

}  // namespace

// StrongFocus gives the bar focus by both Tab and click; the key filter is parented to the bar and
// lives as long as it.
void makeKeyboardScrollBar(QScrollBar* bar) {
    bar->setFocusPolicy(Qt::StrongFocus);
    new ClassicKeys(bar);
}

}  // namespace vendora::ui
