// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AccessibleWalk.h"
#include "support/WindowTest.h"
#include "transport/Explanation.h"
#include "transport/StartingSolution.h"
#include "transport/Transp1.h"
#include "transport/Transp2.h"
#include "ui/Spinner.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>


#include <fstream>
#include <sstream>

namespace vendora::transport {
namespace {

// The explanation as its window's text shows it: one paragraph a line.
std::string shownText(const core::Explanation& explanation) {
    // Joins paragraphs with a newline between them and none after the last; an empty explanation
    // gives an empty string.
    std::string text;
    for (const std::string& paragraph : explanation) text += (text.empty() ? "" : "\n") + paragraph;
    return text;
}

class TransportWindows : public test::WindowTest {
protected:
    // Closes any work or title window still open before the base teardown, so the next test starts
    // without them.
    void TearDown() override {
        for (const char* name : {"TRANSP1", "TRANSP2"})
            if (QWidget* open = context.windows.find(QString::fromLatin1(name))) open->close();
        WindowTest::TearDown();
    }

    // Through the title window, as the user goes: the option chosen (or none), then "CONTINUAR".
    Transp2* openWork(const char* option) {
        openTransp1(context);
        QWidget* title = context.windows.find(QStringLiteral("TRANSP1"));
        // A null option clicks no radio button and leaves the title window's own choice.
        if (option) ui::control<QRadioButton>(title, QString::fromLatin1(option))->click();
        ui::control<QPushButton>(title, QStringLiteral("Command1"))->click();
        // Processing posted deletions lets the check below see the title window gone after
        // CONTINUAR.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(context.windows.find(QStringLiteral("TRANSP1")), nullptr);
        // Kept in the fixture; every helper below searches this window.
        window = openedWindow<Transp2>(QStringLiteral("TRANSP2"));
        return window;
    }

    template <typename T>
    T* find(const QString& name) const {
        // A missing control fails the expectation and returns null, and the caller then
        // dereferences it.
        T* found = ui::control<T>(window, name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* cost(int i, int j) const {
        // Grid controls are numbered row-major in rows of five, however many destinations are
        // shown. Cell (i, j) is 5(i − 1) + j − 1, so 3:5 is 14 and 4:5 is 19.
        return find<QLineEdit>(QStringLiteral("Text1(%1)").arg(5 * (i - 1) + j - 1));
    }
    // Supply and demand boxes are numbered from 0.
    QLineEdit* supply(int i) const { return find<QLineEdit>(QStringLiteral("Text2(%1)").arg(i - 1)); }
    QLineEdit* demand(int j) const { return find<QLineEdit>(QStringLiteral("Text3(%1)").arg(j - 1)); }
    QString units(int i, int j) const {
        return find<QLabel>(QStringLiteral("Label2(%1)").arg(5 * (i - 1) + j - 1))->text();
    }
    QString text(const char* name) const { return find<QLabel>(QString::fromLatin1(name))->text(); }
    QPushButton* button(const char* name) const { return find<QPushButton>(QString::fromLatin1(name)); }
    QPushButton* continuar() const { return button("Command4"); }
    // stepBy moves the spinner as its arrows do, one step per call.
    void spin(const char* spinner, bool up, int times = 1) const {
        auto* arrows = find<ui::Spinner>(QString::fromLatin1(spinner));
        for (int k = 0; k < times; ++k) arrows->stepBy(up ? 1 : -1);
    }
    bool cellShown(int i, int j) const {
        // isVisibleTo(window) answers even before the window is shown.
        return find<QFrame>(QStringLiteral("Panel1(%1)").arg(5 * (i - 1) + j - 1))->isVisibleTo(window);
    }
    // A 2 × 2 new case: quantities first, then the costs row by row.
    void enterTwoByTwo(const QStringList& values) {
        // A new case opens at 4 × 5, as the counts test below shows. Two steps down on origins and
        // three on destinations give 2 × 2.
        spin("UpDown1", false, 2);
        spin("UpDown2", false, 3);
        supply(1)->setText(values[0]);
        supply(2)->setText(values[1]);
        demand(1)->setText(values[2]);
        demand(2)->setText(values[3]);
        cost(1, 1)->setText(values[4]);
        cost(1, 2)->setText(values[5]);
        cost(2, 1)->setText(values[6]);
        cost(2, 2)->setText(values[7]);
    }

    // Null until openWork runs.
    Transp2* window = nullptr;
};

TEST_F(TransportWindows, DemonstrationRunsFiveStepsToTheOptimum) {
    openWork("Option1(0)");
    // The demonstration opens filled in: 4 origins, 5 destinations and a total of 6500.
    EXPECT_EQ(text("Label3"), "6500");
    EXPECT_EQ(cost(3, 5)->text(), "6");
    EXPECT_EQ(supply(2)->text(), "2000");
    EXPECT_EQ(demand(4)->text(), "1800");
    EXPECT_TRUE(continuar()->isEnabled());
    EXPECT_EQ(text("Label9"), " Pulse el botón [CONTINUAR] para obtener la primera solución.");
    window->show();
    QApplication::setActiveWindow(window);
    // Activating the window puts the focus on CONTINUAR.
    EXPECT_EQ(QApplication::focusWidget(), continuar());

    const char* costs[] = {"21200", "15800", "14000", "12600", "11800"};
    const char* messages[] = {"Mejora posible: pasar 600 unidades por la casilla 1:5",
                              "Mejora posible: pasar 200 unidades por la casilla 3:2",
                              "Mejora posible: pasar 200 unidades por la casilla 4:2",
                              "Mejora posible: pasar 400 unidades por la casilla 2:4", "SOLUCION OPTIMA  "};
    // Five presses step through solutions 1 to 5. The cost falls each time, and each message names
    // the units and cell of the next move.
    for (int k = 0; k < 5; ++k) {
        continuar()->click();
        EXPECT_EQ(text("Label7"), QStringLiteral("Solución nº %1 COSTE TOTAL:").arg(k + 1));
        EXPECT_EQ(text("Label8"), costs[k]);
        EXPECT_EQ(text("Label9"), messages[k]);
    }
    // At the optimum CONTINUAR turns off.
    EXPECT_FALSE(continuar()->isEnabled());
    // Solución nº 5: 1:5=1000, 2:1=1600, 2:4=400, 3:2=200, 3:3=1300, 4:2=600, 4:4=1400.
    EXPECT_EQ(units(1, 5), "1000");
    EXPECT_EQ(units(2, 4), "400");
    EXPECT_EQ(units(4, 2), "600");
    // A cell with no units shows an empty label.
    EXPECT_EQ(units(1, 1), "");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TransportWindows, DemonstrationIsReadOnly) {
    openWork("Option1(0)");
    // Typing into demonstration boxes changes nothing, and the spinners keep 4 × 5.
    QTest::keyClicks(cost(1, 1), "7");
    QTest::keyClicks(supply(1), "5");
    EXPECT_EQ(cost(1, 1)->text(), "3");
    EXPECT_EQ(supply(1)->text(), "1000");
    spin("UpDown1", false);
    spin("UpDown2", false);
    EXPECT_EQ(text("Text4"), "4");
    EXPECT_EQ(text("Text5"), "5");
    EXPECT_TRUE(cellShown(4, 5));
    // The case behind the window keeps the demonstration cost, not just the box.
    EXPECT_EQ(window->transportCase().cost[0][0], 3);
}

// The demonstration, worked by the keyboard alone: Tab passes through the read-only boxes, the
// steps are walked with Space, and a walk button that disables itself leaves the focus on its
// partner, not on a cost box.
TEST_F(TransportWindows, TheDemonstrationIsWorkedByKeysAlone) {
    openWork("Option1(0)");
    window->show();
    QApplication::setActiveWindow(window);
    cost(1, 1)->setFocus(Qt::TabFocusReason);
    // Read-only boxes stay in the tab order, so Tab from 1:1 reaches 1:2.
    QTest::keyClick(cost(1, 1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cost(1, 2));

    continuar()->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 5; ++press) QTest::keyClick(continuar(), Qt::Key_Space);
    EXPECT_EQ(text("Label8"), "11800");
    QPushButton* previous = button("Command9");
    previous->setFocus(Qt::TabFocusReason);
    // Keys go to whatever has focus. After the fourth press back, Command9 disables itself, and
    // the focus must land on Command10.
    for (int back = 0; back < 4; ++back) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(text("Label8"), "21200");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), button("Command10"));
    // A reader finds every control and result by its name, and the results with their values.
    EXPECT_EQ(test::accessibilityFaults(window), std::vector<std::string>{});
    // The cost label is exposed with "Coste total" as its name and the shown cost as its value.
    auto* cost = QAccessible::queryAccessibleInterface(find<QLabel>(QStringLiteral("Label8")));
    EXPECT_EQ(cost->text(QAccessible::Name), "Coste total");
    EXPECT_EQ(cost->text(QAccessible::Value), "21200");
    // "Informe" has a letter of its own: Alt+N stays "&Nuevo".
    EXPECT_EQ(button("Command8")->text(), "Info&rme");
}

TEST_F(TransportWindows, NewCaseOpensEmpty) {
    // Both no option and Option1(1) open an empty new case. The window is closed and deleted
    // before the next round.
    for (const char* option : {static_cast<const char*>(nullptr), "Option1(1)"}) {
        openWork(option);
        EXPECT_FALSE(continuar()->isEnabled());
        EXPECT_EQ(cost(1, 1)->text(), "");
        EXPECT_EQ(text("Label3"), "");
        EXPECT_TRUE(text("Label9").startsWith(" Indique las cantidades disponibles"));
        EXPECT_TRUE(cellShown(4, 5));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TransportWindows, CountsShowAndHideRowsAndColumns) {
    openWork("Option1(1)");
    spin("UpDown1", false, 3);  // the third click is at the minimum
    spin("UpDown2", false);
    // Origins stop at 2 and destinations drop to 4. Cells, supplies and demands beyond those
    // counts are hidden.
    EXPECT_EQ(text("Text4"), "2");
    EXPECT_EQ(text("Text5"), "4");
    EXPECT_TRUE(cellShown(2, 4));
    EXPECT_FALSE(cellShown(3, 1));
    EXPECT_FALSE(cellShown(1, 5));
    EXPECT_FALSE(supply(3)->isVisibleTo(window));
    EXPECT_FALSE(demand(5)->isVisibleTo(window));
    // Two steps up from 4 stop at the maximum of 5.
    spin("UpDown2", true, 2);
    EXPECT_EQ(text("Text5"), "5");
    EXPECT_TRUE(cellShown(1, 5));
}

TEST_F(TransportWindows, CompleteNewCaseEnablesContinuar) {
    openWork("Option1(1)");
    // The empty eighth value leaves cost 2:2 unset, so CONTINUAR stays off.
    enterTwoByTwo({"10", "15", "15", "10", "1", "5", "0", ""});
    EXPECT_FALSE(continuar()->isEnabled());
    cost(2, 2)->setText("  ");  // one or two blanks are no cost
    EXPECT_FALSE(continuar()->isEnabled());
    cost(2, 2)->setText("1");
    EXPECT_TRUE(continuar()->isEnabled());
    EXPECT_EQ(text("Label9"), " Pulse el botón [CONTINUAR] para obtener la primera solución.");
    continuar()->click();
    // The corner start 1:1=10, 2:1=5, 2:2=10 costs 10·1 + 5·0 + 10·1 = 20. The empty cell 1:2 has
    // index 5 − 1 + 0 − 1 = 3 ≥ 0, so the first press is already optimal.
    EXPECT_EQ(text("Label8"), "20");
    EXPECT_EQ(text("Label9"), "SOLUCION OPTIMA  ");
}

TEST_F(TransportWindows, QuantitiesAfterTheCostsLeaveContinuarDisabled) {
    openWork("Option1(1)");
    // Supply 2 is left empty while every cost is filled.
    enterTwoByTwo({"10", "", "15", "10", "1", "5", "1", "1"});
    EXPECT_FALSE(continuar()->isEnabled());
    supply(2)->setText("15");
    // Filling the missing supply last leaves CONTINUAR off; only the next cost edit turns it on.
    EXPECT_FALSE(continuar()->isEnabled());
    cost(1, 1)->setText("2");
    EXPECT_TRUE(continuar()->isEnabled());
}

TEST_F(TransportWindows, EnteringACostBoxOfAnUnbalancedCaseShowsTheBalanceMessage) {
    openWork("Option1(1)");
    // A 2 × 2 case with supplies 1000 + 2000 = 3000 against a single demand of 2500.
    spin("UpDown1", false, 2);
    spin("UpDown2", false, 3);
    supply(1)->setText("1000");
    supply(2)->setText("2000");
    demand(1)->setText("2500");
    window->show();
    QApplication::setActiveWindow(window);
    cost(1, 2)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.lastMessage(), "La cantidad demandada (2500) no coincide con la ofrecida (3000)");
    // Besides the message, the focus is sent to the empty demand box.
    EXPECT_EQ(QApplication::focusWidget(), demand(2));
}

TEST_F(TransportWindows, ContinuarOnAnUnbalancedCaseOnlyShowsTheBalanceMessage) {
    openWork("Option1(1)");
    // Supplies 10 + 15 = 25 against demands 15 + 20 = 35: CONTINUAR is enabled, but pressing it
    // only warns.
    enterTwoByTwo({"10", "15", "15", "20", "1", "5", "1", "1"});
    ASSERT_TRUE(continuar()->isEnabled());
    continuar()->click();
    EXPECT_EQ(services.lastMessage(), "La cantidad demandada (35) no coincide con la ofrecida (25)");
    EXPECT_EQ(text("Label8"), "");
    EXPECT_EQ(units(1, 1), "");
    // No solution is computed or shown, and the solution number stays 0.
    EXPECT_EQ(window->transportCase().solutionNumber, 0);
}

TEST_F(TransportWindows, SavesAndOpensCaseFiles) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("demo.tte"));
    openWork("Option1(0)");
    continuar()->click();
    // The test services give queued answers to the file dialog in order.
    services.fileAnswers.push_back(saved);
    button("Command3")->click();
    EXPECT_EQ(services.fileDialogFilters.back(), "Transporte  (*.tte) |*.tte");
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Fichero guardado como: ") + saved);
    std::ifstream in(saved.toStdString(), std::ios::binary);
    std::stringstream stream;
    stream << in.rdbuf();
    const std::string content = stream.str();
    // 52 LF characters, one per line of the 4 × 5 layout.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 52);
    // After one press the file holds solution 2's first allocation row.
    EXPECT_NE(content.find("\r\n 400 \r\n 0 \r\n 0 \r\n 0 \r\n 600 \r\n"), std::string::npos);

    // A 3 × 4 case: the grid and the counts follow the file; the next press starts afresh.
    const QString small = dir.filePath(QStringLiteral("tres.tte"));
    {
        std::ofstream out(small.toStdString(), std::ios::binary);
        // 3 × 4: supplies 300, 450, 250; demands 200, 350, 150, 300; total 1000.
        out << " 3 \r\n 4 \r\n 300 \r\n 450 \r\n 250 \r\n 200 \r\n 350 \r\n 150 \r\n 300 \r\n 1000 \r\n";
        // Twelve allocations with only 1:1 at 200, then twelve costs row-major, so 3:4 costs 5.
        for (int k = 0; k < 12; ++k) out << (k == 0 ? " 200 \r\n" : " 0 \r\n");
        for (int c : {8, 6, 10, 9, 9, 12, 13, 7, 14, 9, 16, 5}) out << " " << c << " \r\n";
    }
    services.fileAnswers.push_back(small);
    button("Command2")->click();
    EXPECT_FALSE(window->demonstration());
    EXPECT_EQ(text("Text4"), "3");
    EXPECT_EQ(text("Text5"), "4");
    EXPECT_TRUE(cellShown(3, 4));
    EXPECT_FALSE(cellShown(4, 1));
    EXPECT_FALSE(cellShown(1, 5));
    EXPECT_EQ(cost(3, 4)->text(), "5");
    EXPECT_EQ(units(1, 1), "200");
    // A loaded allocation of 0 is shown as an empty cell.
    EXPECT_EQ(units(1, 2), "");
    EXPECT_EQ(text("Label3"), "1000");
    EXPECT_EQ(text("Label7"), "Solución nº 1 COSTE TOTAL:");
    EXPECT_TRUE(continuar()->isEnabled());
    continuar()->click();
    // The next press shows solution 1 again rather than solution 2.
    EXPECT_EQ(text("Label7"), "Solución nº 1 COSTE TOTAL:");

    // A malformed file is refused naming the file and the line; the case stays on screen.
    const QString bad = dir.filePath(QStringLiteral("mal.tte"));
    std::ofstream(bad.toStdString(), std::ios::binary) << " 3 \r\n 9 \r\n";
    services.fileAnswers.push_back(bad);
    button("Command2")->click();
    EXPECT_EQ(services.lastMessage(),
              QStringLiteral("No se puede leer el fichero «%1», línea 2: el número de destinos debe ser un número "
                             "entero de 2 a 5")
                  .arg(bad));
    // The refused file leaves the 3 × 4 case and its boxes as they were.
    EXPECT_EQ(cost(3, 4)->text(), "5");
    EXPECT_EQ(window->transportCase().destinations, 4);

    // A file that cannot be written is reported, never announced as saved.
    services.fileAnswers.push_back(dir.filePath(QStringLiteral("no/existe/caso.tte")));
    button("Command3")->click();
    EXPECT_TRUE(services.lastMessage().startsWith("No se ha podido guardar el fichero"))
        << services.lastMessage().toStdString();
}

TEST_F(TransportWindows, NuevoLeavesTheDemonstration) {
    openWork("Option1(0)");
    continuar()->click();
    // Command1 is Nuevo: it clears boxes, units and totals and leaves the demonstration.
    button("Command1")->click();
    EXPECT_FALSE(window->demonstration());
    EXPECT_FALSE(continuar()->isEnabled());
    EXPECT_EQ(cost(1, 1)->text(), "");
    EXPECT_EQ(units(1, 1), "");
    EXPECT_EQ(text("Label3"), "");
    EXPECT_EQ(text("Label8"), "");
    EXPECT_EQ(text("Label7"), "Solución nº 1 COSTE TOTAL:");
    QTest::keyClicks(cost(1, 1), "12a");
    // New-case boxes take the digits and drop the letter.
    EXPECT_EQ(cost(1, 1)->text(), "12");
}

TEST_F(TransportWindows, PrintsTheScreenAndShowsTheHelp) {
    openWork("Option1(0)");
    button("Command5")->click();
    // One print of the screen is recorded.
    EXPECT_EQ(services.printed.size(), 1u);
    // Help opens as its own window, looked up by name and closed here.
    button("Command6")->click();
    QWidget* help = context.windows.find(QStringLiteral("AYU_TRAN"));
    ASSERT_NE(help, nullptr);
    help->close();
}

TEST_F(TransportWindows, SalirReturnsToTheTitleAndThenToTheMenu) {
    openWork("Option1(0)");
    // Salir closes the work window and returns to the title window with no option checked.
    button("Command7")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(context.windows.find(QStringLiteral("TRANSP2")), nullptr);
    QWidget* title = context.windows.find(QStringLiteral("TRANSP1"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(ui::control<QRadioButton>(title, QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_TRUE(restored.empty());
    ui::control<QPushButton>(title, QStringLiteral("Command3"))->click();
    // Nothing is recorded in restored until the title's Command3 is pressed, then a single false.
    EXPECT_EQ(restored, std::vector<bool>{false});
}

// Decimal quantities can only come from a file: 2.5 + 2.5 against 3.5 + 1.5 balance, and the
// window agrees with the step (whole-number sums would have said 4 against 6).
TEST_F(TransportWindows, TheBalanceWarningIsTheRuleTheStepApplies) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("decimales.tte"));
    std::ofstream(path.toStdString(), std::ios::binary)
        << " 2 \r\n 2 \r\n 2.5 \r\n 2.5 \r\n 3.5 \r\n 1.5 \r\n 5 \r\n\r\n\r\n\r\n\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
    openWork("Option1(1)");
    services.fileAnswers.push_back(path);
    button("Command2")->click();
    showActive();
    cost(1, 2)->setFocus(Qt::TabFocusReason);
    // Entering a cost box raises no balance message for these decimal quantities.
    EXPECT_TRUE(services.messages.empty()) << services.lastMessage().toStdString();
    continuar()->click();
    EXPECT_TRUE(services.messages.empty()) << services.lastMessage().toStdString();
    // Units keep their decimals on screen.
    EXPECT_EQ(units(1, 1), "2.5");
    EXPECT_EQ(text("Label8"), "11.5");  // 2.5·1 + 1·3 + 1.5·4
}

TEST_F(TransportWindows, StepsCanBeWalkedBackAndForthAndReported) {
    openWork("Option1(0)");
    QPushButton* previous = button("Command9");
    QPushButton* next = button("Command10");
    // Previous, next and report are all off before the first step.
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(button("Command8")->isEnabled());
    for (int press = 0; press < 5; ++press) continuar()->click();
    EXPECT_EQ(text("Label9"), "SOLUCION OPTIMA  ");
    EXPECT_FALSE(next->isEnabled());
    // Four presses back return to the first step; previous then turns off.
    for (int back = 0; back < 4; ++back) previous->click();
    EXPECT_FALSE(previous->isEnabled());
    // The first step exactly as it was shown.
    EXPECT_EQ(text("Label7"), "Solución nº 1 COSTE TOTAL:");
    EXPECT_EQ(text("Label8"), "21200");
    EXPECT_EQ(units(1, 1), "1000");
    EXPECT_EQ(units(1, 5), "");
    EXPECT_EQ(text("Label9"), "Mejora posible: pasar 600 unidades por la casilla 1:5");
    next->click();
    EXPECT_EQ(text("Label7"), "Solución nº 2 COSTE TOTAL:");
    EXPECT_EQ(units(1, 5), "600");
    // Walking forward shows the second step at index 1 of the history. CONTINUAR stays off while a
    // step other than the last is shown.
    EXPECT_EQ(window->history().shownIndex(), 1u);
    EXPECT_FALSE(continuar()->isEnabled());

    button("Command8")->click();
    // The report opens as a window of its own, with one heading per step computed.
    auto* report = qobject_cast<ui::Form*>(context.windows.find(QStringLiteral("Impres")));
    ASSERT_NE(report, nullptr);
    const QString reportText = report->findChild<QPlainTextEdit*>()->toPlainText();
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(reportText.contains(QStringLiteral("Solución nº %1 COSTE TOTAL:").arg(k))) << k;
    report->close();
}

TEST_F(TransportWindows, AnotherStartingMethodStartsTheStepsAgain) {
    openWork("Option1(0)");
    continuar()->click();
    continuar()->click();
    auto* method = find<QComboBox>(QStringLiteral("Combo1"));
    // Three starting methods, with the corner chosen by default.
    ASSERT_EQ(method->count(), 3);
    EXPECT_EQ(method->currentText(), "Esquina noroeste");
    // Choosing another method discards the steps taken and shows solution 1 with no cost.
    method->setCurrentIndex(2);
    EXPECT_EQ(text("Label7"), "Solución nº 1 COSTE TOTAL:");
    EXPECT_EQ(text("Label8"), "");
    EXPECT_FALSE(button("Command9")->isEnabled());
    EXPECT_TRUE(continuar()->isEnabled());
    continuar()->click();
    TransportCase vogel = demonstrationCase();
    startingSolution(vogel, StartMethod::Vogel);
    EXPECT_EQ(text("Label7"), "Solución nº 1 COSTE TOTAL:");
    // The first press now shows the Vogel start of the demonstration, computed here independently;
    // the label is compared as a number.
    EXPECT_EQ(text("Label8").toDouble(), vogel.totalCost());
    ASSERT_EQ(window->history().steps().size(), 1u);
    EXPECT_EQ(window->history().shown().startedFrom, StartMethod::Vogel);
    while (continuar()->isEnabled()) continuar()->click();
    // Pressing until CONTINUAR turns off reaches the same optimum as the corner start.
    EXPECT_EQ(text("Label8"), "11800");
}

TEST_F(TransportWindows, LeavingANewCaseWithChangesAsksFirst) {
    openWork("Option1(1)");
    supply(1)->setText("100");
    // No (the preselected answer) keeps the window and the case.
    showActive();
    // Escape on a changed new case asks before leaving, with No preselected.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_EQ(services.questionDefaults.size(), 1u);
    EXPECT_EQ(services.questionDefaults.back(), ui::Services::Answer::No);
    EXPECT_EQ(services.lastMessage(), QStringLiteral("¿Salir sin guardar los cambios?"));
    EXPECT_NE(context.windows.find(QStringLiteral("TRANSP2")), nullptr);
    // With No the window and its typed supply remain.
    EXPECT_EQ(supply(1)->text(), "100");
    // Saved, nothing is lost: Salir closes at once.
    QTemporaryDir dir;
    services.fileAnswers.push_back(dir.filePath(QStringLiteral("caso.tte")));
    button("Command3")->click();
    // Saving clears the unsaved flag, so Salir closes without a second question.
    EXPECT_FALSE(window->unsavedChanges());
    button("Command7")->click();
    EXPECT_EQ(services.questionDefaults.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(context.windows.find(QStringLiteral("TRANSP2")), nullptr);
}

TEST_F(TransportWindows, YesLeavesTheChangesAndTheDemonstrationNeverAsks) {
    openWork("Option1(1)");
    cost(1, 1)->setText("3");
    // A queued true answers Yes, so the window closes and the changes are dropped.
    services.questionAnswers.push_back(true);
    button("Command7")->click();
    EXPECT_EQ(services.questionDefaults.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(context.windows.find(QStringLiteral("TRANSP2")), nullptr);

    openWork("Option1(0)");
    continuar()->click();
    button("Command7")->click();
    // Leaving the demonstration after a press asks nothing; the count of questions stays 1.
    EXPECT_EQ(services.questionDefaults.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(context.windows.find(QStringLiteral("TRANSP2")), nullptr);
}

TEST_F(TransportWindows, EnterOnTheTitleWindowPressesContinuar) {
    openTransp1(context);
    auto* title = qobject_cast<ui::Form*>(context.windows.find(QStringLiteral("TRANSP1")));
    ASSERT_NE(title, nullptr);
    ui::control<QRadioButton>(title, QStringLiteral("Option1(0)"))->setChecked(true);
    title->show();
    QApplication::setActiveWindow(title);
    // Return on the title window acts as CONTINUAR, and Option1(0) opens the demonstration.
    QTest::keyClick(title, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = qobject_cast<Transp2*>(context.windows.find(QStringLiteral("TRANSP2")));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->demonstration());
}

TEST_F(TransportWindows, ExplanationFollowsTheStepOnScreen) {
    openWork("Option1(0)");
    const auto explanationOf = [this](std::size_t k) {
        // The expected text is explainStep for step k of the window's own history, joined as the
        // window shows it.
        return QString::fromStdString(
            shownText(explainStep(window->transportCase(), window->history().steps().at(k), context.separators)));
    };
    button("Explicacion")->click();
    auto* text = window->findChild<QTextBrowser*>(QStringLiteral("ExplicacionTexto"));
    ASSERT_NE(text, nullptr);
    // Before any step the panel shows a fixed notice.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Todavía no hay ningún resultado que explicar."));
    continuar()->click();
    continuar()->click();
    // After two presses the panel follows the second step, which enters cell 3:2.
    EXPECT_EQ(text->toPlainText(), explanationOf(1));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Entra la casilla 3:2")));
    button("Command9")->click();  // "< Paso anterior"
    // Walking back makes the panel follow the step shown, not the last one computed.
    EXPECT_EQ(text->toPlainText(), explanationOf(0));
    // Its mnemonic is the window's only Alt+X.
    int shortcuts = 0;
    // Counts every button whose text has &x in either case; the explanation button must be the
    // only one.
    for (QAbstractButton* other : window->findChildren<QAbstractButton*>())
        shortcuts += other->text().contains(QStringLiteral("&x"), Qt::CaseInsensitive) ? 1 : 0;
    EXPECT_EQ(shortcuts, 1);
}

}  // namespace
}  // namespace vendora::transport
