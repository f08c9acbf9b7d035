// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/Cadimax1.h"
#include "mediaplan/Cadimax2.h"
#include "mediaplan/Explanation.h"
#include "mediaplan/MediaPlan.h"
#include "support/WindowTest.h"
#include "ui/Spinner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::mediaplan {
namespace {

// The explanation as its window's text shows it: one paragraph a line.
std::string shownText(const core::Explanation& explanation) {
    std::string text;
    // Puts a line break between paragraphs only, never before the first one.
    for (const std::string& paragraph : explanation) text += (text.empty() ? "" : "\n") + paragraph;
    return text;
}

class MediaPlanWindows : public test::WindowTest {
protected:
    // Spanish separators make figures read as "1.000" and "32,5203", as the label checks expect.
    MediaPlanWindows() { context.separators = core::NumberSeparators::spanish(); }
    void SetUp() override {
        // One directory per process id, so test processes running at once do not share plan files.
        dir = std::filesystem::temp_directory_path() / ("cadimax_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Clears each open form's close forwarding before closing it, so teardown closes only the
        // windows it finds.
        for (const char* name : {"CADIMAX1", "CADIMAX2"}) {
            if (auto* form = qobject_cast<ui::Form*>(context.windows.find(QString::fromLatin1(name)))) {
                form->setCloseForwarding({});
                form->close();
            }
        }
        WindowTest::TearDown();
        // Removed after the base teardown, once every window is closed.
        std::filesystem::remove_all(dir);
    }

    // Opens the title window, steps its spinner from 2 up to n and presses Command1 to open the
    // work window for n media.
    Cadimax2* openWork(int n) {
        openCadimax1(context);
        auto* title = qobject_cast<Cadimax1*>(context.windows.find(QStringLiteral("CADIMAX1")));
        EXPECT_NE(title, nullptr);
        auto* spinner = ui::control<ui::Spinner>(title, QStringLiteral("UpDown1"));
        // The spinner starts at 2, so n − 2 steps reach n; for n = 4 the loop runs for i = 2 and
        // 3.
        for (int i = 2; i < n; ++i) spinner->stepBy(1);
        ui::control<QPushButton>(title, QStringLiteral("Command1"))->click();
        // The title window is deleted later; flushing deferred deletes makes its removal visible
        // to the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return openedWindow<Cadimax2>(QStringLiteral("CADIMAX2"));
    }
    static QLineEdit* box(QWidget* window, const char* name, int row) {
        // Row controls are named with the row in brackets, e.g. "Text2(0)".
        return ui::control<QLineEdit>(window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(row));
    }
    static QString label(QWidget* window, const char* name, int row = -1) {
        const QString full = row < 0 ? QLatin1String(name) : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(row);
        return ui::control<QLabel>(window, full)->text();
    }
    // Budget 1000; medium 1 is audience 10 at cost 300, medium 2 audience 6 at cost 200; the last
    // two boxes stay empty and are saved as 0.
    static void fillTwoMedia(Cadimax2* window) {
        ui::control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("1000"));
        const char* values[2][4] = {{"10", "300", "", ""}, {"6", "200", "", ""}};
        const char* names[] = {"Text2", "Text3", "Text4", "Text5"};
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 4; ++k) box(window, names[k], i)->setText(QString::fromLatin1(values[i][k]));
    }
    std::string file(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = dir / name;
        // Written in binary so "\r\n" reaches the file exactly as given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir;
};

TEST_F(MediaPlanWindows, TheTitleChoosesTheCountOfMediaTheWorkWindowOpens) {
    openCadimax1(context);
    QWidget* title = context.windows.find(QStringLiteral("CADIMAX1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->windowTitle(), QStringLiteral("PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS"));
    auto* spinner = ui::control<ui::Spinner>(title, QStringLiteral("UpDown1"));
    EXPECT_EQ(spinner->minimum(), 2);
    EXPECT_EQ(spinner->maximum(), 10);
    auto* value = ui::control<QLineEdit>(title, QStringLiteral("Text1"));
    EXPECT_EQ(value->text(), QStringLiteral("2"));
    spinner->stepBy(1);
    EXPECT_EQ(value->text(), QStringLiteral("3"));
    // From 3, five steps down clamp at the minimum, 2.
    spinner->stepBy(-5);
    EXPECT_EQ(value->text(), QStringLiteral("2"));

    Cadimax2* work = openWork(4);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->mediaCount(), 4);
    EXPECT_EQ(ui::control<QLineEdit>(work, QStringLiteral("Text6"))->text(), QStringLiteral("4"));
    // All kRows rows stay visible; only the first mediaCount rows are enabled.
    for (int i = 0; i < Cadimax2::kRows; ++i) {
        for (const char* name : {"Text2", "Text3", "Text4", "Text5"}) {
            EXPECT_EQ(box(work, name, i)->isEnabled(), i < 4) << name << i;
            EXPECT_FALSE(box(work, name, i)->isHidden()) << name << i;
        }
    }
    // Opening the work window has closed the title window.
    EXPECT_EQ(context.windows.find(QStringLiteral("CADIMAX1")), nullptr);

    // "&Salir" goes back to a fresh title window, count 2; its own "&Salir" restores the menu.
    ui::control<QPushButton>(work, QStringLiteral("Command7"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(context.windows.find(QStringLiteral("CADIMAX2")), nullptr);
    QWidget* again = context.windows.find(QStringLiteral("CADIMAX1"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ui::control<QLineEdit>(again, QStringLiteral("Text1"))->text(), QStringLiteral("2"));
    ui::control<QPushButton>(again, QStringLiteral("Command2"))->click();
    EXPECT_EQ(restored.size(), 1u);
}

TEST_F(MediaPlanWindows, BoxesTakeDigitsOnlyAndEnterMovesOn) {
    Cadimax2* work = openWork(2);
    work->show();
    QApplication::setActiveWindow(work);
    QLineEdit* audience = box(work, "Text2", 0);
    audience->setFocus();
    // Letters, '.' and '-' are dropped; digits and the space are kept, giving "123 ".
    QTest::keyClicks(audience, QStringLiteral("1a2.-3 "));
    EXPECT_EQ(audience->text(), QStringLiteral("123 "));
    QTest::keyClick(audience, Qt::Key_Return);
    // Return moves focus to the next box of the same row.
    EXPECT_EQ(QApplication::focusWidget(), box(work, "Text3", 0));
    // Leaving the cost box shows the cost per thousand impacts.
    QTest::keyClicks(box(work, "Text3", 0), QStringLiteral("4000"));
    QTest::keyClick(box(work, "Text3", 0), Qt::Key_Return);
    // Cost over audience: 4000 / 123 = 32,5203, written with a decimal comma.
    EXPECT_EQ(label(work, "Label7", 0), QStringLiteral("32,5203"));
}

TEST_F(MediaPlanWindows, ProcesarWritesTheSolutionOrShowsTheRefusal) {
    Cadimax2* work = openWork(2);
    // With no budget the run is refused and no solution is written.
    work->procesar();
    EXPECT_EQ(services.lastMessage(), QStringLiteral("FALTA DATO DEL PRESUPUESTO TOTAL"));
    EXPECT_EQ(label(work, "Label9", 0), QString());

    fillTwoMedia(work);
    services.messages.clear();
    // The optimum is 2 and 2: 600 + 400 = 1000 euros for 20 + 12 = 32 impacts; 3 of medium 1 gives
    // only 30 and 5 of medium 2 gives 30.
    ui::control<QPushButton>(work, QStringLiteral("Command1"))->click();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(label(work, "Label9", 0), QStringLiteral("2"));
    EXPECT_EQ(label(work, "Label9", 1), QStringLiteral("2"));
    EXPECT_EQ(label(work, "Label8", 0), QStringLiteral("600"));
    EXPECT_EQ(label(work, "Label13", 1), QStringLiteral("12"));
    EXPECT_EQ(label(work, "Label11"), QStringLiteral("1.000"));
    EXPECT_EQ(label(work, "Label12"), QStringLiteral("32"));

    // A refused run leaves the solution on screen.
    box(work, "Text3", 1)->setText(QStringLiteral("0"));
    work->procesar();
    EXPECT_EQ(services.lastMessage(), QString::fromUtf8(kFaltaCoste));
    EXPECT_EQ(label(work, "Label12"), QStringLiteral("32"));
}

TEST_F(MediaPlanWindows, SaveThenOpenAndARefusedFileKeepsThePlan) {
    Cadimax2* work = openWork(2);
    fillTwoMedia(work);
    work->procesar();
    // Typed without its suffix: the plan's ".plm" is added.
    const QString path = QString::fromStdString((dir / "dos.plm").string());
    // The file answer is given without a suffix, and the saved path gains ".plm".
    services.fileAnswers.push_back(QString::fromStdString((dir / "dos").string()));
    work->guardar();
    EXPECT_EQ(services.lastMessage(), QStringLiteral("Fichero guardado como: ") + path);
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    // The count, the budget, then four fields per medium, each number with a leading space and a
    // CRLF.
    EXPECT_EQ(saved.str(), " 2\r\n 1000\r\n 10\r\n 300\r\n 0\r\n 0\r\n 6\r\n 200\r\n 0\r\n 0\r\n");

    // A count of 11 is refused naming the line; the plan and its solution stay.
    services.fileAnswers.push_back(QString::fromStdString(file("once.plm", "11\r\n")));
    work->abrir();
    EXPECT_NE(services.lastMessage().indexOf(QStringLiteral("línea 1")), -1) << services.lastMessage().toStdString();
    EXPECT_EQ(work->mediaCount(), 2);
    EXPECT_EQ(label(work, "Label12"), QStringLiteral("32"));

    // Three media: the solution is cleared, rows 1 to 3 open, the others empty and closed.
    services.fileAnswers.push_back(QString::fromStdString(
        file("tres.plm",
             " 3\r\n 5000\r\n 30\r\n 1000\r\n 1\r\n 0\r\n 5\r\n 100\r\n 0\r\n 0\r\n 8\r\n 150\r\n 0\r\n 4\r\n")));
    work->abrir();
    EXPECT_EQ(work->mediaCount(), 3);
    EXPECT_EQ(ui::control<QLineEdit>(work, QStringLiteral("Text6"))->text(), QStringLiteral("3"));
    EXPECT_EQ(ui::control<QLineEdit>(work, QStringLiteral("Text1"))->text(), QStringLiteral("5000"));
    EXPECT_EQ(box(work, "Text5", 2)->text(), QStringLiteral("4"));
    EXPECT_TRUE(box(work, "Text2", 2)->isEnabled());
    EXPECT_FALSE(box(work, "Text2", 3)->isEnabled());
    // Row 0's cost over audience is recomputed on load: 1000 / 30 = 33,3333.
    EXPECT_EQ(label(work, "Label7", 0), QStringLiteral("33,3333"));
    EXPECT_EQ(label(work, "Label9", 0), QString());
    EXPECT_EQ(label(work, "Label12"), QString());
}

TEST_F(MediaPlanWindows, PrintingLeavesTheWindowFullScreen) {
    Cadimax2* work = openWork(2);
    // The size is taken before printing, to check that printing leaves it unchanged.
    const QSize full = work->size();
    ui::control<QPushButton>(work, QStringLiteral("Command5"))->click();
    EXPECT_EQ(services.printed.size(), 1u);
    EXPECT_EQ(work->size(), full);
}

TEST_F(MediaPlanWindows, LeavingAPlanWithChangesAsksFirst) {
    Cadimax2* work = openWork(2);
    work->show();
    QApplication::setActiveWindow(work);
    // Nothing typed: Esc leaves at once.
    EXPECT_FALSE(work->unsavedChanges());
    fillTwoMedia(work);
    EXPECT_TRUE(work->unsavedChanges());
    QTest::keyClick(work, Qt::Key_Escape);
    ASSERT_EQ(services.questionDefaults.size(), 1u);
    // The question defaults to No, and the window is still registered after it.
    EXPECT_EQ(services.questionDefaults.back(), ui::Services::Answer::No);
    EXPECT_EQ(services.lastMessage(), QStringLiteral("¿Salir sin guardar los cambios?"));
    EXPECT_EQ(context.windows.find(QStringLiteral("CADIMAX2")), work);
    // "&Nuevo" drops the plan too, so it asks as well.
    ui::control<QPushButton>(work, QStringLiteral("Command2"))->click();
    EXPECT_EQ(services.questionDefaults.size(), 2u);
    EXPECT_EQ(context.windows.find(QStringLiteral("CADIMAX2")), work);

    services.fileAnswers.push_back(QString::fromStdString((dir / "dos.plm").string()));
    // Saving clears the changes flag, so Command7 leaves with no new question and the count stays
    // at 2.
    work->guardar();
    EXPECT_FALSE(work->unsavedChanges());
    ui::control<QPushButton>(work, QStringLiteral("Command7"))->click();
    EXPECT_EQ(services.questionDefaults.size(), 2u);
    // The work window's deletion is deferred; after flushing it is gone and the title window is
    // back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(context.windows.find(QStringLiteral("CADIMAX2")), nullptr);
    EXPECT_NE(context.windows.find(QStringLiteral("CADIMAX1")), nullptr);
}

TEST_F(MediaPlanWindows, EnterPressesTheFocusedButton) {
    Cadimax2* work = openWork(2);
    fillTwoMedia(work);
    work->show();
    QApplication::setActiveWindow(work);
    auto* procesar = ui::control<QPushButton>(work, QStringLiteral("Command1"));
    procesar->setFocus();
    // Return presses the focused button: Command1 solves (32 impacts) and Command6 opens the help
    // window.
    QTest::keyClick(procesar, Qt::Key_Return);
    EXPECT_EQ(label(work, "Label12"), QStringLiteral("32"));
    auto* ayuda = ui::control<QPushButton>(work, QStringLiteral("Command6"));
    ayuda->setFocus();
    QTest::keyClick(ayuda, Qt::Key_Return);
    QWidget* help = context.windows.find(QStringLiteral("AYU_PLAN"));
    ASSERT_NE(help, nullptr);
    help->close();
}

TEST_F(MediaPlanWindows, VerElProcesoShowsHowThePlanWasReached) {
    Cadimax2* work = openWork(2);
    auto* ver = ui::control<QPushButton>(work, QStringLiteral("Command9"));
    // "Ver el proceso" stays disabled until a plan has been solved.
    EXPECT_FALSE(ver->isEnabled());
    fillTwoMedia(work);
    work->procesar();
    ASSERT_TRUE(ver->isEnabled());
    ver->click();
    auto* report = qobject_cast<ui::Form*>(context.windows.find(QStringLiteral("Impres")));
    ASSERT_NE(report, nullptr);
    const QString text = report->findChild<QPlainTextEdit*>()->toPlainText();
    // The relaxation spends the whole 1000 on medium 1, which gives 10/300 impacts per euro
    // against medium 2's 6/200: 1000 / 300 = 3,3333.
    EXPECT_TRUE(text.contains(QStringLiteral("Medio 1 = 3,3333; Medio 2 = 0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Corte 1: "))) << text.toStdString();
    // The report also explains the budget's shadow price.
    EXPECT_TRUE(text.contains(QStringLiteral("Un euro más de presupuesto"))) << text.toStdString();
    report->close();
}

// A plan of ten close media and the largest budget, given no time: the window writes the best
// whole plan found and says it is not proven optimal.
TEST_F(MediaPlanWindows, APlanStoppedByItsTimeLimitSaysSo) {
    Cadimax2* work = openWork(10);
    // 1000000000000 is the largest budget accepted; one euro more is refused below.
    ui::control<QLineEdit>(work, QStringLiteral("Text1"))->setText(QStringLiteral("1000000000000"));
    const int audiences[] = {37, 41, 43, 47, 53, 59, 61, 67, 71, 73};
    const int costs[] = {12, 13, 14, 15, 17, 19, 20, 22, 23, 24};
    for (int i = 0; i < 10; ++i) {
        box(work, "Text2", i)->setText(QString::number(audiences[i]));
        box(work, "Text3", i)->setText(QString::number(costs[i]));
    }
    // A zero limit stops the search at once, so the best whole plan found is written without
    // proof.
    work->setSearchTimeLimit(std::chrono::milliseconds(0));
    work->procesar();
    // When procesar() returns, the run is already over.
    EXPECT_FALSE(work->solving());
    EXPECT_TRUE(services.lastMessage().contains(QStringLiteral("no está demostrado que sea el óptimo")))
        << services.lastMessage().toStdString();
    EXPECT_NE(label(work, "Label11"), QString());
    // Everything answers again once the run has ended.
    EXPECT_TRUE(ui::control<QPushButton>(work, QStringLiteral("Command1"))->isEnabled());
    // Once the run ends, Command8 is disabled again while Command1 and the boxes are usable again.
    EXPECT_FALSE(ui::control<QPushButton>(work, QStringLiteral("Command8"))->isEnabled());
    EXPECT_FALSE(box(work, "Text2", 0)->isReadOnly());

    // Beyond the largest budget the plan is refused at once, naming the limit.
    ui::control<QLineEdit>(work, QStringLiteral("Text1"))->setText(QStringLiteral("1000000000001"));
    work->procesar();
    EXPECT_EQ(services.lastMessage(), QString::fromUtf8(kPresupuestoExcesivo));
}

TEST_F(MediaPlanWindows, ExplanationShowsTheLastPlan) {
    Cadimax2* work = openWork(2);
    fillTwoMedia(work);
    ui::control<QPushButton>(work, QStringLiteral("Command1"))->click();
    ui::control<QPushButton>(work, QStringLiteral("Explicacion"))->click();
    auto* text = work->findChild<QTextBrowser*>(QStringLiteral("ExplicacionTexto"));
    ASSERT_NE(text, nullptr);
    // The same figures as fillTwoMedia, so the window's text must match the explanation built
    // directly from the solver.
    const MediaPlanInput input{1000, {{10, 300, 0, 0}, {6, 200, 0, 0}}};
    EXPECT_EQ(text->toPlainText().toStdString(),
              shownText(explainPlan(input, solveMediaPlan(input), context.separators)));
    // A new plan refreshes the open window: a budget of 1200 buys 4 insertions of medium 1.
    ui::control<QLineEdit>(work, QStringLiteral("Text1"))->setText(QStringLiteral("1200"));
    ui::control<QPushButton>(work, QStringLiteral("Command1"))->click();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Plan entero: Medio 1 = 4; Medio 2 = 0 inserciones")))
        << text->toPlainText().toStdString();
}

}  // namespace
}  // namespace vendora::mediaplan
