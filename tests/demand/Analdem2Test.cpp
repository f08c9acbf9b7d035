// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Analdem.h"
#include "demand/Analdem2.h"
#include "demand/Compdem.h"
#include "demand/GraphView.h"
#include "support/WindowTest.h"
#include "ui/Grid.h"
#include "ui/RecordingServices.h"
#include "ui/TitleScreen.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vendora::demand {
namespace {

// Fixture for the ANALDEM2 work window. Each test opens a fresh window through openAnaldem2 on the
// shared context. The helpers below reach the controls by their object names, so renaming a
// control breaks every test that goes through the helper.
class DemandWindow : public test::WindowTest {
protected:
    void SetUp() override {
        openAnaldem2(context);
        // openedWindow looks the window up under the name "ANALDEM2". The ASSERT stops the test
        // before its body runs if no window is found, so the test bodies can use window without
        // checking it.
        window = openedWindow<Analdem2>(QStringLiteral("ANALDEM2"));
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The help and comparison windows the tests open go too.
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
        WindowTest::TearDown();
    }

    // Row 0 of the grid holds the headers and column 0 the row numbers, so data starts at row 1,
    // column 1. Column 1 is X (price or instrument) and column 2 is Q. Column 3 is the estimate,
    // or the revenue under the revenue option.
    ui::Grid* table() const { return find<ui::Grid>(QStringLiteral("Rejilla")); }
    // graph(1) is the demand graph. graph(2) is the one that Command6 draws under the revenue
    // option, as the tests below use them.
    GraphView* graph(int i) const { return find<GraphView>(QStringLiteral("Picture%1").arg(i)); }
    QString title() const { return find<QLabel>(QStringLiteral("Label4"))->text(); }
    // A model is chosen by clicking its radio button, and that click alone starts the estimation.
    void model(int i) const { click(QStringLiteral("Option3(%1)").arg(i)); }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }

    // The scrollbar's value is the number of observations. Label3 shows it, and rows beyond it are
    // emptied and locked.
    void setCount(int n) const { find<QScrollBar>(QStringLiteral("HScroll1"))->setValue(n); }
    // Sets the count first, then writes X and Q pair by pair into rows 1 onwards. q must be at
    // least as long as x. An empty string leaves the cell blank, which is how the tests create
    // missing data.
    void fill(const std::vector<const char*>& x, const std::vector<const char*>& q) const {
        setCount(int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i) {
            table()->setText(int(i) + 1, 1, QString::fromUtf8(x[i]));
            table()->setText(int(i) + 1, 2, QString::fromUtf8(q[i]));
        }
    }
    // Reads rows 1 to rows of one column, skipping the header in row 0.
    QStringList column(int col, int rows) const {
        QStringList texts;
        for (int row = 1; row <= rows; ++row) texts << table()->text(row, col);
        return texts;
    }
    // The QPointer turns null if the window is deleted, which lets the Esc tests tell closing
    // apart from staying open.
    QPointer<Analdem2> window;
};

// Opening state: with the price option checked, the instrument name box is disabled. The grid has
// 101 rows, the header plus 100 observations. The count is 0 and the graph has only its three grid
// lines.
TEST_F(DemandWindow, OpensWithThePriceOptionAndAnEmptyFrame) {
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("ANÁLISIS DE LA DEMANDA  -  LA DEMANDA COMO FUNCIÓN DE UNA VARIABLE"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(box(QStringLiteral("Text1"))->isEnabled());
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("Precio"));
    EXPECT_EQ(table()->text(0, 2), QStringLiteral("Demanda real\r\n(Q)"));
    EXPECT_EQ(table()->text(0, 3), QStringLiteral("Demanda estimada (E)"));
    EXPECT_EQ(table()->rows(), 101);
    EXPECT_EQ(table()->text(100, 0), QStringLiteral("100"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("0"));
    const DemandGraphLayout scene = graph(1)->layout();
    EXPECT_EQ(scene.gridLines.size(), 3u);
    EXPECT_TRUE(scene.series.empty());
}

TEST_F(DemandWindow, LinearWorkedExampleFillsTheEstimatesTitleAndGraph) {
    fill({"1", "2", "3", "4", "5"}, {"10", "8", "7", "5", "2"});
    model(kLineal);
    EXPECT_TRUE(services.messages.empty()) << messages().join('|').toStdString();
    EXPECT_EQ(column(3, 5), (QStringList{"10.20", "8.30", "6.40", "4.50", "2.60"}));
    EXPECT_EQ(title(), QStringLiteral("FUNCIÓN LINEAL"));
    const DemandGraphLayout scene = graph(1)->layout();
    ASSERT_TRUE(scene.coefficients);
    EXPECT_EQ(scene.coefficients->text, "  a = 12.1       b = -1.9      R2 = 0.97043");
    // Two series: the observations and the fitted line.
    EXPECT_EQ(scene.series.size(), 2u);
}

TEST_F(DemandWindow, RefusalsShowTheirMessageAndKeepTheLastFigures) {
    fill({"1", "2", "3", "4", "5"}, {"10", "8", "7", "5", "2"});
    model(kLineal);
    // A zero price makes the logarithmic model impossible. The checks that follow show that the
    // refusal leaves the earlier linear title and estimates in place.
    table()->setText(3, 1, QStringLiteral("0"));
    model(kLogaritmica);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral(
                  "No se puede calcular el logaritmo de un número igual o menor que 0.  Estimación cancelada")});
    // The title and the estimates stay; the graph shows the observations alone.
    EXPECT_EQ(title(), QStringLiteral("FUNCIÓN LINEAL"));
    EXPECT_EQ(column(3, 1), QStringList{QStringLiteral("10.20")});
    // One series only: the observations are drawn again but no curve, and estimate() reports no
    // current fit.
    EXPECT_EQ(graph(1)->layout().series.size(), 1u);
    EXPECT_FALSE(window->estimate());

    services.messages.clear();
    // A blank demand cell is reported as missing data, even though the linear model needs no other
    // check.
    table()->setText(5, 2, QString());
    model(kLineal);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Complete los datos que faltan")});
}

// The largest demand is 8, so a potential of 8 is refused. The radio is also unchecked, so
// clicking it again starts a new attempt. A potential of 16 is accepted.
TEST_F(DemandWindow, APotentialNotAboveTheLargestDemandClearsTheOption) {
    fill({"1", "2"}, {"5", "8"});
    box(QStringLiteral("Text3"))->setText(QStringLiteral("8"));
    model(kExponencialModificada);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("El potencial debe ser mayor")});
    EXPECT_FALSE(find<QRadioButton>(QStringLiteral("Option3(5)"))->isChecked());

    services.messages.clear();
    box(QStringLiteral("Text3"))->setText(QStringLiteral("16"));
    model(kExponencialModificada);
    EXPECT_TRUE(services.messages.empty()) << messages().join('|').toStdString();
    EXPECT_EQ(title(), QStringLiteral("FUNCIÓN EXPONENCIAL MODIFICADA"));
}

// Three pairs are the minimum for the quadratic. The observations are drawn before the refusal,
// which leaves one series.
TEST_F(DemandWindow, QuadraticWithTwoPairsIsRefusedAfterTheObservationsAreDrawn) {
    fill({"1", "2"}, {"1", "4"});
    model(kCuadratica);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Se necesitan 3 observaciones como mínimo")});
    EXPECT_EQ(graph(1)->layout().series.size(), 1u);
}

// With no observations Command6 says nothing. With one observation it warns, and the graph keeps a
// drawing with no series in it.
TEST_F(DemandWindow, ASingleObservationKeepsTheGraphAsItWas) {
    find<QPushButton>(QStringLiteral("Command6"))->click();
    EXPECT_TRUE(services.messages.empty());
    fill({"1"}, {"4"});
    find<QPushButton>(QStringLiteral("Command6"))->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Número de observaciones insuficiente")});
    EXPECT_TRUE(graph(1)->hasDrawing());
    EXPECT_TRUE(graph(1)->layout().series.empty());
}

// Lowering the count to 3 empties rows 4 and 5 in all three columns and locks them. Raising it
// back to 5 unlocks column 1 but does not bring the values back. Column 3, the estimates, stays
// read-only.
TEST_F(DemandWindow, FewerObservationsEmptyTheRowsLeftOut) {
    fill({"1", "2", "3", "4", "5"}, {"10", "8", "7", "5", "2"});
    model(kLineal);
    setCount(3);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("3"));
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(column(col, 5).mid(3), (QStringList{"", ""})) << col;
    EXPECT_FALSE(table()->canEdit(4, 1));
    setCount(5);
    EXPECT_EQ(column(1, 5).mid(3), (QStringList{"", ""}));
    EXPECT_TRUE(table()->canEdit(4, 1));
    EXPECT_FALSE(table()->canEdit(4, 3));
}

// The cell editor filters input: the comma becomes a decimal point and '-' and '/' are dropped, so
// "3,5-/" is stored as "3.5". Enter moves from X to Q on the same row, then from Q to X on the
// next row, with the editor open again each time.
TEST_F(DemandWindow, CellsTakeDecimalNumbersAndEnterMovesOn) {
    setCount(2);
    window->show();
    QApplication::setActiveWindow(window);
    table()->setFocus();
    table()->setCurrent(1, 1);
    ASSERT_TRUE(table()->isEditing());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("3,5-/"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(table()->text(1, 1), QStringLiteral("3.5"));
    EXPECT_EQ(table()->row(), 1);
    EXPECT_EQ(table()->col(), 2);
    ASSERT_TRUE(table()->isEditing());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table()->text(1, 2), QStringLiteral("7"));
    EXPECT_EQ(table()->row(), 2);
    EXPECT_EQ(table()->col(), 1);
}

// Row 100, column 2 is the last editable cell. Enter there stores the value and the current row
// stays at 100.
TEST_F(DemandWindow, EnterInTheLastCellStaysThere) {
    setCount(100);
    window->show();
    QApplication::setActiveWindow(window);
    table()->setFocus();
    table()->setCurrent(100, 2);
    ASSERT_TRUE(table()->isEditing());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table()->text(100, 2), QStringLiteral("4"));
    EXPECT_EQ(table()->row(), 100);
}

// Under the instrument option, the column 1 header is the trimmed name followed by "\r\n(X) ".
// With an empty box the header is "\r\n (X)" instead. Choosing price again brings back "Precio".
TEST_F(DemandWindow, InstrumentNameHeadsTheFirstColumn) {
    window->show();
    click(QStringLiteral("Option1(1)"));
    EXPECT_TRUE(box(QStringLiteral("Text1"))->isEnabled());
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("\r\n (X)"));
    box(QStringLiteral("Text1"))->setText(QStringLiteral(" Publicidad "));
    // The spaces around " Publicidad " are trimmed in the header. The stored name keeps them, as
    // the demandCase test shows.
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("Publicidad\r\n(X) "));
    // Enter in the name box goes to the table's first cell.
    setCount(1);
    QApplication::setActiveWindow(window);
    box(QStringLiteral("Text1"))->setFocus();
    QTest::keyClick(box(QStringLiteral("Text1")), Qt::Key_Return);
    EXPECT_EQ(table()->row(), 1);
    EXPECT_EQ(table()->col(), 1);
    EXPECT_TRUE(table()->isEditing());
    click(QStringLiteral("Option1(0)"));
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("Precio"));
}

// Revenue worked example with c = 2. Row 1: 10·5 = 50, 2·5 = 10 and (10-2)·5 = 40. Row 2: 2.5·4 =
// 10, 2·4 = 8 and (2.5-2)·4 = 2. Row 3 has no price, so all three of its figures stay empty even
// though Q is 3. The grid grows to 6 columns, and Frame5 takes the place of Frame4.
TEST_F(DemandWindow, RevenueOptionFillsTheFiguresColumns) {
    fill({"10", "2.5", ""}, {"5", "4", "3"});
    box(QStringLiteral("Text6"))->setText(QStringLiteral("2"));
    click(QStringLiteral("Option2(1)"));
    EXPECT_EQ(title(), QStringLiteral("INGRESOS, COSTES Y BENEFICIOS"));
    EXPECT_EQ(table()->cols(), 6);
    EXPECT_EQ(table()->text(0, 3), QStringLiteral("Ingresos (P · Q)"));
    EXPECT_EQ(table()->text(0, 4), QStringLiteral("Costes  (c · Q)"));
    EXPECT_EQ(table()->text(0, 5), QStringLiteral("Beneficios  (P - c)Q"));
    EXPECT_EQ(column(3, 3), (QStringList{"50", "10", ""}));
    EXPECT_EQ(column(4, 3), (QStringList{"10", "8", ""}));
    EXPECT_EQ(column(5, 3), (QStringList{"40", "2", ""}));
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("Frame4"))->isVisibleTo(window));
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("Frame5"))->isVisibleTo(window));

    // Back to the estimation: the revenue figures stay under the estimate's header.
    click(QStringLiteral("Option2(0)"));
    // The grid goes back to 4 columns. Column 3 keeps the revenue figures even though its header
    // reads as the estimate again.
    EXPECT_EQ(table()->cols(), 4);
    EXPECT_EQ(table()->text(0, 3), QStringLiteral("Demanda estimada (E)"));
    EXPECT_EQ(column(3, 2), (QStringList{"50", "10"}));
}

// Under the instrument option, revenue also needs a price from Text2. Command6 first asks for the
// cost, then for the price. With P = 20 the profit is (20-2)·Q - X, so 18·10 - 100 = 80 and 18·20
// - 200 = 160.
TEST_F(DemandWindow, RevenueGraphNeedsACostAndForAnInstrumentAPrice) {
    click(QStringLiteral("Option1(1)"));
    fill({"100", "200"}, {"10", "20"});
    click(QStringLiteral("Option2(1)"));
    click(QStringLiteral("Command6"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Especifique un coste unitario positivo")});

    services.messages.clear();
    box(QStringLiteral("Text6"))->setText(QStringLiteral("2"));
    // With the cost set but no price, the revenue column stays blank for the instrument case.
    EXPECT_EQ(column(3, 2), (QStringList{"", ""}));
    click(QStringLiteral("Command6"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Indique el precio unitario del producto")});
    EXPECT_FALSE(graph(2)->hasDrawing());

    services.messages.clear();
    box(QStringLiteral("Text2"))->setText(QStringLiteral("20"));
    EXPECT_EQ(column(5, 2), (QStringList{"80", "160"}));
    EXPECT_EQ(table()->text(0, 5), QStringLiteral("Beneficios  (P - c)Q - X"));
    click(QStringLiteral("Command6"));
    EXPECT_TRUE(services.messages.empty()) << messages().join('|').toStdString();
    // Three series on the revenue graph once both cost and price are set.
    EXPECT_EQ(graph(2)->layout().series.size(), 3u);
}

// Spanish separators here change only the output: 2.5·3 is shown as "7,5" and the linear estimate
// 10.2 as "10,20". The input keeps the decimal point.
TEST_F(DemandWindow, SpanishSeparatorsInTheFigures) {
    context.separators = core::NumberSeparators::spanish();
    fill({"2.5", "1"}, {"3", "4"});
    click(QStringLiteral("Option2(1)"));
    EXPECT_EQ(table()->text(1, 3), QStringLiteral("7,5"));
    click(QStringLiteral("Option2(0)"));
    fill({"1", "2", "3", "4", "5"}, {"10", "8", "7", "5", "2"});
    model(kLineal);
    EXPECT_EQ(table()->text(1, 3), QStringLiteral("10,20"));
}

// Command7, a left click on the graph and a key pressed on the graph each toggle the enlarged
// view. Enlarged, the graph fills the 9600-wide design area below the 315-high title and Frame1 is
// hidden. Restored, the graph and title go back to the right-hand panel at x 4110.
TEST_F(DemandWindow, EnlargeToggleByButtonClickAndKey) {
    window->show();
    fill({"1", "2", "3"}, {"3", "2", "1"});
    click(QStringLiteral("Command7"));
    EXPECT_TRUE(window->enlarged());
    EXPECT_EQ(window->designGeometry(graph(1)), QRectF(0, 315, 9600, 6870 - 315));
    EXPECT_EQ(window->designGeometry(find<QLabel>(QStringLiteral("Label4"))), QRectF(0, 0, 9600, 315));
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("Frame1"))->isVisible());
    // The graph's layout width follows the enlarged design width of 9600.
    EXPECT_EQ(graph(1)->layout().width, 9600);

    QTest::mouseClick(graph(1), Qt::LeftButton);
    EXPECT_FALSE(window->enlarged());
    EXPECT_EQ(window->designGeometry(graph(1)), QRectF(4110, 420, 5325, 3315));
    EXPECT_EQ(window->designGeometry(find<QLabel>(QStringLiteral("Label4"))), QRectF(4110, 120, 5325, 315));
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("Frame1"))->isVisible());

    QTest::keyClick(graph(1), Qt::Key_A);
    EXPECT_TRUE(window->enlarged());
    click(QStringLiteral("Command7"));
    EXPECT_FALSE(window->enlarged());
    EXPECT_TRUE(services.messages.empty()) << messages().join('|').toStdString();
}

// Esc must undo the enlargement whether it reaches the enlarge button, the window or the graph,
// without closing the window or clearing the table.
TEST_F(DemandWindow, EscWhileEnlargedReturnsTheGraphAndKeepsTheTable) {
    window->show();
    fill({"1", "2", "3"}, {"3", "2", "1"});
    QPushButton* enlarge = find<QPushButton>(QStringLiteral("Command7"));
    // From the button that enlarged it, from the window, and from the graph itself.
    for (QWidget* target : std::vector<QWidget*>{enlarge, window.data(), graph(1)}) {
        // The focus is reset before each click so that every round starts from the same state.
        enlarge->setFocus();
        enlarge->click();
        ASSERT_TRUE(window->enlarged());
        QTest::keyClick(target, Qt::Key_Escape);
        // Only a null QPointer means the window was deleted. This catches Esc closing the exercise
        // instead of shrinking the graph.
        ASSERT_TRUE(window) << "Esc closed the exercise";
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->enlarged());
        EXPECT_EQ(window->designGeometry(graph(1)), QRectF(4110, 420, 5325, 3315));
        EXPECT_EQ(window->designGeometry(find<QLabel>(QStringLiteral("Label4"))), QRectF(4110, 120, 5325, 315));
        EXPECT_TRUE(find<QGroupBox>(QStringLiteral("Frame1"))->isVisible());
    }
    // Shrinking the graph records nothing in restored, and the three observations are still there.
    EXPECT_TRUE(restored.empty());
    EXPECT_EQ(column(1, 3), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Back at the normal size, Esc leaves the exercise as before (once the unsaved table may go).
    services.questionAnswers.push_back(true);
    // At normal size, Esc asks about the unsaved table. The queued true answers yes, and exactly
    // one false entry is recorded.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(restored, std::vector<bool>{false});
}

// Up to ten Tab presses from the first price radio must reach the count bar. Arrow keys step by 1
// and page keys by 10, so the count goes 0, 2, 12, 11, 1.
TEST_F(DemandWindow, TheCountBarIsInTheTabOrderAndMovesWithTheKeys) {
    window->show();
    QApplication::setActiveWindow(window);
    auto* count = find<QScrollBar>(QStringLiteral("HScroll1"));
    bool reached = false;
    find<QRadioButton>(QStringLiteral("Option1(0)"))->setFocus();
    for (int i = 0; i < 10 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == count;
    }
    ASSERT_TRUE(reached);
    QTest::keyClick(count, Qt::Key_Right);
    QTest::keyClick(count, Qt::Key_Right);
    EXPECT_EQ(window->observations(), 2);
    QTest::keyClick(count, Qt::Key_PageDown);
    EXPECT_EQ(window->observations(), 12);
    QTest::keyClick(count, Qt::Key_Left);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("11"));
    QTest::keyClick(count, Qt::Key_PageUp);
    EXPECT_EQ(window->observations(), 1);
}

// Command2 saves and Command1 opens, each taking its path from the next queued file answer. The
// name containing a comma survives the round trip, and "2.50" comes back as "2.5".
TEST_F(DemandWindow, SaveThenOpenRestoresTheCase) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("caso.dda"));
    click(QStringLiteral("Option1(1)"));
    box(QStringLiteral("Text1"))->setText(QStringLiteral("Publicidad, prensa"));
    fill({"1", "2.50", "3"}, {"10", "8", "7"});
    services.fileAnswers.push_back(path);
    click(QStringLiteral("Command2"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Fichero guardado como: ") + path});
    // The dialog is given the filter string exactly as checked here.
    EXPECT_EQ(services.fileDialogFilters.back(), QStringLiteral("Demanda  (*.dda) |*.dda"));

    window->close();
    // Runs the deleteLater calls left pending by close before the window is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openAnaldem2(context);
    window = openedWindow<Analdem2>(QStringLiteral("ANALDEM2"));
    services.messages.clear();
    services.fileAnswers.push_back(path);
    click(QStringLiteral("Command1"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("Publicidad, prensa"));
    EXPECT_EQ(table()->text(0, 1), QStringLiteral("Publicidad, prensa\r\n(X) "));
    EXPECT_EQ(window->observations(), 3);
    EXPECT_EQ(column(1, 3), (QStringList{"1", "2.5", "3"}));
    EXPECT_EQ(column(2, 3), (QStringList{"10", "8", "7"}));
    EXPECT_TRUE(services.messages.empty()) << messages().join('|').toStdString();
    // After opening, the graph shows the observations alone, since no model has been chosen.
    EXPECT_EQ(graph(1)->layout().series.size(), 1u);
}

// Under the price option the file is an option line " 0 ", a count line " 2 ", then one line per
// observation with X and Q separated by spaces. Every line ends in CRLF, which is why the stream
// is opened in binary mode.
TEST_F(DemandWindow, APriceFileHasNoNameLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("precio.dda"));
    fill({"1", "2"}, {"10", "8"});
    services.fileAnswers.push_back(path);
    click(QStringLiteral("Command2"));
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), " 0 \r\n 2 \r\n1             10\r\n2             8\r\n");
}

// The file claims 101 observations, one more than the table's 100 rows, and then gives no rows.
// Loading it must fail without touching the table or the cost box.
TEST_F(DemandWindow, AFileThatCannotBeReadLeavesTheCaseAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("malo.dda"));
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << " 0 \r\n 101 \r\n";
    }
    fill({"1", "2"}, {"10", "8"});
    box(QStringLiteral("Text6"))->setText(QStringLiteral("3"));
    // The unsaved table may go (asked first), but the file is refused.
    services.questionAnswers.push_back(true);
    services.fileAnswers.push_back(path);
    click(QStringLiteral("Command1"));
    // Two messages: first the question about the unsaved table, then the error naming the file.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(services.lastMessage().contains(path)) << services.lastMessage().toStdString();
    EXPECT_EQ(window->observations(), 2);
    EXPECT_EQ(column(1, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(box(QStringLiteral("Text6"))->text(), QStringLiteral("3"));

    services.messages.clear();
    // A file that does not exist fails the same way and leaves the count at 2.
    services.questionAnswers.push_back(true);
    services.fileAnswers.push_back(dir.filePath(QStringLiteral("no-existe.dda")));
    click(QStringLiteral("Command1"));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(services.lastMessage().contains(QStringLiteral("no-existe.dda")));
    EXPECT_EQ(window->observations(), 2);

    // A cancelled dialog changes nothing and says nothing more than the question.
    services.messages.clear();
    // No file answer is queued, so the file dialog comes back as cancelled.
    services.questionAnswers.push_back(true);
    click(QStringLiteral("Command1"));
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(window->observations(), 2);
}

// The file is opened while the revenue option is on and no cost is set. With the table empty no
// question is asked, so the cost request is the only message.
TEST_F(DemandWindow, ReopeningUnderTheRevenueOptionAsksForTheCost) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("caso.dda"));
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << " 0 \r\n 2 \r\n1             10\r\n2             8\r\n";
    }
    click(QStringLiteral("Option2(1)"));
    services.fileAnswers.push_back(path);
    click(QStringLiteral("Command1"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Especifique un coste unitario positivo")});
}

// The parent directories do not exist, so the write fails. The single message reports the failure,
// and no file is created.
TEST_F(DemandWindow, AFailedSaveSaysSoAndNeverThatItSaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/existe/caso.dda"));
    fill({"1"}, {"10"});
    services.fileAnswers.push_back(path);
    click(QStringLiteral("Command2"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.lastMessage().startsWith(QStringLiteral("No se ha podido guardar el fichero")))
        << services.lastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// demandCase mirrors the widgets as strings: the name untrimmed, rows only up to the count, and
// the cost box as unitCost. The value typed in Text4 appears as potentials[1].
TEST_F(DemandWindow, TheWindowViewsTheCase) {
    click(QStringLiteral("Option1(1)"));
    box(QStringLiteral("Text1"))->setText(QStringLiteral(" Publicidad "));
    fill({"1", "2", "3"}, {"10", "8", "7"});
    box(QStringLiteral("Text4"))->setText(QStringLiteral("50"));
    box(QStringLiteral("Text6"))->setText(QStringLiteral("0.5"));
    setCount(2);
    const DemandCase& shown = window->demandCase();
    EXPECT_TRUE(shown.instrument);
    EXPECT_EQ(shown.name, " Publicidad ");
    ASSERT_EQ(shown.rows.size(), 2u);
    EXPECT_EQ(shown.rows[1].x, "2");
    EXPECT_EQ(shown.rows[1].q, "8");
    EXPECT_EQ(shown.potentials[1], "50");
    EXPECT_EQ(shown.unitCost, "0.5");
    // Rows left out come back empty, in the table and in the case.
    setCount(3);
    // setCount(2) cleared row 3, so raising the count to 3 brings that row back empty.
    EXPECT_EQ(window->demandCase().rows[2].x, "");
}

// Command8 checks the table before opening COMPDEM. Too few observations, and then a blank cell,
// are each refused with a message, and no window is registered.
TEST_F(DemandWindow, CompararModelosShowsTheEightModelsAndTakesTheTableOut) {
    click(QStringLiteral("Command8"));
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(kMensajeInsuficientes)});
    fill({"1", "2", "3", "4", "5"}, {"10", "8", "", "5", "2"});
    services.messages.clear();
    click(QStringLiteral("Command8"));
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(kMensajeFaltanDatos)});
    EXPECT_EQ(context.windows.find(QStringLiteral("COMPDEM")), nullptr);

    table()->setText(3, 2, QStringLiteral("7"));
    services.messages.clear();
    click(QStringLiteral("Command8"));
    auto* compdem = qobject_cast<Compdem*>(context.windows.find(QStringLiteral("COMPDEM")));
    ASSERT_NE(compdem, nullptr);
    EXPECT_TRUE(services.messages.empty()) << messages().join('|').toStdString();
    auto* grid = ui::control<ui::Grid>(compdem, QStringLiteral("Rejilla"));
    ASSERT_NE(grid, nullptr);
    // The linear worked example: SSE = 1.1; the quadratic, which nests the line, is the best.
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("Lineal"));
    // The sum of the squared linear residuals is 0.04 + 0.09 + 0.36 + 0.25 + 0.36 = 1.1.
    EXPECT_EQ(grid->text(1, 7), QStringLiteral("1.1"));
    EXPECT_EQ(grid->text(2, 8), QString::fromUtf8(kMejorAjuste));
    // Rows counted from 1; the empty potential boxes are a potential missing, not one too small.
    EXPECT_EQ(grid->text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid->text(8, 0), QStringLiteral("8"));
    EXPECT_EQ(grid->text(6, 8), QStringLiteral("Falta el potencial del mercado"));

    // COMPDEM's Command1 copies its table as tab-separated text, and its Command2 saves the table
    // as CSV to the queued path. Both outputs must match the core formatters byte for byte.
    ui::control<QPushButton>(compdem, QStringLiteral("Command1"))->click();
    EXPECT_EQ(services.clipboardText, QString::fromStdString(core::toTabSeparated(compdem->table())));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modelos.csv"));
    services.fileAnswers.push_back(path);
    ui::control<QPushButton>(compdem, QStringLiteral("Command2"))->click();
    std::ifstream saved(path.toStdString(), std::ios::binary);
    // The CSV is read in binary mode so its line endings are compared as written.
    const std::string csv((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(csv, core::toCsv(compdem->table()));
}

// The grid's context menu has two actions. The first copies a header line and one tab-separated
// line per observation, with each header on a single line and the estimates written with a decimal
// comma.
TEST_F(DemandWindow, ExportMenusCopyTheTableAndSaveTheGraph) {
    fill({"1", "2", "3", "4", "5"}, {"10", "8", "7", "5", "2"});
    model(kLineal);
    // Emitting the signal directly opens the menu without a real right click. The menu is then
    // found as a child of the window.
    emit table()->customContextMenuRequested(QPoint(5, 5));
    auto* menu = window->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions().front()->trigger();
    EXPECT_EQ(services.clipboardText,
              QStringLiteral("Precio (X)\tDemanda real (Q)\tDemanda estimada (E)\n1\t10\t10,20\n2\t8\t8,30\n"
                             "3\t7\t6,40\n4\t5\t4,50\n5\t2\t2,60\n"));
    menu->close();

    QTemporaryDir dir;
    // saveGraphImage picks the format from the extension: only the .png file starts with the PNG
    // signature, and the .svg file holds XML.
    for (const char* name : {"demanda.png", "demanda.svg"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        services.fileAnswers.push_back(path);
        window->saveGraphImage(graph(1));
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
        const QByteArray head = saved.read(64);
        EXPECT_TRUE(head.startsWith("\x89PNG") || head.contains("<?xml") || head.contains("<svg")) << name;
        EXPECT_EQ(head.startsWith("\x89PNG"), QString::fromLatin1(name).endsWith(".png")) << name;
    }
    // The picture writes the coefficient of determination as R².
    QFile svg(dir.filePath(QStringLiteral("demanda.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svg.readAll());
    // The coefficient text is checked in two pieces, "R² = 0" and "97043", so either decimal
    // separator passes. The plain "R2 =" used on screen must not appear in the picture.
    EXPECT_TRUE(svgText.contains(QStringLiteral("R² = 0")) && svgText.contains(QStringLiteral("97043")));
    EXPECT_FALSE(svgText.contains(QStringLiteral("R2 =")));
}

// Command4 opens the help window AYU_ADEM and Command3 sends one print job. Esc at normal size
// with an empty table needs no queued answer. It records one false entry and hides or deletes the
// window.
TEST_F(DemandWindow, HelpPrintAndExit) {
    click(QStringLiteral("Command4"));
    EXPECT_NE(context.windows.find(QStringLiteral("AYU_ADEM")), nullptr);
    click(QStringLiteral("Command3"));
    EXPECT_EQ(services.printed.size(), 1u);
    window->show();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(restored, std::vector<bool>{false});
    EXPECT_FALSE(window && window->isVisible());
}

// Closing through the window frame records nothing in restored.
TEST_F(DemandWindow, ClosingByTheFrameLeavesTheMenuAsItIs) {
    window->show();
    window->close();
    EXPECT_TRUE(restored.empty());
}

using AnaldemTitle = test::WindowTest;

// The title window runs a 15000 ms timer, that is 15 seconds, and any key moves on at once to
// ANALDEM2, hiding or removing the title. This fixture has no DemandWindow TearDown, so the test
// closes every top-level window and runs the deferred deletes itself.
TEST_F(AnaldemTitle, AKeyGoesOnToTheWorkWindow) {
    openAnaldem(context);
    QPointer<QWidget> title = context.windows.find(QStringLiteral("ANALDEM"));
    ASSERT_NE(title, nullptr);
    auto* analdem = static_cast<Analdem*>(title.data());
    EXPECT_EQ(analdem->continuation().timer().interval(), 15000);
    EXPECT_TRUE(analdem->continuation().timer().isActive());
    EXPECT_EQ(ui::control<QLabel>(title, QStringLiteral("Label6"))->text(),
              QStringLiteral("Pulse cualquier tecla para seguir"));
    QTest::keyClick(title, Qt::Key_X);
    QWidget* work = context.windows.find(QStringLiteral("ANALDEM2"));
    ASSERT_NE(work, nullptr);
    EXPECT_TRUE(work->isVisible());
    EXPECT_TRUE(!title || !title->isVisible());
    for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Before any estimate, the explanation window shows a placeholder. After the linear fit it names a
// = 12.1 and b = -1.9 and contains every paragraph that window->explanation() returns.
TEST_F(DemandWindow, ExplanationOfTheLastEstimationFollowsTheModelChosen) {
    click(QStringLiteral("Explicacion"));
    ui::ExplanationWindow& explanation = window->explanationWindow();
    ASSERT_TRUE(explanation.isOpen());
    EXPECT_EQ(explanation.text(), QStringLiteral("Todavía no hay ningún resultado que explicar."));

    fill({"1", "2", "3", "4", "5"}, {"10", "8", "7", "5", "2"});
    model(kLineal);
    const QString linear = explanation.text();
    EXPECT_TRUE(linear.contains(QStringLiteral("el que mejor se ajusta es «"))) << linear.toStdString();
    EXPECT_TRUE(linear.contains(QStringLiteral("Q = a + bX con a = 12.1 y b = -1.9"))) << linear.toStdString();
    for (const std::string& paragraph : window->explanation())
        EXPECT_TRUE(explanation.text().contains(QString::fromStdString(paragraph))) << paragraph;

    // A refused model is explained too, and the window follows it without a click.
    fill({"0", "2", "3", "4", "5"}, {"10", "8", "7", "5", "2"});
    services.messages.clear();
    model(kLogaritmica);
    EXPECT_TRUE(explanation.text().startsWith(QStringLiteral("El modelo «Logarítmica» no se puede ajustar")))
        << explanation.text().toStdString();
}

}  // namespace
}  // namespace vendora::demand
