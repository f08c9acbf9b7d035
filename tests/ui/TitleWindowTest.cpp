// SPDX-License-Identifier: GPL-3.0-or-later
// The title-window base and the enlarge toggle's maximised variant.
#include "ui/EnlargeToggle.h"
#include "ui/RecordingServices.h"
#include "ui/TitleScreen.h"
#include "ui/TitleWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

// Fixture sharing one RecordingServices and an AppContext built from it. Members initialise in
// declaration order, so services must stay declared above context.
class TitleWindows : public ::testing::Test {
protected:
    // Returns a TitleWindow with no parent, so the caller owns it. The first test lets Escape
    // dispose of it through deferred deletion; the second deletes it itself.
    TitleWindow* open() {
        auto* window =
            new TitleWindow(context, nullptr, QStringLiteral("TRANSP1"), QStringLiteral("Título"), {9480, 6795});
        window->showFixedCentred();
        window->addBrandTitles(Qt::yellow, {300, 300, 3000, 600}, Qt::white, {300, 900, 3000, 400});
        return window;
    }
    RecordingServices services;
    AppContext context{services, {}, core::NumberSeparators::c(), {}, {}, {}};
};

TEST_F(TitleWindows, ContinuarIsTheDefaultWithTheFocusAndSalirRestoresTheMenu) {
    int restored = 0;
    // Counts calls of the context's menu-restoring callback, which Escape on the window is
    // expected to trigger exactly once.
    context.restaurarMenu = [&restored](bool) { ++restored; };
    QPointer<TitleWindow> window = open();
    int continued = 0;
    window->addSalir(QStringLiteral("Command2"), {6000, 5800, 1200, 400}, {});
    QPushButton* continuar =
        window->addContinuar(QStringLiteral("Command1"), {6000, 5200, 1200, 400}, {}, [&continued] { ++continued; });
    window->show();
    // Qt reports hasFocus only for a widget in the active window, so the window is activated
    // before Continuar's focus is checked.
    QApplication::setActiveWindow(window);
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("Label1"))->text(), QStringLiteral("MARKETING"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("Label2"))->text(), QStringLiteral("Vendora"));
    EXPECT_TRUE(continuar->hasFocus());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(continued, 1);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(restored, 1);
    // Runs pending deferred deletions so that, if closing scheduled the window's deletion, the
    // QPointer now reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(TitleWindows, AnyKeyContinuesOnceWhereTheWindowSaysSo) {
    TitleWindow* window = open();
    int continued = 0;
    QLabel* line = window->continueOnAnyKey(QStringLiteral("Label6"), {0, 6000, 9480, 400}, {}, Qt::white, false, 15000,
                                            [&continued] { ++continued; });
    EXPECT_EQ(line->text(), QStringLiteral("Pulse cualquier tecla para seguir"));
    // The continuation's timer is already running before the window is shown.
    EXPECT_TRUE(window->continuation().timer().isActive());
    window->show();
    QTest::keyClick(window, Qt::Key_A);
    // A second key must not continue again: the callback count stays at one.
    QTest::keyClick(window, Qt::Key_B);
    EXPECT_EQ(continued, 1);
    delete window;
}

TEST(EnlargeToggle, TheMaximisedVariantGivesTheBoxTheWholeWindowAndTheReturnRestoresBoth) {
    Form window(nullptr, QStringLiteral("POSICI_2"), QStringLiteral("Mapa"), {9480, 6825});
    auto* map = new QLabel(&window);
    window.place(map, 4000, 300, 5000, 4000);
    auto* other = new QPushButton(&window);
    window.show();
    EnlargeToggle toggle(&window, map, {other});
    int returns = 0;
    toggle.setOnReturn([&returns] { ++returns; });

    // With a 9480 × 6825 design window, the box becomes (0, -100, 9480, 6625): full width, top at
    // the first argument, height 6825 minus the second argument, 200.
    toggle.enlargeMaximised(-100, 200);
    EXPECT_TRUE(toggle.enlarged());
    EXPECT_TRUE(toggle.maximised());
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.designGeometry(map), QRectF(0, -100, 9480, 6625));
    EXPECT_FALSE(other->isVisible());

    // Clicking the enlarged box undoes everything: original geometry, window no longer maximised,
    // other control shown, return callback run once.
    QTest::mouseClick(map, Qt::LeftButton);
    EXPECT_FALSE(toggle.enlarged());
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.designGeometry(map), QRectF(4000, 300, 5000, 4000));
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(returns, 1);
}

}  // namespace
}  // namespace vendora::ui
