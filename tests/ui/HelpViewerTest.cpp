// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer opens centred, and closes with its "Cerrar" button or Esc.
#include "ui/HelpViewer.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

// The one viewer and its window serve both rounds. The second round checks the same window
// pointer, so reopening after Esc must show that hidden window again rather than create a new one.
TEST(HelpViewerTest, OpensCentredAndClosesWithEscOrItsButton) {
    HelpViewer viewer;
    viewer.open({}, QStringLiteral("kuesta.hlp"));
    QWidget* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A Manhattan distance of at most 2 lets the window's centre sit up to a pixel off on each
    // axis, as integer geometry can leave it.
    EXPECT_LE((window->geometry().center() - screenCentre).manhattanLength(), 2);

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    viewer.open({}, QStringLiteral("kuesta.hlp"));
    ASSERT_TRUE(window->isVisible());
    // The lookup is by object name, so the button must carry "Cerrar" as its object name, not only
    // as its caption.
    auto* close = window->findChild<QPushButton*>(QStringLiteral("Cerrar"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace vendora::ui
