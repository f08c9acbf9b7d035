// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Kuesta0.h"

#include "quiz/ChapterList.h"
#include "quiz/GlobalHelpKey.h"
#include "quiz/Kuesta.h"
#include "quiz/Kuesta00.h"
#include "quiz/QuestionBank.h"
#include "quiz/WindowLook.h"
#include "ui/DesignSizes.h"
#include "ui/KeyRuleFilter.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>

#include <fstream>

namespace vendora::quiz {

namespace {
constexpr QSizeF kDesign = ui::kLargeScreenTwips;
}  // namespace

Kuesta0::Kuesta0(std::shared_ptr<QuizShared> shared, QWidget* parent)
    : ui::Form(parent, QStringLiteral("Kuesta0"), QStringLiteral("PREGUNTAS DE REVISION"), kDesign),
      shared_(std::move(shared)) {
    // Deleting on close frees this window whenever it is closed. Registering it in shared_->list
    // lets the title screen find it, close it and delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    shared_->list = this;
    setBackground(this, ui::kChapterListBlue);

    menu_ = add<QMenuBar>(this, QStringLiteral("MenuBar1"), -1, QString(), {0, 0, kDesign.width(), 330},
                          ui::msSansSerif(9.75));
    // Keeping the menu inside the window stops a platform from moving it to a global menu bar. The
    // window's layout keeps its 330-twip strip at the top.
    menu_->setNativeMenuBar(false);
    setBackground(menu_, ui::kLightGrey);
    QAction* exit = menu_->addAction(QStringLiteral("&Salir"));
    exit->setObjectName(QStringLiteral("mnuSalir"));
    QMenu* options = menu_->addMenu(QStringLiteral("&Opciones"));
    options->setObjectName(QStringLiteral("mnuOpciones"));
    QAction* soundOn = options->addAction(QStringLiteral("&Incorporar Sonido"));
    soundOn->setObjectName(QStringLiteral("mnuIncorporar"));
    soundOn->setShortcut(Qt::Key_F2);
    QAction* soundOff = options->addAction(QStringLiteral("S&uprimir sonido"));
    soundOff->setObjectName(QStringLiteral("mnuSuprimir"));
    soundOff->setShortcut(Qt::Key_F3);
    QAction* help = menu_->addAction(QStringLiteral("&Ayuda   (F1)"));
    help->setObjectName(QStringLiteral("mnuAyuda"));
    // The shortcuts work wherever the focus is in the window, the menu closed.
    addAction(soundOn);
    addAction(soundOff);

    auto* frame = add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral("  T E M A S  "),
                                 {1920, 1920, 11520, 6600}, ui::arialBold(12));
    setBackground(frame, ui::kLightGrey);
    setTextColour(frame, ui::kBlue);

    list_ = add<QListWidget>(frame, QStringLiteral("List1"), -1, QString(), {360, 540, 10800, 5760}, ui::timesBold(9.75));
    QPalette listPalette = list_->palette();
    listPalette.setColor(QPalette::Base, ui::kIvory);
    listPalette.setColor(QPalette::Text, ui::kBlue);
    listPalette.setColor(QPalette::Highlight, ui::kBlue);
    listPalette.setColor(QPalette::HighlightedText, ui::kYellow);
    list_->setPalette(listPalette);

    // Under the list, on the window's background, so that nothing already there moves.
    shuffle_ = add<QCheckBox>(this, QStringLiteral("Check2"), -1, QStringLiteral("Orden aleatorio de respuestas"),
                              {1920, 8760, 11520, 540}, ui::arialBold(12));
    setTextColour(shuffle_, ui::kWhite);
    {
        // Blocking signals keeps the initial state, read from shared_, from firing toggled.
        // Otherwise the handler connected below would write the same shuffle setting straight
        // back.
        const QSignalBlocker blocker(shuffle_);
        shuffle_->setChecked(shared_->shuffleAnswers);
    }

    auto* bar = add<QFrame>(this, QStringLiteral("Picture1"), -1, QString(), {0, 10080, kDesign.width(), 1440});
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(bar, ui::kLightGrey);

    paintLabel(add<QLabel>(bar, QStringLiteral("Label1"), -1,
                           QStringLiteral("Sitúe el puntero del \"ratón\" sobre un tema de la lista y haga doble \"clic\""),
                           {480, 300, 11400, 720}, ui::arialBold(12)),
               ui::kBlack, Qt::AlignLeft | Qt::AlignVCenter);

    auto* soundFrame = add<QGroupBox>(bar, QStringLiteral("Frame2"), -1, QString(), {12360, 180, 2520, 960});

    sound_ = add<QCheckBox>(soundFrame, QStringLiteral("Check1"), -1, QStringLiteral("Sonido"), {360, 240, 1920, 540},
                            ui::arialBold(12));
    // The box itself grows with the program's scale, like the caption beside it.
    const int box = ui::Twips::toPixels(195);
    sound_->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(box));
    // The shuffle box copies the indicator size set just above, so both check boxes draw the same
    // size of box. This line must come after the sound box gets its style sheet.
    shuffle_->setStyleSheet(sound_->styleSheet());

    connect(exit, &QAction::triggered, this, [this] { farewell(); });
    connect(soundOn, &QAction::triggered, this, [this] { sound_->setChecked(true); });
    connect(soundOff, &QAction::triggered, this, [this] { sound_->setChecked(false); });
    connect(help, &QAction::triggered, this,
            [this] { shared_->context.services.showHelp(QString::fromLatin1(kHelpFileName)); });
    // toggled also fires when the F2 and F3 menu actions change the check, so the keyboard path
    // also stops the sound and stores the setting. setSoundCheck blocks this signal.
    connect(sound_, &QCheckBox::toggled, this, [this](bool on) { soundChanged(on); });
    connect(shuffle_, &QCheckBox::toggled, this, [this](bool on) { shared_->storeShuffleAnswers(on); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { openSelectedChapter(); });
    // Key 13 (Enter) opens the selected chapter, as a double click does. Key 27 (Escape) asks the
    // title screen for the farewell. A handled key is set to 0 through the reference.
    ui::installKeyHook(list_, [this](QWidget*, int& key) {
        if (key == 13) {
            key = 0;
            openSelectedChapter();
        } else if (key == 27) {
            key = 0;
            farewell();
        }
    });

    fillScreen();
    ui::CentrarVentana(this);
    // kuesta.hlp is the program's help file from now on: F1 opens it in every window.
    enableGlobalHelpKey(shared_->context);
    for (const std::string& item : chapterListItems()) list_->addItem(QString::fromStdString(item));
    // Selecting the first row lets Enter open a chapter without a click first. openSelectedChapter
    // does nothing while no row is current.
    list_->setCurrentRow(0);
    list_->setFocus();
}

// With toggled blocked, soundChanged does not run, so nothing is stopped or stored. The title
// screen uses this to show the setting it has just read.
void Kuesta0::setSoundCheck(bool on) {
    const QSignalBlocker blocker(sound_);
    sound_->setChecked(on);
}

void Kuesta0::soundChanged(bool on) {
    // What is playing stops when the sound is switched off.
    if (!on) shared_->stopSound();
    // Every change of the check box, whether by click or by F2 and F3, is stored as kSoundOn or
    // kSoundOff.
    shared_->storeSoundSetting(on ? kSoundOn : kSoundOff);
}

void Kuesta0::openSelectedChapter() {
    const QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    const std::string text = item->text().toStdString();
    // The chapter number and the title passed to the question window are both taken from the text
    // of the list row.
    const int chapter = chapterNumber(text);

    // Both failures end in one report. A bank file that cannot be found fills read.error with
    // missingBankMessage, and a bank that cannot give the chapter leaves its own error. In either
    // case there is no read.test, and the list stays on screen.
    ChapterRead read;
    if (const auto path = shared_->context.locations.findInstalled(kBankFileName)) {
        read = readChapterTest(*path, chapter);
    } else {
        read.error = missingBankMessage();
    }
    if (!read.test) {
        shared_->context.services.message(this, QString::fromStdString(read.error));
        return;
    }
    auto* question =
        new Kuesta(shared_, chapter, QString::fromStdString(chapterTitle(text)), std::move(*read.test), parentWidget());
    ui::showInFront(question);
    // The list is only hidden, not closed, so it can be shown again when the test ends.
    hide();
}

void Kuesta0::farewell() {
    // The farewell is handed to the title screen found through shared_->intro. When that pointer
    // is null, nothing happens.
    if (auto* intro = static_cast<Kuesta00*>(shared_->intro.data())) intro->farewell();
}

}  // namespace vendora::quiz
