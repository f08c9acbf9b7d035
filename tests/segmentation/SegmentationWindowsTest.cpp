// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/CategoryList.h"
#include "segmentation/ProfileText.h"
#include "segmentation/SegIni.h"
#include "segmentation/SegmentarWindow.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"
#include "ui/Grid.h"
#include "ui/RecordingServices.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace vendora::segmentation {
namespace {
namespace fs = std::filesystem;

// The built sample's lines, to count segments independently of the engine.
const std::vector<std::string>& sampleLines() {
    // The sample is read once, on the first call, and kept in a function-local static for every
    // later test. Each line holds one code character per variable, with variable v at position v,
    // so line[0] is the region and line[2] the sex. getline splits only on '\n', so a '\r' stays
    // at the end of each line. If the file cannot be opened, nothing is read and every count below
    // is zero.
    static const std::vector<std::string> lines = [] {
        std::ifstream in(test::builtDataDir() / "SEG.DAT", std::ios::binary);
        std::vector<std::string> read;
        for (std::string line; std::getline(in, line);) read.push_back(line);
        return read;
    }();
    return lines;
}

template <typename Match>
int countPeople(Match match) {
    int count = 0;
    for (const std::string& line : sampleLines())
        if (match(line)) ++count;
    return count;
}

class SegmentationWindows : public test::WindowTest {
protected:
    // The window and sampleLines read the same built SEG.DAT. The expected texts assume Spanish
    // separators: '.' groups thousands, as in "2.000", and ',' marks decimals, as in "0,00".
    void SetUp() override {
        context.locations.installedDataDir = test::builtDataDir();
        context.separators = core::NumberSeparators::spanish();
    }
    void TearDown() override {
        // Any segmentation window still open is closed by object name before the base teardown
        // runs, so one test's windows do not carry into the next.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("SegIni") || top->objectName() == QLatin1String("Segmentar") ||
                top->objectName() == QLatin1String("AYU_SEG"))
                top->close();
        WindowTest::TearDown();
    }

    SegIni* openTitle() {
        // The title is looked up in the context's window registry by name. EXPECT_NE only records
        // a failure, so callers can still get a null pointer back.
        openSegIni(context);
        auto* found = qobject_cast<SegIni*>(context.windows.find(QStringLiteral("SegIni")));
        EXPECT_NE(found, nullptr);
        return found;
    }
    SegmentarWindow* openWork() {
        // The title is stored in the member so that tests can later check, through the QPointer,
        // whether leaving the exercise destroyed it.
        title = openTitle();
        title->continueToWork();
        return title->workWindow();
    }
    CategoryList* list(int variable) const {
        // Lists are named "List1(n)", where n is the variable index counted from 0.
        return work->findChild<CategoryList*>(QStringLiteral("List1(%1)").arg(variable));
    }
    ui::Grid* table() const { return work->findChild<ui::Grid*>(QStringLiteral("MSFlexGrid1")); }
    QString labelText(const QString& name) const { return work->findChild<QLabel*>(name)->text(); }
    QString segmentTotal() const { return labelText(QStringLiteral("Label8")); }
    // A click on a category, as the user makes it.
    void click(int variable, int code) const {
        // code is the 1-based category code, so it selects item code - 1. The click lands at the
        // centre of that item's rectangle on the viewport, so it goes through the list's own mouse
        // handling.
        CategoryList* categories = list(variable);
        const QRect place = categories->visualItemRect(categories->item(code - 1));
        QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, place.center());
    }

    // QPointer becomes null when its window is deleted, which lets the leaving tests check for
    // destruction after deferred deletes run.
    QPointer<SegIni> title;
    QPointer<SegmentarWindow> work;
};

TEST_F(SegmentationWindows, TheTitleMovesOnByItselfAfterSixPasses) {
    title = openTitle();
    title->show();
    // A pass: from x = 1000·k by 120 twips a tick until x > 7600·k.
    const double k = ui::Twips::screenTwips().width() / 9600;
    const int ticksPerPass = static_cast<int>(std::floor(6600 * k / 120)) + 1;
    bool segmentedShown = false;
    // Starting at 1 makes the loop run one tick short of six passes. Five passes are then complete
    // and no work window exists yet, and the single tick after the loop finishes the sixth.
    for (int i = 1; i < 6 * ticksPerPass; ++i) {
        title->tick();
        // This remembers whether "segmented" was shown on any tick, since it may be showing only
        // part of the time.
        segmentedShown = segmentedShown || title->showingSegmented();
    }
    EXPECT_TRUE(segmentedShown);
    EXPECT_EQ(title->passes(), 5);
    EXPECT_EQ(title->workWindow(), nullptr);
    // The sixth completed pass opens the work window and stops the animation.
    title->tick();
    EXPECT_EQ(title->passes(), 6);
    ASSERT_NE(title->workWindow(), nullptr);
    EXPECT_FALSE(title->animation().isActive());
    // The title stays behind with its title labels only.
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(title->findChild<QLabel*>(QStringLiteral("Label1"))->isVisible());
    for (const char* gone : {"Label6", "Image1", "Image2", "Image3", "Label3", "Label4"})
        EXPECT_FALSE(title->findChild<QWidget*>(QLatin1String(gone))->isVisible()) << gone;
}

TEST_F(SegmentationWindows, AKeyOnTheTitleOpensTheWorkWindow) {
    title = openTitle();
    title->show();
    // The title is made the active window before the key is sent to it.
    QApplication::setActiveWindow(title);
    QTest::keyClick(title, Qt::Key_Space);
    ASSERT_NE(title->workWindow(), nullptr);
    EXPECT_EQ(title->workWindow()->windowTitle(), QStringLiteral("SEGMENTACIÓN DEL MERCADO"));
    // The design size is given in twips.
    EXPECT_EQ(title->workWindow()->designSize(), QSizeF(9480, 6795));
}

TEST_F(SegmentationWindows, OpensWithTheSampleColumnsFilledAndTheSegmentColumnsEmpty) {
    work = openWork();
    ASSERT_NE(work, nullptr);
    ui::Grid* grid = table();
    // Rows 0 and 1 are headings. Rows 2 to 27 hold one category each, 26 in all across the eight
    // lists.
    ASSERT_EQ(grid->rows(), 28);
    ASSERT_EQ(grid->cols(), 6);
    EXPECT_EQ(grid->text(0, 2), QStringLiteral("Total muestra"));
    EXPECT_EQ(grid->text(1, 5), QStringLiteral("%"));
    EXPECT_EQ(grid->text(2, 0), QStringLiteral("Región"));
    EXPECT_EQ(grid->text(11, 0), QStringLiteral("Edad"));
    EXPECT_EQ(grid->text(27, 0), QStringLiteral("Posee C"));
    // "Mujer" is row 13; its count and share, with Spanish separators.
    const int women = countPeople([](const std::string& line) { return line[2] == '2'; });
    const QString count = QString::number(women / 1000) + QLatin1Char('.') +
                          QStringLiteral("%1").arg(women % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char(' ');
    EXPECT_EQ(grid->text(13, 2), count);
    // The share is taken of the 2000-person sample, so women / 20.0 gives the percentage. For
    // example, 1003 gives 50.15, which is written "50,15 ".
    EXPECT_EQ(grid->text(13, 3),
              QString::number(women / 20.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char(' '));
    // Before any click, the sample columns 2 and 3 are filled on every category row, and the
    // segment columns 4 and 5 are empty.
    for (int row = 2; row < 28; ++row) {
        EXPECT_FALSE(grid->text(row, 2).isEmpty()) << row;
        EXPECT_TRUE(grid->text(row, 4).isEmpty()) << row;
        EXPECT_TRUE(grid->text(row, 5).isEmpty()) << row;
    }
    // Label7 shows the sample total. Label8, the segment total, stays empty until the first
    // computation.
    EXPECT_EQ(labelText(QStringLiteral("Label7")), QStringLiteral("2.000"));
    EXPECT_EQ(segmentTotal(), QString());
    EXPECT_EQ(list(1)->count(), 6);
    EXPECT_EQ(list(1)->item(5)->text(), QStringLiteral("65 o más años"));
}

TEST_F(SegmentationWindows, EveryClickRecomputesTheSegmentOrWithinAVariableAndAcross) {
    work = openWork();
    work->show();
    click(0, 1);  // Norte
    click(0, 4);  // Sur
    // Two categories of the same variable combine with OR: a person is in the segment if they are
    // in either region.
    const int northOrSouth = countPeople([](const std::string& l) { return l[0] == '1' || l[0] == '4'; });
    EXPECT_EQ(work->segment().size, northOrSouth);
    click(2, 2);  // Mujer
    // A category of another variable is combined with AND: region North or South, and also a
    // woman.
    const int women = countPeople([](const std::string& l) { return (l[0] == '1' || l[0] == '4') && l[2] == '2'; });
    EXPECT_EQ(work->segment().size, women);
    // Each of the three clicks triggered exactly one recomputation.
    EXPECT_EQ(work->computations(), 3);
    EXPECT_EQ(segmentTotal(), QString::number(women));
    // With only women in the segment, "Hombre" gets 0 and 0,00 %, "Mujer" gets 100,00 %, and an
    // unselected region such as "Este" gets 0.
    EXPECT_EQ(table()->text(12, 4), QStringLiteral("0 "));  // Hombre
    EXPECT_EQ(table()->text(12, 5), QStringLiteral("0,00 "));
    EXPECT_EQ(table()->text(13, 5), QStringLiteral("100,00 "));  // Mujer
    EXPECT_EQ(table()->text(3, 4), QStringLiteral("0 "));        // Este
    // The busy notice and the hourglass are gone once the profile is written.
    EXPECT_FALSE(work->findChild<QLabel*>(QStringLiteral("Label9"))->isVisible());
    EXPECT_EQ(work->findChild<QLabel*>(QStringLiteral("Label9"))->text(),
              QStringLiteral("  Segmentando la base de datos ...  "));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SegmentationWindows, SelectionsThatRestrictNothingGiveTheWholeSample) {
    work = openWork();
    work->show();
    // A second click on the same category unticks it. A variable with nothing ticked restricts
    // nobody.
    click(3, 2);
    click(3, 2);  // ticked and unticked again
    EXPECT_EQ(work->segment().size, 2000);
    EXPECT_EQ(segmentTotal(), QStringLiteral("2.000"));
    for (int row = 2; row < 28; ++row) {
        // With no restriction, each segment column must equal its sample column, row by row.
        EXPECT_EQ(table()->text(row, 4), table()->text(row, 2)) << row;
        EXPECT_EQ(table()->text(row, 5), table()->text(row, 3)) << row;
    }
    click(5, 1);
    // Ticking both answers of a variable still leaves the whole sample.
    click(5, 2);  // both answers of "Usa A"
    EXPECT_EQ(segmentTotal(), QStringLiteral("2.000"));
}

TEST_F(SegmentationWindows, OneCategoryOfEveryVariableCanLeaveNobody) {
    work = openWork();
    work->show();
    // Sur, under 25, man, upper class, primary schooling unfinished, with A, B and C.
    const std::array<int, 8> codes{4, 1, 1, 1, 1, 1, 1, 1};
    const int matches = countPeople([&](const std::string& line) {
        for (std::size_t v = 0; v < codes.size(); ++v)
            if (line[v] != '0' + codes[v]) return false;
        return true;
    });
    // This guards the test's premise: no line in the sample matches all eight codes.
    ASSERT_EQ(matches, 0);
    for (int v = 0; v < 8; ++v) click(v, codes[std::size_t(v)]);
    // The empty segment shows "0" with no separator, and every percentage is 0,00 even though the
    // segment size is zero.
    EXPECT_EQ(segmentTotal(), QStringLiteral("0"));
    for (int row = 2; row < 28; ++row) {
        EXPECT_EQ(table()->text(row, 4), QStringLiteral("0 ")) << row;
        EXPECT_EQ(table()->text(row, 5), QStringLiteral("0,00 ")) << row;
    }
}

TEST_F(SegmentationWindows, EnterTogglesTheCurrentItemAsAClickDoes) {
    work = openWork();
    work->show();
    QApplication::setActiveWindow(work);
    CategoryList* ages = list(1);
    ages->setFocus();
    // NoUpdate moves the current item to row 5 without selecting it, so the selection that follows
    // comes only from the key.
    ages->setCurrentRow(5, QItemSelectionModel::NoUpdate);
    const int computed = work->computations();
    // Return ticks item 5, code '6', "65 o más años". The segment is then recomputed once.
    QTest::keyClick(ages, Qt::Key_Return);
    EXPECT_TRUE(ages->item(5)->isSelected());
    EXPECT_EQ(work->segment().size, countPeople([](const std::string& l) { return l[1] == '6'; }));
    EXPECT_EQ(work->computations(), computed + 1);
    // Keypad Enter unticks the same item again, which restores the whole sample.
    QTest::keyClick(ages, Qt::Key_Enter);
    EXPECT_FALSE(ages->item(5)->isSelected());
    EXPECT_EQ(segmentTotal(), QStringLiteral("2.000"));
}

TEST_F(SegmentationWindows, ButtonsHelpPrintAndLeave) {
    work = openWork();
    work->show();
    // Command1 opens the module's help, which is registered under "AYU_SEG". Command2 sends one
    // print job to the recording services.
    work->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QWidget* help = context.windows.find(QStringLiteral("AYU_SEG"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("AYUDA DEL MÓDULO: SEGMENTACIÓN DEL MERCADO"));
    work->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_EQ(services.printed.size(), 1u);

    QApplication::setActiveWindow(work);
    // Escape acts like the leave button.
    QTest::keyClick(work, Qt::Key_Escape);  // as "&Salir"
    // Flushing deferred deletes runs any pending deleteLater, so the QPointers show whether the
    // windows were destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaving from the work window ends the whole exercise. A single restore is recorded as false,
    // and both windows are gone.
    EXPECT_EQ(restored, std::vector<bool>{false});
    EXPECT_TRUE(work.isNull());
    EXPECT_TRUE(title.isNull());
}

TEST_F(SegmentationWindows, ClosingTheWorkWindowByItsFrameLeavesTheTitleWhichReopensIt) {
    work = openWork();
    work->show();
    // Closing by the frame deletes only the work window. Nothing is restored, and the title
    // survives.
    work->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(work.isNull());
    EXPECT_TRUE(restored.empty());
    ASSERT_FALSE(title.isNull());
    title->show();
    QApplication::setActiveWindow(title);
    // The same title can open a fresh work window. Command3 on that window then ends the exercise
    // with one restore.
    QTest::keyClick(title, Qt::Key_Space);
    ASSERT_NE(title->workWindow(), nullptr);
    title->workWindow()->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(restored, std::vector<bool>{false});
    EXPECT_TRUE(title.isNull());
}

TEST_F(SegmentationWindows, ASampleThatCannotBeReadIsReportedAndTheExerciseEnds) {
    // The directory name includes the process id, so concurrent runs do not share files. It is
    // emptied and created again first.
    const fs::path dir = fs::temp_directory_path() / ("segmentation-ui-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Both the data location and the working directory point to the scratch directory, so no other
    // SEG.DAT can be found.
    context.locations.installedDataDir = dir;
    context.locations.workingDirectory = dir;
    struct Case {
        const char* name;
        std::string content;  // nothing written when empty
        QString message;
    };
    std::string shortLine;
    for (int i = 1; i <= 2000; ++i) shortLine += i == 321 ? "1234\r\n" : "12121212\r\n";
    // The order of cases matters. "missing" must run while the directory is still empty, because
    // the file written for a later case stays in place.
    const Case cases[] = {
        {"missing", "", QStringLiteral("«SEG.DAT»: el fichero no existe")},
        {"short line", shortLine,
         QStringLiteral("«SEG.DAT», línea 321: la línea tiene 4 caracteres y necesita 8, un código por variable")},
    };
    for (const Case& c : cases) {
        if (!c.content.empty()) std::ofstream(dir / "SEG.DAT", std::ios::binary) << c.content;
        // The recorded restores and messages are cleared for each case, so the checks see only
        // this run.
        restored.clear();
        services.messages.clear();
        title = openTitle();
        title->show();
        // Reading fails on the way to the work window. The message is shown, the menu is restored
        // once, and the title is deleted.
        title->continueToWork();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(services.lastMessage(), c.message) << c.name;
        EXPECT_EQ(restored, std::vector<bool>{false}) << c.name;
        EXPECT_TRUE(title.isNull()) << c.name;
    }
    fs::remove_all(dir);
}

// Every category of every list stands beside its own row of figures, at every scale the program
// chooses: the item's top and height are the row's, to the pixel, down to "No" of "Posee C".
TEST_F(SegmentationWindows, CategoriesStandBesideTheirRowsAtEveryScale) {
    // The scale is saved and put back at the end, so later tests run at the original scale.
    const double saved = ui::Twips::scale();
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        ui::Twips::setScale(scale);
        work = openWork();
        ASSERT_NE(work, nullptr);
        work->show();
        // Events are processed twice so that layout and resize work posted by the first batch is
        // also handled before geometry is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // row runs continuously from 2 across all lists. Item k of variable v must therefore sit
        // beside row 2 plus the number of items in the lists before it.
        int row = 2;
        for (int v = 0; v < kVariableCount; ++v) {
            CategoryList* categories = list(v);
            for (int k = 0; k < categories->count(); ++k, ++row) {
                const QRect item = categories->visualItemRect(categories->item(k));
                // The item's top and the row's top are both mapped into work-window coordinates,
                // because they come from two different viewports.
                const QPoint itemTop = categories->viewport()->mapTo(work, item.topLeft());
                const QPoint rowTop = table()->viewport()->mapTo(work, QPoint(0, table()->rowViewportPosition(row)));
                const std::string where = "scale " + std::to_string(scale) + ", " +
                                          std::string(kVariables[std::size_t(v)].name) + " " + std::to_string(k + 1);
                EXPECT_EQ(itemTop.y(), rowTop.y()) << where;
                EXPECT_EQ(item.height(), table()->rowHeight(row)) << where;
            }
        }
        // Both windows are closed and deleted before the next scale opens fresh ones.
        work->close();
        title->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::Twips::setScale(saved);
}

TEST_F(SegmentationWindows, TestsOfTheSegmentAgainstTheRestAndTheFiguresOut) {
    work = openWork();
    ASSERT_NE(work, nullptr);
    work->show();
    // Label10 is the test panel. Command4 shows and hides it.
    auto* panel = work->findChild<QLabel*>(QStringLiteral("Label10"));
    auto* tests = work->findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(tests, nullptr);
    EXPECT_FALSE(panel->isVisible());
    tests->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->text().contains(QStringLiteral("Marque categorías")));

    click(2, 2);  // "Mujer"
    // The women against the men on "Sexo": every woman on one side, every man on the other, so
    // chi-square is the sample size (2 × 2 table of perfect association).
    ASSERT_TRUE(work->tests()[2].computed);
    // In a 2 × 2 table with perfect association, chi-square is n·φ² with φ = 1, so it equals the
    // sample size of 2000.
    EXPECT_NEAR(work->tests()[2].chi2, 2000.0, 1e-6);
    // The row shows the statistic 2.000,00, 1 degree of freedom, p below 0,0001 with '<' escaped
    // as &lt;, and the significance star.
    EXPECT_TRUE(panel->text().contains(QStringLiteral("<td>Sexo</td><td align=\"right\">2.000,00</td>"
                                                      "<td align=\"right\">1</td><td align=\"right\">&lt; 0,0001</td>"
                                                      "<td align=\"right\">*</td>")))
        << panel->text().toStdString();
    // No variable of a segment of half the sample has expected counts under 5.
    EXPECT_FALSE(panel->text().contains(QStringLiteral("Atención"))) << panel->text().toStdString();
    // A second click on Command4 hides the panel again.
    tests->click();
    EXPECT_FALSE(panel->isVisible());

    work->findChild<QPushButton*>(QStringLiteral("Command5"))->click();  // "Copiar tabla"
    const std::string copied = services.clipboardText.toStdString();
    // Command5 puts on the clipboard exactly the tab-separated form of the current profile.
    EXPECT_EQ(copied, core::toTabSeparated(work->profile()));
    const int women = countPeople([](const std::string& line) { return line[2] == '2'; });
    EXPECT_NE(copied.find("Sexo\tMujer\t"), std::string::npos);
    // In the "Mujer" row, the segment count is followed by 100,00 at the end of the line.
    EXPECT_NE(copied.find("\t" + std::to_string(women) + "\t100,00\n"), std::string::npos) << copied;

    // The file dialog's answer is queued in advance. Command6 writes to that path, and the file
    // must equal the CSV form of the profile byte for byte.
    const fs::path csv = fs::temp_directory_path() / ("perfil-" + std::to_string(::getpid()) + ".csv");
    services.fileAnswers.push_back(QString::fromStdString(csv.string()));
    work->findChild<QPushButton*>(QStringLiteral("Command6"))->click();  // "Guardar CSV"
    std::ifstream saved(csv, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, core::toCsv(work->profile()));
    fs::remove(csv);
}

TEST_F(SegmentationWindows, ExplanationOfTheSegmentOnScreen) {
    work = openWork();
    ASSERT_NE(work, nullptr);
    auto* button = work->findChild<QPushButton*>(QStringLiteral("Explicacion"));
    ASSERT_NE(button, nullptr);
    button->click();
    ui::ExplanationWindow& explanation = work->explanationWindow();
    ASSERT_TRUE(explanation.isOpen());
    // Before any computation, the explanation holds only the placeholder sentence.
    EXPECT_EQ(explanation.text(), QStringLiteral("Todavía no hay ningún resultado que explicar."));
    click(2, 2);  // Mujer
    const int women = countPeople([](const std::string& line) { return line[2] == '2'; });
    // The expected size text comes from the same formatter the window uses, with Spanish
    // separators.
    const QString size = QString::fromStdString(segmentSizeText(women, core::NumberSeparators::spanish()));
    EXPECT_TRUE(explanation.text().contains(QStringLiteral("tiene %1 personas").arg(size)))
        << explanation.text().toStdString();
    EXPECT_TRUE(explanation.text().contains(QStringLiteral("Sexo: el segmento se definió con esta variable")));
}

TEST_F(SegmentationWindows, ASmallSegmentsTestsCarryTheChiSquareWarning) {
    work = openWork();
    ASSERT_NE(work, nullptr);
    click(0, 1);  // "Norte"
    click(1, 1);  // "Menos de 25 años"
    // Three selections across different variables leave a segment too small for reliable expected
    // counts.
    click(3, 1);  // "Alta/media alta": a handful of people
    auto* panel = work->findChild<QLabel*>(QStringLiteral("Label10"));
    ASSERT_NE(panel, nullptr);
    // Each warned variable is named before the chi-square test's own warning.
    for (int v = 0; v < kVariableCount; ++v) {
        // For each variable with a non-empty approximation warning, the panel must name the
        // variable, then ": ", then the warning, HTML-escaped as it appears in the panel's rich
        // text.
        const std::string warning =
            core::approximationWarning(work->tests()[std::size_t(v)], core::NumberSeparators::spanish());
        if (warning.empty()) continue;
        EXPECT_TRUE(panel->text().contains(QString::fromUtf8(kVariables[std::size_t(v)].name) + QStringLiteral(": ") +
                                           QString::fromStdString(warning).toHtmlEscaped()))
            << panel->text().toStdString();
    }
    EXPECT_TRUE(work->tests()[1].approximationDoubtful());  // "Edad": six groups, few people
    // The same expected-frequency warning also appears in the tab-separated profile text.
    EXPECT_NE(core::toTabSeparated(work->profile()).find("frecuencias esperadas es menor que 5"), std::string::npos);
}

}  // namespace
}  // namespace vendora::segmentation
