// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/ReviewQuestions.h"

#include "quiz/ChapterList.h"
#include "quiz/Kuesta.h"
#include "quiz/Kuesta0.h"
#include "quiz/Kuesta00.h"
#include "quiz/Kuesta2.h"
#include "quiz/Repaso.h"
#include "ui/TitleScreen.h"

#include <QListWidget>

#include <fstream>

namespace vendora::quiz {

// An intro already registered under KUESTA00 is asked to come back first. Only when bringBack
// reports failure is it deleted and a fresh run created, which reads MUS.DAT anew into its own
// QuizShared.
void openKuesta00(ui::AppContext& context) {
    const QString name = QStringLiteral("KUESTA00");
    // The cast is null when nothing is registered under the name or the window is not a Kuesta00,
    // and then creation proceeds directly.
    if (auto* running = dynamic_cast<Kuesta00*>(context.windows.find(name))) {
        if (running->bringBack()) return;
        delete running;  // nothing of that run is left on screen: start afresh
    }
    // Each run gets its own QuizShared, held by shared_ptr by every window the run opens.
    context.windows.showOrCreate(name, [&context] {
        auto shared = std::make_shared<QuizShared>(context);
        shared->loadSoundSetting();
        return new Kuesta00(shared, context.owner);
    });
}

namespace {

// The tour plays no sound and leaves MUS.DAT alone.
std::shared_ptr<QuizShared> quietShared(ui::AppContext& context) {
    // Sound off means play and stopSound make no call at all, and storesSetting false keeps the
    // settings from being written.
    auto shared = std::make_shared<QuizShared>(context);
    shared->soundSetting = kSoundOff;
    shared->storesSetting = false;
    return shared;
}

// The installed chapter 4, or a stand-in when the bank is not installed.
ChapterTest tourTest(ui::AppContext& context) {
    // A bank that is installed but whose chapter 4 cannot be read falls through to the placeholder
    // as well.
    if (const auto path = context.locations.findInstalled(kBankFileName)) {
        if (ChapterRead read = readChapterTest(*path, 4); read.test) return std::move(*read.test);
    }
    // The placeholder fills every question with the same notice, every answer with "-", and marks
    // answer 1 right, so the tour's windows still open without the bank.
    ChapterTest test;
    for (int q = 1; q <= kQuestions; ++q) {
        test.questions[static_cast<std::size_t>(q - 1)] = "(KUESTA.DAT no está instalado)";
        for (int a = 1; a <= kAnswers; ++a) test.answer(q, a) = "-";
        test.right[static_cast<std::size_t>(q - 1)] = 1;
    }
    return test;
}

}  // namespace

std::vector<ui::TourShot> quizTourShots() {
    return {
        {QStringLiteral("02-kuesta00-presentacion.png"),
         [](ui::AppContext& context) -> QWidget* {
             auto* intro = new Kuesta00(quietShared(context), context.owner);
             // Disarming the continuation keeps the intro from moving on. Seven timeouts fired by
             // hand reveal the intro lines, and stopping the timer freezes them for the
             // screenshot.
             intro->continuation().disarm();
             for (int tick = 0; tick < 7; ++tick) QMetaObject::invokeMethod(&intro->introTimer(), "timeout");
             intro->introTimer().stop();
             intro->show();
             return intro;
         }},
        {QStringLiteral("02-kuesta0-temas.png"),
         [](ui::AppContext& context) -> QWidget* {
             auto shared = quietShared(context);
             auto* intro = new Kuesta00(shared, context.owner);
             intro->continuation().disarm();
             intro->introTimer().stop();
             auto* list = intro->chapterList();
             list->setSoundCheck(true);
             // Row 3 is the fourth chapter, matching the chapter 4 used by the other shots.
             list->list()->setCurrentRow(3);
             list->show();
             // The intro goes with the list when the tour deletes it.
             QObject::connect(list, &QObject::destroyed, intro, [intro] { intro->deleteLater(); });
             return list;
         }},
        {QStringLiteral("02-kuesta-pregunta.png"),
         [](ui::AppContext& context) -> QWidget* {
             const auto& items = chapterListItems();
             // items[3] is the fourth entry of the list, matching the chapter number 4 passed
             // beside it.
             auto* window = new Kuesta(quietShared(context), 4, QString::fromStdString(chapterTitle(items[3])),
                                       tourTest(context), context.owner);
             // Two right answers, then a wrong one, shown with its right answer lit.
             for (int q = 1; q <= 2; ++q) {
                 window->answer(window->session().rightAnswer());
                 window->nextQuestion();
             }
             // right % 4 + 1 always differs from the right answer within 1 to 4: right 4 gives 1,
             // right 2 gives 3.
             window->answer(window->session().rightAnswer() % 4 + 1);
             // The blink timer is stopped and one timeout is fired by hand, so the lit right
             // answer is frozen in a single state.
             window->blinkTimer().stop();
             QMetaObject::invokeMethod(&window->blinkTimer(), "timeout");
             window->show();
             return window;
         }},
        {QStringLiteral("02-kuesta2-calificacion.png"),
         [](ui::AppContext& context) -> QWidget* {
             // Seven right falls in the 7-or-8 band, so the grade shown is "N O T A B L E".
             auto* grade = new Kuesta2(quietShared(context), QString::fromStdString(scoreLine(7)),
                                       QString::fromStdString(gradeFor(7).text), context.owner);
             grade->continuation().disarm();
             grade->show();
             return grade;
         }},
        {QStringLiteral("02-repaso-falladas.png"),
         [](ui::AppContext& context) -> QWidget* {
             // A round with questions 2, 5 and 9 answered wrong, reviewed with the installed glossary.
             auto shared = quietShared(context);
             QuestionSession session(tourTest(context));
             for (int q = 1; q <= kQuestions; ++q) {
                 const int right = session.rightAnswer();
                 // Every one of the ten questions is answered. Questions 2, 5 and 9 get the wrong
                 // answer built as above, the rest the right one.
                 session.answer(q == 2 || q == 5 || q == 9 ? right % 4 + 1 : right);
                 session.next();
             }
             const auto& items = chapterListItems();
             // The session's test goes along so that "Repetir las falladas" can ask the questions
             // again. A null glossaryTerms leaves every item without entries.
             auto* review = new Repaso(shared, 4, QString::fromStdString(chapterTitle(items[3])), session.test(),
                                       wrongAnswersReview(session, shared->glossaryTerms()), context.owner);
             review->show();
             return review;
         }},
        {QStringLiteral("02-kuesta00-despedida.png"),
         [](ui::AppContext& context) -> QWidget* {
             auto* intro = new Kuesta00(quietShared(context), context.owner);
             // The intro timer is stopped before the farewell starts, then the farewell timer too,
             // so the farewell screen stays as it is for the capture.
             intro->introTimer().stop();
             intro->farewell();
             intro->farewellTimer().stop();
             intro->continuation().disarm();
             return intro;
         }},
    };
}

}  // namespace vendora::quiz
