// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Applies a key rule to entry fields: each typed character passes the rule before the field sees
// it; Enter under K1, K4 and K5 moves the focus on as Tab would.

#include "core/KeyRules.h"

#include <QObject>

#include <functional>
#include <initializer_list>

class QWidget;
class QKeyEvent;

namespace vendora::ui {

// The code page 1252 code of the character a key event types (8 Backspace, 13 Enter, ...), or
// -1 for a key that types nothing (arrows, function keys).
int keyCode(const QKeyEvent* event);

// Delivers a character to a widget as if typed.
void typeCharacter(QWidget* target, int code);

// Moves the focus to the next control of the window in tab order.
void sendTab(QWidget* from);

// A filter for a key hook: it gets the character code and may change it; 0 discards the key.
using KeyHook = std::function<void(QWidget* field, int& key)>;

class KeyRuleFilter : public QObject {
public:
    KeyRuleFilter(core::KeyRule rule, QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::KeyRule rule_;
};

void applyKeyRule(core::KeyRule rule, std::initializer_list<QWidget*> fields);

// Installs a key hook of a window's own (the quiz keys, a grid's key filter).
void installKeyHook(QWidget* field, KeyHook hook);

}  // namespace vendora::ui
