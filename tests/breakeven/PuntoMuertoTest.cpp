// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/PuntoMuerto.h"

#include "breakeven/PercentBar.h"
#include "support/WindowTest.h"
#include "ui/Grid.h"
#include "ui/RecordingServices.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vendora::breakeven {
namespace {

// SetUp opens the window through openPuntoMue with the fixture's context and fetches it by its
// object name. The helpers below find controls by object name.
class BreakEvenWindow : public test::WindowTest {
protected:
    void SetUp() override {
        openPuntoMue(context);
        // A QPointer turns null once the window is deleted, which the closing test relies on.
        window = openedWindow<PuntoMuerto>(QStringLiteral("PUNTOMUE"));
        ASSERT_NE(window, nullptr);
    }

    // Boxes 0, 1 and 2 are price, variable cost and fixed costs, in the order enter fills them.
    QLineEdit* box(int i) const { return find<QLineEdit>(QStringLiteral("Text1(%1)").arg(i)); }
    QSpinBox* spinner(int i) const { return find<QSpinBox>(QStringLiteral("UpDown1(%1)").arg(i)); }
    ui::Grid* table() const { return find<ui::Grid>(QStringLiteral("MSFlexGrid1")); }
    QString breakEven() const { return find<QLabel>(QStringLiteral("Label2"))->text(); }

    // enter writes the three boxes and then clicks Command1, the button that calculates.
    void enter(const QString& price, const QString& cost, const QString& fixed) {
        const QString texts[] = {price, cost, fixed};
        for (int i = 0; i < 3; ++i) box(i)->setText(texts[i]);
        click(QStringLiteral("Command1"));
    }
    // This collects grid rows 1 to 9; row 0 holds the headings.
    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row <= 9; ++row) texts << table()->text(row, col);
        return texts;
    }
    QPointer<PuntoMuerto> window;
};

TEST_F(BreakEvenWindow, OpensWithTheDesignedLayout) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MARKETING:  FIJACIÓN DEL PRECIO - ANÁLISIS DEL PUNTO MUERTO"));
    // Sizes and places are in twips, as designed.
    EXPECT_EQ(window->designSize(), QSizeF(9480, 6795));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Case {
        const char* name;
        QRectF place;
    };
    const Case cases[] = {
        {"Frame1", {90, 120, 2295, 2595}},         {"Text1(0)", {1095, 630, 1035, 360}},
        {"Text1(1)", {1095, 1380, 1035, 360}},     {"Text1(2)", {870, 2070, 1245, 360}},
        {"Frame2", {90, 2790, 2295, 1755}},        {"Label2", {330, 330, 1665, 405}},
        {"Command1", {360, 1230, 1635, 375}},      {"Command2", {90, 4680, 2325, 405}},
        {"Label4", {2580, 90, 6825, 315}},         {"Picture1", {2580, 390, 6825, 4695}},
        {"MSFlexGrid1", {2580, 5190, 6825, 1545}}, {"Frame3", {60, 30, 2445, 5055}},
        {"Frame4(1)", {90, 1980, 2265, 1155}},     {"UpDown1(0)", {90, 330, 1005, 270}},
        {"SSPanel1(2)", {90, 720, 495, 255}},      {"SSPanel2(2)", {600, 720, 465, 255}},
        {"Label11(0)", {1230, 720, 885, 255}},     {"Command6", {570, 4680, 1245, 255}},
    };
    for (const Case& c : cases) {
        QWidget* control = find<QWidget>(QString::fromLatin1(c.name));
        // A name not found is skipped rather than failing.
        if (control) {
            EXPECT_EQ(window->designGeometry(control), c.place) << c.name;
        }
    }
    // The three buttons share a left edge of 600 twips, with tops 480 twips apart.
    const char* buttons[][2] = {{"Command3", "A&yuda"}, {"Command4", "&Imprimir"}, {"Command5", "&Salir"}};
    const double tops[] = {5340, 5820, 6300};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = find<QPushButton>(QString::fromLatin1(buttons[i][0]));
        EXPECT_EQ(button->text(), QString::fromUtf8(buttons[i][1]));
        EXPECT_EQ(window->designGeometry(button).topLeft(), QPointF(600, tops[i]));
    }
    // Sensitivity stays disabled and its panel hidden until a result exists.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Command2"))->isEnabled());
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("Frame3"))->isHidden());
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("Frame4(2)"))->title(),
              QStringLiteral("         Costes fijos totales     "));
    EXPECT_TRUE(breakEven().isEmpty());

    const QStringList headers{QStringLiteral("Cantidad"), QStringLiteral("Ingresos"), QStringLiteral("Ctes. variables"),
                              QStringLiteral("Costes totales"), QStringLiteral("Beneficios")};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(table()->text(0, col), headers[col]);
    // (G − 338)/5 − 330 and (G − 338)/5 + 90 twips for G = 6825.
    EXPECT_EQ(table()->columnWidth(0), ui::Twips::toPixels(967));
    for (int col = 1; col < 5; ++col) EXPECT_EQ(table()->columnWidth(col), ui::Twips::toPixels(1387)) << col;
    // Before a calculation the quantity cells are empty.
    EXPECT_EQ(column(0), QStringList(9, QString()));
}

TEST_F(BreakEvenWindow, WorkedCaseFillsLabelTableAndEnablesSensitivity) {
    enter(QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(breakEven(), QStringLiteral("250"));
    EXPECT_EQ(column(0), QString("0 63 125 188 250 313 375 438 500").split(' '));
    EXPECT_EQ(column(1), QString("0 625 1,250 1,875 2,500 3,125 3,750 4,375 5,000").split(' '));
    EXPECT_EQ(column(4), QString("-1,000 -750 -500 -250 0 250 500 750 1,000").split(' '));
    EXPECT_EQ(table()->col(), 0);
    for (int col = 0; col < 5; ++col) {
        const QVariant background = table()->model()->data(table()->model()->index(5, col), Qt::BackgroundRole);
        EXPECT_EQ(background.value<QBrush>().color(), QColor(0, 255, 255)) << "column " << col;
    }
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Command2"))->isEnabled());
}

TEST_F(BreakEvenWindow, ALongBreakEvenQuantityIsWrittenSmallerNotCut) {
    // The window is shown so the label has real geometry for the width check.
    window->show();
    auto* label = find<QLabel>(QStringLiteral("Label2"));
    // BE = 2147483647 / (2 − 1), the longest 32-bit figure, which must fit by a smaller font.
    enter(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2147483647"));
    ASSERT_EQ(breakEven(), QStringLiteral("2,147,483,647"));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    const double smaller = label->font().pointSizeF();
    // A short one gets the designed size back.
    enter(QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000"));
    EXPECT_GT(label->font().pointSizeF(), smaller);
}

// Only digits get into a box: "1a-.,0" leaves "10" and "é" is dropped. Return moves from box to
// box and then to Command1, where Return calculates.
TEST_F(BreakEvenWindow, BoxesTakeDigitsOnlyAndEnterMovesOnToCalcular) {
    showActive();
    box(0)->setFocus();
    // Focus must be on the box before typing.
    QTest::keyClicks(box(0), QStringLiteral("1a-.,0"));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(box(0), &accented);
    EXPECT_EQ(box(0)->text(), QStringLiteral("10"));
    QTest::keyClick(box(0), Qt::Key_Return);
    ASSERT_TRUE(box(1)->hasFocus());
    QTest::keyClicks(box(1), QStringLiteral("6"));
    QTest::keyClick(box(1), Qt::Key_Return);
    QTest::keyClicks(box(2), QStringLiteral("1000"));
    QTest::keyClick(box(2), Qt::Key_Return);
    QPushButton* calcular = find<QPushButton>(QStringLiteral("Command1"));
    ASSERT_TRUE(calcular->hasFocus());
    QTest::keyClick(calcular, Qt::Key_Return);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(breakEven(), QStringLiteral("250"));

    // A paste cannot bring a sign or a fraction in either.
    box(1)->clear();
    // As the check shows, the pasted "-6" leaves the box empty rather than leaving "6".
    box(1)->insert(QStringLiteral("-6"));
    EXPECT_TRUE(box(1)->text().isEmpty());
}

// After one good calculation, each refusal shows one message, focuses the box to correct, and
// keeps the earlier label and table; grid row 9 revenue 5,000 is 10·500.
TEST_F(BreakEvenWindow, RefusalsShowTheirMessageFocusTheBoxAndKeepTheResults) {
    struct Case {
        const char* name;
        const char* price;
        const char* cost;
        const char* fixed;
        std::string message;
        int box;
    };
    const Case cases[] = {
        {"price equal to cost", "10", "10", "1000", std::string(kPriceRefusal), 0},
        {"empty fixed costs", "10", "6", "", std::string(kFixedCostsRefusal), 2},
        {"price below cost, empty fixed costs", "5", "6", "", std::string(kPriceRefusal), 0},
        {"price beyond 32 bits", "99999999999", "6", "1000", tooLargeMessage(Field::Price), 0},
        {"fixed costs beyond 32 bits", "10", "6", "3000000000", tooLargeMessage(Field::FixedCosts), 2},
    };
    // The window must be active for the focus checks to hold.
    showActive();
    enter(QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000"));
    for (const Case& c : cases) {
        // Clearing messages first means each case sees only its own message.
        services.messages.clear();
        enter(QString::fromLatin1(c.price), QString::fromLatin1(c.cost), QString::fromLatin1(c.fixed));
        EXPECT_EQ(messages(), QStringList{QString::fromStdString(c.message)}) << c.name;
        EXPECT_TRUE(box(c.box)->hasFocus()) << c.name;
        EXPECT_EQ(breakEven(), QStringLiteral("250")) << c.name;
        EXPECT_EQ(table()->text(9, 1), QStringLiteral("5,000")) << c.name;
    }
}

// Opening the panel copies the box values into the simulated labels. Each spinner then moves one
// input by a percentage and recalculates.
TEST_F(BreakEvenWindow, SensitivityPanelMovesTheInputsByPercentages) {
    enter(QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000"));
    click(QStringLiteral("Command2"));
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("Frame3"))->isHidden());
    const auto simulated = [this](int i) { return find<QLabel>(QStringLiteral("Label11(%1)").arg(i))->text(); };
    EXPECT_EQ(simulated(0), QStringLiteral("10"));
    EXPECT_EQ(simulated(1), QStringLiteral("6"));
    EXPECT_EQ(simulated(2), QStringLiteral("1000"));
    EXPECT_TRUE(services.messages.empty());

    // The two-part bar of the price: a decrease fills the left part, back to 0 empties both.
    PercentBar* decrease = find<PercentBar>(QStringLiteral("SSPanel1(0)"));
    PercentBar* increase = find<PercentBar>(QStringLiteral("SSPanel2(0)"));
    // The values are stepped one at a time, as a user clicking the spinner would.
    spinner(0)->setValue(-1);
    spinner(0)->setValue(-2);
    spinner(0)->setValue(-3);
    EXPECT_EQ(decrease->percent(), 3);
    EXPECT_TRUE(decrease->figureShown());
    EXPECT_EQ(increase->percent(), 0);
    spinner(0)->setValue(0);
    EXPECT_EQ(decrease->percent(), 0);
    EXPECT_FALSE(decrease->figureShown());
    EXPECT_FALSE(increase->figureShown());

    // 10 at +10 % is 11, so m = 5 and BE = 1000/5 = 200.
    spinner(0)->setValue(10);
    EXPECT_EQ(simulated(0), QStringLiteral("11"));
    EXPECT_EQ(increase->percent(), 10);
    EXPECT_EQ(breakEven(), QStringLiteral("200"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text1(0)"))->text(), QStringLiteral("10"));  // boxes untouched

    struct Case {
        const char* name;
        int spinner;
        int percent;
        const char* simulated;
        std::string_view message;
    };
    // Price −100 % gives 0, under the cost. Cost +100 % gives 12, over the price 11 that stays at
    // +10 %. Fixed −100 % gives 0. Each shows its message and leaves BE at 200.
    const Case cases[] = {
        {"price -100", 0, -100, "0", kPriceChangeMessage},
        {"cost +100", 1, 100, "12", kCostChangeMessage},
        {"fixed -100", 2, -100, "0", kFixedCostsRefusal},
    };
    for (const Case& c : cases) {
        // Every case starts again from price +10 % with the other two spinners at 0.
        spinner(0)->setValue(10);
        spinner(1)->setValue(0);
        spinner(2)->setValue(0);
        services.messages.clear();
        spinner(c.spinner)->setValue(c.percent);
        EXPECT_EQ(simulated(c.spinner), QString::fromLatin1(c.simulated)) << c.name;
        // The size is passed because a string_view need not end in a null.
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message.data(), qsizetype(c.message.size()))}) << c.name;
        EXPECT_EQ(breakEven(), QStringLiteral("200")) << c.name;  // the previous result stays
    }

    // Closed, "CALCULAR" reads the boxes again.
    click(QStringLiteral("Command6"));
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("Frame3"))->isHidden());
    box(0)->setText(QStringLiteral("26"));
    click(QStringLiteral("Command1"));
    EXPECT_EQ(breakEven(), QStringLiteral("50"));
}

TEST_F(BreakEvenWindow, HelpAndScreenPrint) {
    window->show();
    // The help opens as a separate top-level window named AYU_PM. It is closed here so it does not
    // linger into later tests.
    click(QStringLiteral("Command3"));
    bool helpShown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("AYU_PM") && top->isVisible()) {
            helpShown = true;
            top->close();
        }
    EXPECT_TRUE(helpShown);

    // Printing goes through the recording services, which keep one landscape job and show no
    // message.
    click(QStringLiteral("Command4"));
    ASSERT_EQ(services.printed.size(), 1u);
    EXPECT_EQ(services.printed[0].orientation, QPageLayout::Landscape);
    EXPECT_TRUE(services.messages.empty());
}

// Each way of leaving must close the window and record a single restore call, with false.
TEST_F(BreakEvenWindow, SalirEscAndTheCloseBoxRestoreTheMenuAndClose) {
    const char* ways[] = {"Salir", "Esc", "close box"};
    for (const char* way : ways) {
        // Every way after the first finds the window deleted by the one before, so it reopens it.
        if (!window) SetUp();
        restored.clear();
        window->show();
        const std::string name = way;
        if (name == "Salir") {
            click(QStringLiteral("Command5"));
        } else if (name == "Esc") {
            // From a box, where a user would be typing.
            showActive();
            box(1)->setFocus();
            QTest::keyClick(box(1), Qt::Key_Escape);
        } else {
            window->close();
        }
        // Running the posted DeferredDelete events lets any pending deletion happen before the
        // QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(restored, std::vector<bool>{false}) << way;
        EXPECT_TRUE(window.isNull()) << way;
    }
}

TEST_F(BreakEvenWindow, MarginPanelGivesTheFiguresOfTheResultOnScreen) {
    // Both the margin panel's button and the export button wait for a result.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Command7"))->isEnabled()) << "no result yet";
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Command8"))->isEnabled());
    enter(QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000"));
    click(QStringLiteral("Command7"));
    ASSERT_TRUE(find<QGroupBox>(QStringLiteral("Frame5"))->isVisible());
    const auto line = [this](int i) { return find<QLabel>(QStringLiteral("Label13(%1)").arg(i))->text(); };
    const auto type = [this](int i, const QString& text) {
        find<QLineEdit>(QStringLiteral("Text2(%1)").arg(i))->setText(text);
    };
    // Empty boxes give no figure (not a figure of 0 units).
    EXPECT_EQ(line(0), "Margen de seguridad: escriba las ventas previstas");
    EXPECT_EQ(line(2), "Unidades para un beneficio: escriba el beneficio deseado");

    // The fixture's separators are the C locale's.
    type(0, QStringLiteral("400"));
    type(1, QStringLiteral("2000"));
    // At 400, the margin of safety is 400 − 250 = 150 (37.50 %) and leverage 1600/600 = 2.67. A
    // target of 2000 gives 3000/4 = 750.
    EXPECT_EQ(line(0), "Margen de seguridad: 150 unidades (37.50 %)");
    EXPECT_EQ(line(1), "Grado de apalancamiento operativo: 2.67");
    EXPECT_EQ(line(2), "Unidades para un beneficio de 2,000: 750");
    type(0, QStringLiteral("250"));
    EXPECT_EQ(line(1), "Grado de apalancamiento operativo: no definido (en el punto muerto el beneficio es 0)");
    type(0, QStringLiteral("99999999999"));
    EXPECT_EQ(line(0),
              "El valor de «Ventas previstas» es demasiado grande. El mayor valor que se admite es 2147483647.");
    EXPECT_EQ(line(1), "");
    // Every message is whole inside its box, and every box inside the panel and the window: below
    // the break-even point the reason, and a refusal the largest value accepted.
    type(1, QStringLiteral("99999999999"));
    for (const char* sales : {"99999999999", "100"}) {
        SCOPED_TRACE(sales);
        type(0, QString::fromLatin1(sales));
        auto* panel = find<QGroupBox>(QStringLiteral("Frame5"));
        EXPECT_TRUE(window->rect().contains(panel->geometry()));
        for (int i = 0; i < 3; ++i) {
            auto* box = find<QLabel>(QStringLiteral("Label13(%1)").arg(i));
            const QRect room = box->contentsRect();
            // A rectangle 2^20 pixels tall lets the word-wrapped text take its full height, which
            // is then compared with the label's room.
            const QRect needed =
                box->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, box->text());
            EXPECT_LE(needed.height(), room.height()) << box->text().toStdString();
            EXPECT_TRUE(panel->rect().contains(box->geometry())) << i;
        }
    }
    EXPECT_NE(line(1).indexOf(QStringLiteral("(hay pérdidas)")), -1) << line(1).toStdString();
    EXPECT_NE(line(2).indexOf(QStringLiteral("2147483647")), -1);
    type(1, QStringLiteral("2000"));
    auto* expected = find<QLineEdit>(QStringLiteral("Text2(0)"));
    expected->clear();
    // Typed "-4.5" keeps only its digits, "45".
    QTest::keyClicks(expected, QStringLiteral("-4.5"));
    EXPECT_EQ(expected->text(), "45") << "digits only, as the data boxes";

    // The sensitivity panel's simulated inputs are the ones on screen: +25 % on the price gives 13.
    type(0, QStringLiteral("400"));
    click(QStringLiteral("Command2"));
    // With the price at 13, m = 7: the target is 3000/7 = 428.57, and leverage is 2800/(2800 −
    // 1000) = 1.56.
    spinner(0)->setValue(25);
    EXPECT_EQ(line(2), "Unidades para un beneficio de 2,000: 428.57");
    EXPECT_EQ(line(1), "Grado de apalancamiento operativo: 1.56");
    EXPECT_TRUE(services.messages.empty());

    // Command9 closes the margin panel, and the table is visible again.
    click(QStringLiteral("Command9"));
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("Frame5"))->isVisible());
    EXPECT_TRUE(table()->isVisible());
}

TEST_F(BreakEvenWindow, ExportsTheTableAndTheGraph) {
    enter(QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000"));
    auto* exportButton = find<QPushButton>(QStringLiteral("Command8"));
    ASSERT_TRUE(exportButton->isEnabled());
    // The button pops its menu up without a modal loop of its own.
    exportButton->click();
    auto* menu = exportButton->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Copiar tabla");
    EXPECT_EQ(actions[1]->text(), "Guardar CSV");
    EXPECT_EQ(actions[2]->text(), "Guardar imagen");
    // The copy action is also among the table's actions, and the save-image action among
    // Picture1's.
    EXPECT_TRUE(table()->actions().contains(actions[0]));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Picture1"))->actions().contains(actions[2]));

    actions[0]->trigger();
    // The clipboard gets tab-separated rows, with decimal commas and no thousands separator.
    EXPECT_TRUE(services.clipboardText.startsWith(
        "Cantidad\tIngresos\tCtes. variables\tCostes totales\tBeneficios\n0,00\t0,00\t0,00\t1000,00\t-1000,00\n"))
        << services.clipboardText.toStdString();

    // The folder is named by process id, so separate runs do not share it. It is removed at the
    // end.
    const QString folder = QDir::temp().filePath(QStringLiteral("vendora-breakeven-export-%1").arg(getpid()));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each queued file answer serves the next save dialog. Here ".csv" is added to the bare name.
    services.fileAnswers.push_back(folder + QStringLiteral("/tabla"));
    actions[1]->trigger();
    QFile csv(folder + QStringLiteral("/tabla.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The CSV separates with ";" and ends rows with CRLF. The row is the break-even row: 250,
    // 2500, 1500, 2500, 0.
    EXPECT_TRUE(csv.readAll().contains("250,00;2500,00;1500,00;2500,00;0,00\r\n"));
    services.fileAnswers.push_back(folder + QStringLiteral("/grafica.svg"));
    actions[2]->trigger();
    QFile svg(folder + QStringLiteral("/grafica.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    // The axis titles the window lays over its graph are in the picture too.
    EXPECT_TRUE(svgText.contains("INGRESOS/ COSTES"));
    EXPECT_TRUE(svgText.contains("CANTIDAD"));
    // A name without an extension is saved as PNG, while ".svg" gave SVG.
    services.fileAnswers.push_back(folder + QStringLiteral("/grafica"));
    actions[2]->trigger();
    QImage png(folder + QStringLiteral("/grafica.png"));
    EXPECT_FALSE(png.isNull());
    // The three confirmations are for the CSV, the SVG and the PNG.
    EXPECT_EQ(services.messages.size(), 3u) << "each saved file is confirmed";
    QDir(folder).removeRecursively();
}

// No window is opened in SetUp; each shot builds its own.
class BreakEvenTour : public test::WindowTest {};

TEST_F(BreakEvenTour, ShowsTheWorkedCaseTheSensitivityPanelAndTheMarginPanel) {
    // With VENDORA_TOUR_DIR set the shots are also saved there, at the scale VENDORA_SCALE gives.
    const QString directory = qEnvironmentVariable("VENDORA_TOUR_DIR");
    // The scale is saved here and restored at the end, so later tests keep the original.
    const double scale = ui::Twips::scale();
    if (!directory.isEmpty()) ui::Twips::initialise(nullptr);
    context.separators = core::NumberSeparators::spanish();
    // There are three shots: the worked case, the sensitivity panel and the margin panel.
    const std::vector<ui::TourShot> shots = breakevenTourShots();
    ASSERT_EQ(shots.size(), 3u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        QPointer<QWidget> window = shots[i].setUp(context);
        ASSERT_FALSE(window.isNull());
        window->show();
        QApplication::processEvents();
        // Only the second shot, with the sensitivity panel open, shows a break-even of 117.
        EXPECT_EQ(ui::control<QLabel>(window, QStringLiteral("Label2"))->text(), i == 1 ? "117" : "250");
        EXPECT_EQ(ui::control<QGroupBox>(window, QStringLiteral("Frame3"))->isVisible(), i == 1);
        EXPECT_EQ(ui::control<QGroupBox>(window, QStringLiteral("Frame5"))->isVisible(), i == 2);
        EXPECT_TRUE(services.messages.empty());
        if (!directory.isEmpty()) {
            EXPECT_TRUE(window->grab().save(directory + QLatin1Char('/') + shots[i].fileName));
        }
        // Each shot's window is deleted before the next one is set up.
        delete window;
    }
    ui::Twips::setScale(scale);
}

// Once opened, the explanation follows later changes, expected sales and then a spinner move,
// without another click on Explicacion.
TEST_F(BreakEvenWindow, ExplanationOfTheResultAndOfTheLastSensitivityMove) {
    enter(QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000"));
    click(QStringLiteral("Explicacion"));
    ui::ExplanationWindow& explanation = window->explanationWindow();
    ASSERT_TRUE(explanation.isOpen());
    // The fixture's C separators write 2500 as "2,500".
    EXPECT_TRUE(explanation.text().startsWith(QStringLiteral("Punto muerto: 250 unidades, 2,500 € de ventas.")))
        << explanation.text().toStdString();

    // The expected sales of "Margen y GAO", then a spinner's move, show without another click.
    click(QStringLiteral("Command7"));
    find<QLineEdit>(QStringLiteral("Text2(0)"))->setText(QStringLiteral("400"));
    // At 400 units the leverage is 2.67, so a 10 % fall in sales takes 26.7 % off the profit.
    EXPECT_TRUE(explanation.text().contains(QStringLiteral("si las ventas bajan un 10 %, el beneficio baja un 26.7 %")))
        << explanation.text().toStdString();
    click(QStringLiteral("Command9"));
    click(QStringLiteral("Command2"));
    spinner(0)->setValue(10);
    // A +10 % price gives m = 5, so BE goes from 250 to 200.
    EXPECT_TRUE(explanation.text().contains(QStringLiteral("y el punto muerto, de 250 a 200 unidades")))
        << explanation.text().toStdString();
}

}  // namespace
}  // namespace vendora::breakeven
