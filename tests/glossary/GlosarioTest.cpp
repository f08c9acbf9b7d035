// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "glossary/Glosario.h"

#include "support/WindowTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace vendora::glossary {
namespace {
namespace fs = std::filesystem;

// Each test gets its own temporary folder, which serves as both the working directory and the user
// data folder, so `openGlosario` reads whatever glosario.dat the test has written there, or finds
// none.
class GlosarioWindow : public test::WindowTest {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at the same time apart.
        // The `remove_all` before creating it clears anything left by an earlier run that had the
        // same id.
        dir_ = fs::temp_directory_path() / ("glosario-ui-" + std::to_string(QCoreApplication::applicationPid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        context.locations.workingDirectory = dir_;
        context.locations.userDataDir = dir_;
    }
    void TearDown() override {
        // The glossary window is deleted here, before the base tear-down and before the folder
        // goes, so no window opened by one test is still open in the next.
        if (QWidget* window = context.windows.find(QStringLiteral("Glosario"))) delete window;
        test::WindowTest::TearDown();
        fs::remove_all(dir_);
    }

    // Five entries, written in the order the file keeps. The tests rely on these rows: Demanda 0,
    // Elasticidad 1, Elasticidad cruzada 2, Punto muerto 3, Zona 4.
    void writeFixture() {
        std::ofstream out(dir_ / "glosario.dat", std::ios::binary);
        writeGlossary(out, {{"Demanda", "Cantidad que los compradores desean adquirir."},
                            {"Elasticidad", "Variación relativa de la demanda."},
                            {"Elasticidad cruzada", "Respuesta a otro precio."},
                            {"Punto muerto", "Ventas con las que el beneficio es nulo."},
                            {"Zona", "Área."}});
    }

    // `open()` returns null when `openGlosario` shows a message instead of a window. Otherwise it
    // activates the window and waits until it is active, so the key clicks that follow reach the
    // focused widget.
    QWidget* open() {
        openGlosario(context);
        QWidget* window = context.windows.find(QStringLiteral("Glosario"));
        if (window) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }

    // Widgets are looked up by object name. A missing one is reported with its name as a failure,
    // and null is returned.
    template <typename T>
    T* child(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    fs::path dir_;
};

// The 399-byte case is under half of an 800-byte record. `recordCount` rounds it to zero records,
// so it gets the same message as a zero-byte file.
TEST_F(GlosarioWindow, MissingOrEmptyFileSaysTheGlossaryIsNotInstalled) {
    struct Case {
        const char* name;
        std::string bytes;  // file contents; "-" for no file
        QString message;
    } cases[] = {
        {"missing", "-", "El glosario de términos no está instalado: falta el fichero glosario.dat."},
        {"empty", "", "El glosario de términos no está instalado: el fichero glosario.dat está vacío."},
        {"under half a record", std::string(399, ' '),
         "El glosario de términos no está instalado: el fichero glosario.dat está vacío."},
    };
    for (const Case& c : cases) {
        // The file is removed at the start of every case, so each case sees only its own file. The
        // "-" case leaves it absent.
        fs::remove(dir_ / "glosario.dat");
        if (c.bytes != "-") std::ofstream(dir_ / "glosario.dat", std::ios::binary) << c.bytes;
        // The message list is cleared per case, so the size check of one counts only the message
        // from this `openGlosario` call.
        services.messages.clear();
        openGlosario(context);
        EXPECT_EQ(context.windows.find(QStringLiteral("Glosario")), nullptr) << c.name;
        ASSERT_EQ(services.messages.size(), 1u) << c.name;
        EXPECT_EQ(services.lastMessage(), c.message) << c.name;
        // Nothing is created in place of a missing file, nothing written over an empty one.
        if (c.bytes == "-")
            EXPECT_FALSE(fs::exists(dir_ / "glosario.dat")) << c.name;
        else
            EXPECT_EQ(fs::file_size(dir_ / "glosario.dat"), c.bytes.size()) << c.name;
    }
}

// The definition box shows the whole 740-byte field, trailing blanks included. That is why the
// first check is a prefix and the later one compares the trimmed text.
TEST_F(GlosarioWindow, OpensOnTheFirstTermAndFollowsTheTyping) {
    writeFixture();
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "MARKETING: Vendora");
    auto* list = child<QListWidget>(window, "List1");
    auto* search = child<QLineEdit>(window, "Text2");
    auto* panel = child<QLabel>(window, "SSPanel1");
    auto* definition = child<QPlainTextEdit>(window, "Text1");
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(panel->text(), "Demanda");
    EXPECT_TRUE(definition->toPlainText().startsWith("Cantidad que los compradores desean adquirir.   "));

    // Row 1 "Elasticidad" does not begin with "elasticidad c". Row 2 is the first term that does,
    // so the search moves the list there.
    QTest::keyClicks(search, "elasticidad c");
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(panel->text(), "Elasticidad cruzada");
    EXPECT_EQ(definition->toPlainText().trimmed(), "Respuesta a otro precio.");

    // An empty search selects row 0. "zz" sorts after every term, so the last row, 4, is selected.
    search->clear();
    EXPECT_EQ(list->currentRow(), 0) << "empty search";
    QTest::keyClicks(search, "zz");
    EXPECT_EQ(list->currentRow(), 4) << "beyond every term";
}

TEST_F(GlosarioWindow, KeysMoveBetweenSearchBoxAndList) {
    writeFixture();
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    auto* list = child<QListWidget>(window, "List1");
    auto* search = child<QLineEdit>(window, "Text2");
    auto* definition = child<QPlainTextEdit>(window, "Text1");

    search->setFocus();
    QTest::keyClicks(search, "punto");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), list) << "Enter goes to the list";
    EXPECT_EQ(search->text(), "punto");

    // "punto" had selected row 3, Punto muerto. Down moves the list to row 4, showing that Enter
    // left the list working normally.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 4) << "arrow keys still move in the list";
    // A character typed in the list replaces the search text rather than appending to it. "e" then
    // selects row 1, the first term beginning with E.
    QTest::keyClick(list, Qt::Key_E);
    EXPECT_EQ(QApplication::focusWidget(), search) << "a character goes on in the search box";
    EXPECT_EQ(search->text(), "e");
    EXPECT_EQ(search->cursorPosition(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    QTest::keyClicks(search, "lasticidad ");
    EXPECT_EQ(search->text(), "elasticidad ");

    // The definition box will not keep the focus and hands it to the search box. So the clicks
    // sent to it are checked only by the text staying unchanged.
    const QString shown = definition->toPlainText();
    definition->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), search) << "the definition box passes the focus on";
    QTest::keyClicks(definition, "xyz");
    QTest::keyClick(definition, Qt::Key_Backspace);
    EXPECT_EQ(definition->toPlainText(), shown) << "the definition box cannot be edited";
}

TEST_F(GlosarioWindow, TabReachesTheDefinitionAndSalir) {
    writeFixture();
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    auto* search = child<QLineEdit>(window, "Text2");
    auto* list = child<QListWidget>(window, "List1");
    auto* definition = child<QPlainTextEdit>(window, "Text1");
    QWidget* salir = child<QWidget>(window, "Command1");
    search->setFocus();
    // The expected tab cycle is search, list, definition, Command1 (Salir), then back to search.
    // Backtab walks the same cycle in reverse.
    const QWidget* expected[] = {list, definition, salir, search};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), salir) << "Shift+Tab goes back";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), definition);
}

// This test writes its own file, so that the accented headwords and a plural can be checked.
// "Precios dinámicos" finds nothing as typed and lands on "Precio dinámico" through the singular.
TEST_F(GlosarioWindow, TypedTextFindsTheEntryAsAStudentWritesIt) {
    {
        std::ofstream out(dir_ / "glosario.dat", std::ios::binary);
        writeGlossary(out, {{"Índice de penetración", "Compradores sobre población."},
                            {"Logística", "Flujo físico."},
                            {"Logotipo", "Símbolo gráfico."},
                            {"Precio", "Valor de cambio."},
                            {"Precio dinámico", "Precio que varía con la demanda."}});
    }
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    auto* list = child<QListWidget>(window, "List1");
    auto* search = child<QLineEdit>(window, "Text2");
    auto* panel = child<QLabel>(window, "SSPanel1");
    EXPECT_EQ(list->item(0)->text(), "Índice de penetración") << "accented capitals among the I";
    for (const auto& [typed, term] :
         {std::pair{"indice de penetracion", "Índice de penetración"}, std::pair{"logistica", "Logística"},
          std::pair{"Precios dinámicos", "Precio dinámico"}}) {
        // Typed text with accents, which QTest cannot send as key clicks.
        search->setText(QString::fromUtf8(typed));
        EXPECT_EQ(panel->text(), QString::fromUtf8(term)) << typed;
    }
}

TEST_F(GlosarioWindow, EscapeCloses) {
    writeFixture();
    QPointer<QWidget> window = open();
    ASSERT_FALSE(window.isNull());
    QTest::keyClick(window->findChild<QLineEdit*>("Text2"), Qt::Key_Escape);
    // Escape schedules the window for deferred deletion. The `QPointer` becomes null only once the
    // pending `DeferredDelete` events are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(context.windows.find(QStringLiteral("Glosario")), nullptr);
}

}  // namespace
}  // namespace vendora::glossary
