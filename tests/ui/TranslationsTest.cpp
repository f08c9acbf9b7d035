// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs and buttons speak Spanish like the rest of the program.
#include "ui/QtServices.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

// Strips the '&' mnemonic markers so captions compare as plain words. A missing button gives an
// empty string, which fails the comparison instead of crashing.
QString caption(QAbstractButton* button) {
    return button ? button->text().remove(QLatin1Char('&')) : QString();
}

TEST(TranslationsTest, TheQuestionBoxAnswersSiOrNo) {
    const auto box = questionBox(nullptr, QStringLiteral("¿Desea guardar el documento como fichero PDF?"));
    EXPECT_EQ(caption(box->button(QMessageBox::Yes)), QStringLiteral("Sí"));
    EXPECT_EQ(caption(box->button(QMessageBox::No)), QStringLiteral("No"));
    EXPECT_EQ(box->windowTitle(), applicationTitle());
}

TEST(TranslationsTest, StandardButtonsAreSpanish) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save);
    EXPECT_EQ(caption(box.button(QMessageBox::Cancel)), QStringLiteral("Cancelar"));
    EXPECT_EQ(caption(box.button(QMessageBox::Save)), QStringLiteral("Guardar"));
}

// The file dialog's type column: "Folder" was left in English (its text moved context in Qt 6).
TEST(TranslationsTest, TheFileDialogCallsAFolderCarpeta) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("casos")));
    QFileDialog dialog(nullptr, QStringLiteral("Abrir"), folder.path());
    // Forces Qt's own widget dialog so its QFileSystemModel child exists to be queried.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("casos"));
    QString type;
    // The model fills its rows asynchronously, so this polls until column 2, the type column, of
    // the folder's row has text or qWaitFor times out.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        type = model->index(path, 2).data().toString();
        return !type.isEmpty();
    }));
    EXPECT_EQ(type, QStringLiteral("Carpeta")) << type.toStdString();
}

}  // namespace
}  // namespace vendora::ui
