// Qt's own dialogs and buttons speak Spanish like the rest of the program.
#include "ui/QtServices.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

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

}  // namespace
}  // namespace vendora::ui
