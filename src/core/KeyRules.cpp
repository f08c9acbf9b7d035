// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyRules.h"

namespace vendora::core {
namespace {
constexpr int kEnter = 13;
constexpr int kSpace = 32;
bool isDigit(int key) {
    return key >= '0' && key <= '9';
}

KeyDecision decimalNumber(int key) {
    // Codes up to space, the control keys and space itself, pass untouched, so editing keys such
    // as Backspace keep working.
    if (key <= kSpace) return {key, false};
    if (isDigit(key) || key == '.') return {key, false};
    // A comma is entered as a full stop, the only decimal point ValorNumerico reads.
    if (key == ',') return {'.', false};
    // Any other character is discarded: the default decision has key 0 and no tab.
    return {};
}
}  // namespace

KeyDecision applyKeyRule(KeyRule rule, int key) {
    switch (rule) {
    case KeyRule::K1:
        if (key == kEnter) return {0, true};
        // Besides digits, only codes up to space pass.
        if (key > kSpace && !isDigit(key)) return {};
        return {key, false};
    case KeyRule::K2: return decimalNumber(key);
    case KeyRule::K3:
        // Enter is discarded here, because decimalNumber would pass it as a control code.
        if (key == kEnter) return {};
        return decimalNumber(key);
    case KeyRule::K4:
        if (key == kEnter) return {0, true};
        if (key == '"') return {'\'', false};
        return {key, false};
    case KeyRule::K5:
        if (key == kEnter) return {0, true};
        return {key, false};
    // Every key is discarded, Enter included.
    case KeyRule::K6: return {};
    }
    return {};
}

}  // namespace vendora::core
