// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program opens and renders in its tour state, unattended.
#include "app/ScreenshotTour.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendora::app {
namespace {

TEST(ScreenshotTour, RendersEveryWindow) {
    // The browser's shots come from its program, which is not beside this test.
    qputenv("VENDORA_BROWSER", VENDORA_TEST_BROWSER);
    QTemporaryDir dir;
    ASSERT_EQ(runScreenshotTour(dir.path()), 0);
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    EXPECT_GE(pictures.size(), 25);
    for (const char* expected :
         {"01-frmsplash.png", "01-impres.png", "01-ayusgc03.png", "02-kuesta-pregunta.png", "03-glosario.png",
          "04-analdem2-ampliada.png", "06-tmuestra.png", "09-puntomue-sensibilidad.png"})
        EXPECT_TRUE(pictures.contains(QLatin1String(expected))) << expected;
    for (const QString& name : pictures) {
        const QImage image(QDir(dir.path()).filePath(name));
        EXPECT_GT(image.width(), 200) << name.toStdString();
        EXPECT_GT(image.height(), 150) << name.toStdString();
    }
}

}  // namespace
}  // namespace vendora::app
