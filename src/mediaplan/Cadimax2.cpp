// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/Cadimax2.h"

#include "core/NumberText.h"
#include "mediaplan/Cadimax1.h"
#include "mediaplan/Explanation.h"
#include "mediaplan/MediaPlan.h"
#include "shell/Impres.h"
#include "shell/ModuleHelp.h"
#include "ui/Accessible.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/KeyRuleFilter.h"
#include "ui/Look.h"
#include "ui/ScreenPrint.h"
#include "ui/UnsavedChanges.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <thread>

namespace vendora::mediaplan {
namespace {

// Row i's top is 2340 + i × 345 twips, and each box is 300 high, which leaves 45 twips between
// rows. For example, the third row (i = 2) starts at 3030.
constexpr double kRowTop = 2340;
constexpr double kRowStep = 345;
constexpr double kRowHeight = 300;

// Columns: left and width in twips.
struct Column {
    double left;
    double width;
};
// Columns from left to right, most of them 60 twips apart. For example, kNumber ends at 600 and
// kAudience starts at 660. The gap between kPerThousand (ending at 4200) and kMinimum (starting at
// 4320) separates the data from the restrictions.
constexpr Column kNumber{120, 480};
constexpr Column kAudience{660, 1140};
constexpr Column kCost{1860, 1140};
constexpr Column kPerThousand{3060, 1140};
constexpr Column kMinimum{4320, 780};
constexpr Column kMaximum{5160, 780};
constexpr Column kInvestment{6060, 1380};
constexpr Column kInsertions{7500, 960};
constexpr Column kImpacts{8520, 960};

// Used only for the column headings, which wrap their text inside tall boxes.
const ui::FontSpec kSmall{QStringLiteral("MS Sans Serif"), 7.5};
const ui::FontSpec kGroup{QStringLiteral("Arial"), 8.25, true};

// ".plm" files as typed: no suffix is added to a name.
const ui::CaseFileType kPlanFile{QStringLiteral("Plan de medios  (*.plm) |*.plm"), QStringLiteral("plm"), {}};

// Converts to QString reading the bytes as UTF-8, which is how Qt's fromStdString decodes.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A column's rectangle at the given top. The height defaults to one row, and headings pass their
// own.
QRectF cell(const Column& column, double top, double height = kRowHeight) {
    return {column.left, top, column.width, height};
}

}  // namespace

// The controls are built before fillScreen and centring, so they exist when the window takes its
// size. Closing the window by its frame is forwarded to salir(), so the unsaved-data question and
// the return to CADIMAX1 apply there too. setCount runs last because it needs the rows' boxes to
// enable or disable.
Cadimax2::Cadimax2(ui::AppContext& context, QWidget* parent, int mediaCount)
    : Form(parent, QStringLiteral("CADIMAX2"), QStringLiteral("PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS"),
           ui::kSmallScreenTwips),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setBackground(this, ui::kMediaPlanBackground);
    build();
    fillScreen();
    ui::CentrarVentana(this);
    setCancelButton(salir_);
    setCloseForwarding([this] { salir(); });
    setCount(mediaCount);
}

void Cadimax2::build() {
    add<QLabel>(this, QStringLiteral("Label1"), -1, QStringLiteral("Número total de medios/soportes: "),
                QRectF(120, 150, 2700, 300), ui::kBoldFont);
    countBox_ = add<QLineEdit>(this, QStringLiteral("Text6"), -1, QStringLiteral("Número total de medios/soportes"),
                               QRectF(2820, 120, 600, 330), ui::kBoldFont);
    countBox_->setReadOnly(true);
    countBox_->setFocusPolicy(Qt::NoFocus);
    countBox_->setAlignment(Qt::AlignCenter);

    auto* frame = add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral("PRESUPUESTO TOTAL DISPONIBLE "),
                                 QRectF(120, 540, 4500, 750), kGroup);
    budget_ = add<QLineEdit>(frame, QStringLiteral("Text1"), -1, QStringLiteral("Presupuesto total disponible"),
                             QRectF(240, 300, 2400, 330), ui::kPlainFont);
    budget_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    add<QLabel>(frame, QStringLiteral("Label2"), -1, QStringLiteral(" € (euros)"), QRectF(2700, 330, 1200, 270),
                ui::kPlainFont);
    // The budget shares key rule K1 with every data box of the rows.
    ui::applyKeyRule(core::KeyRule::K1, {budget_});
    // Any edit sets unsaved_, except text written while filling_ is true (applyPlan). Once set, it
    // stays set until a save or a newly opened plan clears it.
    connect(budget_, &QLineEdit::textChanged, this, [this] { unsaved_ = unsaved_ || !filling_; });

    auto* hint = add<QLabel>(this, QStringLiteral("Label3"), -1, QStringLiteral("(Escriba sobre los campos de datos)"),
                             QRectF(4800, 900, 4680, 300), ui::kPlainFont);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setTextColour(hint, ui::kBlue);

    buildHeadings();
    // Every one of the kRows rows is built, whatever the count; setCount later enables only the
    // first n_.
    for (int i = 0; i < kRows; ++i) buildRow(i);

    // The totals go 60 twips below the last row's step. With ten rows this would be 2340 + 3450 +
    // 60 = 5850.
    const double totalTop = kRowTop + kRows * kRowStep + 60;
    auto* total = add<QLabel>(this, QStringLiteral("Label10"), -1, QStringLiteral("TOTAL"),
                              QRectF(kMaximum.left, totalTop, kMaximum.width, kRowHeight), ui::kBoldFont);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalInvestment_ = add<QLabel>(this, QStringLiteral("Label11"), -1, QString(), cell(kInvestment, totalTop), ui::kBoldFont);
    ui::markResult(totalInvestment_, QStringLiteral("Inversión total"));
    totalImpacts_ = add<QLabel>(this, QStringLiteral("Label12"), -1, QString(), cell(kImpacts, totalTop), ui::kBoldFont);
    ui::markResult(totalImpacts_, QStringLiteral("Impactos totales"));
    for (QLabel* label : {totalInvestment_, totalImpacts_}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(label, Qt::black, ui::kLightYellow);
    }

    buildButtons();
    // Under the media's data, level with the totals.
    ui::addExplanationButton(*this, this, QRectF(kNumber.left, totalTop, 2340, kRowHeight + 30), ui::kPlainFont,
                             explanation_, QStringLiteral("Explicación del plan"),
                             [this] { return shownExplanation(); });

    // A hidden label that printScreen hands to ImprimirPantalla.
    picture3_ = add<QLabel>(this, QStringLiteral("Picture3"), -1, QString(), QRectF(0, 0, 100, 100));
    picture3_->hide();

    // Enter and Tab go through the budget, then row by row through its four boxes, then the buttons.
    QWidget* previous = budget_;
    // Each box is chained after the previous one, starting at the budget. Rows beyond the count
    // are chained too, but as disabled widgets they are left out of focus moves.
    for (const Row& row : rows_) {
        for (QWidget* box : {static_cast<QWidget*>(row.audience), static_cast<QWidget*>(row.cost),
                             static_cast<QWidget*>(row.minimum), static_cast<QWidget*>(row.maximum)}) {
            setTabOrder(previous, box);
            previous = box;
        }
    }
}

void Cadimax2::buildHeadings() {
    const auto group = [this](const QString& name, const QString& text, double left, double width) {
        auto* label = add<QLabel>(this, name, -1, text, QRectF(left, 1380, width, 285), kGroup);
        label->setAlignment(Qt::AlignCenter);
        ui::setColours(label, Qt::white, ui::kBlue);
    };
    group(QStringLiteral("Label4(0)"), QStringLiteral("DATOS DE LOS MEDIOS/SOPORTES"), kNumber.left,
          kPerThousand.left + kPerThousand.width - kNumber.left);
    group(QStringLiteral("Label4(1)"), QStringLiteral("RESTRICCIONES"), kMinimum.left,
          kMaximum.left + kMaximum.width - kMinimum.left);
    group(QStringLiteral("Label4(2)"), QStringLiteral("SOLUCIONES"), kInvestment.left,
          kImpacts.left + kImpacts.width - kInvestment.left);

    const auto heading = [this](int index, const QString& text, const QRectF& place) {
        // All headings share the name Label5 and are told apart by their index, 0 to 9.
        auto* label = add<QLabel>(this, QStringLiteral("Label5"), index, text, place, kSmall);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    };
    // The "Nº de inserciones" heading takes the top half, 285 twips, over both restriction
    // columns, while Mínimo and Máximo take the lower half under it.
    constexpr double top = 1710, height = 570;
    heading(0, QStringLiteral("Medio"), cell(kNumber, top, height));
    heading(1, QStringLiteral("Miles de impactos por inserción"), cell(kAudience, top, height));
    heading(2, QStringLiteral("Coste por inserción (euros)"), cell(kCost, top, height));
    heading(3, QStringLiteral("Coste por mil impactos (euros)"), cell(kPerThousand, top, height));
    heading(4, QStringLiteral("Nº de inserciones"),
            QRectF(kMinimum.left, top, kMaximum.left + kMaximum.width - kMinimum.left, height / 2));
    heading(5, QStringLiteral("Mínimo"), cell(kMinimum, top + height / 2, height / 2));
    heading(6, QStringLiteral("Máximo"), cell(kMaximum, top + height / 2, height / 2));
    heading(7, QStringLiteral("Inversión (euros)"), cell(kInvestment, top, height));
    heading(8, QStringLiteral("Nº de inserciones"), cell(kInsertions, top, height));
    heading(9, QStringLiteral("Nº de impactos (miles)"), cell(kImpacts, top, height));
}

void Cadimax2::buildRow(int i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    const double top = kRowTop + i * kRowStep;
    // Appended to each caption so a control names its row. For example, i = 2 gives " del medio
    // 3".
    const QString medium = QStringLiteral(" del medio %1").arg(i + 1);
    row.number = add<QLabel>(this, QStringLiteral("Label6"), i, QString::number(i + 1), cell(kNumber, top), ui::kBoldFont);
    row.number->setAlignment(Qt::AlignCenter);

    const auto box = [&](const QString& name, const QString& caption, const Column& column) {
        auto* edit = add<QLineEdit>(this, name, i, caption + medium, cell(column, top), ui::kPlainFont);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::applyKeyRule(core::KeyRule::K1, {edit});
        connect(edit, &QLineEdit::textChanged, this, [this] { unsaved_ = unsaved_ || !filling_; });
        return edit;
    };
    row.audience = box(QStringLiteral("Text2"), QStringLiteral("Miles de impactos por inserción"), kAudience);
    row.cost = box(QStringLiteral("Text3"), QStringLiteral("Coste por inserción"), kCost);
    row.minimum = box(QStringLiteral("Text4"), QStringLiteral("Mínimo de inserciones"), kMinimum);
    row.maximum = box(QStringLiteral("Text5"), QStringLiteral("Máximo de inserciones"), kMaximum);
    // Leaving the impacts or the cost box shows the row's cost per thousand impacts.
    connect(row.audience, &QLineEdit::editingFinished, this, [this, i] { updatePerThousand(i); });
    connect(row.cost, &QLineEdit::editingFinished, this, [this, i] { updatePerThousand(i); });

    const auto figure = [&](const QString& name, const QString& caption, const Column& column,
                            const QColor& background) {
        auto* label = add<QLabel>(this, name, i, QString(), cell(column, top), ui::kPlainFont);
        ui::markResult(label, caption + medium);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(label, Qt::black, background);
        return label;
    };
    // The derived cost per thousand is grey; the figures of the solution are light yellow.
    row.perThousand =
        figure(QStringLiteral("Label7"), QStringLiteral("Coste por mil impactos"), kPerThousand, ui::kDerivedFigureGrey);
    row.investment = figure(QStringLiteral("Label8"), QStringLiteral("Inversión"), kInvestment, ui::kLightYellow);
    row.insertions =
        figure(QStringLiteral("Label9"), QStringLiteral("Número de inserciones"), kInsertions, ui::kLightYellow);
    row.impacts = figure(QStringLiteral("Label13"), QStringLiteral("Número de impactos"), kImpacts, ui::kLightYellow);
}

void Cadimax2::buildButtons() {
    const QString captions[] = {QStringLiteral("&PROCESAR"), QStringLiteral("&Nuevo"),    QStringLiteral("&Abrir"),
                                QStringLiteral("&Guardar"),  QStringLiteral("&Imprimir"), QStringLiteral("A&yuda"),
                                QStringLiteral("&Salir")};
    std::array<QPushButton*, 7> buttons{};
    for (int k = 0; k < 7; ++k) {
        // Seven buttons 1230 twips wide at a 1335 step: Command1 at 120 through Command7 at 120 +
        // 6 × 1335 = 8130. Only PROCESAR is bold.
        buttons[std::size_t(k)] = add<QPushButton>(this, QStringLiteral("Command%1").arg(k + 1), -1, captions[k],
                                                   QRectF(120 + k * 1335, 6540, 1230, 450), k == 0 ? ui::kBoldFont : ui::kPlainFont);
    }
    // Salir is kept apart because it is the cancel button except while a plan is being computed.
    salir_ = buttons[6];
    // Enter presses the focused button (the boxes' Enter moves on).
    for (QPushButton* button : buttons) button->setAutoDefault(true);

    // Above the table, clear of the count and the budget: the process of the last plan, and the
    // stop of a computation that takes long.
    detener_ = add<QPushButton>(this, QStringLiteral("Command8"), -1, QStringLiteral("&Detener"),
                                QRectF(5640, 330, 1800, 420), ui::kPlainFont);
    // Detener is enabled only by setSolving(true).
    detener_->setEnabled(false);
    verProceso_ = add<QPushButton>(this, QStringLiteral("Command9"), -1, QStringLiteral("&Ver el proceso"),
                                   QRectF(7620, 330, 1860, 420), ui::kPlainFont);
    // Ver el proceso is enabled once a run has written a plan, and disabled again by applyPlan.
    verProceso_->setEnabled(false);
    for (QPushButton* button : {detener_, verProceso_}) button->setAutoDefault(true);
    connect(detener_, &QPushButton::clicked, this, [this] { detener(); });
    connect(verProceso_, &QPushButton::clicked, this, [this] { verProceso(); });
    connect(buttons[0], &QPushButton::clicked, this, [this] { procesar(); });
    // A new plan starts at the count.
    connect(buttons[1], &QPushButton::clicked, this, [this] { salir(ui::Leaving::New); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { abrir(); });
    connect(buttons[3], &QPushButton::clicked, this, [this] { guardar(); });
    connect(buttons[4], &QPushButton::clicked, this, [this] { printScreen(); });
    connect(buttons[5], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_PLAN")); });
    connect(buttons[6], &QPushButton::clicked, this, [this] { salir(); });
}

// n_ decides how many rows plan() and showSolution() read. Boxes of the rows from n onwards are
// disabled but not cleared, and their result labels keep their text.
void Cadimax2::setCount(int n) {
    n_ = n;
    countBox_->setText(QString::number(n));
    for (int i = 0; i < kRows; ++i) {
        const Row& row = rows_[std::size_t(i)];
        for (QLineEdit* box : {row.audience, row.cost, row.minimum, row.maximum}) box->setEnabled(i < n);
    }
}

// Uses the texts exactly as typed and the context's separators; costPerThousandText decides what
// is readable.
void Cadimax2::updatePerThousand(int i) {
    const Row& row = rows_[std::size_t(i)];
    const std::string text =
        costPerThousandText(row.audience->text().toStdString(), row.cost->text().toStdString(), context_.separators);
    // A row without both figures keeps what its label showed.
    if (!text.empty()) row.perThousand->setText(qs(text));
}

// Only the first n_ rows are taken, as raw text; reading the figures is left to planInput, so text
// that cannot be read still reaches the file and the solver.
PlanCase Cadimax2::plan() const {
    PlanCase plan;
    plan.budget = budget_->text().toStdString();
    for (int i = 0; i < n_; ++i) {
        const Row& row = rows_[std::size_t(i)];
        plan.media.push_back({row.audience->text().toStdString(), row.cost->text().toStdString(),
                              row.minimum->text().toStdString(), row.maximum->text().toStdString()});
    }
    return plan;
}

// A run already in progress makes a second call a no-op. input, result and failure live on this
// stack and the worker holds them by reference. That is sound only because this function does not
// return until the worker has been joined.
void Cadimax2::procesar() {
    if (solving_) return;
    const MediaPlanInput input = planInput(plan());
    // The search runs on a thread of its own, so the window keeps answering: "Detener" and Esc
    // stop it, and it stops by itself at its time limit with the best plan found.
    control_ = std::make_shared<SolveControl>(timeLimit_);
    MediaPlanResult result;
    std::exception_ptr failure;
    QEventLoop waiting;
    setSolving(true);
    std::thread worker([&input, &result, &failure, &waiting, control = control_] {
        try {
            result = solveMediaPlan(input, *control);
        } catch (...) {
            failure = std::current_exception();
        }
        // The quit is queued because the loop belongs to the main thread. It is delivered once
        // waiting.exec() is running, so a solver that ends before exec starts still ends the loop.
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const QPointer<Cadimax2> alive(this);
    // The nested loop keeps the window handling events during the run, so Detener, Esc and closing
    // the program all go on working.
    waiting.exec();
    worker.join();
    // The program may have ended meanwhile (the startup window closes every window at once).
    if (!alive) {
        QApplication::restoreOverrideCursor();
        return;
    }
    setSolving(false);
    control_.reset();
    // The interface is restored before a solver exception is rethrown, so buttons and cursor are
    // back to normal when it propagates.
    if (failure) std::rethrow_exception(failure);

    // Messages are shown whether or not a plan was written. Without one, the previous solution,
    // lastRun_ and Ver el proceso stay as they were.
    for (const std::string& message : result.messages) context_.services.message(this, qs(message));
    if (!result.written) return;
    showSolution(result);
    // Input and result are kept together, because both the process report and the explanation are
    // built from the pair.
    lastRun_.emplace(input, result);
    verProceso_->setEnabled(true);
    explanation_.refresh(shownExplanation());
}

// Entering the solving state saves the focused widget, plus its selection and cursor if it is a
// line edit. It disables every enabled button except Detener and remembers exactly those, so
// leaving the state re-enables only them. Buttons that were already off, such as Ver el proceso
// before the first run, stay off.
void Cadimax2::setSolving(bool solving) {
    solving_ = solving;
    if (solving) {
        focusBefore_ = QApplication::focusWidget();
        if (auto* box = qobject_cast<QLineEdit*>(focusBefore_.data())) {
            boxSelection_ = box->hasSelectedText();
            boxCursor_ = box->cursorPosition();
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        pausedButtons_.clear();
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button != detener_ && button->isEnabled()) {
                button->setEnabled(false);
                pausedButtons_.push_back(button);
            }
    } else {
        QApplication::restoreOverrideCursor();
        for (QPushButton* button : pausedButtons_) button->setEnabled(true);
        pausedButtons_.clear();
    }
    // The boxes are made read-only rather than disabled, so the focused box can keep the focus
    // during the run.
    for (const Row& row : rows_)
        for (QLineEdit* box : {row.audience, row.cost, row.minimum, row.maximum}) box->setReadOnly(solving);
    budget_->setReadOnly(solving);
    // The focus stays where it was (PROCESAR, or the box Enter was pressed in), as it was: Esc
    // reaches the stop through the window whatever has the focus.
    if (!solving && focusBefore_) {
        focusBefore_->setFocus();
        // After refocusing, a box that had no selection is deselected and its cursor put back
        // where it was.
        if (auto* box = qobject_cast<QLineEdit*>(focusBefore_.data()); box && !boxSelection_) {
            box->deselect();
            box->setCursorPosition(boxCursor_);
        }
    }
    detener_->setEnabled(solving);
    // While solving, Esc goes to Detener, so it stops the computation instead of leaving the
    // window.
    setCancelButton(solving ? detener_ : salir_);
}

void Cadimax2::detener() {
    // Does nothing when no run is in progress; the solver reacts to the request in its own thread.
    if (control_) control_->requestStop();
}

// Reads entries 0 to n_−1 of each list in the returned texts, which therefore must hold at least
// n_ entries each.
void Cadimax2::showSolution(const MediaPlanResult& result) {
    const SolutionTexts texts = solutionTexts(result, context_.separators);
    for (int i = 0; i < n_; ++i) {
        const Row& row = rows_[std::size_t(i)];
        row.investment->setText(qs(texts.investment[std::size_t(i)]));
        row.insertions->setText(qs(texts.insertions[std::size_t(i)]));
        row.impacts->setText(qs(texts.impacts[std::size_t(i)]));
    }
    totalInvestment_->setText(qs(texts.totalInvestment));
    totalImpacts_->setText(qs(texts.totalImpacts));
}

void Cadimax2::verProceso() {
    // Nothing happens before a plan has been written. The report is the last run's process
    // followed by the same explanation the explanation button shows, as plain text.
    if (!lastRun_) return;
    core::StyledReport explained;
    core::appendExplanation(explained, shownExplanation());
    shell::showImpres(
        context_, qs(processReport(lastRun_->first, lastRun_->second, context_.separators) + explained.plainText()));
}

core::Explanation Cadimax2::shownExplanation() const {
    // Empty until a run has written a plan.
    if (!lastRun_) return {};
    return explainPlan(lastRun_->first, lastRun_->second, context_.separators);
}

void Cadimax2::applyPlan(const PlanCase& plan) {
    // filling_ keeps these writes from marking the plan unsaved. Every row is cleared, including
    // rows beyond the new count, so nothing from the previous plan is left behind.
    filling_ = true;
    for (const Row& row : rows_) {
        for (QLineEdit* box : {row.audience, row.cost, row.minimum, row.maximum}) box->clear();
        for (QLabel* label : {row.perThousand, row.investment, row.insertions, row.impacts}) label->clear();
    }
    totalInvestment_->clear();
    totalImpacts_->clear();
    // Rows are indexed up to plan.media.size()−1, so a plan must hold at most kRows media.
    setCount(static_cast<int>(plan.media.size()));
    budget_->setText(qs(plan.budget));
    for (std::size_t i = 0; i < plan.media.size(); ++i) {
        const Row& row = rows_[i];
        row.audience->setText(qs(plan.media[i].audience));
        row.cost->setText(qs(plan.media[i].cost));
        row.minimum->setText(qs(plan.media[i].minimum));
        row.maximum->setText(qs(plan.media[i].maximum));
        updatePerThousand(static_cast<int>(i));
    }
    filling_ = false;
    unsaved_ = false;
    // The last run no longer matches the boxes, so its report and explanation are dropped.
    lastRun_.reset();
    verProceso_->setEnabled(false);
}

void Cadimax2::abrir() {
    // The question about unsaved data comes first; declining it leaves everything as it is.
    if (!ui::mayLeave(context_.services, this, unsaved_, ui::Leaving::Open)) return;
    // The whole file is read first: a file that cannot be used leaves the plan as it was.
    const std::optional<PlanCase> plan = ui::openCaseFile<PlanCase>(this, context_.services, kPlanFile, &readPlanFile);
    if (plan) applyPlan(*plan);
}

void Cadimax2::guardar() {
    // The plan is taken before the dialog opens, and unsaved_ is cleared only when a path comes
    // back.
    const PlanCase current = plan();
    const std::optional<QString> path = ui::saveCaseFile(
        this, context_.services, kPlanFile, [&current](std::ostream& out) { writePlanFile(out, current); });
    // Said only once the file is written.
    if (!path) return;
    unsaved_ = false;
    ui::tellSaved(this, context_.services, *path);
}

void Cadimax2::printScreen() {
    // The capture shows the window at its design size, centred; then it fills the screen again.
    ui::ImprimirPantalla(
        this, picture3_, context_.services,
        [this] {
            resizeTwips(designSize().width(), designSize().height());
            ui::CentrarVentana(this);
        },
        [this] {
            fillScreen();
            ui::CentrarVentana(this);
        });
}

void Cadimax2::salir(ui::Leaving leaving) {
    // Leaving while a plan is computed first stops it; the window stays until it has ended.
    if (solving_) {
        detener();
        return;
    }
    if (!ui::mayLeave(context_.services, this, unsaved_, leaving)) return;
    // CADIMAX1 is opened before this window closes, so the count can be chosen again.
    openCadimax1(context_);
    closeFromCode();
}

Cadimax2* openCadimax2(ui::AppContext& context, int mediaCount) {
    // The cast assumes that whatever is registered under CADIMAX2 is a Cadimax2, which holds for
    // windows created by this lambda.
    return static_cast<Cadimax2*>(context.windows.showOrCreate(QStringLiteral("CADIMAX2"), [&context, mediaCount] {
        return new Cadimax2(context, context.owner, mediaCount);
    }));
}

}  // namespace vendora::mediaplan
