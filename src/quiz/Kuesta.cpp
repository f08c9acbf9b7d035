#include "quiz/Kuesta.h"

#include "quiz/Kuesta2.h"
#include "quiz/PointsGauge.h"
#include "quiz/Repaso.h"
#include "quiz/WindowLook.h"
#include "ui/WindowKeyPreview.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <random>

namespace vendora::quiz {

namespace {
constexpr double kScreenWidth = 15360;
constexpr double kScreenHeight = 11520;
}  // namespace

namespace {
RoundOptions roundOptions(const QuizShared& shared, std::vector<int> questions) {
    RoundOptions options;
    options.questions = std::move(questions);
    options.shuffleAnswers = shared.shuffleAnswers;
    options.seed = std::random_device{}();
    return options;
}
}  // namespace

Kuesta::Kuesta(std::shared_ptr<QuizShared> shared, int chapter, const QString& chapterTitle, ChapterTest test,
               QWidget* parent, std::vector<int> repeatQuestions)
    : ui::Form(parent, QStringLiteral("Kuesta"), QStringLiteral("PREGUNTAS DE REVISIÓN"),
               {kScreenWidth, kScreenHeight}),
      shared_(std::move(shared)),
      chapter_(chapter),
      chapterTitle_(chapterTitle),
      session_(std::move(test), roundOptions(*shared_, std::move(repeatQuestions))) {
    setAttribute(Qt::WA_DeleteOnClose);
    shared_->question = this;
    setBackground(this, ui::kLightGrey);
    const ui::FontSpec frameFont{QStringLiteral("Arial"), 9.75, true};

    chapterFrame_ = new QGroupBox(QStringLiteral(" CAPITULO %1 ").arg(chapter), this);
    ui::nameControl(chapterFrame_, QStringLiteral("Frame1"), -1, chapterFrame_->title());
    place(chapterFrame_, 240, 120, 12600, 1140);
    setControlFont(chapterFrame_, frameFont);
    auto* title = makeLabel(chapterFrame_, chapterTitle, ui::kYellow);
    ui::nameControl(title, QStringLiteral("Label1"), -1, chapterTitle.trimmed());
    setBackground(title, ui::kBlue);
    place(title, 120, 330, 12360, 690);
    setControlFont(title, {QStringLiteral("Arial"), 13.5, true});

    questionFrame_ = new QGroupBox(this);
    ui::nameControl(questionFrame_, QStringLiteral("Frame2"));
    place(questionFrame_, 240, 1380, 12600, 2160);
    setControlFont(questionFrame_, frameFont);
    questionText_ = makeLabel(questionFrame_, QString(), ui::kBlack, Qt::AlignLeft | Qt::AlignVCenter);
    ui::nameControl(questionText_, QStringLiteral("Label2"));
    questionText_->setWordWrap(true);
    place(questionText_, 240, 330, 12120, 1710);
    setControlFont(questionText_, {QStringLiteral("Arial"), 12, true});

    auto* answersFrame = new QGroupBox(QStringLiteral(" RESPUESTAS "), this);
    ui::nameControl(answersFrame, QStringLiteral("Frame3"), -1, answersFrame->title());
    place(answersFrame, 240, 3660, 12600, 6060);
    setControlFont(answersFrame, frameFont);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), answersFrame);
        ui::nameControl(button, QStringLiteral("Command1"), i, button->text());
        place(button, 240, 450 + i * 1140, 690, 690);
        setControlFont(button, {QStringLiteral("Arial"), 13.5, true});
        connect(button, &QPushButton::clicked, this, [this, i] { answer(i + 1); });
        answerButtons_[static_cast<std::size_t>(i)] = button;

        auto* text = makeLabel(answersFrame, QString(), ui::kBlack, Qt::AlignLeft | Qt::AlignVCenter);
        ui::nameControl(text, QStringLiteral("Label3"), i);
        text->setWordWrap(true);
        place(text, 1140, 330 + i * 1140, 11220, 930);
        setControlFont(text, {QStringLiteral("Arial"), 11.25, true});
        answerTexts_[static_cast<std::size_t>(i)] = text;
    }

    counters_ = new QFrame(answersFrame);
    ui::nameControl(counters_, QStringLiteral("Panel1"));
    static_cast<QFrame*>(counters_)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    place(counters_, 240, 4980, 12120, 870);
    const QString captions[] = {QStringLiteral("CONTESTADAS:"), QStringLiteral("ACIERTOS:"), QStringLiteral("FALLOS:")};
    for (int i = 0; i < 3; ++i) {
        auto* caption = makeLabel(counters_, captions[i], ui::kBlack, Qt::AlignRight | Qt::AlignVCenter);
        ui::nameControl(caption, QStringLiteral("Label4"), i, captions[i]);
        place(caption, 240 + i * 4020, 180, 2280, 510);
        setControlFont(caption, {QStringLiteral("Arial"), 11.25, true});
        auto* box = makeLabel(counters_, QStringLiteral("0"), ui::kBlack);
        ui::nameControl(box, QStringLiteral("Label5"), i);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackground(box, ui::kWhite);
        place(box, 2640 + i * 4020, 165, 900, 540);
        setControlFont(box, {QStringLiteral("Arial"), 12, true});
        counterBoxes_[static_cast<std::size_t>(i)] = box;
    }

    bravo_ = makeLabel(answersFrame, QStringLiteral("¡¡¡  BRAVO !!!"), ui::kBlue);
    ui::nameControl(bravo_, QStringLiteral("Label6"), -1, bravo_->text());
    place(bravo_, 240, 4980, 12120, 870);
    setControlFont(bravo_, {QStringLiteral("Arial"), 18, true});
    bravo_->hide();

    pity_ =
        makeLabel(answersFrame, QStringLiteral("¡Lástima, se equivocó! (respuesta correcta en intermitencia)"), ui::kLightRed);
    ui::nameControl(pity_, QStringLiteral("Label7"), -1, pity_->text());
    place(pity_, 240, 4980, 12120, 870);
    setControlFont(pity_, {QStringLiteral("Arial"), 12, true});
    pity_->hide();

    auto* pointsFrame = new QGroupBox(QStringLiteral(" PUNTOS "), this);
    ui::nameControl(pointsFrame, QStringLiteral("Frame4"), -1, pointsFrame->title());
    place(pointsFrame, 13080, 120, 2040, 9600);
    setControlFont(pointsFrame, frameFont);
    gauge_ = new PointsGauge(pointsFrame);
    ui::nameControl(gauge_, QStringLiteral("SSPanel1"));
    place(gauge_, 150, 420, 1740, 9000);
    setControlFont(gauge_, {QStringLiteral("Arial"), 9.75, true});

    auto* bar = new QFrame(this);
    ui::nameControl(bar, QStringLiteral("Picture1"));
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    place(bar, 0, 9960, kScreenWidth, 1560);

    next_ = new QPushButton(QStringLiteral("Pregunta siguiente"), bar);
    ui::nameControl(next_, QStringLiteral("Command2"), -1, next_->text());
    place(next_, 300, 360, 3000, 780);
    setControlFont(next_, {QStringLiteral("Arial"), 11.25, true});
    next_->hide();

    prompt_ = makeLabel(bar, QStringLiteral("Pulse el número de la respuesta correcta"), ui::kBlue);
    ui::nameControl(prompt_, QStringLiteral("Label8"), -1, prompt_->text());
    place(prompt_, 3540, 390, 8280, 720);
    setControlFont(prompt_, {QStringLiteral("Arial"), 12, true});

    nextPrompt_ = makeLabel(bar, QStringLiteral(" Pulse sobre \"Pregunta siguiente\""), ui::kBlue);
    ui::nameControl(nextPrompt_, QStringLiteral("Label9"), -1, nextPrompt_->text());
    place(nextPrompt_, 3540, 390, 8280, 720);
    setControlFont(nextPrompt_, {QStringLiteral("Arial"), 12, true});
    nextPrompt_->hide();

    exit_ = new QPushButton(QStringLiteral("Salir"), bar);
    ui::nameControl(exit_, QStringLiteral("Command3"), -1, exit_->text());
    place(exit_, 12060, 360, 3000, 780);
    setControlFont(exit_, {QStringLiteral("Arial"), 11.25, true});

    connect(next_, &QPushButton::clicked, this, [this] { nextQuestion(); });
    connect(exit_, &QPushButton::clicked, this, [this] { exit(); });
    setDefaultButton(next_);

    // The keys 1 to 4 answer wherever the focus is in the window.
    new ui::WindowKeyPreview(this, [this](QKeyEvent* key) {
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (key->text().size() != 1 || key->text()[0] < QLatin1Char('1') || key->text()[0] > QLatin1Char('4'))
            return false;
        answer(key->text()[0].digitValue());
        return true;
    });

    blink_.setObjectName(QStringLiteral("Timer1"));
    blink_.setInterval(500);
    connect(&blink_, &QTimer::timeout, this, [this] { blinkTick(); });

    fillScreen();
    showQuestion();
}

void Kuesta::showQuestion() {
    const int q = session_.question();
    questionFrame_->setTitle(QStringLiteral(" PREGUNTA %1 ").arg(q));
    questionFrame_->setAccessibleName(questionFrame_->title());
    questionText_->setText(QString::fromStdString(session_.test().question(q)));
    for (int a = 1; a <= 4; ++a)
        answerTexts_[static_cast<std::size_t>(a - 1)]->setText(QString::fromStdString(session_.answerTextAt(a)));
}

void Kuesta::answer(int number) {
    const int right = session_.rightAnswer();
    const AnswerResult result = session_.answer(number);
    if (result == AnswerResult::AfterLastQuestion) {
        exit_->setFocus();
        return;
    }
    if (result == AnswerResult::Ignored) return;

    counters_->hide();
    const Counters& shown = session_.counters();
    counterBoxes_[0]->setText(QString::number(shown.answered));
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
    blinkingAnswer_ = right;
    blinkWhite_ = false;
    blink_.start();
    prompt_->hide();
    nextPrompt_->show();
    next_->show();
    next_->setFocus();
}

void Kuesta::blinkTick() {
    blinkWhite_ = !blinkWhite_;
    if (blinkingAnswer_ >= 1)
        setTextColour(answerTexts_[static_cast<std::size_t>(blinkingAnswer_ - 1)], blinkWhite_ ? ui::kWhite : ui::kBlack);
    setTextColour(bravo_, blinkWhite_ ? ui::kWhite : ui::kBlue);
}

void Kuesta::nextQuestion() {
    shared_->stopSound();
    if (!session_.answered()) return;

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

    if (session_.next() == NextResult::NextQuestion) {
        showQuestion();
        return;
    }
    finish();
}

void Kuesta::finish() {
    prompt_->setText(QStringLiteral("No hay más preguntas"));
    const Grade grade = session_.grade();
    auto* window =
        new Kuesta2(shared_, QString::fromStdString(session_.scoreLine()), QString::fromStdString(grade.text), this);
    shared_->play(grade.soundFile.c_str(), grade.midi ? ui::SoundDevice::Sequencer : ui::SoundDevice::WaveAudio);
    window->show();
    window->raise();
    window->activateWindow();
}

bool Kuesta::showReview() {
    if (session_.wrongQuestions().empty()) return false;
    auto* review = new Repaso(shared_, chapter_, chapterTitle_, session_.test(),
                              wrongAnswersReview(session_, shared_->glossaryTerms()), parentWidget());
    review->show();
    review->raise();
    review->activateWindow();
    closeFromCode();
    return true;
}

void Kuesta::exit() {
    if (shared_->list) {
        shared_->list->show();
        shared_->list->raise();
        shared_->list->activateWindow();
    }
    closeFromCode();
}

}  // namespace vendora::quiz
