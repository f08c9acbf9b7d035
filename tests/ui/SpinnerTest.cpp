// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control: its horizontal arrows, its keys and its click events at and inside the limits.
#include "ui/Spinner.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

QLineEdit* textOf(Spinner& spinner) {
    return spinner.findChild<QLineEdit*>();
}

struct Clicks {
    explicit Clicks(Spinner& spinner) : up(&spinner, &Spinner::upClicked), down(&spinner, &Spinner::downClicked) {}
    QSignalSpy up;
    QSignalSpy down;
};

TEST(Spinner, TheLeftArrowStepsDownAndTheRightOneUpWithAClickEventEachEvenAtTheLimit) {
    Spinner spinner;
    spinner.setup(2, 4, 1, 3);
    spinner.resize(60, 18);
    spinner.show();
    Clicks clicks(spinner);
    QSignalSpy changes(&spinner, &Spinner::valueChanged);

    QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(50, 9));
    EXPECT_EQ(spinner.value(), 4);
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(50, 9));  // at the maximum: stays
    EXPECT_EQ(spinner.value(), 4);
    EXPECT_EQ(clicks.up.count(), 2);
    EXPECT_EQ(changes.count(), 1);

    QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(spinner.value(), 3);
    EXPECT_EQ(clicks.down.count(), 1);

    // A value set by the program is a change, not a click.
    spinner.setValue(2);
    EXPECT_EQ(clicks.down.count(), 1);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(textOf(spinner)->isVisible());
}

TEST(Spinner, ArrowKeysStepItAndOtherKeysBelongToTheWindow) {
    Spinner spinner;
    spinner.setup(-100, 100, 1, 0);
    spinner.show();
    spinner.setFocus();
    Clicks clicks(spinner);
    QTest::keyClick(&spinner, Qt::Key_Right);
    QTest::keyClick(&spinner, Qt::Key_Up);
    QTest::keyClick(&spinner, Qt::Key_Left);
    EXPECT_EQ(spinner.value(), 1);
    EXPECT_EQ(clicks.up.count(), 2);
    EXPECT_EQ(clicks.down.count(), 1);
    QTest::keyClick(&spinner, Qt::Key_7);  // typed digits do not reach a hidden text
    EXPECT_EQ(spinner.value(), 1);
}

TEST(Spinner, ShowingItsValueMakesItAnOrdinarySpinBox) {
    Spinner spinner;
    spinner.setup(0, 2000, 1, 0);
    spinner.setShowsValue(true);
    spinner.show();
    EXPECT_TRUE(textOf(spinner)->isVisible());
    textOf(spinner)->selectAll();
    QTest::keyClicks(textOf(spinner), QStringLiteral("25"));
    QTest::keyClick(textOf(spinner), Qt::Key_Return);
    EXPECT_EQ(spinner.value(), 25);
}

}  // namespace
}  // namespace vendora::ui
