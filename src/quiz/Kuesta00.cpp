// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Kuesta00.h"

#include "quiz/Kuesta.h"
#include "quiz/Kuesta0.h"
#include "quiz/WindowLook.h"
#include "ui/DesignSizes.h"
#include "ui/TitleScreen.h"
#include "ui/WindowRoutines.h"

#include <QLabel>

namespace vendora::quiz {

namespace {
constexpr QSizeF kDesign = ui::kLargeScreenTwips;
}  // namespace

Kuesta00::Kuesta00(std::shared_ptr<QuizShared> shared, QWidget* parent)
    : ui::Form(parent, QStringLiteral("KUESTA00"), QString(), kDesign), shared_(std::move(shared)) {
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Setting shared_->intro is what lets the chapter list reach farewell on this window.
    shared_->intro = this;

    paintLabel(add<QLabel>(this, QStringLiteral("Label1"), -1, QStringLiteral("MARKETING"),
                           {0, 420, kDesign.width(), 1500}, ui::arialBold(60)),
               ui::kWhite);
    paintLabel(add<QLabel>(this, QStringLiteral("Label2"), -1, QStringLiteral("Vendora"),
                           {0, 1860, kDesign.width(), 800}, ui::arialBold(27.75, true)),
               ui::kLightYellow);
    paintLabel(add<QLabel>(this, QStringLiteral("Label3"), -1, QStringLiteral("Curso de introducción al marketing"),
                           {0, 2700, kDesign.width(), 480}, ui::arialBold(15.75, true)),
               ui::kWhite);
    paintLabel(add<QLabel>(this, QStringLiteral("Label4"), -1, QStringLiteral("22 temas  ·  10 preguntas por tema"),
                           {0, 3180, kDesign.width(), 420}, ui::arialBold(12)),
               ui::kPaleCyan);

    // The shadow is the panel's size and is moved 180 twips right and down. It is created first,
    // so the panel is stacked over it, leaving a 180-twip dark edge below and to the right.
    auto* shadow = add<QLabel>(this, QStringLiteral("Shape1"), -1, QString(), {3420, 4200, 8880, 1320});
    setBackground(shadow, ui::kPanelShadow);

    auto* panel = paintLabel(add<QLabel>(this, QStringLiteral("SSPanel1"), -1, QStringLiteral("PREGUNTAS   DE   REVISIÓN"),
                                         {3240, 4020, 8880, 1320}, ui::arialBold(26.25)),
                             ui::kBlue);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    setBackground(panel, ui::kLightGrey);

    line1_ = paintLabel(add<QLabel>(this, QStringLiteral("Label5"), -1, QStringLiteral("Compruebe sus conocimientos"),
                                    {0, 6240, kDesign.width(), 700}, ui::arialBold(20.25)),
                        ui::kLightRed);
    line1_->hide();

    line2_ = paintLabel(add<QLabel>(this, QStringLiteral("Label6"), -1, QStringLiteral("¡Demuestre lo que sabe!"),
                                    {0, 7260, kDesign.width(), 800}, ui::arialBold(24)),
                        ui::kLightRed);
    line2_->hide();

    // The farewell overlaps where line1_ and line2_ sit. continueOn hides those two before
    // farewell can ever show this.
    goodbye_ = paintLabel(add<QLabel>(this, QStringLiteral("Label7"), -1, QStringLiteral("¡Hasta pronto!"),
                                      {0, 6360, kDesign.width(), 1500}, ui::arialBold(48, true)),
                          ui::kYellow);
    goodbye_->hide();

    bottom_ =
        paintLabel(add<QLabel>(this, QStringLiteral("Label8"), -1, QStringLiteral("Pulse cualquier tecla para seguir"),
                               {0, 10560, kDesign.width(), 480}, ui::arialBold(12)),
                   ui::kBlue);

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

    introTimer_.setObjectName(QStringLiteral("Timer2"));
    // Each 500 ms tick counts up. Tick 2 (1 s) shows line1_ and tick 7 (3.5 s) shows line2_. Later
    // ticks change nothing until continueOn stops the timer.
    introTimer_.setInterval(500);
    connect(&introTimer_, &QTimer::timeout, this, [this] { introTick(); });
    introTimer_.start();

    farewellTimer_.setObjectName(QStringLiteral("Timer3"));
    farewellTimer_.setInterval(700);
    // Every 700 ms the farewell text flips between shown and hidden. continueOn stops this on its
    // exit branch.
    connect(&farewellTimer_, &QTimer::timeout, this, [this] { goodbye_->setVisible(!goodbye_->isVisible()); });
}

void Kuesta00::paintEvent(QPaintEvent* event) {
    ui::Form::paintEvent(event);
    // openingDue_ lets only the first paint schedule the music.
    if (!openingDue_) return;
    openingDue_ = false;
    // Once this first picture is on screen; not when the student has already gone on.
    QTimer::singleShot(0, this, [this] {
        // continueOn stops introTimer_. If the student has already gone on before this deferred
        // call runs, the music is skipped.
        if (introTimer_.isActive()) shared_->play("symphn5.WAV", ui::SoundDevice::WaveAudio);
    });
}

Kuesta00::~Kuesta00() {
    // The windows of the run end with it.
    delete shared_->question.data();
    delete shared_->review.data();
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
    // Both continuation states end here. After farewell has set tag_, the list and this window
    // close. Otherwise the intro stops and the list is shown.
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
    ui::showInFront(chapterList());
    hide();
}

void Kuesta00::farewell() {
    shared_->play("auldst1.mid", ui::SoundDevice::Sequencer);
    goodbye_->show();
    farewellTimer_.start();
    // tag_ switches the next continueOn to the closing branch. Rearming makes the following key or
    // click reach it.
    tag_ = QStringLiteral("SI");
    bottom_->setText(QStringLiteral("Pulse cualquier tecla para salir"));
    // The title screen has been hidden since continueOn, so it must be brought back to show the
    // farewell.
    ui::showInFront(this);
    continuation_->rearm(false);
}

bool Kuesta00::bringBack() {
    // The first visible window in this order wins. A grade window over a question window is raised
    // before the question, and this title screen comes last.
    for (QWidget* window :
         {shared_->grade.data(), shared_->review.data(), shared_->question.data(), shared_->list.data(),
          static_cast<QWidget*>(this)}) {
        if (window && window->isVisible()) {
            window->raise();
            window->activateWindow();
            return true;
        }
    }
    // A window closed by its frame can leave the run with nothing on screen: the list comes back.
    if (auto* list = chapterList()) {
        ui::showInFront(list);
        return true;
    }
    return false;
}

}  // namespace vendora::quiz
