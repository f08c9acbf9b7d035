#include "mediaplan/Cadimax2.h"

#include "core/NumberText.h"
#include "mediaplan/Cadimax1.h"
#include "mediaplan/MediaPlan.h"
#include "shell/ModuleHelp.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/KeyRuleFilter.h"
#include "ui/ScreenPrint.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vendora::mediaplan {
namespace {

// The window's design size, which the screen print gives it back for the capture.
constexpr double kWidth = 9600;
constexpr double kHeight = 7200;
constexpr double kRowTop = 2340;
constexpr double kRowStep = 345;
constexpr double kRowHeight = 300;

// Columns: left and width in twips.
struct Column {
    double left;
    double width;
};
constexpr Column kNumber{120, 480};
constexpr Column kAudience{660, 1140};
constexpr Column kCost{1860, 1140};
constexpr Column kPerThousand{3060, 1140};
constexpr Column kMinimum{4320, 780};
constexpr Column kMaximum{5160, 780};
constexpr Column kInvestment{6060, 1380};
constexpr Column kInsertions{7500, 960};
constexpr Column kImpacts{8520, 960};

const QColor kBackground{224, 232, 255};
const QColor kHeading{0, 0, 128};
const QColor kSolution{255, 255, 192};

const ui::FontSpec kPlain{};
const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};
const ui::FontSpec kSmall{QStringLiteral("MS Sans Serif"), 7.5};
const ui::FontSpec kGroup{QStringLiteral("Arial"), 8.25, true};

// ".plm" files as typed: no suffix is added to a name.
const ui::CaseFileType kPlanFile{QStringLiteral("Plan de medios  (*.plm) |*.plm"), QStringLiteral("plm"), {}};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QRectF cell(const Column& column, double top, double height = kRowHeight) {
    return {column.left, top, column.width, height};
}

}  // namespace

Cadimax2::Cadimax2(ui::AppContext& context, QWidget* parent, int mediaCount)
    : Form(parent, QStringLiteral("CADIMAX2"), QStringLiteral("PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS"),
           QSizeF(kWidth, kHeight)),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setBackground(this, kBackground);
    build();
    fillScreen();
    ui::CentrarVentana(this);
    setCancelButton(salir_);
    setCloseForwarding([this] { salir(); });
    setCount(mediaCount);
}

void Cadimax2::build() {
    add<QLabel>(this, QStringLiteral("Label1"), -1, QStringLiteral("Número total de medios/soportes: "),
                QRectF(120, 150, 2700, 300), kBold);
    countBox_ = add<QLineEdit>(this, QStringLiteral("Text6"), -1, QStringLiteral("Número total de medios/soportes"),
                               QRectF(2820, 120, 600, 330), kBold);
    countBox_->setReadOnly(true);
    countBox_->setFocusPolicy(Qt::NoFocus);
    countBox_->setAlignment(Qt::AlignCenter);

    auto* frame = add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral("PRESUPUESTO TOTAL DISPONIBLE "),
                                 QRectF(120, 540, 4500, 750), kGroup);
    budget_ = add<QLineEdit>(frame, QStringLiteral("Text1"), -1, QStringLiteral("Presupuesto total disponible"),
                             QRectF(240, 300, 2400, 330), kPlain);
    budget_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    add<QLabel>(frame, QStringLiteral("Label2"), -1, QStringLiteral(" € (euros)"), QRectF(2700, 330, 1200, 270),
                kPlain);
    ui::applyKeyRule(core::KeyRule::K1, {budget_});

    auto* hint = add<QLabel>(this, QStringLiteral("Label3"), -1, QStringLiteral("(Escriba sobre los campos de datos)"),
                             QRectF(4800, 900, 4680, 300), kPlain);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setTextColour(hint, kHeading);

    buildHeadings();
    for (int i = 0; i < kRows; ++i) buildRow(i);

    const double totalTop = kRowTop + kRows * kRowStep + 60;
    auto* total = add<QLabel>(this, QStringLiteral("Label10"), -1, QStringLiteral("TOTAL"),
                              QRectF(kMaximum.left, totalTop, kMaximum.width, kRowHeight), kBold);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalInvestment_ = add<QLabel>(this, QStringLiteral("Label11"), -1, QString(), cell(kInvestment, totalTop), kBold);
    totalInvestment_->setAccessibleName(QStringLiteral("Inversión total"));
    totalImpacts_ = add<QLabel>(this, QStringLiteral("Label12"), -1, QString(), cell(kImpacts, totalTop), kBold);
    totalImpacts_->setAccessibleName(QStringLiteral("Impactos totales"));
    for (QLabel* label : {totalInvestment_, totalImpacts_}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(label, Qt::black, kSolution);
    }

    buildButtons();

    picture3_ = add<QLabel>(this, QStringLiteral("Picture3"), -1, QString(), QRectF(0, 0, 100, 100));
    picture3_->hide();

    // Enter and Tab go through the budget, then row by row through its four boxes, then the buttons.
    QWidget* previous = budget_;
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
        ui::setColours(label, Qt::white, kHeading);
    };
    group(QStringLiteral("Label4(0)"), QStringLiteral("DATOS DE LOS MEDIOS/SOPORTES"), kNumber.left,
          kPerThousand.left + kPerThousand.width - kNumber.left);
    group(QStringLiteral("Label4(1)"), QStringLiteral("RESTRICCIONES"), kMinimum.left,
          kMaximum.left + kMaximum.width - kMinimum.left);
    group(QStringLiteral("Label4(2)"), QStringLiteral("SOLUCIONES"), kInvestment.left,
          kImpacts.left + kImpacts.width - kInvestment.left);

    const auto heading = [this](int index, const QString& text, const QRectF& place) {
        auto* label = add<QLabel>(this, QStringLiteral("Label5"), index, text, place, kSmall);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    };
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
    const QString medium = QStringLiteral(" del medio %1").arg(i + 1);
    row.number = add<QLabel>(this, QStringLiteral("Label6"), i, QString::number(i + 1), cell(kNumber, top), kBold);
    row.number->setAlignment(Qt::AlignCenter);

    const auto box = [&](const QString& name, const QString& caption, const Column& column) {
        auto* edit = add<QLineEdit>(this, name, i, caption + medium, cell(column, top), kPlain);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::applyKeyRule(core::KeyRule::K1, {edit});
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
        auto* label = add<QLabel>(this, name, i, QString(), cell(column, top), kPlain);
        label->setAccessibleName(caption + medium);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(label, Qt::black, background);
        return label;
    };
    row.perThousand =
        figure(QStringLiteral("Label7"), QStringLiteral("Coste por mil impactos"), kPerThousand, QColor(240, 240, 240));
    row.investment = figure(QStringLiteral("Label8"), QStringLiteral("Inversión"), kInvestment, kSolution);
    row.insertions = figure(QStringLiteral("Label9"), QStringLiteral("Número de inserciones"), kInsertions, kSolution);
    row.impacts = figure(QStringLiteral("Label13"), QStringLiteral("Número de impactos"), kImpacts, kSolution);
}

void Cadimax2::buildButtons() {
    const QString captions[] = {QStringLiteral("&PROCESAR"), QStringLiteral("&Nuevo"),    QStringLiteral("&Abrir"),
                                QStringLiteral("&Guardar"),  QStringLiteral("&Imprimir"), QStringLiteral("A&yuda"),
                                QStringLiteral("&Salir")};
    std::array<QPushButton*, 7> buttons{};
    for (int k = 0; k < 7; ++k) {
        buttons[std::size_t(k)] = add<QPushButton>(this, QStringLiteral("Command%1").arg(k + 1), -1, captions[k],
                                                   QRectF(120 + k * 1335, 6540, 1230, 450), k == 0 ? kBold : kPlain);
    }
    salir_ = buttons[6];
    connect(buttons[0], &QPushButton::clicked, this, [this] { procesar(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { salir(); });  // a new plan starts at the count
    connect(buttons[2], &QPushButton::clicked, this, [this] { abrir(); });
    connect(buttons[3], &QPushButton::clicked, this, [this] { guardar(); });
    connect(buttons[4], &QPushButton::clicked, this, [this] { printScreen(); });
    connect(buttons[5], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_PLAN")); });
    connect(buttons[6], &QPushButton::clicked, this, [this] { salir(); });
}

void Cadimax2::setCount(int n) {
    n_ = n;
    countBox_->setText(QString::number(n));
    for (int i = 0; i < kRows; ++i) {
        const Row& row = rows_[std::size_t(i)];
        for (QLineEdit* box : {row.audience, row.cost, row.minimum, row.maximum}) box->setEnabled(i < n);
    }
}

void Cadimax2::updatePerThousand(int i) {
    const Row& row = rows_[std::size_t(i)];
    const std::string text =
        costPerThousandText(row.audience->text().toStdString(), row.cost->text().toStdString(), context_.separators);
    // A row without both figures keeps what its label showed.
    if (!text.empty()) row.perThousand->setText(qs(text));
}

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

void Cadimax2::procesar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MediaPlanResult result = solveMediaPlan(planInput(plan()));
    QApplication::restoreOverrideCursor();
    for (const std::string& message : result.messages) context_.services.message(this, qs(message));
    if (!result.written) return;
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

void Cadimax2::applyPlan(const PlanCase& plan) {
    for (const Row& row : rows_) {
        for (QLineEdit* box : {row.audience, row.cost, row.minimum, row.maximum}) box->clear();
        for (QLabel* label : {row.perThousand, row.investment, row.insertions, row.impacts}) label->clear();
    }
    totalInvestment_->clear();
    totalImpacts_->clear();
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
}

void Cadimax2::abrir() {
    // The whole file is read first: a file that cannot be used leaves the plan as it was.
    const std::optional<PlanCase> plan = ui::openCaseFile<PlanCase>(this, context_.services, kPlanFile, &readPlanFile);
    if (plan) applyPlan(*plan);
}

void Cadimax2::guardar() {
    const PlanCase current = plan();
    const std::optional<QString> path = ui::saveCaseFile(
        this, context_.services, kPlanFile, [&current](std::ostream& out) { writePlanFile(out, current); });
    // Said only once the file is written.
    if (path) context_.services.message(this, QStringLiteral("Fichero guardado como: ") + *path);
}

void Cadimax2::printScreen() {
    // The capture shows the window at its design size, centred; then it fills the screen again.
    ui::ImprimirPantalla(
        this, picture3_, context_.services,
        [this] {
            resizeTwips(kWidth, kHeight);
            ui::CentrarVentana(this);
        },
        [this] {
            fillScreen();
            ui::CentrarVentana(this);
        });
}

void Cadimax2::salir() {
    openCadimax1(context_);
    closeFromCode();
}

Cadimax2* openCadimax2(ui::AppContext& context, int mediaCount) {
    return static_cast<Cadimax2*>(context.windows.showOrCreate(QStringLiteral("CADIMAX2"), [&context, mediaCount] {
        return new Cadimax2(context, context.owner, mediaCount);
    }));
}

}  // namespace vendora::mediaplan
