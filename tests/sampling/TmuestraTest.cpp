// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/Tmuestra.h"

#include "support/WindowTest.h"
#include "ui/Grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace vendora::sampling {
namespace {

// Opens the Tmuestra window before each test and finds its widgets by object name.
class TmuestraWindow : public test::WindowTest {
protected:
    // The separators must be set before openTmuestra, because the load figures are formatted when
    // the window opens.
    void SetUp() override {
        // The figures as a Spanish user reads them.
        context.separators = core::NumberSeparators::spanish();
        openTmuestra(context);
        window_ = openedWindow<Tmuestra>(QStringLiteral("Tmuestra"));
    }

    // The name must belong to an existing QLineEdit, since the pointer findChild returns is used
    // directly.
    QString text(const char* name) { return window_->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
    QScrollBar* bar(const char* name) { return window_->findChild<QScrollBar*>(QString::fromLatin1(name)); }

    // Becomes null once the window is deleted, which the leaving test checks.
    QPointer<QWidget> window_;
};

// Text1 and Text2 are p and q, Text3 is the infinite error and size, Text4 is N, and Text5 is the
// finite error and size. Option1(0) is k 2, and HScroll2(1) is the finite-size bar, whose maximum
// is N.
TEST_F(TmuestraWindow, OpensModalWithTheLoadFigures) {
    ASSERT_FALSE(window_.isNull());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window_->windowTitle(), "ERROR DE MUESTREO / TAMAÑO DE LA MUESTRA");
    const std::pair<const char*, const char*> expected[] = {
        {"Text1", "0,5"},   {"Text2", "0,5"},     {"Text3(0)", "10,00"}, {"Text3(1)", "100"},
        {"Text4", "1.000"}, {"Text5(0)", "9,49"}, {"Text5(1)", "100"},
    };
    for (const auto& [name, shown] : expected) EXPECT_EQ(text(name), shown) << name;
    EXPECT_TRUE(window_->findChild<QRadioButton*>("Option1(0)")->isChecked());
    EXPECT_EQ(bar("VScroll1")->value(), 50);
    EXPECT_EQ(bar("HScroll2(1)")->maximum(), 1000);
}

// Each check follows setValue or the click with no event processing, so the figures are recomputed
// within the widgets' own signals. 0.57 % is refused: the size box keeps 100 while the bar stays
// at 57. Setting the size back to 100 before choosing Option1(1) gives the 15,00 % of k 3.
TEST_F(TmuestraWindow, BarsAndOptionsRecomputeTheFigures) {
    bar("HScroll1(0)")->setValue(57);
    EXPECT_EQ(text("Text3(1)"), "100") << "0.57 % is refused";
    EXPECT_EQ(bar("HScroll1(0)")->value(), 57);
    bar("HScroll1(0)")->setValue(58);
    EXPECT_EQ(text("Text3(0)"), "0,58");
    EXPECT_EQ(text("Text3(1)"), "29.727");
    EXPECT_EQ(bar("HScroll1(1)")->value(), 29727);

    bar("HScroll1(1)")->setValue(100);
    QTest::mouseClick(window_->findChild<QRadioButton*>("Option1(1)"), Qt::LeftButton);
    EXPECT_EQ(text("Text3(0)"), "15,00");
    EXPECT_EQ(bar("HScroll1(0)")->value(), 1500);

    // The population bar at 50 makes N 500 and lowers the finite-size maximum to 500. A finite
    // sample of 500 = N then gives an error of 0.
    bar("HScroll3")->setValue(50);
    EXPECT_EQ(text("Text4"), "500");
    EXPECT_EQ(bar("HScroll2(1)")->maximum(), 500);
    bar("HScroll2(1)")->setValue(500);
    EXPECT_EQ(text("Text5(0)"), "0,00");
    EXPECT_EQ(bar("HScroll2(0)")->value(), 0);
}

// Twenty Tab presses from Command1 record every widget that takes focus, and each bar must be
// among them.
TEST_F(TmuestraWindow, EveryBarIsInTheTabOrderAndMovesWithTheKeys) {
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    const QStringList names{"VScroll1", "HScroll1(0)", "HScroll1(1)", "HScroll3", "HScroll2(0)", "HScroll2(1)"};
    QSet<QString> reached;
    window_->findChild<QWidget*>("Command1")->setFocus();
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QWidget* focused = QApplication::focusWidget()) reached.insert(focused->objectName());
    }
    for (const QString& name : names) EXPECT_TRUE(reached.contains(name)) << name.toStdString();

    QScrollBar* population = bar("HScroll3");
    population->setFocus();
    ASSERT_TRUE(population->hasFocus());
    // Right is one step and PageDown is ten, hence start + 11. From the population bar's 100, one
    // more Right makes N = 101 · 10 = "1.010".
    const int start = population->value();
    QTest::keyClick(population, Qt::Key_Right);
    EXPECT_EQ(population->value(), start + 1);
    QTest::keyClick(population, Qt::Key_PageDown);
    EXPECT_EQ(population->value(), start + 11);
    QTest::keyClick(population, Qt::Key_Left);
    QTest::keyClick(population, Qt::Key_PageUp);
    EXPECT_EQ(population->value(), start);
    QTest::keyClick(population, Qt::Key_Right);
    EXPECT_EQ(text("Text4"), "1.010");

    // The proportion bar has "+" at its top: Up raises p.
    QScrollBar* proportion = bar("VScroll1");
    proportion->setFocus();
    // The bar holds q: Up lowers it from 50 to 49, so p becomes 0,51.
    QTest::keyClick(proportion, Qt::Key_Up);
    EXPECT_EQ(text("Text1"), "0,51");
}

// Each case reopens the window if the last one destroyed it, and must record exactly one restore,
// with false.
TEST_F(TmuestraWindow, SalirEscapeAndTheFrameRestoreTheMenu) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> leave;
    } cases[] = {
        {"Salir", [](QWidget* w) { w->findChild<QAbstractButton*>("Command1")->click(); }},
        {"Esc", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"frame", [](QWidget* w) { w->close(); }},
    };
    for (const Case& c : cases) {
        if (window_.isNull()) {
            openTmuestra(context);
            window_ = openedWindow<Tmuestra>(QStringLiteral("Tmuestra"));
        }
        ASSERT_FALSE(window_.isNull()) << c.name;
        restored.clear();
        c.leave(window_);
        QCoreApplication::processEvents();
        // The window is deleted through a deferred delete. Delivering those events makes the
        // QPointer null before it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(restored, std::vector<bool>{false}) << c.name;
        EXPECT_TRUE(window_.isNull()) << c.name;
    }
}

// VScroll1 at 70 is q 0.7, and HScroll3 at 500 is N 5,000. Rows 1 and 10 are the first and last
// rows of that fixture with Spanish thousands marks. Row 0 holds the headers.
TEST_F(TmuestraWindow, TableOfSampleSizesForTheFiguresOnScreen) {
    // p = 0.3, N = 5,000: the figures of SizeTableTest's exact fixture.
    bar("VScroll1")->setValue(70);
    bar("HScroll3")->setValue(500);
    click(QStringLiteral("Command2"));
    auto* table = window_->findChild<QWidget*>(QStringLiteral("TablaMuestra"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(table->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              "p = 0,3     q = 0,7     Tamaño de la población: 5.000");
    auto* grid = table->findChild<ui::Grid*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_NE(grid, nullptr);
    const QStringList first{"1", "8.400", "3.135", "18.900", "3.954"};
    const QStringList last{"10", "84", "83", "189", "182"};
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(grid->text(1, col), first[col]) << col;
        EXPECT_EQ(grid->text(10, col), last[col]) << col;
    }
    EXPECT_EQ(grid->text(0, 2), "Finita 95,5%");

    // Copying puts p, q and N before the table, with tab-separated cells and figures without
    // thousands marks.
    table->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // The case first (p, q, N), then the table.
    EXPECT_TRUE(services.clipboardText.startsWith("p\t0,"));
    EXPECT_TRUE(services.clipboardText.contains(
        "\nError (%)\tInfinita 95,5%\tFinita 95,5%\tInfinita 99,7%\tFinita 99,7%\n1\t8400\t3135\t18900\t3954"))
        << services.clipboardText.toStdString();

    // The queued answer makes the save dialog return nothing, so no file is written and no message
    // is shown.
    services.fileAnswers.push_back(std::nullopt);  // the save dialog cancelled: nothing written, nothing said
    table->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_TRUE(services.messages.empty());

    // Escape deletes only the table. With no restore recorded, the sample-size window is still
    // open.
    QPointer<QWidget> closing = table;
    QTest::keyClick(table, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(restored.empty()) << "the sample-size window stays open";
}

// The help window is found among context.windows and is parented to the modal window. Opening it
// leaves the error boxes unchanged.
TEST_F(TmuestraWindow, HelpOpensAsOneOfTheModalWindowsWindows) {
    click(QStringLiteral("Command3"));
    QWidget* help = context.windows.find(QStringLiteral("AYU_TAM"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // A window outside the modal one would take no input while the exercise is open.
    EXPECT_EQ(help->parentWidget(), window_.data());
    auto* helpText = help->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(helpText, nullptr);
    // The worked example is the one the window opens with.
    for (const char* figure : {"10,00 %", "9,49 %", "286 personas", "95,5 %", "99,7 %"})
        EXPECT_TRUE(helpText->toPlainText().contains(QString::fromUtf8(figure))) << figure;
    EXPECT_EQ(text("Text3(0)"), "10,00");
    EXPECT_EQ(text("Text5(0)"), "9,49");
}

// Moving the infinite size to 400 gives 2 · √(0.25 / 400) = 0.05. The open explanation is
// rewritten at once to "5,00 %".
TEST_F(TmuestraWindow, ExplanationFollowsTheBars) {
    auto* tmuestra = qobject_cast<Tmuestra*>(window_.data());
    ASSERT_NE(tmuestra, nullptr);
    auto* button = window_->findChild<QPushButton*>(QStringLiteral("Explicacion"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("E&xplicación"));
    button->click();
    ui::ExplanationWindow& explanation = tmuestra->explanationWindow();
    ASSERT_TRUE(explanation.isOpen());
    EXPECT_TRUE(explanation.text().contains(QStringLiteral("un error del 10,00 % (e = 0,1000) pide n = 2² · 0,5 · 0,5 / "
                                                           "0,1000² ≈ 100 personas")))
        << explanation.text().toStdString();
    bar("HScroll1(1)")->setValue(400);
    EXPECT_TRUE(explanation.text().contains(QStringLiteral("un error del 5,00 %"))) << explanation.text().toStdString();
}

}  // namespace
}  // namespace vendora::sampling
