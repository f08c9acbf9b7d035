// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key rules of the entry fields. A rule sees each typed character (its code page 1252 code)
// before the field does, and lets it pass, replaces it or discards it; some rules turn Enter into
// a move to the next control.

namespace vendora::core {

enum class KeyRule {
    K1,  // whole number, Enter moves on
    K2,  // decimal number (comma becomes full stop)
    K3,  // decimal number, Enter ignored
    K4,  // text, Enter moves on, double quote becomes single quote
    K5,  // text, Enter moves on
    K6,  // read only
};

struct KeyDecision {
    int key = 0;           // the character to enter; 0 when discarded
    bool sendTab = false;  // move the focus to the next control
};

KeyDecision applyKeyRule(KeyRule rule, int key);

}  // namespace vendora::core
