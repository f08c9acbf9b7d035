// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/Glosario.h"

#include "core/Cp1252.h"
#include "glossary/GlossarySearch.h"
#include "ui/Colours.h"
#include "ui/Look.h"
#include "ui/KeyRuleFilter.h"
#include "ui/WindowRoutines.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vendora::glossary {
namespace {

// Laid out on the classic 1024 × 768 screen; the window fills the screen and the controls follow.
constexpr double kDesignWidth = 15360;
// 15360 × 11520 is 1024 × 768 at 15 design units per pixel.
constexpr double kDesignHeight = 11520;

// This is the common start of every load error; load appends the reason.
const QString kNotInstalled = QStringLiteral("El glosario de términos no está instalado: ");

// The definition box gives the focus straight to the search box when it is clicked: it can be
// scrolled, never typed into. Tab still stops on it, so that a reader without a mouse can scroll
// the definition with the arrow keys and go on to "&Salir".
class PassFocusOn : public QObject {
public:
    PassFocusOn(QWidget* to, QObject* parent) : QObject(parent), to_(to) {}
    // The filter never consumes the event, so the box still takes the focus and then hands it on
    // at once.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only Tab and Shift+Tab let the definition box keep the focus.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) to_->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    // This is the search box; it is not owned by the filter.
    QWidget* to_;
};

}  // namespace

// The constructor builds every control at design coordinates and wires the search, the list
// selection, Salir and the key hooks; load must succeed before the window is shown.
Glosario::Glosario(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("Glosario"), QStringLiteral("MARKETING: Vendora"), {kDesignWidth, kDesignHeight}),
      context_(context) {
    // Fixed border, no control box: the window is left by "&Salir" or Esc only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setBackground(this, ui::kGlossaryGreen);

    auto* heading = add<QLabel>(this, QStringLiteral("Label1"), -1, QStringLiteral("GLOSARIO DE TÉRMINOS"),
                                {0, 360, kDesignWidth, 600}, ui::arialBold(18, false, true));
    heading->setAlignment(Qt::AlignCenter);
    ui::setColours(heading, ui::kLightGreen);

    auto* prompt = add<QLabel>(this, QStringLiteral("Label2"), -1, QStringLiteral("TÉRMINO:"), {720, 1380, 4800, 360},
                               ui::arialBold(12));
    ui::setColours(prompt, ui::kYellow);

    // The search box is named by the prompt above it.
    text2_ = add<QLineEdit>(this, QStringLiteral("Text2"), -1, prompt->text(), {720, 1770, 4800, 450}, ui::arialBold(12));

    list1_ = add<QListWidget>(this, QStringLiteral("List1"), -1, QString(), {720, 2340, 4800, 7860}, ui::arialPlain(8.25));
    // The current row drives showItem through currentRowChanged.
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);

    panel_ = add<QLabel>(this, QStringLiteral("SSPanel1"), -1, QString(), {5880, 1380, 8760, 840}, ui::arialBold(14.25));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(2);
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setWordWrap(true);
    // A plain-text panel shows any markup characters in a term exactly as typed.
    panel_->setTextFormat(Qt::PlainText);
    ui::setColours(panel_, ui::kBlack, ui::kLightGrey);

    text1_ = add<QPlainTextEdit>(this, QStringLiteral("Text1"), -1, QString(), {5880, 2340, 8760, 7860},
                                 ui::arialPlain(14.25));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the definition box instead of inserting a tab, which keeps the tab order set
    // below.
    text1_->setTabChangesFocus(true);

    salir_ = add<QPushButton>(this, QStringLiteral("Command1"), -1, QStringLiteral("&Salir"), {12840, 10500, 1800, 600},
                              ui::msSansSerif(9.75, true));
    // Esc acts as a press of Salir.
    setCancelButton(salir_);

    auto* instruction = add<QLabel>(this, QStringLiteral("Label3"), -1,
                                    QStringLiteral("Escriba el término a buscar en el recuadro o selecciónelo de la lista."),
                                    {720, 10600, 11400, 420}, ui::arialBold(12));
    ui::setColours(instruction, ui::kWhite);

    // The tab order runs from the search box to the list, the definition, then Salir.
    setTabOrder(text2_, list1_);
    setTabOrder(list1_, text1_);
    setTabOrder(text1_, salir_);

    // Every change to the search text runs a search, and every change of the current row shows
    // that term.
    connect(text2_, &QLineEdit::textChanged, this, &Glosario::search);
    connect(list1_, &QListWidget::currentRowChanged, this, &Glosario::showItem);
    connect(salir_, &QPushButton::clicked, this, &Glosario::close);

    // Enter in the search box goes to the list; the Enter itself is not typed.
    ui::installKeyHook(text2_, [this](QWidget*, int& key) {
        // Key 13 is Enter; setting the key to 0 swallows it.
        if (key != 13) return;
        list1_->setFocus(Qt::OtherFocusReason);
        key = 0;
    });
    // A character typed in the list starts a new search text, and the typing goes on there.
    ui::installKeyHook(list1_, [this](QWidget*, int& key) {
        // Codes below 32 stay with the list for navigation. Any other key is taken as one CP1252
        // byte, converted and made the whole new search text, which runs a search through
        // textChanged.
        if (key < 32) return;
        const std::string byte(1, static_cast<char>(key));
        text2_->setFocus(Qt::OtherFocusReason);
        text2_->setText(QString::fromStdString(core::cp1252ToUtf8(byte)));
        text2_->setCursorPosition(int(text2_->text().size()));
        key = 0;
    });
    // The K6 key rule is applied to the definition box.
    ui::applyKeyRule(core::KeyRule::K6, {text1_});
    // The filter is parented to the definition box, so it is deleted with it.
    text1_->installEventFilter(new PassFocusOn(text2_, text1_));
}

// It returns an empty string on success, or the message to show. Earlier state is cleared first,
// so a second call starts clean.
QString Glosario::load() {
    fillScreen();
    setFixedSize(size());
    ui::CentrarVentana(this);
    // file_ is released before the stream is replaced, because the GlossaryFile was built on that
    // stream.
    file_.reset();
    stream_ = std::ifstream();
    list1_->clear();

    // Opened for reading only: a missing glossary must not leave an empty file behind.
    const auto path = context_.locations.findInstalled(kGlossaryFileName);
    if (!path) return kNotInstalled + QStringLiteral("falta el fichero glosario.dat.");
    // The file's usability is checked before it is opened.
    if (const auto problem = glossaryFileProblem(*path))
        return kNotInstalled + QStringLiteral("el fichero glosario.dat no se puede usar: ") +
               QString::fromStdString(*problem) + QLatin1Char('.');
    stream_.open(*path, std::ios::binary);
    if (!stream_) return kNotInstalled + QStringLiteral("no se puede leer el fichero glosario.dat.");
    file_ = std::make_unique<GlossaryFile>(stream_);
    // An empty file releases file_, so search and showItem do nothing afterwards.
    if (file_->count() == 0) {
        file_.reset();
        return kNotInstalled + QStringLiteral("el fichero glosario.dat está vacío.");
    }

    QStringList terms;
    terms.reserve(file_->count());
    // Records are numbered from 1, so list row k−1 holds record k; showItem relies on that.
    for (int k = 1; k <= file_->count(); ++k) terms << QString::fromStdString(file_->record(k).termText());
    list1_->addItems(terms);
    // Selecting row 0 fires currentRowChanged, so the first definition shows at once.
    list1_->setCurrentRow(0);
    return {};
}

void Glosario::search(const QString& text) {
    if (!file_) return;
    // A negative index means no match, and the selection is left where it was.
    const int index = searchGlossary(*file_, text.toStdString());
    if (index < 0) return;
    list1_->setCurrentRow(index);
    list1_->scrollToItem(list1_->item(index));
}

void Glosario::showItem(int index) {
    // An index of −1 arrives when the list is cleared or has no current row.
    if (!file_ || index < 0) return;
    panel_->setText(list1_->item(index)->text());
    // The list row counts from 0 and the record number from 1.
    text1_->setPlainText(QString::fromStdString(file_->record(index + 1).definitionText()));
}

bool Glosario::selectTerm(const QString& term) {
    // Only an exact match of a whole list item counts; on a miss the selection is unchanged.
    const QList<QListWidgetItem*> found = list1_->findItems(term, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list1_->setCurrentItem(found.front());
    list1_->scrollToItem(found.front(), QAbstractItemView::PositionAtTop);
    return true;
}

// It opens or raises the glossary, then selects the term; if loading failed, no window is found
// and nothing is selected.
void openGlosario(ui::AppContext& context, const QString& term) {
    openGlosario(context);
    if (auto* window = qobject_cast<Glosario*>(context.windows.find(QStringLiteral("Glosario"))))
        window->selectTerm(term);
}

void openGlosario(ui::AppContext& context) {
    // Only one glossary window exists at a time: an open one is brought to the front.
    if (QWidget* open = context.windows.find(QStringLiteral("Glosario"))) {
        ui::showInFront(open);
        return;
    }
    auto* window = new Glosario(context, context.owner);
    // On a load error the message is shown and the window is deleted before it is registered or
    // shown.
    if (const QString problem = window->load(); !problem.isEmpty()) {
        context.services.message(context.owner, problem);
        delete window;
        return;
    }
    context.windows.add(window);
    window->show();
    window->activateWindow();
    // The focus starts in the search box, so typing searches at once.
    window->findChild<QLineEdit*>(QStringLiteral("Text2"))->setFocus(Qt::OtherFocusReason);
}

std::vector<ui::TourShot> glossaryTourShots() {
    return {{QStringLiteral("03-glosario.png"), [](ui::AppContext& context) -> QWidget* {
                 openGlosario(context);
                 QWidget* window = context.windows.find(QStringLiteral("Glosario"));
                 if (auto* search = window ? window->findChild<QLineEdit*>(QStringLiteral("Text2")) : nullptr)
                     search->setText(QStringLiteral("punto m"));
                 return window;
             }}};
}

}  // namespace vendora::glossary
