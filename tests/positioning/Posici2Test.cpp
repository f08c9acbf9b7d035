// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/Posici2.h"

#include "positioning/Explanation.h"
#include "positioning/Posicion.h"
#include "positioning/PositioningCase.h"
#include "support/WindowTest.h"
#include "ui/Grid.h"
#include "ui/RecordingServices.h"
#include "ui/ScenePainter.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::positioning {
namespace {

// The explanation as its window's text shows it: one paragraph a line.
std::string shownText(const core::Explanation& explanation) {
    // Joins the paragraphs with a newline between each pair, with none before the first or after
    // the last.
    std::string text;
    for (const std::string& paragraph : explanation) text += (text.empty() ? "" : "\n") + paragraph;
    return text;
}

// Fixture for the work window: it opens Posici2 through the shared context, finds controls by
// their object names, and writes files into a directory of its own.
class PositioningWindow : public test::WindowTest {
protected:
    void TearDown() override {
        // Both the work window and the title window may be open by the end of a test, so both are
        // looked up by name and closed.
        for (const char* name : {"POSICI_2", "POSICION"})
            if (auto* open = qobject_cast<ui::Form*>(context.windows.find(QString::fromLatin1(name)))) {
                // The close forwarding is emptied before the close, so closing a window here sets
                // off nothing further.
                open->setCloseForwarding({});
                open->close();
            }
        WindowTest::TearDown();
        // Removed only after the base teardown has run, once the windows are closed.
        std::filesystem::remove_all(dir);
    }

    // true opens the demonstration case (4 brands by 8 attributes); false opens an empty 3 by 3
    // case.
    void open(bool demonstration) {
        openPosici2(context, demonstration);
        window = openedWindow<Posici2>(QStringLiteral("POSICI_2"));
        ASSERT_NE(window, nullptr);
        showActive();
    }

    ui::Grid* table() const { return find<ui::Grid>(QStringLiteral("Rejilla")); }
    ui::Grid* coordinates() const { return find<ui::Grid>(QStringLiteral("Rejilla2")); }
    QSpinBox* brands() const { return find<QSpinBox>(QStringLiteral("UpDown1")); }
    QSpinBox* attributes() const { return find<QSpinBox>(QStringLiteral("UpDown2")); }
    ui::SceneView* map() const { return find<ui::SceneView>(QStringLiteral("Picture1")); }
    // The labels the map picture draws, in drawing order.
    std::vector<core::SceneText> mapLabels() const { return map()->scene().itemsOf<core::SceneText>(); }
    // Each key goes to whichever widget has focus at the moment it is sent, not to the grid
    // directly.
    void typeInto(int row, int col, const QString& keys) const {
        table()->setFocus();
        table()->setCurrent(row, col);
        for (QChar key : keys) QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }

    // Binary mode writes the text byte for byte, so the "\r\n" line ends reach the reader
    // unchanged.
    std::string file(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    QPointer<Posici2> window;
    // The process id keeps test processes that run at the same time from sharing a directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("posici2_" + std::to_string(::getpid()));
};

TEST_F(PositioningWindow, DemonstrationOpensWithItsTableAndMap) {
    open(true);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MARKETING: VENDORA -  POSICIONAMIENTO DE PRODUCTOS Y MARCAS"));
    EXPECT_EQ(brands()->value(), 4);
    EXPECT_EQ(attributes()->value(), 8);
    // Row 0 and column 0 hold the headings, so 4 brands by 8 attributes gives 5 columns and 9
    // rows.
    EXPECT_EQ(table()->cols(), 5);
    EXPECT_EQ(table()->rows(), 9);
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("A\nIDEAL"));
    EXPECT_EQ(table()->text(8, 0), QStringLiteral("8. Económico"));
    EXPECT_EQ(table()->text(1, 4), QStringLiteral("6"));
    ASSERT_EQ(mapLabels().size(), 12u);
    EXPECT_NEAR(mapLabels()[0].at.x, 122.05, 0.01);
    EXPECT_NEAR(mapLabels()[11].at.y, 25.99, 0.01);
    // Rows are laid out as: heading, "Marcas", 4 brands in rows 2 to 5, "Atributos", then 8
    // attributes in rows 7 to 14. That makes 15 rows, so row 2 is brand A and row 14 is attribute
    // 8.
    EXPECT_EQ(coordinates()->rows(), 4 + 8 + 3);
    EXPECT_EQ(coordinates()->text(2, 1), QStringLiteral("0.1042"));
    EXPECT_EQ(coordinates()->text(2, 2), QStringLiteral("-0.1252"));
    EXPECT_EQ(coordinates()->text(14, 1), QStringLiteral("0.3595"));
    EXPECT_EQ(coordinates()->text(14, 2), QStringLiteral("-0.3200"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PositioningWindow, NewCaseOpensEmptyThreeByThree) {
    open(false);
    EXPECT_EQ(table()->cols(), 4);
    EXPECT_EQ(table()->rows(), 4);
    EXPECT_EQ(table()->text(0, 3).trimmed(), QStringLiteral("C"));
    EXPECT_EQ(table()->text(3, 0), QStringLiteral("3. "));
    EXPECT_TRUE(mapLabels().empty());
    // Asking for the map on the empty table gives the missing-data refusal, with one message and
    // one beep, and leaves the map without labels.
    click(QStringLiteral("Command8"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("¡Faltan datos en la tabla!"));
    EXPECT_EQ(services.messages[0].title, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(mapLabels().empty());
}

TEST_F(PositioningWindow, RatingCellsTakeOneDigitFromOneToNine) {
    open(false);
    // Both 0 and a letter are refused, so the cell stays empty.
    typeInto(1, 1, QStringLiteral("0x"));
    EXPECT_EQ(table()->text(1, 1), QString());
    typeInto(1, 1, QStringLiteral("45"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // After "45" and Return, only the first digit is kept, and Enter moves on to the next brand
    // column.
    EXPECT_EQ(table()->text(1, 1), QStringLiteral("4"));
    EXPECT_EQ(table()->col(), 2);
    // A third key while the cell holds two is refused with a message.
    typeInto(2, 2, QStringLiteral("123"));
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Sólo se pueden entrar códigos de un dígito (De 1 a 9)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table()->text(2, 2), QStringLiteral("1"));
    // Enter in the last cell goes back to attribute 1, brand 1.
    typeInto(3, 3, QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table()->text(3, 3), QStringLiteral("7"));
    // Enter in the last cell, attribute 3 of brand C, wraps around to row 1, column 1.
    EXPECT_EQ(table()->row(), 1);
    EXPECT_EQ(table()->col(), 1);
}

TEST_F(PositioningWindow, CountsKeepNamesAndDropCutCells) {
    open(true);
    brands()->setValue(3);
    // Cutting back to 3 brands leaves 3 + 8 + 3 coordinate rows.
    EXPECT_EQ(coordinates()->rows(), 3 + 8 + 3);
    brands()->setValue(4);
    EXPECT_EQ(table()->text(0, 4), QStringLiteral("D\nTACTO"));
    // Brand D's name comes back with the count, but its ratings were dropped when the column was
    // cut.
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(table()->text(row, 4), QString()) << row;
    // The stored coordinates stay until the next computation.
    EXPECT_EQ(window->storedCoordinates().p, 4);
}

TEST_F(PositioningWindow, NamingPanelStoresNamesAndEnterMovesOn) {
    open(false);
    // Opening the naming panel puts focus on the first brand box.
    click(QStringLiteral("Command1"));
    auto* boxA = find<QLineEdit>(QStringLiteral("Text1(0)"));
    EXPECT_TRUE(boxA->hasFocus());
    QTest::keyClicks(boxA, QStringLiteral("MARCA, UNO"));
    QTest::keyClick(boxA, Qt::Key_Return);
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Text1(1)"))->hasFocus());
    find<QLineEdit>(QStringLiteral("Text2(1)"))->setText(QStringLiteral("Precio"));
    click(QStringLiteral("Command11"));
    // A brand heading is its letter, a newline, then its name. An attribute is its number, ". ",
    // then its name, even when the name holds a comma.
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("A\nMARCA, UNO"));
    EXPECT_EQ(table()->text(2, 0), QStringLiteral("2. Precio"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Panel1"))->isHidden());
}

TEST_F(PositioningWindow, CoordinatesButtonAlternates) {
    open(true);
    QPushButton* button = find<QPushButton>(QStringLiteral("Command10"));
    // Frame1 narrows from 9330 to 6000 design units while the coordinates are shown, and widens
    // again when the view switches back.
    EXPECT_EQ(window->designGeometry(find<QGroupBox>(QStringLiteral("Frame1"))).width(), 9330);
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Tabla val."));
    EXPECT_EQ(window->designGeometry(find<QGroupBox>(QStringLiteral("Frame1"))).width(), 6000);
    EXPECT_EQ(coordinates()->text(1, 0), QStringLiteral("Marcas"));
    EXPECT_EQ(coordinates()->text(6, 0), QStringLiteral("Atributos"));
    EXPECT_EQ(coordinates()->text(7, 0), QStringLiteral(" 1"));
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Coordenadas"));
    EXPECT_EQ(window->designGeometry(find<QGroupBox>(QStringLiteral("Frame1"))).width(), 9330);
}

TEST_F(PositioningWindow, SaveThenOpenAndAMalformedFileKeepsTheCase) {
    open(true);
    // Typed without its suffix: the case's ".pos" is added.
    const std::string saved = (dir / "demo.pos").string();
    std::filesystem::create_directories(dir);
    services.fileAnswers.push_back(QString::fromStdString((dir / "demo").string()));
    click(QStringLiteral("Command7"));
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Fichero guardado como: ") + QString::fromStdString(saved));
    std::ifstream in(saved, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The saved file starts with the brand and attribute counts, each on its own "\r\n"-ended
    // line.
    EXPECT_EQ(text.str().substr(0, 10), " 4 \r\n 8 \r\n");

    // Opening a malformed file reports it with its name and a 7, and keeps the case already
    // loaded: still 4 brands and all 12 labels.
    services.fileAnswers.push_back(
        QString::fromStdString(file("malo.pos", " 3 \r\n 3 \r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"x\"\r\n0\r\n")));
    click(QStringLiteral("Command6"));
    EXPECT_TRUE(services.lastMessage().contains(QStringLiteral("malo.pos"))) << services.lastMessage().toStdString();
    EXPECT_TRUE(services.lastMessage().contains(QStringLiteral("7"))) << services.lastMessage().toStdString();
    EXPECT_EQ(brands()->value(), 4);
    EXPECT_EQ(mapLabels().size(), 12u);

    click(QStringLiteral("Command5"));  // "&Nuevo"
    // "Nuevo" goes back to an empty 3 by 3 case and clears the map.
    EXPECT_EQ(brands()->value(), 3);
    EXPECT_TRUE(mapLabels().empty());
    services.fileAnswers.push_back(QString::fromStdString(saved));
    click(QStringLiteral("Command6"));
    EXPECT_EQ(brands()->value(), 4);
    EXPECT_EQ(attributes()->value(), 8);
    EXPECT_EQ(table()->text(0, 2), QStringLiteral("B\nHENO DE PRAVIA"));
    EXPECT_EQ(table()->text(8, 4), QStringLiteral("1"));
    // Opening the saved case restores its names and ratings, but not the map, which stays empty
    // until it is computed again.
    EXPECT_TRUE(mapLabels().empty());

    // A cancelled dialog changes nothing.
    click(QStringLiteral("Command6"));
    // No file answer is queued for this dialog, so opening loads nothing and the 4 brands remain.
    EXPECT_EQ(brands()->value(), 4);
}

TEST_F(PositioningWindow, EnlargedMapReturnsOnAClick) {
    open(true);
    // The enlarged state draws its labels with the enlarged offset (x = 125.05 for A).
    click(QStringLiteral("Command9"));
    EXPECT_TRUE(window->enlarged());
    EXPECT_NEAR(mapLabels()[0].at.x, 125.05, 0.01);
    QTest::mouseClick(map(), Qt::LeftButton);
    EXPECT_FALSE(window->enlarged());
    EXPECT_NEAR(mapLabels()[0].at.x, 122.05, 0.01);
    // On return, the labels go back to the normal offset and the picture goes back to its normal
    // design rectangle.
    EXPECT_EQ(window->designGeometry(map()), QRectF(5290, 3280, 4000, 3000));
    // In the normal state a click does nothing.
    QTest::mouseClick(map(), Qt::LeftButton);
    EXPECT_FALSE(window->enlarged());
}

TEST_F(PositioningWindow, PrintSendsTheReport) {
    open(true);
    // Printing records at least one job, and the first is in portrait.
    click(QStringLiteral("Command3"));
    ASSERT_GE(services.printed.size(), 1u);
    EXPECT_EQ(services.printed[0].orientation, QPageLayout::Portrait);
}

TEST_F(PositioningWindow, ExitReturnsToTheTitleWindow) {
    open(true);
    click(QStringLiteral("Command4"));
    // The window is destroyed only when the posted deferred-delete event runs; only then is the
    // QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    auto* title = context.windows.find(QStringLiteral("POSICION"));
    ASSERT_NE(title, nullptr);
    // The title window reopens with neither option checked.
    EXPECT_FALSE(ui::control<QRadioButton>(title, QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(ui::control<QRadioButton>(title, QStringLiteral("Option1(1)"))->isChecked());

    // "CONTINUAR" with the demonstration opens the work window with its map.
    ui::control<QRadioButton>(title, QStringLiteral("Option1(0)"))->click();
    ui::control<QPushButton>(title, QStringLiteral("Command1"))->click();
    window = openedWindow<Posici2>(QStringLiteral("POSICI_2"));
    ASSERT_NE(window, nullptr);
    // Choosing the demonstration option and pressing CONTINUAR computes its map at once: 4 brands
    // are stored.
    EXPECT_EQ(window->storedCoordinates().p, 4);
}

TEST_F(PositioningWindow, EscAsksBeforeLosingChangesEvenFromANameBox) {
    open(false);
    click(QStringLiteral("Command1"));
    auto* box = find<QLineEdit>(QStringLiteral("Text1(0)"));
    QTest::keyClicks(box, QStringLiteral("NUEVA"));
    // No (the preselected answer) keeps the window and the name.
    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_EQ(services.questionDefaults.size(), 1u);
    EXPECT_EQ(services.lastMessage(), QStringLiteral("¿Salir sin guardar los cambios?"));
    EXPECT_EQ(services.questionDefaults[0], ui::Services::Answer::No);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->model().brandName(0), "NUEVA");
    // Yes leaves for the title window.
    services.questionAnswers.push_back(true);
    click(QStringLiteral("Command4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_NE(context.windows.find(QStringLiteral("POSICION")), nullptr);
}

TEST_F(PositioningWindow, NothingToLoseLeavesAtOnce) {
    open(true);
    // A rating typed and typed back leaves the case as it came.
    typeInto(1, 1, QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeInto(1, 1, QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(window->model().unsavedChanges());
    // With nothing to lose, Esc closes at once and asks no question.
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(services.questionDefaults.empty());
}

TEST_F(PositioningWindow, ARatingTypedIsUnsavedUntilTheCaseIsSaved) {
    open(true);
    typeInto(2, 3, QStringLiteral("8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Grid row 2, column 3 is rating (1, 2) in the model, since the grid's heading row and column
    // come first.
    EXPECT_EQ(window->model().rating(1, 2), "8");
    click(QStringLiteral("Command4"));
    // Exit with an unsaved rating asks one question and keeps the window open.
    EXPECT_EQ(services.questionDefaults.size(), 1u);
    ASSERT_FALSE(window.isNull());

    std::filesystem::create_directories(dir);
    services.fileAnswers.push_back(QString::fromStdString((dir / "caso.pos").string()));
    click(QStringLiteral("Command7"));
    click(QStringLiteral("Command4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Once the case is saved, exit asks no second question: the count of questions stays at 1.
    EXPECT_EQ(services.questionDefaults.size(), 1u);
}

TEST_F(PositioningWindow, QualityPanelShowsAndExportsTheMapsFigures) {
    open(true);
    auto* panel = find<QGroupBox>(QStringLiteral("Frame9"));
    EXPECT_FALSE(panel->isVisible());
    click(QStringLiteral("Command12"));
    // The quality panel stays hidden until it is asked for.
    EXPECT_TRUE(panel->isVisible());
    auto* grid = find<ui::Grid>(QStringLiteral("Rejilla3"));
    EXPECT_EQ(grid->text(0, 4), QStringLiteral("cos² eje 1"));
    EXPECT_EQ(grid->text(1, 0), QStringLiteral("A IDEAL"));
    EXPECT_EQ(grid->text(1, 2), QStringLiteral("0.1042"));
    EXPECT_EQ(grid->text(12, 0), QStringLiteral("8. Económico"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label5"))->text(),
              QStringLiteral("Ejes 1 y 2: 63.43 % + 28.46 % = 91.89 % de la inercia"));

    // Taken out in the form a Spanish spreadsheet reads: decimal comma.
    click(QStringLiteral("Command14"));
    // The copy to the clipboard is tab-separated with decimal commas, whatever the screen shows.
    EXPECT_TRUE(services.clipboardText.contains(QStringLiteral("A IDEAL\t0,420\t0,1042\t-0,1252")))
        << services.clipboardText.toStdString();
    std::filesystem::create_directories(dir);
    services.fileAnswers.push_back(QString::fromStdString((dir / "calidad").string()));
    click(QStringLiteral("Command15"));
    std::ifstream csv(dir / "calidad.csv", std::ios::binary);
    std::stringstream text;
    text << csv.rdbuf();
    // The exported file gets ".csv" added and uses ';' between fields and a decimal comma.
    EXPECT_NE(text.str().find("Punto;Masa;Eje 1;Eje 2;"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Total;0,055297;100,00"), std::string::npos) << text.str();

    // "Nuevo" clears the map, and the panel with it.
    click(QStringLiteral("Command5"));
    // "Nuevo" empties the quality grid and puts the no-map message in the summary label.
    EXPECT_EQ(grid->text(1, 0), QString());
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("Sin mapa: pulse «Obtener mapa»."));
    // Command16 hides the panel again.
    click(QStringLiteral("Command16"));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PositioningWindow, MapSavedAsPngAndSvg) {
    open(true);
    std::filesystem::create_directories(dir);
    services.fileAnswers.push_back(QString::fromStdString((dir / "mapa").string()));
    // A name without a suffix is saved as a PNG of 533 by 400 pixels, and its corner pixel has the
    // scene's ground colour (255, 0, 0).
    click(QStringLiteral("Command13"));
    const QImage png(QString::fromStdString((dir / "mapa.png").string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(533, 400));
    EXPECT_EQ(png.pixelColor(10, 10), QColor(255, 0, 0));
    services.fileAnswers.push_back(QString::fromStdString((dir / "mapa.svg").string()));
    // Naming the file ".svg" writes SVG instead, with the attribute labels as text, such as "8".
    click(QStringLiteral("Command13"));
    std::ifstream svg(dir / "mapa.svg", std::ios::binary);
    std::stringstream text;
    text << svg.rdbuf();
    EXPECT_NE(text.str().find("<svg"), std::string::npos);
    EXPECT_NE(text.str().find(">8<"), std::string::npos);
}

TEST_F(PositioningWindow, EnterOnTheTitleWindowPressesContinuar) {
    openPosicion(context);
    auto* title = qobject_cast<ui::Form*>(context.windows.find(QStringLiteral("POSICION")));
    ASSERT_NE(title, nullptr);
    title->show();
    QApplication::setActiveWindow(title);
    // With the demonstration option checked, focus stays on CONTINUAR, so Return presses it.
    ui::control<QRadioButton>(title, QStringLiteral("Option1(0)"))->setChecked(true);
    ASSERT_TRUE(ui::control<QPushButton>(title, QStringLiteral("Command1"))->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    window = openedWindow<Posici2>(QStringLiteral("POSICI_2"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->storedCoordinates().p, 4);
}

TEST_F(PositioningWindow, ExplanationShowsTheMapOnScreen) {
    open(true);
    ui::control<QPushButton>(window, QStringLiteral("Explicacion"))->click();
    auto* text = window->findChild<QTextBrowser*>(QStringLiteral("ExplicacionTexto"));
    ASSERT_NE(text, nullptr);
    const CasoPosicionamiento names = casoDemostracion();
    const ResultadoAnalisis analysis = AnalizarTabla(names.valoraciones, names.marcas);
    // The window's text must be exactly explicarMapa's paragraphs for the demonstration analysis,
    // one a line, formatted with the context's separators.
    EXPECT_EQ(text->toPlainText().toStdString(),
              shownText(explicarMapa(analysis, names.marcas, names.atributos, context.separators)));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Dermoprotector"))) << text->toPlainText().toStdString();
}

}  // namespace
}  // namespace vendora::positioning
