#include "quiz/Kuesta00.h"

#include "quiz/Kuesta.h"
#include "quiz/Kuesta0.h"
#include "quiz/WindowLook.h"
#include "ui/TitleScreen.h"
#include "ui/WindowRoutines.h"

#include <QLabel>

namespace vendora::quiz {

namespace {
// Full-screen windows are designed on the classic 1024 × 768 screen.
constexpr double kScreenWidth = 15360;
constexpr double kScreenHeight = 11520;
}  // namespace

Kuesta00::Kuesta00(std::shared_ptr<QuizShared> shared, QWidget* parent)
    : ui::Form(parent, QStringLiteral("KUESTA00"), QString(), {kScreenWidth, kScreenHeight}),
      shared_(std::move(shared)) {
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    shared_->intro = this;

    auto* title = makeLabel(this, QStringLiteral("MARKETING"), ui::kWhite);
    ui::nameControl(title, QStringLiteral("Label1"), -1, title->text());
    place(title, 0, 420, kScreenWidth, 1500);
    setControlFont(title, {QStringLiteral("Arial"), 60, true});

    auto* subtitle = makeLabel(this, QStringLiteral("Vendora"), QColor(0xFF, 0xFF, 0xC0));
    ui::nameControl(subtitle, QStringLiteral("Label2"), -1, subtitle->text());
    place(subtitle, 0, 1860, kScreenWidth, 800);
    setControlFont(subtitle, {QStringLiteral("Arial"), 27.75, true, true});

    auto* course = makeLabel(this, QStringLiteral("Curso de introducción al marketing"), ui::kWhite);
    ui::nameControl(course, QStringLiteral("Label3"), -1, course->text());
    place(course, 0, 2700, kScreenWidth, 480);
    setControlFont(course, {QStringLiteral("Arial"), 15.75, true, true});

    auto* tests = makeLabel(this, QStringLiteral("22 temas  ·  10 preguntas por tema"), QColor(0xC0, 0xFF, 0xFF));
    ui::nameControl(tests, QStringLiteral("Label4"), -1, tests->text());
    place(tests, 0, 3180, kScreenWidth, 420);
    setControlFont(tests, {QStringLiteral("Arial"), 12, true});

    auto* shadow = new QLabel(this);
    ui::nameControl(shadow, QStringLiteral("Shape1"));
    setBackground(shadow, QColor(0, 0, 0x20));
    place(shadow, 3420, 4200, 8880, 1320);

    auto* panel = makeLabel(this, QStringLiteral("PREGUNTAS   DE   REVISIÓN"), ui::kBlue);
    ui::nameControl(panel, QStringLiteral("SSPanel1"), -1, panel->text());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    setBackground(panel, ui::kLightGrey);
    place(panel, 3240, 4020, 8880, 1320);
    setControlFont(panel, {QStringLiteral("Arial"), 26.25, true});

    line1_ = makeLabel(this, QStringLiteral("Compruebe sus conocimientos"), ui::kLightRed);
    ui::nameControl(line1_, QStringLiteral("Label5"), -1, line1_->text());
    place(line1_, 0, 6240, kScreenWidth, 700);
    setControlFont(line1_, {QStringLiteral("Arial"), 20.25, true});
    line1_->hide();

    line2_ = makeLabel(this, QStringLiteral("¡Demuestre lo que sabe!"), ui::kLightRed);
    ui::nameControl(line2_, QStringLiteral("Label6"), -1, line2_->text());
    place(line2_, 0, 7260, kScreenWidth, 800);
    setControlFont(line2_, {QStringLiteral("Arial"), 24, true});
    line2_->hide();

    goodbye_ = makeLabel(this, QStringLiteral("¡Hasta pronto!"), ui::kYellow);
    ui::nameControl(goodbye_, QStringLiteral("Label7"), -1, goodbye_->text());
    place(goodbye_, 0, 6360, kScreenWidth, 1500);
    setControlFont(goodbye_, {QStringLiteral("Arial"), 48, true, true});
    goodbye_->hide();

    bottom_ = makeLabel(this, QStringLiteral("Pulse cualquier tecla para seguir"), ui::kBlue);
    ui::nameControl(bottom_, QStringLiteral("Label8"), -1, bottom_->text());
    place(bottom_, 0, 10560, kScreenWidth, 480);
    setControlFont(bottom_, {QStringLiteral("Arial"), 12, true});

    fillScreen();
    ui::CentrarVentana(this);
    ui::PintarDegradado(this, 0, 1, 2);

    // Any key, a click or 20 seconds continue to the chapter list; after the farewell, a key or a
    // click ends the review questions.
    continuation_ = new ui::TitleScreenContinuation(this, true, 20000, [this] { continueOn(); });
    continuation_->timer().setObjectName(QStringLiteral("Timer1"));

    // The chapter list is loaded now, hidden, with the sound check box as MUS.DAT says.
    auto* list = new Kuesta0(shared_, parentWidget());
    list->setSoundCheck(shared_->soundOn());

    shared_->play("symphn5.WAV", ui::SoundDevice::WaveAudio);

    introTimer_.setObjectName(QStringLiteral("Timer2"));
    introTimer_.setInterval(500);
    connect(&introTimer_, &QTimer::timeout, this, [this] { introTick(); });
    introTimer_.start();

    farewellTimer_.setObjectName(QStringLiteral("Timer3"));
    farewellTimer_.setInterval(700);
    connect(&farewellTimer_, &QTimer::timeout, this, [this] { goodbye_->setVisible(!goodbye_->isVisible()); });
}

Kuesta00::~Kuesta00() {
    // The windows of the run end with it.
    delete shared_->question.data();
    delete shared_->list.data();
}

Kuesta0* Kuesta00::chapterList() const {
    return static_cast<Kuesta0*>(shared_->list.data());
}

void Kuesta00::introTick() {
    ++ticks_;
    if (ticks_ == 2) line1_->show();
    if (ticks_ == 7) line2_->show();
}

void Kuesta00::continueOn() {
    if (farewellRequested()) {
        farewellTimer_.stop();
        shared_->stopSound();
        if (shared_->list) static_cast<Kuesta0*>(shared_->list.data())->closeFromCode();
        closeFromCode();
        return;
    }
    shared_->stopSound();
    introTimer_.stop();
    line1_->hide();
    line2_->hide();
    if (auto* list = chapterList()) {
        list->show();
        list->raise();
        list->activateWindow();
    }
    hide();
}

void Kuesta00::farewell() {
    shared_->play("auldst1.mid", ui::SoundDevice::Sequencer);
    goodbye_->show();
    farewellTimer_.start();
    tag_ = QStringLiteral("SI");
    bottom_->setText(QStringLiteral("Pulse cualquier tecla para salir"));
    show();
    raise();
    activateWindow();
    continuation_->rearm(false);
}

bool Kuesta00::bringBack() {
    for (QWidget* window :
         {shared_->grade.data(), shared_->question.data(), shared_->list.data(), static_cast<QWidget*>(this)}) {
        if (window && window->isVisible()) {
            window->raise();
            window->activateWindow();
            return true;
        }
    }
    // A window closed by its frame can leave the run with nothing on screen: the list comes back.
    if (auto* list = chapterList()) {
        list->show();
        list->raise();
        list->activateWindow();
        return true;
    }
    return false;
}

}  // namespace vendora::quiz
