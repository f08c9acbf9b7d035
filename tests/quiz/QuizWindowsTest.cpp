// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/GlossaryFile.h"
#include "quiz/GlobalHelpKey.h"
#include "quiz/Kuesta.h"
#include "quiz/Kuesta0.h"
#include "quiz/Kuesta00.h"
#include "quiz/Kuesta2.h"
#include "quiz/PointsGauge.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuestionExplanations.h"
#include "quiz/Repaso.h"
#include "quiz/ReviewQuestions.h"
#include "support/WindowTest.h"
#include "ui/TitleScreen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>

namespace vendora::quiz {
namespace {

using ui::SoundDevice;

// Question q of every chapter has its right answer at 1 + (q − 1) mod 4.
int rightOf(int q) {
    // Gives the same key that writeBank stores, for example 1 for question 5.
    return 1 + (q - 1) % 4;
}
int wrongOf(int q) {
    // Gives the next answer after the key, wrapping round: question 4's key 4 gives 1.
    return rightOf(q) % 4 + 1;
}

void tick(QTimer& timer) {
    // Invokes the timer's timeout by name, so the connected handler runs at once instead of after
    // the interval.
    QMetaObject::invokeMethod(&timer, "timeout");
}

class QuizWindows : public test::WindowTest {
protected:
    // Each test gets its own temporary folders. The user folder is not created here, so MUS.DAT
    // starts missing until writeMus makes it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        locations.workingDirectory = path("work");
        locations.installedDataDir = path("data");
        locations.userDataDir = path("user");
        std::filesystem::create_directories(locations.workingDirectory);
        std::filesystem::create_directories(locations.installedDataDir);
        context.locations = locations;
        // A full bank of 22 chapter records; some tests write a shorter one.
        writeBank(22 * kRecordBytes);
    }
    void TearDown() override {
        // Windows are gathered into QPointers before any is deleted. Deleting one window may also
        // delete others, and a deleted window's QPointer turns null, which makes its delete a
        // no-op.
        disableGlobalHelpKey();
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
        for (const QPointer<QWidget>& window : windows) delete window.data();
        test::WindowTest::TearDown();
    }

    std::filesystem::path path(const char* name) const {
        return std::filesystem::path(dir.path().toStdString()) / name;
    }
    std::filesystem::path bankPath() const { return locations.installedDataDir / kBankFileName; }
    std::filesystem::path musPath() const { return locations.userDataDir / "MUS.DAT"; }

    // The first `bytes` bytes of a bank of 22 chapters.
    void writeBank(std::size_t bytes) {
        std::vector<ChapterTest> chapters(kChapters);
        for (int n = 1; n <= kChapters; ++n) {
            ChapterTest& test = chapters[static_cast<std::size_t>(n - 1)];
            for (int q = 1; q <= kQuestions; ++q) {
                test.questions[static_cast<std::size_t>(q - 1)] =
                    "Tema " + std::to_string(n) + ", pregunta " + std::to_string(q);
                for (int a = 1; a <= kAnswers; ++a) test.answer(q, a) = "Respuesta " + std::to_string(a);
                test.right[static_cast<std::size_t>(q - 1)] = static_cast<std::int16_t>(rightOf(q));
                // The explanation names both the question and the chapter, so a test can tell
                // which one is shown.
                test.explanations[static_cast<std::size_t>(q - 1)] =
                    "Por qué acierta la " + std::to_string(q) + " del tema " + std::to_string(n) + ".";
            }
        }
        std::ostringstream out;
        // The whole bank is built in memory and then only its first bytes are written, which lets
        // a test make an empty or truncated bank.
        writeQuestionBank(out, chapters);
        std::ofstream(bankPath(), std::ios::binary) << out.str().substr(0, bytes);
        std::ofstream explanations(locations.installedDataDir / kExplanationsFileName, std::ios::binary);
        // The explanations file is always written in full, whatever the bank's length.
        writeExplanations(explanations, chapters);
    }

    void writeMus(const std::string& text) {
        std::filesystem::create_directories(locations.userDataDir);
        std::ofstream(musPath(), std::ios::binary) << text;
    }
    std::string readMus() const {
        std::ifstream in(musPath(), std::ios::binary);
        // Reads the file's raw bytes, so line ends such as \r\n are compared exactly.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The intro is found in the window registry under "KUESTA00"; the chapter list is reached
    // through it, so list() is null when there is no intro.
    Kuesta00* intro() { return dynamic_cast<Kuesta00*>(context.windows.find(QStringLiteral("KUESTA00"))); }
    Kuesta0* list() { return intro() ? intro()->chapterList() : nullptr; }
    Kuesta* question() {
        // Only a visible question window counts, so a hidden or closed one reads as null.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = dynamic_cast<Kuesta*>(w); k && k->isVisible()) return k;
        return nullptr;
    }
    Kuesta2* grade() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = dynamic_cast<Kuesta2*>(w); k && k->isVisible()) return k;
        return nullptr;
    }
    template <typename T>
    static T* visible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = dynamic_cast<T*>(w); k && k->isVisible()) return k;
        return nullptr;
    }
    template <typename T>
    static T* find(QWidget* window, const char* name) {
        T* found = ui::control<T>(window, QString::fromLatin1(name));
        // EXPECT rather than ASSERT: a missing control records a failure naming it, and the
        // function still returns.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::vector<QString> soundNames() const {
        std::vector<QString> names;
        for (const auto& sound : services.sounds) names.push_back(sound.name);
        return names;
    }

    // Opens the review questions and lets the title be drawn, which starts its music.
    Kuesta00* openIntro() {
        openKuesta00(context);
        Kuesta00* window = intro();
        // The wait and the forced repaint make the title get drawn now, which is what starts the
        // intro's music.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->repaint();
        QCoreApplication::processEvents();
        return window;
    }
    // Opens the review questions and continues from the intro to the chapter list.
    Kuesta0* openList() {
        openIntro();
        // Any key leaves the intro; Space takes it on to the chapter list.
        QTest::keyClick(intro(), Qt::Key_Space);
        return list();
    }
    Kuesta* openChapter(int row) {
        Kuesta0* chapters = openList();
        // Rows are 0-based, so row n opens chapter n + 1.
        chapters->list()->setCurrentRow(row);
        QTest::keyClick(chapters->list(), Qt::Key_Return);
        return question();
    }

    QTemporaryDir dir;
    core::DataLocations locations;
};

TEST_F(QuizWindows, IntroShowsItsLinesOnTimeAndContinuesAfterTwentySeconds) {
    Kuesta00* window = openIntro();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(list()->isVisible());
    auto* line1 = find<QLabel>(window, "Label5");
    auto* line2 = find<QLabel>(window, "Label6");
    EXPECT_EQ(line1->text(), "Compruebe sus conocimientos");
    EXPECT_EQ(line2->text(), "¡Demuestre lo que sabe!");
    // The intro's lines are timed in steps of 500 ms.
    EXPECT_EQ(window->introTimer().interval(), 500);

    // Tick n comes at n × 500 ms: the first line at 1,000 ms, the second at 3,500 ms.
    const bool shownAfter[][2] = {{false, false}, {true, false}, {true, false}, {true, false},
                                  {true, false},  {true, false}, {true, true},  {true, true}};
    for (int n = 1; n <= 8; ++n) {
        tick(window->introTimer());
        EXPECT_EQ(line1->isVisibleTo(window), shownAfter[n - 1][0]) << "tick " << n;
        EXPECT_EQ(line2->isVisibleTo(window), shownAfter[n - 1][1]) << "tick " << n;
    }

    QTimer& autoContinue = window->continuation().timer();
    EXPECT_TRUE(autoContinue.isActive());
    // 20,000 ms is the intro's 20 seconds before it continues by itself.
    EXPECT_EQ(autoContinue.interval(), 20000);
    tick(autoContinue);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(window->introTimer().isActive());
    EXPECT_FALSE(line1->isVisibleTo(window));
    EXPECT_FALSE(line2->isVisibleTo(window));
    // MUS.DAT missing: sound on, the fanfare played and stopped on continuing.
    ASSERT_EQ(services.sounds.size(), 1u);
    EXPECT_EQ(services.sounds[0].name, "symphn5.WAV");
    EXPECT_EQ(services.sounds[0].device, SoundDevice::WaveAudio);
    EXPECT_EQ(services.stops, 1);
    // Reading the missing MUS.DAT as "sound on" does not create the file.
    EXPECT_FALSE(std::filesystem::exists(musPath()));
}

TEST_F(QuizWindows, IntroContinuesOnAKeyOrAClick) {
    for (bool click : {false, true}) {
        openKuesta00(context);
        if (click)
            QTest::mouseClick(intro(), Qt::LeftButton);
        else
            QTest::keyClick(intro(), Qt::Key_X);
        EXPECT_FALSE(intro()->isVisible()) << click;
        EXPECT_TRUE(list()->isVisible()) << click;
        // Deleting the intro before the next round makes openKuesta00 create a new one.
        delete intro();
    }
}

// The sound plugin takes longer to load than the title to be drawn: the title is on screen first,
// and a student who has gone on before that hears no opening music.
TEST_F(QuizWindows, TheTitleIsDrawnBeforeItsMusicStarts) {
    for (bool goOnAtOnce : {false, true}) {
        services.sounds.clear();
        openKuesta00(context);
        Kuesta00* window = intro();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(services.sounds.empty()) << "no sound while the title is not drawn yet";
        if (goOnAtOnce) QTest::keyClick(window, Qt::Key_Space);
        // The wait gives the deferred sound start its chance. If the student has already gone on,
        // nothing plays at all.
        QTest::qWait(100);
        EXPECT_EQ(soundNames(), goOnAtOnce ? std::vector<QString>{} : std::vector<QString>{"symphn5.WAV"});
        delete window;
    }
}

TEST_F(QuizWindows, SoundCheckBoxWritesMusDatAtOnce) {
    Kuesta0* chapters = openList();
    auto* check = find<QCheckBox>(chapters, "Check1");
    EXPECT_TRUE(check->isChecked());
    EXPECT_FALSE(std::filesystem::exists(musPath()));

    // F3 switches the sound off and writes " 0 " with a CRLF at once.
    find<QAction>(chapters, "mnuSuprimir")->trigger();  // F3
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(readMus(), " 0 \r\n");
    // Of the changes after this point, only setChecked(false) switches the sound off, so exactly
    // one more stop is expected.
    const int stopsBefore = services.stops;
    check->setChecked(true);
    EXPECT_EQ(readMus(), " 1 \r\n");
    check->setChecked(false);
    EXPECT_EQ(readMus(), " 0 \r\n");
    find<QAction>(chapters, "mnuIncorporar")->trigger();  // F2
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(readMus(), " 1 \r\n");
    EXPECT_EQ(services.stops, stopsBefore + 1) << "switching the sound off stops what plays";
    EXPECT_EQ(find<QAction>(chapters, "mnuIncorporar")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(find<QAction>(chapters, "mnuSuprimir")->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST_F(QuizWindows, MusDatDecidesTheSoundAtTheIntro) {
    struct Case {
        const char* name;
        std::string file;
        bool on;
    };
    // Only " 0 " and other numbers switch the sound off; text that cannot be read as a number, or
    // an empty file, leaves it on.
    for (const Case& c :
         {Case{"on", " 1 \r\n", true}, Case{"off", " 0 \r\n", false}, Case{"other number", " 3 \r\n", false},
          Case{"unreadable", "xyz\r\n", true}, Case{"empty", "", true}}) {
        writeMus(c.file);
        services.sounds.clear();
        openIntro();
        EXPECT_EQ(list()->soundCheck()->isChecked(), c.on) << c.name;
        EXPECT_EQ(services.sounds.size(), c.on ? 1u : 0u) << c.name;
        // Opening the intro must not rewrite MUS.DAT in any case.
        EXPECT_EQ(readMus(), c.file) << c.name << ": reading leaves the file alone";
        delete intro();
    }
}

TEST_F(QuizWindows, WithTheSoundOffNoSoundCallIsMadeAtAll) {
    writeMus(" 0 \r\n");
    Kuesta* window = openChapter(0);
    ASSERT_NE(window, nullptr);
    for (int q = 1; q <= 10; ++q) {
        // Odd questions are answered right and even ones wrong, so both result sounds would be due
        // if the sound were on.
        window->answer(q % 2 ? rightOf(q) : wrongOf(q));
        window->nextQuestion();
    }
    ASSERT_NE(grade(), nullptr);
    // The key leaves the grade; Escape on the list then asks for the farewell, and a key on the
    // intro ends it. None of these may play or stop a sound.
    QTest::keyClick(grade(), Qt::Key_Space);
    QTest::keyClick(list()->list(), Qt::Key_Escape);
    QTest::keyClick(intro(), Qt::Key_Space);
    EXPECT_TRUE(services.sounds.empty());
    EXPECT_EQ(services.stops, 0);
}

TEST_F(QuizWindows, ChapterChosenFromTheListOpensItsQuestions) {
    Kuesta* window = openChapter(3);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(window->windowTitle(), "PREGUNTAS DE REVISIÓN");
    // Row 3 is chapter 4.
    EXPECT_EQ(find<QGroupBox>(window, "Frame1")->title(), " CAPITULO 4 ");
    EXPECT_EQ(find<QLabel>(window, "Label1")->text(), " LA DEMANDA");
    EXPECT_EQ(find<QGroupBox>(window, "Frame2")->title(), " PREGUNTA 1 ");
    EXPECT_EQ(find<QLabel>(window, "Label2")->text().trimmed(), "Tema 4, pregunta 1");
    // Label3(i) shows the answer at place i + 1, so Label3(2) shows the third answer's text.
    EXPECT_EQ(find<QLabel>(window, "Label3(2)")->text().trimmed(), "Respuesta 3");
    EXPECT_EQ(find<QLabel>(window, "Label8")->text(), "Pulse el número de la respuesta correcta");
    // All three counters (answered, right, wrong) start at zero.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(find<QLabel>(window, ("Label5(" + std::to_string(i) + ")").c_str())->text(), "0");

    // A double-click opens the chapter too; the item beginning "10." is chapter 10.
    find<QPushButton>(window, "Command3")->click();
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(question(), nullptr);
    QListWidget* items = list()->list();
    // The row is scrolled into view first, because its rectangle is only clickable when shown.
    items->scrollToItem(items->item(9));
    const QRect row = items->visualItemRect(items->item(9));
    // A real double-click begins with a click.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(find<QGroupBox>(question(), "Frame1")->title(), " CAPITULO 10 ");
}

TEST_F(QuizWindows, ABankThatCannotGiveTheChapterIsReportedAndTheListStays) {
    struct Case {
        const char* name;
        std::size_t bytes;  // of the bank; SIZE_MAX: no bank at all
        int row;
        std::string message;
    };
    const Case cases[] = {
        {"missing", SIZE_MAX, 0, missingBankMessage()},
        {"empty", 0, 0, unreadableChapterMessage(1)},
        {"short last record", 22 * kRecordBytes - 1, 21, unreadableChapterMessage(22)},
    };
    for (const Case& c : cases) {
        // The old bank is removed first, so the missing case really has no file.
        std::filesystem::remove(bankPath());
        if (c.bytes != SIZE_MAX) writeBank(c.bytes);
        services.messages.clear();
        Kuesta0* chapters = openList();
        chapters->list()->setCurrentRow(c.row);
        QTest::keyClick(chapters->list(), Qt::Key_Return);
        EXPECT_EQ(services.lastMessage().toStdString(), c.message) << c.name;
        EXPECT_EQ(question(), nullptr) << c.name;
        EXPECT_TRUE(chapters->isVisible()) << c.name;
        // The list is still usable: another chapter can be tried.
        chapters->list()->setCurrentRow(0);
        EXPECT_EQ(chapters->list()->currentRow(), 0) << c.name;
        // Deleting the intro ends this case's windows before the next case opens fresh ones.
        delete intro();
    }
    // With the full bank back, the last chapter opens, which shows that the list was left working
    // after the reported errors.
    writeBank(22 * kRecordBytes);
    Kuesta0* chapters = openList();
    chapters->list()->setCurrentRow(21);
    chapters->openSelectedChapter();
    EXPECT_NE(question(), nullptr);
}

TEST_F(QuizWindows, AnswersUpdateCountersResultLinesAndGauge) {
    Kuesta* window = openChapter(0);
    ASSERT_NE(window, nullptr);
    auto* answered = find<QLabel>(window, "Label5(0)");
    auto* right = find<QLabel>(window, "Label5(1)");
    auto* wrong = find<QLabel>(window, "Label5(2)");
    auto* counters = find<QWidget>(window, "Panel1");
    auto* bravo = find<QLabel>(window, "Label6");
    auto* pity = find<QLabel>(window, "Label7");
    auto* next = find<QPushButton>(window, "Command2");
    auto* gauge = find<PointsGauge>(window, "SSPanel1");

    // "Pregunta siguiente" before answering does nothing.
    EXPECT_FALSE(next->isVisibleTo(window));
    // Pregunta siguiente is hidden and a click on it is refused: the frame still says question 1.
    next->click();
    EXPECT_EQ(find<QGroupBox>(window, "Frame2")->title(), " PREGUNTA 1 ");

    // Question 1, right, by the key "1" typed anywhere in the window.
    QTest::keyClick(find<QPushButton>(window, "Command3"), Qt::Key_1);
    // The first name is the intro's fanfare, still in the record; the answer adds only bravo.WAV.
    EXPECT_EQ(soundNames(), std::vector<QString>({"symphn5.WAV", "bravo.WAV"}));
    // The counters panel is hidden while a result line is shown, and comes back on the next
    // question.
    EXPECT_FALSE(counters->isVisibleTo(window));
    EXPECT_TRUE(bravo->isVisibleTo(window));
    EXPECT_FALSE(pity->isVisibleTo(window));
    EXPECT_EQ(answered->text(), "1");
    EXPECT_EQ(right->text(), "1");
    EXPECT_EQ(wrong->text(), "0");
    EXPECT_EQ(gauge->percent(), 10);
    EXPECT_TRUE(next->isVisibleTo(window));
    EXPECT_TRUE(find<QLabel>(window, "Label9")->isVisibleTo(window));
    EXPECT_EQ(find<QLabel>(window, "Label9")->text(), " Pulse sobre \"Pregunta siguiente\"");
    EXPECT_FALSE(find<QLabel>(window, "Label8")->isVisibleTo(window));

    // A second answer is ignored.
    window->answer(3);
    // The ignored answer plays nothing and changes no counter.
    EXPECT_EQ(services.sounds.size(), 2u);
    EXPECT_EQ(wrong->text(), "0");

    next->click();
    EXPECT_TRUE(counters->isVisibleTo(window));
    EXPECT_FALSE(bravo->isVisibleTo(window));
    EXPECT_FALSE(next->isVisibleTo(window));
    EXPECT_EQ(find<QGroupBox>(window, "Frame2")->title(), " PREGUNTA 2 ");

    // Question 2, wrong (its right answer is 2): "FALLOS:" becomes 2 − 1.
    find<QPushButton>(window, "Command1(3)")->click();
    EXPECT_EQ(services.sounds.back().name, "equiv.WAV");
    EXPECT_TRUE(pity->isVisibleTo(window));
    EXPECT_FALSE(bravo->isVisibleTo(window));
    EXPECT_EQ(answered->text(), "2");
    EXPECT_EQ(right->text(), "1");
    EXPECT_EQ(wrong->text(), "1");
    // A wrong answer leaves the gauge where it was.
    EXPECT_EQ(gauge->percent(), 10);
    next->click();

    // Question 3, right: "FALLOS:" unchanged.
    window->answer(3);
    EXPECT_EQ(answered->text(), "3");
    EXPECT_EQ(right->text(), "2");
    EXPECT_EQ(wrong->text(), "1");
    EXPECT_EQ(gauge->percent(), 20);
}

TEST_F(QuizWindows, TheRightAnswerBlinksAfterAWrongAnswer) {
    Kuesta* window = openChapter(0);
    ASSERT_NE(window, nullptr);
    // Question 1's key is 1, so Label3(0) is the text that blinks and Label3(1), the chosen
    // answer, stays as it is.
    auto* rightText = find<QLabel>(window, "Label3(0)");  // question 1: answer 1 is right
    auto* chosenText = find<QLabel>(window, "Label3(1)");
    auto* bravo = find<QLabel>(window, "Label6");
    window->answer(2);
    EXPECT_TRUE(window->blinkTimer().isActive());
    EXPECT_EQ(window->blinkTimer().interval(), 500);
    const QColor black(0, 0, 0), white(255, 255, 255), blue(0, 0, 0x80);
    for (int n = 1; n <= 4; ++n) {
        tick(window->blinkTimer());
        // Odd ticks light the right answer and bravo's label in white; even ticks bring back black
        // and navy blue. The chosen answer stays black throughout.
        const bool lit = n % 2 == 1;
        EXPECT_EQ(rightText->palette().color(QPalette::WindowText), lit ? white : black) << n;
        EXPECT_EQ(bravo->palette().color(QPalette::WindowText), lit ? white : blue) << n;
        EXPECT_EQ(chosenText->palette().color(QPalette::WindowText), black) << n;
    }
    // A fifth tick leaves the text lit, so the next question must put back the normal colours even
    // in the middle of a blink.
    tick(window->blinkTimer());
    find<QPushButton>(window, "Command2")->click();
    EXPECT_FALSE(window->blinkTimer().isActive());
    EXPECT_EQ(rightText->palette().color(QPalette::WindowText), black);
    EXPECT_EQ(bravo->palette().color(QPalette::WindowText), blue);
}

TEST_F(QuizWindows, TheTenthAnswerLeadsToTheGradeAndAKeyBackToTheList) {
    struct Case {
        int right;
        const char* grade;
        const char* sound;
        SoundDevice device;
    };
    // The failing grade plays a MIDI file on the sequencer; the others play wave files.
    const Case cases[] = {
        {4, "S U S P E N S O", "funebre.mid", SoundDevice::Sequencer},
        {5, "A P R O B A D O", "RK.WAV", SoundDevice::WaveAudio},
        {8, "N O T A B L E", "POMPAS.WAV", SoundDevice::WaveAudio},
        {10, "S O B R E S A L I E N T E", "ALEGRIA.WAV", SoundDevice::WaveAudio},
    };
    for (const Case& c : cases) {
        Kuesta* window = openChapter(2);
        ASSERT_NE(window, nullptr);
        for (int q = 1; q <= 10; ++q) {
            window->answer(q <= c.right ? rightOf(q) : wrongOf(q));
            // Return on Pregunta siguiente moves on, like a click.
            QTest::keyClick(find<QPushButton>(window, "Command2"), Qt::Key_Return);
        }
        EXPECT_EQ(find<QLabel>(window, "Label8")->text(), "No hay más preguntas");
        EXPECT_EQ(window->session().gaugePercent(), 10 * c.right);
        Kuesta2* gradeWindow = grade();
        ASSERT_NE(gradeWindow, nullptr) << c.right;
        EXPECT_EQ(find<QLabel>(gradeWindow, "Label1")->text(),
                  QStringLiteral("LA CALIFICACIÓN OBTENIDA HA SIDO DE %1 PUNTOS").arg(c.right));
        EXPECT_EQ(find<QLabel>(gradeWindow, "Label2")->text(), c.grade);
        EXPECT_EQ(services.sounds.back().name, c.sound);
        EXPECT_EQ(services.sounds.back().device, c.device);
        EXPECT_TRUE(gradeWindow->windowFlags() & Qt::FramelessWindowHint);

        // Answers after the tenth question only move the focus to "Salir".
        window->answer(1);
        // The answer after the tenth question is not counted: the count stays at 10.
        EXPECT_EQ(window->session().counters().answered, 10);

        // Any key leaves the grade window.
        QTest::keyClick(gradeWindow, Qt::Key_A);
        // Windows closed with deleteLater only go away once the deferred deletes are run.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(grade(), nullptr);
        EXPECT_EQ(question(), nullptr);
        // A round with wrong answers goes on to their review, whose "Salir" leads to the list.
        if (Repaso* review = visible<Repaso>()) {
            EXPECT_LT(c.right, 10);
            EXPECT_EQ(review->items().size(), static_cast<std::size_t>(10 - c.right));
            QTest::keyClick(review, Qt::Key_Escape);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(visible<Repaso>(), nullptr);
        } else {
            EXPECT_EQ(c.right, 10) << "every round with a wrong answer is reviewed";
        }
        EXPECT_TRUE(list()->isVisible());
        delete intro();
    }
}

TEST_F(QuizWindows, FarewellBlinksAndTheNextKeyEndsTheReviewQuestions) {
    Kuesta0* chapters = openList();
    QPointer<QWidget> listWindow = chapters;
    QTest::keyClick(chapters->list(), Qt::Key_Escape);
    Kuesta00* window = intro();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->farewellRequested());
    EXPECT_EQ(services.sounds.back().name, "auldst1.mid");
    EXPECT_EQ(services.sounds.back().device, SoundDevice::Sequencer);
    auto* goodbye = find<QLabel>(window, "Label7");
    EXPECT_EQ(goodbye->text(), "¡Hasta pronto!");
    EXPECT_TRUE(goodbye->isVisibleTo(window));
    EXPECT_EQ(find<QLabel>(window, "Label8")->text(), "Pulse cualquier tecla para salir");
    // The goodbye line blinks every 700 ms: one tick hides it and the next shows it again.
    EXPECT_EQ(window->farewellTimer().interval(), 700);
    EXPECT_TRUE(window->farewellTimer().isActive());
    tick(window->farewellTimer());
    EXPECT_FALSE(goodbye->isVisibleTo(window));
    tick(window->farewellTimer());
    EXPECT_TRUE(goodbye->isVisibleTo(window));
    EXPECT_FALSE(window->continuation().timer().isActive()) << "the farewell waits for the user";

    QPointer<QWidget> introWindow = window;
    // One click ends the review questions: both the intro and the list are deleted.
    QTest::mouseClick(window, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(introWindow.isNull());
    EXPECT_TRUE(listWindow.isNull());
}

TEST_F(QuizWindows, MenuSalirSaysFarewellToo) {
    Kuesta0* chapters = openList();
    // The Salir menu takes the same farewell path as Escape on the list.
    find<QAction>(chapters, "mnuSalir")->trigger();
    EXPECT_TRUE(intro()->isVisible());
    EXPECT_TRUE(intro()->farewellRequested());
}

TEST_F(QuizWindows, F1OpensTheHelpInEveryWindowOnceTheListIsLoaded) {
    QWidget elsewhere;  // a window of another part of the program
    elsewhere.show();
    // Before the chapter list has loaded, F1 in another window does nothing.
    QTest::keyClick(&elsewhere, Qt::Key_F1);
    EXPECT_TRUE(services.helpOpened.empty());

    Kuesta0* chapters = openList();
    find<QAction>(chapters, "mnuAyuda")->trigger();
    ASSERT_EQ(services.helpOpened.size(), 1u);
    EXPECT_EQ(services.helpOpened[0], "kuesta.hlp");
    // After the list has loaded, F1 opens the help in the list, in an unrelated window and in the
    // question window, giving 4 openings with the menu's.
    QTest::keyClick(chapters->list(), Qt::Key_F1);
    QTest::keyClick(&elsewhere, Qt::Key_F1);
    Kuesta* window = openChapter(0);
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(services.helpOpened.size(), 4u);
    // F1 does not disturb the round: it is still on question 1.
    EXPECT_EQ(window->session().question(), 1);
}

TEST_F(QuizWindows, OpeningAgainBringsTheRunningWindowBack) {
    Kuesta* window = openChapter(0);
    ASSERT_NE(window, nullptr);
    Kuesta00* first = intro();
    // Opening again brings back the running windows instead of making new ones; the hidden intro
    // stays hidden.
    openKuesta00(context);
    EXPECT_EQ(intro(), first);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(first->isVisible());

    // The question window closed by its frame leaves nothing on screen: the list comes back.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the question window is closed, nothing is on screen until the quiz is opened again.
    EXPECT_FALSE(list()->isVisible());
    openKuesta00(context);
    EXPECT_EQ(intro(), first);
    EXPECT_TRUE(list()->isVisible());
}

// After a round with wrong answers: the review lists them with the glossary entries the right
// answer names, a link opens the glossary on its entry, and "Repetir las falladas" asks only
// those questions, in a new order when the option is on.
TEST_F(QuizWindows, ReviewLinksToTheGlossaryAndRepeatsTheWrongOnes) {
    // The bank's answers read "Respuesta 1" ... "Respuesta 4": a glossary entry "Respuesta" is
    // named by every right answer.
    {
        // A glossary file in the installed data folder supplies the two entries.
        std::ofstream out(locations.installedDataDir / "glosario.dat", std::ios::binary);
        glossary::writeGlossary(out, {{"Respuesta", "Lo que se contesta."}, {"Pregunta", "Lo que se pregunta."}});
    }
    Kuesta0* chapters = openList();
    auto* shuffle = find<QCheckBox>(chapters, "Check2");
    EXPECT_EQ(shuffle->text(), "Orden aleatorio de respuestas");
    EXPECT_FALSE(shuffle->isChecked());
    shuffle->setChecked(true);
    // MUS.DAT gets a second line for the shuffle option, after the sound's line.
    EXPECT_EQ(readMus(), " 1 \r\n 1 \r\n") << "kept with the sound";

    chapters->list()->setCurrentRow(0);
    QTest::keyClick(chapters->list(), Qt::Key_Return);
    Kuesta* window = question();
    ASSERT_NE(window, nullptr);
    for (int q = 1; q <= 10; ++q) {
        const int key = window->session().rightAnswer();
        // The place lit as right shows the right answer's text.
        const std::string label = "Label3(" + std::to_string(key - 1) + ")";
        EXPECT_EQ(find<QLabel>(window, label.c_str())->text().trimmed(), QStringLiteral("Respuesta %1").arg(rightOf(q))) << q;
        // key % 4 + 1 is another place, so questions 4 and 6 are answered wrong.
        window->answer(q == 4 || q == 6 ? key % 4 + 1 : key);
        window->nextQuestion();
    }
    QTest::keyClick(grade(), Qt::Key_A);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Repaso* review = visible<Repaso>();
    ASSERT_NE(review, nullptr);
    // Opened again from the startup window: the review is the window brought back.
    openKuesta00(context);
    // Opening again from the start brings back the visible review rather than the list.
    EXPECT_EQ(visible<Repaso>(), review);
    EXPECT_FALSE(list()->isVisible());
    ASSERT_EQ(review->items().size(), 2u);
    EXPECT_EQ(review->items()[0].question, 4);
    EXPECT_EQ(review->items()[0].terms, (std::vector<std::string>{"Respuesta"}));
    EXPECT_TRUE(review->text()->toPlainText().contains(QStringLiteral("Tema 1, pregunta 6")));
    // The explanation stands under the right answer, before the glossary's entries.
    EXPECT_TRUE(review->text()->toPlainText().contains(
        QStringLiteral("Respuesta correcta: Respuesta %1\nPor qué acierta la 4 del tema 1.\nEn el glosario: Respuesta")
            .arg(rightOf(4))))
        << review->text()->toPlainText().toStdString();

    // The link click is made by emitting anchorClicked with the termino: address of the entry.
    review->text()->anchorClicked(QUrl(QStringLiteral("termino:Respuesta")));
    auto* glossaryWindow = context.windows.find(QStringLiteral("Glosario"));
    ASSERT_NE(glossaryWindow, nullptr);
    EXPECT_TRUE(glossaryWindow->isVisible());
    // The glossary opens with the linked entry selected.
    EXPECT_EQ(find<QListWidget>(glossaryWindow, "List1")->currentItem()->text(), "Respuesta");
    delete glossaryWindow;

    // Command1 repeats the wrong questions only, in question order: 4 and then 6.
    QTest::mouseClick(find<QPushButton>(review, "Command1"), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(visible<Repaso>(), nullptr);
    window = question();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->session().isRepeat());
    EXPECT_EQ(window->session().question(), 4);
    window->answer(window->session().rightAnswer());
    window->nextQuestion();
    EXPECT_EQ(window->session().question(), 6);
    window->answer(window->session().rightAnswer());
    window->nextQuestion();
    ASSERT_NE(grade(), nullptr);
    // 2 right of 2 gives 10,0, shown with one decimal as in every repeat.
    EXPECT_EQ(find<QLabel>(grade(), "Label1")->text(), "EN EL REPASO HA OBTENIDO 10,0 PUNTOS (2 DE 2)");
    // All right now: the key goes back to the list.
    QTest::keyClick(grade(), Qt::Key_A);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(visible<Repaso>(), nullptr);
    EXPECT_TRUE(list()->isVisible());
}

TEST(PointsGauge, FillsFromTheBottomToThePercentage) {
    // One-digit values get a space before the dash, so "0 -" and "10-" are both three characters.
    EXPECT_EQ(gaugeLabel(0), "0 -");
    EXPECT_EQ(gaugeLabel(9), "9 -");
    EXPECT_EQ(gaugeLabel(10), "10-");
    const QFont font(QStringLiteral("Arial"), 8);
    for (int percent : {0, 30, 100}) {
        QImage image(120, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawPointsGauge(painter, QRectF(0, 0, 120, 400), percent, font);
        painter.end();
        // Down the middle of the bar: blue from the bottom up to the level, grey above.
        int blue = 0, grey = 0;
        for (int y = 0; y < 400; ++y) {
            // Column 100 is sampled down the whole height, and only pure blue and the grey C0C0C0
            // are counted as bar.
            const QColor pixel = image.pixelColor(100, y);
            if (pixel == QColor(0, 0, 255)) ++blue;
            if (pixel == QColor(0xC0, 0xC0, 0xC0)) ++grey;
        }
        const double share = double(blue) / (blue + grey);
        // The blue share of the bar must match the percentage within one point.
        EXPECT_NEAR(share, percent / 100.0, 0.01) << percent;
        if (percent > 0) {
            // Near the bottom of the bar, at y = 370, any non-zero level must already be blue,
            // which shows that the fill starts from the bottom.
            EXPECT_EQ(image.pixelColor(100, 370), QColor(0, 0, 255)) << percent;
        }
    }
}

}  // namespace
}  // namespace vendora::quiz
