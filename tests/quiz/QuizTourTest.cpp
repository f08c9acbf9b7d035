// SPDX-License-Identifier: GPL-3.0-or-later
// Every shot of the screenshot tour sets its window up and renders it. With VENDORA_TOUR_OUT set,
// the pictures are saved there to be looked at.
#include "quiz/GlobalHelpKey.h"
#include "quiz/ReviewQuestions.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendora::quiz {
namespace {

using QuizTour = test::WindowTest;

TEST_F(QuizTour, EveryShotRendersItsWindow) {
    QTemporaryDir user;
    context.locations.installedDataDir = test::builtDataDir();
    context.locations.userDataDir = user.path().toStdString();
    const QString out = qEnvironmentVariable("VENDORA_TOUR_OUT");
    // Pictures to look at are made at the scale asked for (VENDORA_SCALE), as the program would.
    const double testScale = ui::Twips::scale();
    if (!out.isEmpty()) ui::Twips::initialise(QGuiApplication::primaryScreen());

    const std::vector<ui::TourShot> shots = quizTourShots();
    ASSERT_EQ(shots.size(), 6u);
    for (const ui::TourShot& shot : shots) {
        QPointer<QWidget> window = shot.setUp(context);
        ASSERT_FALSE(window.isNull()) << shot.fileName.toStdString();
        EXPECT_TRUE(window->isVisible()) << shot.fileName.toStdString();
        const QImage image = window->grab().toImage();
        EXPECT_FALSE(image.isNull()) << shot.fileName.toStdString();
        if (!out.isEmpty()) image.save(QDir(out).filePath(shot.fileName));
        delete window.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::Twips::setScale(testScale);
    EXPECT_TRUE(services.sounds.empty()) << "the tour is silent";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(user.path().toStdString()) / "MUS.DAT"));
    disableGlobalHelpKey();
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

}  // namespace
}  // namespace vendora::quiz
