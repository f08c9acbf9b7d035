// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyRules.h"

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

// Enter arrives as the carriage-return code.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
// applyKeyRule puts 0 in decision.key when the keystroke is dropped. A dropped Enter may still set
// sendTab, asking for a Tab in its place.
constexpr int kDiscard = 0;

// K1 takes only digits, space and backspace. K2 takes digits, space and the full stop, turns a
// comma into a full stop and lets Enter through. K3 also turns a comma into a full stop but
// ignores Enter. K4 turns a double quote into a single one, while K5 keeps it. K1, K4 and K5 drop
// Enter and set sendTab. K6 refuses every key tried, even backspace. 0xE9 stands for a byte above
// 127, which K1 refuses like any letter.
TEST(KeyRules, Table) {
    struct Case {
        const char* name;
        KeyRule rule;
        int key;
        int expected;
        bool sendTab;
    } cases[] = {
        {"K1 digit passes", KeyRule::K1, '7', '7', false},
        {"K1 space passes", KeyRule::K1, ' ', ' ', false},
        {"K1 backspace passes", KeyRule::K1, kBackspace, kBackspace, false},
        {"K1 minus refused", KeyRule::K1, '-', kDiscard, false},
        {"K1 full stop refused", KeyRule::K1, '.', kDiscard, false},
        {"K1 letter refused", KeyRule::K1, 'a', kDiscard, false},
        {"K1 accented letter refused", KeyRule::K1, 0xE9, kDiscard, false},
        {"K1 Enter moves on", KeyRule::K1, kEnter, kDiscard, true},
        {"K2 digit passes", KeyRule::K2, '3', '3', false},
        {"K2 full stop passes", KeyRule::K2, '.', '.', false},
        {"K2 comma becomes full stop", KeyRule::K2, ',', '.', false},
        {"K2 minus refused", KeyRule::K2, '-', kDiscard, false},
        {"K2 slash refused", KeyRule::K2, '/', kDiscard, false},
        {"K2 letter refused", KeyRule::K2, 'x', kDiscard, false},
        {"K2 Enter passes", KeyRule::K2, kEnter, kEnter, false},
        {"K2 space passes", KeyRule::K2, ' ', ' ', false},
        {"K3 Enter ignored", KeyRule::K3, kEnter, kDiscard, false},
        {"K3 comma becomes full stop", KeyRule::K3, ',', '.', false},
        {"K3 backspace passes", KeyRule::K3, kBackspace, kBackspace, false},
        {"K4 double quote becomes single", KeyRule::K4, '"', '\'', false},
        {"K4 letter passes", KeyRule::K4, 'q', 'q', false},
        {"K4 Enter moves on", KeyRule::K4, kEnter, kDiscard, true},
        {"K5 double quote passes", KeyRule::K5, '"', '"', false},
        {"K5 Enter moves on", KeyRule::K5, kEnter, kDiscard, true},
        {"K6 letter refused", KeyRule::K6, 'a', kDiscard, false},
        {"K6 backspace refused", KeyRule::K6, kBackspace, kDiscard, false},
        {"K6 Enter refused", KeyRule::K6, kEnter, kDiscard, false},
    };
    for (const Case& c : cases) {
        // Both halves of the decision are compared, so a rule that drops Enter without setting
        // sendTab, or sets it on a normal key, fails.
        const KeyDecision decision = applyKeyRule(c.rule, c.key);
        EXPECT_EQ(decision.key, c.expected) << c.name;
        EXPECT_EQ(decision.sendTab, c.sendTab) << c.name;
    }
}

}  // namespace
}  // namespace vendora::core
