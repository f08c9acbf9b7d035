// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyRuleFilter.h"

#include "core/Cp1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vendora::ui {

// Special keys are matched by key before any text is read, so Backspace, Tab, Enter and Esc give
// 8, 9, 13 and 27 whatever text they carry; Return and keypad Enter both give 13.
int keyCode(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = event->text();
    // With Ctrl or Alt held the press is a shortcut, not typing, so it gets -1 and passes
    // untouched.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return -1;
    const auto bytes = core::utf8ToCp1252(text.toStdString());
    // The text must convert to exactly one code page 1252 byte: a character outside the code page,
    // or text of several characters, gives -1.
    if (!bytes || bytes->size() != 1) return -1;
    // The cast through unsigned char keeps codes 128 to 255 positive; "é", for instance, comes
    // back as one byte above 127 rather than a negative number.
    return static_cast<unsigned char>((*bytes)[0]);
}

// Backspace and Return are sent with their own keys and no text, so the widget edits rather than
// inserts; any other code is sent with its character as text and the upper case of that character
// as the key.
void typeCharacter(QWidget* target, int code) {
    const std::string byte(1, static_cast<char>(code));
    const QString text = QString::fromStdString(core::cp1252ToUtf8(byte));
    int key = Qt::Key_unknown;
    if (code == 8)
        key = Qt::Key_Backspace;
    else if (code == 13)
        key = Qt::Key_Return;
    else if (!text.isEmpty())
        key = text.at(0).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, code == 8 || code == 13 ? QString() : text);
    QApplication::sendEvent(target, &press);
}

// Walks the focus chain once round, skipping widgets of other windows, hidden or disabled ones and
// those that take no tab focus; if none qualifies, the focus stays where it is.
void sendTab(QWidget* from) {
    QWidget* window = from->window();
    QWidget* next = from->nextInFocusChain();
    while (next && next != from) {
        if (next->window() == window && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
        next = next->nextInFocusChain();
    }
}

namespace {
// Runs a hook on each typed key: an unchanged code lets the press through, 0 swallows it, and any
// other code swallows it and types the new character instead.
class HookFilter : public QObject {
public:
    HookFilter(KeyHook hook, QObject* parent) : QObject(parent), hook_(std::move(hook)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // reentered_ lets the replacement press from typeCharacter reach the field without the
        // hook seeing it a second time.
        if (event->type() != QEvent::KeyPress || reentered_) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        auto* field = qobject_cast<QWidget*>(watched);
        const int original = keyCode(keyEvent);
        if (!field || original < 0) return false;
        int key = original;
        hook_(field, key);
        if (key == original) return false;
        if (key != 0) {
            reentered_ = true;
            typeCharacter(field, key);
            reentered_ = false;
        }
        return true;
    }

private:
    KeyHook hook_;
    bool reentered_ = false;
};
}  // namespace

KeyRuleFilter::KeyRuleFilter(core::KeyRule rule, QObject* parent) : QObject(parent), rule_(rule) {}

bool KeyRuleFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    auto* field = qobject_cast<QWidget*>(watched);
    const int code = keyCode(keyEvent);
    // Tab (9) never goes through the rule. Keys that type nothing pass, except Delete under K6,
    // which is swallowed.
    if (!field || code < 0 || code == 9) {
        // Keys that type nothing (arrows, Delete) pass, except under the read-only rule.
        return rule_ == core::KeyRule::K6 && code < 0 && keyEvent->matches(QKeySequence::Delete);
    }
    const core::KeyDecision decision = core::applyKeyRule(rule_, code);
    if (decision.sendTab) {
        sendTab(field);
        return true;
    }
    // The rule left the character as it was, so the original press reaches the field.
    if (decision.key == code) return false;
    if (decision.key != 0) {
        const std::string byte(1, static_cast<char>(decision.key));
        const QString text = QString::fromStdString(core::cp1252ToUtf8(byte));
        QKeyEvent replaced(QEvent::KeyPress, text.at(0).toUpper().unicode(), Qt::NoModifier, text);
        // The filter is taken off while the replacement press is sent, so the replacement is not
        // ruled again, and it is put back afterwards.
        field->removeEventFilter(this);
        QApplication::sendEvent(field, &replaced);
        field->installEventFilter(this);
    }
    return true;
}

// Each filter is parented to its field, so it is deleted with the field.
void applyKeyRule(core::KeyRule rule, std::initializer_list<QWidget*> fields) {
    for (QWidget* field : fields) field->installEventFilter(new KeyRuleFilter(rule, field));
}

void installKeyHook(QWidget* field, KeyHook hook) {
    field->installEventFilter(new HookFilter(std::move(hook), field));
}

}  // namespace vendora::ui
