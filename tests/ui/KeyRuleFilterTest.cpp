// SPDX-License-Identifier: GPL-3.0-or-later
// Key rules as a user meets them: typing into real fields.
#include "ui/KeyRuleFilter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

using core::KeyRule;

// The widget is declared first, so it exists before the fields and button that use it as their
// parent. As their parent it also deletes them. Showing and activating the window lets key clicks
// and focus changes act as they do for a user.
struct Window {
    QWidget widget;
    QLineEdit* first = new QLineEdit(&widget);
    QLineEdit* second = new QLineEdit(&widget);
    QPushButton* button = new QPushButton(QStringLiteral("CALCULAR"), &widget);

    Window() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        widget.show();
        // Without an active window, hasFocus() stays false and the focus checks below could not
        // pass.
        QApplication::setActiveWindow(&widget);
    }
};

TEST(KeyRuleFilter, TypedTextPerRule) {
    struct Case {
        const char* name;
        KeyRule rule;
        QString typed;
        QString shown;
    } cases[] = {
        {"K1 keeps digits and spaces only", KeyRule::K1, QStringLiteral("-1.5 2a"), QStringLiteral("15 2")},
        {"K2 turns the comma into a full stop", KeyRule::K2, QStringLiteral("3,5"), QStringLiteral("3.5")},
        {"K2 refuses minus, slash and letters", KeyRule::K2, QStringLiteral("-1/2x"), QStringLiteral("12")},
        {"K3 as K2", KeyRule::K3, QStringLiteral("0,25"), QStringLiteral("0.25")},
        {"K4 double quote becomes single", KeyRule::K4, QStringLiteral("Marca \"A\""), QStringLiteral("Marca 'A'")},
        {"K5 passes everything", KeyRule::K5, QStringLiteral("Pan \"B\""), QStringLiteral("Pan \"B\"")},
        {"K6 refuses everything", KeyRule::K6, QStringLiteral("abc"), QString()},
    };
    // Each case gets a fresh window, so a filter installed for one rule never affects the next
    // case's field.
    for (const Case& c : cases) {
        Window window;
        applyKeyRule(c.rule, {window.first});
        window.first->setFocus();
        QTest::keyClicks(window.first, c.typed);
        // The case name is printed with a failure to show which rule went wrong.
        EXPECT_EQ(window.first->text(), c.shown) << c.name;
    }
}

TEST(KeyRuleFilter, EnterMovesOnUnderK1AndReachesAButtonAfterTheLastField) {
    Window window;
    // Under K1, Enter moves focus to the next listed field. After the last field it goes on to the
    // next widget in the layout, here the CALCULAR button.
    applyKeyRule(KeyRule::K1, {window.first, window.second});
    window.first->setFocus();
    QTest::keyClick(window.first, Qt::Key_Return);
    EXPECT_TRUE(window.second->hasFocus());
    QTest::keyClick(window.second, Qt::Key_Return);
    EXPECT_TRUE(window.button->hasFocus());
}

// Unlike K1, K3 keeps focus in the field when Enter is pressed.
TEST(KeyRuleFilter, EnterUnderK3StaysInTheField) {
    Window window;
    applyKeyRule(KeyRule::K3, {window.first});
    window.first->setFocus();
    QTest::keyClick(window.first, Qt::Key_Return);
    EXPECT_TRUE(window.first->hasFocus());
}

TEST(KeyRuleFilter, AHookMayReplaceOrDropAKey) {
    Window window;
    // The hook gets the key by reference. Changing it replaces the key, and setting it to 0 drops
    // it. So "axa1" becomes b, nothing, b, 1, giving "bb1".
    installKeyHook(window.first, [](QWidget*, int& key) {
        if (key == 'a') key = 'b';
        if (key == 'x') key = 0;
    });
    window.first->setFocus();
    QTest::keyClicks(window.first, QStringLiteral("axa1"));
    EXPECT_EQ(window.first->text(), QStringLiteral("bb1"));
}

}  // namespace
}  // namespace vendora::ui
