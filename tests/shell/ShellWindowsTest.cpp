// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's windows driven as a user would: keys, clicks and the services' answers.
#include "shell/Impres.h"
#include "shell/MenuWindow.h"
#include "shell/ModuleHelp.h"
#include "shell/StartupWindow.h"
#include "support/WindowTest.h"
#include "ui/Form.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

namespace vendora::shell {
namespace {

// Each test gets a plain owner widget as the context's owner.
class ShellWindows : public test::WindowTest {
protected:
    QWidget owner;

    void SetUp() override { context.owner = &owner; }

    // Reads the whole file as raw bytes. A missing file gives an empty string.
    static std::string fileBytes(const QString& path) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    template <typename T>
    static T* child(QWidget* window, const char* name) {
        // A missing child only records a failure. The returned pointer may then be null.
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(ShellWindows, ImpresCopiesTheEditedTextAndConfirms) {
    Impres* window = showImpres(context, QStringLiteral("línea 1\r\nlínea 2"));
    auto* text = child<QPlainTextEdit>(window, "Text1");
    // The text is typed at the end, so the copy must include the user's edit, not only the text
    // first given.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" editada"));
    child<QPushButton>(window, "Command1(0)")->click();
    EXPECT_EQ(services.clipboardText, QStringLiteral("línea 1\r\nlínea 2 editada"));
    EXPECT_TRUE(services.lastMessage().startsWith(QStringLiteral("Tabla transferida al portapapeles. Para recuperar")));
    EXPECT_TRUE(services.lastMessage().endsWith(QStringLiteral("estén alineadas.")));
}

TEST_F(ShellWindows, ImpresSavesCodePage1252WithCrLfAndConfirmsWithThePath) {
    QTemporaryDir dir;
    // The name is typed without a suffix. The window adds ".TXT", which is the path checked below.
    const QString typed = dir.filePath(QStringLiteral("informe"));  // the format's suffix is added
    const QString path = typed + QStringLiteral(".TXT");
    Impres* window = showImpres(context, QStringLiteral("Año\r\n  10,5 €"));
    services.fileAnswers.push_back(typed);
    child<QPushButton>(window, "Command1(2)")->click();
    // In code page 1252, 'ñ' and '€' each take one byte. The saved text ends with a CRLF.
    EXPECT_EQ(fileBytes(path), std::string("A\xF1o\r\n  10,5 \x80\r\n"));
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Fichero guardado como: ") + path);
    EXPECT_EQ(services.fileDialogFilters.back(), QStringLiteral("Texto (*.TXT)|*.TXT"));

    // Saving again to the same name replaces the file without a question, and the dialog
    // proposes the name chosen last.
    window->setReport(QString());
    services.fileAnswers.push_back(path);
    child<QPushButton>(window, "Command1(2)")->click();
    EXPECT_EQ(fileBytes(path), "\r\n");
    EXPECT_EQ(services.fileDialogProposals.back(), path);
}

TEST_F(ShellWindows, ImpresCancelledOrFailedSaveWritesNothingAndNeverConfirms) {
    Impres* window = showImpres(context, QStringLiteral("x"));
    // With no queued answer, the dialog counts as cancelled, and no message appears.
    child<QPushButton>(window, "Command1(2)")->click();  // no answer queued: cancelled
    EXPECT_TRUE(services.messages.empty());

    // A folder that does not exist makes the save fail. One message is shown, and it is not the
    // success message.
    services.fileAnswers.push_back(QStringLiteral("/nonexistent-folder/informe.TXT"));
    child<QPushButton>(window, "Command1(2)")->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_FALSE(services.lastMessage().startsWith(QStringLiteral("Fichero guardado como")));
}

TEST_F(ShellWindows, ImpresHandOverReplacesTheTextAndKeepsACallersFontSize) {
    // The second call reuses the first window. It replaces the text but keeps the first caller's
    // font size of 10.
    Impres* first = showImpres(context, QStringLiteral("simulador"), 10.0);
    Impres* second = showImpres(context, QStringLiteral("tabulación"));
    EXPECT_EQ(first, second);
    auto* text = child<QPlainTextEdit>(second, "Text1");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("tabulación"));
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), ui::Twips::fontPoints(10));
}

TEST_F(ShellWindows, ImpresPrintsEveryLineInPortrait) {
    QStringList lines;
    for (int i = 0; i < 120; ++i) lines << QStringLiteral("Línea %1").arg(i);
    Impres* window = showImpres(context, lines.join(QStringLiteral("\r\n")));
    child<QPushButton>(window, "Command1(1)")->click();
    // 120 lines need at least two printed pages.
    ASSERT_GE(services.printed.size(), 2u);  // a long report goes on to further pages
    EXPECT_EQ(services.printed.front().orientation, QPageLayout::Portrait);
}

TEST_F(ShellWindows, EscClosesImpres) {
    Impres* window = showImpres(context, QStringLiteral("x"));
    QPointer<Impres> guard(window);
    QTest::keyClick(child<QPlainTextEdit>(window, "Text1"), Qt::Key_Escape);
    QApplication::processEvents();
    // Closing may either delete the window or hide it, and both are accepted.
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

TEST_F(ShellWindows, EveryHelpWindowHasItsCaptionAndHeadings) {
    struct Case {
        const char* name;
        const char* caption;
        const char* firstHeading;
    } cases[] = {
        {"AYU_ADEM", "AYUDA DEL MÓDULO: ANÁLISIS DE LA DEMANDA", "1. DESCRIPCIÓN DEL PROGRAMA"},
        {"AYU_SEG", "AYUDA DEL MÓDULO: SEGMENTACIÓN DEL MERCADO", "1. DESCRIPCIÓN DEL PROGRAMA"},
        {"AYU_TAB", "AYUDA DEL MÓDULO: TABULACIÓN CRUZADA DE DATOS", "1. DESCRIPCIÓN DEL PROGRAMA"},
        {"AYU_POS", "AYUDA DEL MÓDULO: POSICIONAMIENTO DE PRODUCTOS Y MARCAS", "1. DESCRIPCIÓN DEL PROGRAMA"},
        {"AYU_PM", "AYUDA DEL MÓDULO: FIJACIÓN DE PRECIOS - ANÁLISIS DEL PUNTO MUERTO", "1. DESCRIPCIÓN DEL PROGRAMA"},
        {"AYU_TRAN", "AYUDA DEL MÓDULO: TRANSPORTE Y ABASTECIMIENTO A PUNTOS DE VENTA", "1. DESCRIPCIÓN DEL PROGRAMA"},
        {"AYU_PLAN", "AYUDA DEL MÓDULO: PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS", "1. DESCRIPCIÓN DEL PROGRAMA"},
        {"AYUSGC03", "AYUDA DEL MÓDULO: SIMULADOR DE ESTRATEGIA DE MARKETING SGC-03", "1."},
        {"AYU_TAM", "AYUDA DEL MÓDULO: ERROR DE MUESTREO / TAMAÑO DE LA MUESTRA", "1. DESCRIPCIÓN DEL PROGRAMA"},
    };
    for (const Case& c : cases) {
        QWidget* window = showModuleHelp(context, QLatin1String(c.name));
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption)) << c.name;
        auto* text = child<QPlainTextEdit>(window, "Text1");
        EXPECT_TRUE(text->isReadOnly()) << c.name;
        EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8(c.firstHeading))) << c.name;
        // Beyond the first heading, each help must have a "2. " heading and more than 1000
        // characters.
        EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("2. "))) << c.name;
        EXPECT_GT(text->toPlainText().size(), 1000) << c.name;
        EXPECT_EQ(child<QPushButton>(window, "Command1")->text(), QStringLiteral("Cerrar ayuda"));
    }
}

TEST_F(ShellWindows, HelpWindowSnapsBackTo3000TwipsAndIsSharedByItsOpeners) {
    QWidget* first = showModuleHelp(context, QStringLiteral("AYU_TRAN"));
    QWidget* second = showModuleHelp(context, QStringLiteral("AYU_TRAN"));
    EXPECT_EQ(first, second);
    // Resizing below the minimum to 1500 × 2000 twips snaps back to at least 3000 twips on each
    // side.
    first->resize(ui::Twips::toPixels(1500), ui::Twips::toPixels(2000));
    QApplication::processEvents();
    EXPECT_GE(first->width(), ui::Twips::toPixels(3000));
    EXPECT_GE(first->height(), ui::Twips::toPixels(3000));
    // The close button stays centred 750 twips above the bottom.
    auto* button = child<QPushButton>(first, "Command1");
    EXPECT_NEAR(button->geometry().center().x(), first->width() / 2.0, 2);
    // The button's top sits 750 twips above the bottom edge, within 2 pixels.
    EXPECT_NEAR(button->y(), first->height() - ui::Twips::toPixels(750), 2);
}

TEST_F(ShellWindows, AModulesHelpClosesWithTheModule) {
    auto* module = new ui::Form(nullptr, QStringLiteral("PUNTOMUE"), QStringLiteral("m"), {9600, 7200});
    module->show();
    // Passing the module as the third argument ties the help window to that module.
    QPointer<QWidget> help = showModuleHelp(context, QStringLiteral("AYU_PM"), module);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    module->close();
    EXPECT_TRUE(!help || !help->isVisible());
    // The module has no parent, so the test deletes it itself.
    delete module;
}

TEST_F(ShellWindows, MenuOpensOptionsAndTheBackdropReopensTheCurrentOne) {
    std::vector<int> opened;
    MenuWindow menu(
        context,
        [&opened](int option) {
            opened.push_back(option);
            return true;
        },
        &owner);
    menu.show();
    // Clicking the backdrop before any choice opens option 0.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(opened, std::vector<int>{0});  // before any choice: the links browser

    // The menu returns to choosing, so the option labels are clickable again.
    menu.restaurarMenu(false);
    QTest::mouseClick(child<QLabel>(&menu, "Label1(6)"), Qt::LeftButton);
    EXPECT_EQ(opened.back(), 6);
    // Opening option 6 hides Command2 and shows Label6.
    EXPECT_FALSE(child<QPushButton>(&menu, "Command2")->isVisible());
    EXPECT_TRUE(child<QLabel>(&menu, "Label6")->isVisible());

    // Clicking the running option's title opens option 6 again.
    QTest::mouseClick(child<QLabel>(&menu, "Label2(1)"), Qt::LeftButton);
    EXPECT_EQ(opened.back(), 6);
    EXPECT_EQ(opened.size(), 3u);  // the title opens once per click
}

TEST_F(ShellWindows, MenuSaysSoWhenAnExerciseIsNotAvailable) {
    MenuWindow menu(
        context, [](int) { return false; }, &owner);
    menu.show();
    child<QPushButton>(&menu, "Command1(8)")->click();
    EXPECT_EQ(services.lastMessage(),
              QStringLiteral("El ejercicio «PLANIFICACIÓN DE MEDIOS» todavía no está disponible en esta versión."));
    // The menu stays in choosing mode, with its controls still visible.
    EXPECT_EQ(menu.state().mode(), MenuMode::Choosing);
    EXPECT_TRUE(child<QPushButton>(&menu, "Command2")->isVisible());
}

TEST_F(ShellWindows, EscOnTheMenuClosesIt) {
    auto* menu = new MenuWindow(
        context, [](int) { return true; }, &owner);
    QPointer<MenuWindow> guard(menu);
    menu->show();
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

TEST_F(ShellWindows, EscOnTheStartupWindowEndsTheProgram) {
    StartupWindow splash(context, [](int) { return true; });
    splash.show();
    // The zero-delay timer sends Escape only after exec has started the event loop.
    QTimer::singleShot(0, &splash, [&splash] { QTest::keyClick(&splash, Qt::Key_Escape); });
    // exec() returns only when the window ends the program's event loop.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace vendora::shell
