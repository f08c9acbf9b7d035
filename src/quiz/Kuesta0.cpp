#include "quiz/Kuesta0.h"

#include "quiz/ChapterList.h"
#include "quiz/GlobalHelpKey.h"
#include "quiz/Kuesta.h"
#include "quiz/Kuesta00.h"
#include "quiz/QuestionBank.h"
#include "quiz/WindowLook.h"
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
constexpr double kScreenWidth = 15360;
constexpr double kScreenHeight = 11520;
const QColor kBackground(0, 0x40, 0x60);
}  // namespace

Kuesta0::Kuesta0(std::shared_ptr<QuizShared> shared, QWidget* parent)
    : ui::Form(parent, QStringLiteral("Kuesta0"), QStringLiteral("PREGUNTAS DE REVISION"),
               {kScreenWidth, kScreenHeight}),
      shared_(std::move(shared)) {
    setAttribute(Qt::WA_DeleteOnClose);
    shared_->list = this;
    setBackground(this, kBackground);

    menu_ = new QMenuBar(this);
    ui::nameControl(menu_, QStringLiteral("MenuBar1"));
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
    place(menu_, 0, 0, kScreenWidth, 330);
    setControlFont(menu_, {QStringLiteral("MS Sans Serif"), 9.75});

    auto* frame = new QGroupBox(QStringLiteral("  T E M A S  "), this);
    ui::nameControl(frame, QStringLiteral("Frame1"), -1, frame->title());
    setBackground(frame, ui::kLightGrey);
    setTextColour(frame, ui::kBlue);
    place(frame, 1920, 1920, 11520, 6600);
    setControlFont(frame, {QStringLiteral("Arial"), 12, true});

    list_ = new QListWidget(frame);
    ui::nameControl(list_, QStringLiteral("List1"));
    QPalette listPalette = list_->palette();
    listPalette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xF0));
    listPalette.setColor(QPalette::Text, ui::kBlue);
    listPalette.setColor(QPalette::Highlight, ui::kBlue);
    listPalette.setColor(QPalette::HighlightedText, ui::kYellow);
    list_->setPalette(listPalette);
    place(list_, 360, 540, 10800, 5760);
    setControlFont(list_, {QStringLiteral("Times New Roman"), 9.75, true});

    // Under the list, on the window's background, so that nothing already there moves.
    shuffle_ = add<QCheckBox>(this, QStringLiteral("Check2"), -1, QStringLiteral("Orden aleatorio de respuestas"),
                              {1920, 8760, 11520, 540}, ui::FontSpec{QStringLiteral("Arial"), 12, true});
    setTextColour(shuffle_, ui::kWhite);
    {
        const QSignalBlocker blocker(shuffle_);
        shuffle_->setChecked(shared_->shuffleAnswers);
    }

    auto* bar = new QFrame(this);
    ui::nameControl(bar, QStringLiteral("Picture1"));
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(bar, ui::kLightGrey);
    place(bar, 0, 10080, kScreenWidth, 1440);

    auto* instruction =
        makeLabel(bar, QStringLiteral("Sitúe el puntero del \"ratón\" sobre un tema de la lista y haga doble \"clic\""),
                  ui::kBlack, Qt::AlignLeft | Qt::AlignVCenter);
    ui::nameControl(instruction, QStringLiteral("Label1"), -1, instruction->text());
    place(instruction, 480, 300, 11400, 720);
    setControlFont(instruction, {QStringLiteral("Arial"), 12, true});

    auto* soundFrame = new QGroupBox(bar);
    ui::nameControl(soundFrame, QStringLiteral("Frame2"));
    place(soundFrame, 12360, 180, 2520, 960);

    sound_ = new QCheckBox(QStringLiteral("Sonido"), soundFrame);
    ui::nameControl(sound_, QStringLiteral("Check1"), -1, sound_->text());
    place(sound_, 360, 240, 1920, 540);
    setControlFont(sound_, {QStringLiteral("Arial"), 12, true});
    // The box itself grows with the program's scale, like the caption beside it.
    const int box = ui::Twips::toPixels(195);
    sound_->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(box));
    shuffle_->setStyleSheet(sound_->styleSheet());

    connect(exit, &QAction::triggered, this, [this] { farewell(); });
    connect(soundOn, &QAction::triggered, this, [this] { sound_->setChecked(true); });
    connect(soundOff, &QAction::triggered, this, [this] { sound_->setChecked(false); });
    connect(help, &QAction::triggered, this,
            [this] { shared_->context.services.showHelp(QString::fromLatin1(kHelpFileName)); });
    connect(sound_, &QCheckBox::toggled, this, [this](bool on) { soundChanged(on); });
    connect(shuffle_, &QCheckBox::toggled, this, [this](bool on) { shared_->storeShuffleAnswers(on); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { openSelectedChapter(); });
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
    list_->setCurrentRow(0);
    list_->setFocus();
}

void Kuesta0::setSoundCheck(bool on) {
    const QSignalBlocker blocker(sound_);
    sound_->setChecked(on);
}

void Kuesta0::soundChanged(bool on) {
    // What is playing stops when the sound is switched off.
    if (!on) shared_->stopSound();
    shared_->storeSoundSetting(on ? kSoundOn : kSoundOff);
}

void Kuesta0::openSelectedChapter() {
    const QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    const std::string text = item->text().toStdString();
    const int chapter = chapterNumber(text);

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
    question->show();
    question->raise();
    question->activateWindow();
    hide();
}

void Kuesta0::farewell() {
    if (auto* intro = static_cast<Kuesta00*>(shared_->intro.data())) intro->farewell();
}

}  // namespace vendora::quiz
