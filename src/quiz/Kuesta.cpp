// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Kuesta.h"

#include "quiz/Kuesta2.h"
#include "quiz/PointsGauge.h"
#include "quiz/Repaso.h"
#include "quiz/WindowLook.h"
#include "ui/Accessible.h"
#include "ui/DesignSizes.h"
#include "ui/WindowKeyPreview.h"
#include "ui/WindowRoutines.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <random>

namespace vendora::quiz {

namespace {
constexpr QSizeF kDesign = ui::kLargeScreenTwips;
}  // namespace

namespace {
// The seed comes from random_device on each round, so when answers are shuffled their order
// differs from one round to the next.
RoundOptions roundOptions(const QuizShared& shared, std::vector<int> questions) {
    RoundOptions options;
    options.questions = std::move(questions);
    options.shuffleAnswers = shared.shuffleAnswers;
    options.seed = std::random_device{}();
    return options;
}
}  // namespace

// session_ is built from *shared_ because the parameter has already been moved from. This relies
// on shared_ being declared before session_.
Kuesta::Kuesta(std::shared_ptr<QuizShared> shared, int chapter, const QString& chapterTitle, ChapterTest test,
               QWidget* parent, std::vector<int> repeatQuestions)
    : ui::Form(parent, QStringLiteral("Kuesta"), QStringLiteral("PREGUNTAS DE REVISIÓN"), kDesign),
      shared_(std::move(shared)),
      chapter_(chapter),
      chapterTitle_(chapterTitle),
      session_(std::move(test), roundOptions(*shared_, std::move(repeatQuestions))) {
    // The window frees itself when closed. It is recorded as the shared state's question window.
    setAttribute(Qt::WA_DeleteOnClose);
    shared_->question = this;
    setBackground(this, ui::kLightGrey);
    // Geometry is given in twips of the kDesign size. The title text keeps the chapter number
    // between blanks, for example " CAPITULO 4 ".
    chapterFrame_ = add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral(" CAPITULO %1 ").arg(chapter),
                                   {240, 120, 12600, 1140}, ui::arialBold(9.75));
    auto* title = paintLabel(add<QLabel>(chapterFrame_, QStringLiteral("Label1"), -1, chapterTitle,
                                         {120, 330, 12360, 690}, ui::arialBold(13.5)),
                             ui::kYellow);
    // The title keeps the list's leading blank on screen, not in its accessible name.
    title->setAccessibleName(chapterTitle.trimmed());
    setBackground(title, ui::kBlue);

    questionFrame_ = add<QGroupBox>(this, QStringLiteral("Frame2"), -1, QString(), {240, 1380, 12600, 2160},
                                    ui::arialBold(9.75));
    questionText_ = paintLabel(add<QLabel>(questionFrame_, QStringLiteral("Label2"), -1, QString(),
                                           {240, 330, 12120, 1710}, ui::arialBold(12)),
                               ui::kBlack, Qt::AlignLeft | Qt::AlignVCenter);
    questionText_->setWordWrap(true);
    ui::markResult(questionText_, QStringLiteral("Pregunta"));

    auto* answersFrame = add<QGroupBox>(this, QStringLiteral("Frame3"), -1, QStringLiteral(" RESPUESTAS "),
                                        {240, 3660, 12600, 6060}, ui::arialBold(9.75));
    // The four buttons share one name with indices 0 to 3. Each one answers with the number i + 1,
    // so button 0 gives answer 1.
    for (int i = 0; i < 4; ++i) {
        auto* button = add<QPushButton>(answersFrame, QStringLiteral("Command1"), i, QString::number(i + 1),
                                        {240, 450.0 + i * 1140, 690, 690}, ui::arialBold(13.5));
        connect(button, &QPushButton::clicked, this, [this, i] { answer(i + 1); });
        answerButtons_[static_cast<std::size_t>(i)] = button;

        auto* text = paintLabel(add<QLabel>(answersFrame, QStringLiteral("Label3"), i, QString(),
                                            {1140, 330.0 + i * 1140, 11220, 930}, ui::arialBold(11.25)),
                                ui::kBlack, Qt::AlignLeft | Qt::AlignVCenter);
        text->setWordWrap(true);
        ui::markResult(text, QStringLiteral("Respuesta %1").arg(i + 1));
        button->setAccessibleDescription(QStringLiteral("Respuesta %1").arg(i + 1));
        answerTexts_[static_cast<std::size_t>(i)] = text;
    }

    // The counters panel occupies the same rectangle as the BRAVO and miss labels. answer() hides
    // the panel while one of them shows, and nextQuestion shows it again.
    auto* counters = add<QFrame>(answersFrame, QStringLiteral("Panel1"), -1, QString(), {240, 4980, 12120, 870});
    counters->setFrameStyle(QFrame::Panel | QFrame::Raised);
    counters_ = counters;
    const QString captions[] = {QStringLiteral("CONTESTADAS:"), QStringLiteral("ACIERTOS:"), QStringLiteral("FALLOS:")};
    for (int i = 0; i < 3; ++i) {
        paintLabel(add<QLabel>(counters_, QStringLiteral("Label4"), i, captions[i], {240.0 + i * 4020, 180, 2280, 510},
                               ui::arialBold(11.25)),
                   ui::kBlack, Qt::AlignRight | Qt::AlignVCenter);
        auto* box = paintLabel(add<QLabel>(counters_, QStringLiteral("Label5"), i, QString(),
                                           {2640.0 + i * 4020, 165, 900, 540}, ui::arialBold(12)),
                               ui::kBlack);
        box->setText(QStringLiteral("0"));
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackground(box, ui::kWhite);
        // The result name is the caption without its colon, in lower case. For example,
        // "CONTESTADAS:" becomes "contestadas".
        ui::markResult(box, captions[i].chopped(1).toLower());
        counterBoxes_[static_cast<std::size_t>(i)] = box;
    }

    bravo_ = paintLabel(add<QLabel>(answersFrame, QStringLiteral("Label6"), -1, QStringLiteral("¡¡¡  BRAVO !!!"),
                                    {240, 4980, 12120, 870}, ui::arialBold(18)),
                        ui::kBlue);
    bravo_->hide();

    pity_ = paintLabel(add<QLabel>(answersFrame, QStringLiteral("Label7"), -1,
                                   QStringLiteral("¡Lástima, se equivocó! (respuesta correcta en intermitencia)"),
                                   {240, 4980, 12120, 870}, ui::arialBold(12)),
                       ui::kLightRed);
    pity_->hide();

    auto* pointsFrame = add<QGroupBox>(this, QStringLiteral("Frame4"), -1, QStringLiteral(" PUNTOS "),
                                       {13080, 120, 2040, 9600}, ui::arialBold(9.75));
    gauge_ = add<PointsGauge>(pointsFrame, QStringLiteral("SSPanel1"), -1, QString(), {150, 420, 1740, 9000},
                              ui::arialBold(9.75));

    auto* bar = add<QFrame>(this, QStringLiteral("Picture1"), -1, QString(), {0, 9960, kDesign.width(), 1560});
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);

    next_ = add<QPushButton>(bar, QStringLiteral("Command2"), -1, QStringLiteral("Pregunta siguiente"),
                             {300, 360, 3000, 780}, ui::arialBold(11.25));
    next_->hide();

    prompt_ = paintLabel(add<QLabel>(bar, QStringLiteral("Label8"), -1,
                                     QStringLiteral("Pulse el número de la respuesta correcta"), {3540, 390, 8280, 720},
                                     ui::arialBold(12)),
                         ui::kBlue);

    // This label shares prompt_'s rectangle. Only one of the two is shown at a time: prompt_ while
    // waiting for an answer, this one after it.
    nextPrompt_ = paintLabel(add<QLabel>(bar, QStringLiteral("Label9"), -1,
                                         QStringLiteral(" Pulse sobre \"Pregunta siguiente\""), {3540, 390, 8280, 720},
                                         ui::arialBold(12)),
                             ui::kBlue);
    nextPrompt_->hide();

    exit_ = add<QPushButton>(bar, QStringLiteral("Command3"), -1, QStringLiteral("Salir"), {12060, 360, 3000, 780},
                             ui::arialBold(11.25));

    connect(next_, &QPushButton::clicked, this, [this] { nextQuestion(); });
    connect(exit_, &QPushButton::clicked, this, [this] { exit(); });
    // Enter presses "Pregunta siguiente".
    setDefaultButton(next_);

    // The keys 1 to 4 answer wherever the focus is in the window.
    new ui::WindowKeyPreview(this, [this](QKeyEvent* key) {
        // Any key stops the blinking (the right answer stays said in the result line's text).
        if (blink_.isActive()) stopBlinking();
        // Keys with Ctrl or Alt pass through untouched. Only a single typed '1' to '4' answers,
        // and digitValue turns it into 1 to 4. Returning true consumes the key.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (key->text().size() != 1 || key->text()[0] < QLatin1Char('1') || key->text()[0] > QLatin1Char('4'))
            return false;
        answer(key->text()[0].digitValue());
        return true;
    });

    blink_.setObjectName(QStringLiteral("Timer1"));
    // Every 500 ms tick flips the colours, so one white-and-back cycle takes a second.
    blink_.setInterval(500);
    connect(&blink_, &QTimer::timeout, this, [this] { blinkTick(); });

    // The screen is filled before the first question's texts are set.
    fillScreen();
    showQuestion();
}

void Kuesta::showQuestion() {
    const int q = session_.question();
    questionFrame_->setTitle(QStringLiteral(" PREGUNTA %1 ").arg(q));
    questionFrame_->setAccessibleName(questionFrame_->title());
    // answerTextAt gives the text shown at position a, which may differ from the test's own order
    // when answers are shuffled.
    questionText_->setText(QString::fromStdString(session_.test().question(q)));
    for (int a = 1; a <= 4; ++a)
        answerTexts_[static_cast<std::size_t>(a - 1)]->setText(QString::fromStdString(session_.answerTextAt(a)));
}

void Kuesta::answer(int number) {
    // The right answer's number is read before the answer is recorded. Both the blink and the
    // spoken message on a miss use it.
    const int right = session_.rightAnswer();
    const AnswerResult result = session_.answer(number);
    // After the last question, a key or click only moves the focus to "Salir". An ignored answer
    // changes nothing on screen.
    if (result == AnswerResult::AfterLastQuestion) {
        exit_->setFocus();
        return;
    }
    if (result == AnswerResult::Ignored) return;

    counters_->hide();
    const Counters& shown = session_.counters();
    counterBoxes_[0]->setText(QString::number(shown.answered));
    // The points gauge moves only on a right answer. On a miss, only the wrong counter changes.
    if (result == AnswerResult::Right) {
        shared_->play("bravo.WAV", ui::SoundDevice::WaveAudio);
        counterBoxes_[1]->setText(QString::number(shown.right));
        bravo_->show();
        pity_->hide();
        gauge_->setPercent(session_.gaugePercent());
    } else {
        shared_->play("equiv.WAV", ui::SoundDevice::WaveAudio);
        pity_->show();
        bravo_->hide();
        counterBoxes_[2]->setText(QString::number(shown.wrong));
    }
    // The blink always marks the right answer: the one chosen on a hit, the one missed otherwise.
    // blinkTick flips from black first because blinkWhite_ starts false.
    blinkingAnswer_ = right;
    blinkWhite_ = false;
    blink_.start();
    // Said as well as shown: the result, and on a miss the right answer in words.
    if (result == AnswerResult::Right) {
        ui::announce(bravo_, bravo_->text());
    } else {
        ui::announce(pity_, QStringLiteral("¡Lástima, se equivocó! La respuesta correcta es la %1: %2")
                                .arg(right)
                                .arg(answerTexts_[static_cast<std::size_t>(right - 1)]->text()));
    }
    prompt_->hide();
    nextPrompt_->show();
    next_->show();
    next_->setFocus();
}

void Kuesta::blinkTick() {
    blinkWhite_ = !blinkWhite_;
    // A blinkingAnswer_ of 0 means no answer text blinks, only the BRAVO label.
    if (blinkingAnswer_ >= 1)
        setTextColour(answerTexts_[static_cast<std::size_t>(blinkingAnswer_ - 1)], blinkWhite_ ? ui::kWhite : ui::kBlack);
    setTextColour(bravo_, blinkWhite_ ? ui::kWhite : ui::kBlue);
}

void Kuesta::stopBlinking() {
    blink_.stop();
    blinkWhite_ = false;
    // Unlike nextQuestion, this leaves blinkingAnswer_ set, so the right answer stays known until
    // the next question.
    if (blinkingAnswer_ >= 1) setTextColour(answerTexts_[static_cast<std::size_t>(blinkingAnswer_ - 1)], ui::kBlack);
    setTextColour(bravo_, ui::kBlue);
}

void Kuesta::nextQuestion() {
    // Any sound still playing is stopped even when the press is ignored because nothing has been
    // answered yet.
    shared_->stopSound();
    if (!session_.answered()) return;

    // The colours are reset before the next question is shown, so no answer text is left white.
    if (blinkingAnswer_ >= 1) setTextColour(answerTexts_[static_cast<std::size_t>(blinkingAnswer_ - 1)], ui::kBlack);
    setTextColour(bravo_, ui::kBlue);
    blink_.stop();
    blinkingAnswer_ = 0;
    counters_->show();
    prompt_->show();
    nextPrompt_->hide();
    bravo_->hide();
    pity_->hide();
    next_->hide();

    // When there is no next question, the test ends with the grade window.
    if (session_.next() == NextResult::NextQuestion) {
        showQuestion();
        return;
    }
    finish();
}

void Kuesta::finish() {
    // The window stays open behind the grade window. Kuesta2 is its child and shows the score line
    // and the grade's text. The grade's sound plays on the sequencer when it is MIDI, and as wave
    // audio otherwise.
    prompt_->setText(QStringLiteral("No hay más preguntas"));
    const Grade grade = session_.grade();
    auto* window =
        new Kuesta2(shared_, QString::fromStdString(session_.scoreLine()), QString::fromStdString(grade.text), this);
    shared_->play(grade.soundFile.c_str(), grade.midi ? ui::SoundDevice::Sequencer : ui::SoundDevice::WaveAudio);
    ui::showInFront(window);
}

bool Kuesta::showReview() {
    // With no wrong answers there is nothing to review, and false is returned. Otherwise Repaso
    // takes this window's parent, because this window deletes itself on closing.
    if (session_.wrongQuestions().empty()) return false;
    auto* review = new Repaso(shared_, chapter_, chapterTitle_, session_.test(),
                              wrongAnswersReview(session_, shared_->glossaryTerms()), parentWidget());
    ui::showInFront(review);
    closeFromCode();
    return true;
}

void Kuesta::exit() {
    // The chapter list is brought to the front before this window closes.
    ui::showInFront(shared_->list);
    closeFromCode();
}

}  // namespace vendora::quiz
