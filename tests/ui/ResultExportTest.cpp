// SPDX-License-Identifier: GPL-3.0-or-later
// Results taken out of the program: a table to the clipboard and to CSV, a scene to PNG and SVG,
// each drawn by the scene painter and saved through the atomic save.
#include "ui/ResultExport.h"

#include "ui/RecordingServices.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

// At scale 1/15 this 1500×750 scene becomes 100×50 pixels. The red rectangle then covers pixels 10
// to 50 across and 10 to 40 down, so (30,25) is red and (5,45) is background.
core::GraphScene sampleScene() {
    core::GraphScene scene(1500, 750);
    scene.rect({150, 150}, {750, 600}, core::SceneColour{255, 0, 0});
    scene.text({900, 150}, "Q = 10", core::SceneFont{});
    return scene;
}

TEST(ResultExport, ATableIsCopiedAsTabSeparatedLines) {
    RecordingServices services;
    copyTable(services, core::TextTable{{{"x", "1,5"}, {"y", "2"}}});
    // Cells are joined by tabs and every row ends with a newline, the last one included. "1,5" is
    // copied unchanged.
    EXPECT_EQ(services.clipboardText, QStringLiteral("x\t1,5\ny\t2\n"));
}

TEST(ResultExport, ATableIsSavedAsCsvWithItsSuffixAddedAndTheSaveConfirmed) {
    QTemporaryDir folder;
    RecordingServices services;
    // The queued answer stands in for the save dialog's choice. It has no suffix, so ".csv" must
    // be added.
    services.fileAnswers.push_back(folder.filePath(QStringLiteral("tabla")));
    const auto saved = saveTableCsv(nullptr, services, core::TextTable{{{"Año", "1,5"}}});
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, folder.filePath(QStringLiteral("tabla.csv")));
    QFile file(*saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A three-byte prefix comes first, then the cells joined by a semicolon, with CRLF after the
    // row. Because the separator is a semicolon, the comma in "1,5" needs no quoting.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF" "Año;1,5\r\n"));
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Fichero guardado como: ") + *saved);
    EXPECT_EQ(services.fileDialogFilters.back(), kCsvFilter);
}

TEST(ResultExport, AScenePictureIsWhatThePainterDraws) {
    const QImage image = sceneImage(sampleScene(), 1.0 / 15);
    ASSERT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.pixelColor(30, 25), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 45), QColor(255, 255, 255));
}

// The answers are used in order. The bare name is saved as PNG with ".png" added, and the
// upper-case ".SVG" still selects SVG.
TEST(ResultExport, TheSuffixTypedChoosesPngOrSvg) {
    QTemporaryDir folder;
    RecordingServices services;
    services.fileAnswers.push_back(folder.filePath(QStringLiteral("mapa")));
    services.fileAnswers.push_back(folder.filePath(QStringLiteral("mapa.SVG")));
    const auto png = saveSceneImage(nullptr, services, sampleScene());
    const auto svg = saveSceneImage(nullptr, services, sampleScene());
    ASSERT_TRUE(png && svg);
    EXPECT_TRUE(png->endsWith(QStringLiteral(".png")));
    QImage read;
    ASSERT_TRUE(read.load(*png, "PNG"));
    // The saved PNG is 200×100, twice the size of the 1/15 picture above.
    EXPECT_EQ(read.size(), QSize(200, 100));
    QFile file(*svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // The label is found as plain text in the file, so the SVG keeps it as text.
    EXPECT_TRUE(text.contains("Q = 10"));
}

}  // namespace
}  // namespace vendora::ui
