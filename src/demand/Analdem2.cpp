// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Analdem2.h"

#include "core/NumberText.h"
#include "core/TextFile.h"
#include "demand/Compdem.h"
#include "demand/DemandComparison.h"
#include "demand/DemandGraph.h"
#include "demand/DemandTables.h"
#include "demand/Explanation.h"
#include "demand/GraphView.h"
#include "demand/RevenueTable.h"
#include "shell/ModuleHelp.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/Cp1252Validator.h"
#include "ui/EnlargeToggle.h"
#include "ui/Grid.h"
#include "ui/KeyRuleFilter.h"
#include "ui/KeyboardScrollBar.h"
#include "ui/Look.h"
#include "ui/ResultExport.h"
#include "ui/ScreenPrint.h"
#include "ui/Twips.h"
#include "ui/UnsavedChanges.h"
#include "ui/WindowRoutines.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <fstream>
#include <sstream>

namespace vendora::demand {
namespace {

// The classic window was 9600 × 7200 twips with its caption bar and border; this is what lay
// inside them.
constexpr QSizeF kDesign{9600, 6900};
// The graphs' place at normal size, in design twips; enlarged, a graph runs the window's width
// from under its heading down to kEnlargedBottom.
constexpr double kGraphLeft = 4110, kGraphTop = 420, kGraphWidth = 5325, kGraphHeight = 3315;
constexpr double kEnlargedBottom = 6870;
constexpr int kRows = kMaxObservations;  // the table holds as many as a case may
// The heading row's height and point size, applied again each time the table's columns change.
constexpr double kHeaderHeight = 750;
constexpr double kHeaderPoints = 10;

const ui::CaseFileType kDemandFileType{QStringLiteral("Demanda  (*.dda) |*.dda"), QStringLiteral("dda"),
                                       kDemandFileLimits};
const QString kCrLf = QStringLiteral("\r\n");

using ui::kBoldFont;
using ui::kHeadingFont;
using ui::kLightGrey;
using ui::kPlainFont;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A click or a key on a graph area toggles the enlarged view. Tab keeps its meaning, and so does
// Esc at the normal size; while the graph is enlarged, Esc returns it like any other key, so it
// never closes the exercise with the student's table.
class GraphToggleFilter : public QObject {
public:
    // Parented to the graph, so the filter goes when the graph does.
    GraphToggleFilter(QWidget* graph, std::function<void()> toggle, std::function<bool()> enlarged)
        : QObject(graph), toggle_(std::move(toggle)), enlarged_(std::move(enlarged)) {
        graph->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            // Other buttons pass through, so the right button still opens the export menu.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            toggle_();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // At normal size Esc goes on to the window, whose cancel button leaves the exercise.
            if (key == Qt::Key_Escape && !enlarged_()) return false;
            // Tab keys move the focus away as usual, and a modifier pressed alone never toggles
            // the view.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control ||
                key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr)
                return false;
            // Any other key toggles the view and is consumed.
            toggle_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> toggle_;
    std::function<bool()> enlarged_;
};

}  // namespace

Analdem2::Analdem2(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("ANALDEM2"),
           QStringLiteral("ANÁLISIS DE LA DEMANDA  -  LA DEMANDA COMO FUNCIÓN DE UNA VARIABLE"), kDesign),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed border, no minimise or maximise button.
    ui::setFixedBorder(this);
    ui::setBackground(this, ui::kLightYellow);

    build();
    fixAtDesignSize();
    // Esc presses the exit button, so it goes through salir's unsaved-changes check.
    setCancelButton(salirButton_);
    // The frame closes the window without restoring the menu, but never drops the case.
    setFrameCloseGuard([this] { return ui::mayLeave(context_.services, this, unsavedChanges()); });

    // setChecked emits no clicked, so the variable kind is applied here without variableClicked's
    // focus change or redraw.
    variableOptions_[0]->setChecked(true);
    applyVariableKind(false);
    // The empty frame and its three grid lines.
    demandGraph_->drawLayout([](double w, double h) { return buildDemandGraph({}, w, h); });
    // The empty case's text is the baseline: a fresh window has no unsaved changes.
    savedCase_ = caseText();
}

void Analdem2::build() {
    buildVariableFrame();
    buildTable();

    auto* options = add<QGroupBox>(this, QStringLiteral("Frame3"), -1, QStringLiteral(" Opciones "),
                                   {90, 5550, 3885, 885}, kPlainFont);
    const std::array<QString, 2> analysisCaptions{QStringLiteral("Funciones de estimación de la demanda"),
                                                  QStringLiteral("Funciones de ingresos, costes y beneficios")};
    auto* analysisGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* option = add<QRadioButton>(options, QStringLiteral("Option2"), i, analysisCaptions[std::size_t(i)],
                                         {150, 270 + i * 270.0, 3600, 255}, kPlainFont);
        analysisGroup->addButton(option);
        analysisOptions_[std::size_t(i)] = option;
        // Connected to clicked, not toggled, so the setChecked just below builds nothing.
        connect(option, &QRadioButton::clicked, this, [this] { applyAnalysisOption(); });
    }
    analysisOptions_[0]->setChecked(true);

    const std::array<QString, 5> captions{QStringLiteral("&Abrir"), QStringLiteral("&Guardar"),
                                          QStringLiteral("&Imprimir"), QStringLiteral("A&yuda"),
                                          QStringLiteral("&Salir")};
    const std::array<double, 5> lefts{60, 840, 1650, 2520, 3300};
    const std::array<double, 5> widths{735, 765, 825, 735, 705};
    std::array<QPushButton*, 5> buttons{};
    for (std::size_t i = 0; i < 5; ++i) {
        buttons[i] = add<QPushButton>(this, QStringLiteral("Command%1").arg(i + 1), -1, captions[i],
                                      {lefts[i], 6510, widths[i], 360}, kPlainFont);
    }
    // Kept for setCancelButton and the frame close guard.
    salirButton_ = buttons[4];
    connect(buttons[0], &QPushButton::clicked, this, [this] { abrir(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { guardar(); });
    // The hidden Picture3 label is handed to the screen print.
    connect(buttons[2], &QPushButton::clicked, this,
            [this] { ui::ImprimirPantalla(this, picture3_, context_.services); });
    connect(buttons[3], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_ADEM")); });
    connect(buttons[4], &QPushButton::clicked, this, [this] { salir(); });

    // The graphs and their heading.
    graphTitle_ = add<QLabel>(this, QStringLiteral("Label4"), -1, QStringLiteral("REPRESENTACIÓN GRÁFICA"),
                              {kGraphLeft, 120, kGraphWidth, 315}, kHeadingFont);
    graphTitle_->setAlignment(Qt::AlignCenter);
    ui::setColours(graphTitle_, Qt::white, ui::kRed);

    const QRectF graphPlace(kGraphLeft, kGraphTop, kGraphWidth, kGraphHeight);
    demandGraph_ =
        add<GraphView>(this, QStringLiteral("Picture1"), -1, QStringLiteral("Gráfica de la demanda"), graphPlace);
    revenueGraph_ = add<GraphView>(this, QStringLiteral("Picture2"), -1,
                                   QStringLiteral("Gráfica de ingresos, costes y beneficios"), graphPlace);
    // Both graphs share one place; applyAnalysisOption keeps exactly one of them visible.
    for (GraphView* graph : {demandGraph_, revenueGraph_}) {
        graph->setAreaTwips({kGraphWidth, kGraphHeight});
        // The right button offers the graph as a picture (the left one enlarges it).
        graph->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(graph, &QWidget::customContextMenuRequested, this,
                [this, graph](const QPoint& at) { showExportMenu(graph, at); });
    }
    // The demand view is the one shown at the start.
    revenueGraph_->hide();
    demandEnlarge_ = new ui::EnlargeToggle(this, demandGraph_, {variableFrame_});
    revenueEnlarge_ = new ui::EnlargeToggle(this, revenueGraph_, {variableFrame_});
    // Installed after the toggles' own filters, so it sees the events first and the action
    // toggles both ways.
    for (GraphView* graph : {demandGraph_, revenueGraph_})
        new GraphToggleFilter(
            graph, [this] { toggleEnlarged(); }, [this] { return enlarged_; });

    auto* strip = add<QLabel>(this, QStringLiteral("Label5"), -1, {}, {kGraphLeft, 3780, 5355, 375});
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setColours(strip, Qt::black, kLightGrey);
    auto* update = add<QPushButton>(this, QStringLiteral("Command6"), -1, QStringLiteral("Actualizar &gráfica"),
                                    {4770, 3810, 1935, 315}, kPlainFont);
    auto* enlarge = add<QPushButton>(this, QStringLiteral("Command7"), -1, QStringLiteral("A&mpliar gráfica"),
                                     {7260, 3825, 1935, 300}, kPlainFont);
    connect(update, &QPushButton::clicked, this, [this] { actualizarGrafica(); });
    connect(enlarge, &QPushButton::clicked, this, [this] { toggleEnlarged(); });

    buildEstimationFrame();
    buildRevenueFrame();

    picture3_ = add<QLabel>(this, QStringLiteral("Picture3"), -1, {}, {});
    picture3_->hide();
}

void Analdem2::buildVariableFrame() {
    variableFrame_ = add<QGroupBox>(this, QStringLiteral("Frame1"), -1,
                                    QStringLiteral("Variable explicativa (instrumento comercial) "),
                                    {90, 90, 3915, 1035}, kPlainFont);
    auto* group = new QButtonGroup(this);
    const std::array<QString, 2> captions{QStringLiteral("Precio"), QStringLiteral("Otro instrumento comercial")};
    const std::array<QRectF, 2> places{QRectF(150, 480, 900, 255), QRectF(1140, 270, 2640, 255)};
    for (int i = 0; i < 2; ++i) {
        auto* option = add<QRadioButton>(variableFrame_, QStringLiteral("Option1"), i, captions[std::size_t(i)],
                                         places[std::size_t(i)], kPlainFont);
        group->addButton(option);
        variableOptions_[std::size_t(i)] = option;
        // Option index 1 is the other commercial instrument, 0 the price.
        connect(option, &QRadioButton::clicked, this, [this, i] { variableClicked(i == 1); });
    }
    add<QLabel>(variableFrame_, QStringLiteral("Label1"), -1, QStringLiteral("(Indicar)"), {1380, 600, 645, 255},
                kPlainFont);
    nameBox_ = add<QLineEdit>(variableFrame_, QStringLiteral("Text1"), -1, QStringLiteral("Instrumento comercial"),
                              {2040, 570, 1755, 315}, kPlainFont);
    nameBox_->setValidator(new ui::Cp1252Validator(nameBox_));
    // Also fires when the code sets the text, as abrir does, so the case's name and the X heading
    // follow every change.
    connect(nameBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        case_.name = text.toStdString();
        nameChanged();
    });
    // Enter takes the user to the first cell of the table.
    ui::installKeyHook(nameBox_, [this](QWidget*, int& key) {
        // Only Enter is handled: it becomes 0 and the focus moves to edit the X cell of row 1.
        if (key != 13) return;
        key = 0;
        table_->setFocus();
        table_->setCurrent(1, 1);
        table_->startEditing();
    });

    auto* countFrame = add<QGroupBox>(this, QStringLiteral("Frame2"), -1, QStringLiteral(" Número de observaciones "),
                                      {90, 1110, 3915, 735}, kPlainFont);
    addCountMarks(countFrame, QStringLiteral("Label2"), 0, {180, 300, 195, 255}, QStringLiteral("Label2"), 1,
                  {2595, 300, 195, 255}, kBoldFont);
    countBar_ = add<QScrollBar>(countFrame, QStringLiteral("HScroll1"), -1, QStringLiteral("Número de observaciones"),
                                {390, 330, 2175, 225});
    countBar_->setOrientation(Qt::Horizontal);
    // The bar's value is the number of rows in use, from 0 to every row the table has.
    countBar_->setRange(0, kRows);
    countBar_->setSingleStep(1);
    countBar_->setPageStep(10);
    ui::makeKeyboardScrollBar(countBar_);
    connect(countBar_, &QScrollBar::valueChanged, this, [this](int v) { countChanged(v); });
    countLabel_ = add<QLabel>(countFrame, QStringLiteral("Label3"), -1, QStringLiteral("Número de observaciones"),
                              {3150, 300, 465, 315}, kBoldFont);
    countLabel_->setText(QStringLiteral("0"));
    countLabel_->setAlignment(Qt::AlignCenter);
    countLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(countLabel_, Qt::black, Qt::white);
}

void Analdem2::buildTable() {
    auto* heading = add<QLabel>(this, QStringLiteral("Label6"), -1, QStringLiteral("TABLA DE DATOS"),
                                {90, 1920, 3885, 345}, kHeadingFont);
    heading->setAlignment(Qt::AlignCenter);
    ui::setColours(heading, Qt::white, ui::kRed);

    table_ = new ui::Grid(ui::Grid::Mode::Editable, this);
    ui::nameControl(table_, QStringLiteral("Rejilla"), -1, QStringLiteral("Tabla de datos"));
    place(table_, 90, 2250, 3900, 3195);
    setControlFont(table_, kPlainFont);
    // Row 0 holds the headings and rows 1 to kRows the observations; column 0 numbers the rows, 1
    // is X, 2 is Q and 3 the estimate.
    table_->setRows(kRows + 1);
    table_->setCols(4);
    table_->setFixedRows(1);
    table_->setFixedCols(1);
    table_->setRowHeightTwips(0, kHeaderHeight);
    table_->setColumnWidthTwips(0, 330);
    for (int col = 1; col <= 3; ++col) table_->setColumnWidthTwips(col, 1080);
    table_->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col = 1; col <= 3; ++col) table_->setColumnAlignment(col, Qt::AlignCenter);
    table_->setCellFontSize(0, 0, 0, 3, kHeaderPoints);
    table_->setText(0, 2, QStringLiteral("Demanda real") + kCrLf + QStringLiteral("(Q)"));
    table_->setText(0, 3, QString::fromUtf8(kEncabezadoEstimada));
    for (int row = 1; row <= kRows; ++row) table_->setText(row, 0, QString::number(row));
    // Row numbers are grey while their rows are unused; countChanged makes them white and bold as
    // the count takes them in.
    table_->setCellBackground(1, 0, kRows, 0, kLightGrey);

    // Only the X and Q cells of the rows in use can be edited; entering one starts editing it.
    table_->setEditRule(
        [this](int row, int col) { return (col == 1 || col == 2) && row >= 1 && row <= observations(); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showExportMenu(table_, at); });
    connect(table_, &QTableWidget::cellChanged, this, [this](int row, int col) { cellChanged(row, col); });
    connect(table_, &ui::Grid::currentCellEntered, this, [this] {
        // A cell that may be edited starts editing as soon as it is entered, so typing replaces it
        // at once.
        if (table_->canEdit(table_->row(), table_->col())) table_->startEditing();
    });
    table_->setKeyHook([this](int row, int col, int& key) {
        if (key == 13) {
            // Enter: X to Q, then Q to the next row's X; the last row keeps the grid's own Enter.
            if (col == 1) {
                table_->setCurrent(row, 2);
                key = 0;
            } else if (row < kRows) {
                table_->setCurrent(row + 1, 1);
                key = 0;
            }
            return;
        }
        // Every other key goes through rule K2, which may replace it.
        key = core::applyKeyRule(core::KeyRule::K2, key).key;
    });
}

void Analdem2::buildEstimationFrame() {
    estimationFrame_ =
        add<QGroupBox>(this, QStringLiteral("Frame4"), -1, QStringLiteral(" Funciones de estimación de la demanda "),
                       {4140, 4140, 5325, 2715}, kPlainFont);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < kModelCount; ++i) {
        const ModelInfo& info = modelInfo(i);
        // The options are spread evenly from 330 to 2340 twips; with eight models each is (2340 −
        // 330) / 7 ≈ 287 twips below the previous one.
        const double top = 330 + i * (2340.0 - 330.0) / (kModelCount - 1);
        auto* option = add<QRadioButton>(estimationFrame_, QStringLiteral("Option3"), i,
                                         QString::fromUtf8(info.caption), {120, top, 0, 255}, kPlainFont);
        // As wide as its caption, so that the exponents follow it.
        const double width = ui::Twips::fromPixels(option->sizeHint().width());
        place(option, 120, top, width, 255);
        option->setAccessibleName(QString::fromUtf8(info.spoken));
        group->addButton(option);
        models_[std::size_t(i)] = option;
        connect(option, &QRadioButton::clicked, this, [this, i] { modelClicked(i); });

        // The exponents, in small type raised after the caption; a closing bracket goes back down
        // to the line.
        double left = 120 + width - 30;
        double raise = 60;
        for (std::size_t k = 0; k < info.exponents.size(); ++k) {
            const QString text = QString::fromUtf8(info.exponents[k]);
            const bool closing = text == QStringLiteral(")");
            // The index i · 4 + k keeps the labels apart only while a model has at most four
            // exponents.
            auto* label = add<QLabel>(estimationFrame_, QStringLiteral("Label7"), i * 4 + int(k), text, {},
                                      closing ? kPlainFont : ui::kSmallFont);
            // Each label gets 15 twips to spare, which the next label overlaps, as left advances
            // by the width less those 15.
            const double textWidth = ui::Twips::fromPixels(QFontMetrics(label->font()).horizontalAdvance(text)) + 15;
            place(label, left, closing ? top : top - raise, textWidth, closing ? 255 : 195);
            label->setAlignment(Qt::AlignLeft | (closing ? Qt::AlignVCenter : Qt::AlignTop));
            left += textWidth - 15;
            // Gompertz's tower of exponents climbs a step each time.
            if (i == kGompertz) raise += 45;
        }
    }

    auto* potentialHeading = add<QLabel>(estimationFrame_, QStringLiteral("Label8"), -1,
                                         QStringLiteral("Potencial del mercado"), {2700, 1440, 2520, 255}, kPlainFont);
    potentialHeading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::array<double, 3> boxTops{1710, 2040, 2370};
    // Three boxes hold the market potential of models 5, 6 and 7; the second and third are
    // captioned "P(potencial) =".
    for (int k = 0; k < 3; ++k) {
        auto* box =
            add<QLineEdit>(estimationFrame_, QStringLiteral("Text%1").arg(k + 3), -1,
                           QStringLiteral("Potencial del mercado, %1").arg(QString::fromUtf8(modelInfo(5 + k).title)),
                           {4410, boxTops[std::size_t(k)], 810, 285}, kPlainFont);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        potentials_[std::size_t(k)] = box;
        connect(box, &QLineEdit::textChanged, this,
                [this, k](const QString& text) { case_.potentials[std::size_t(k)] = text.toStdString(); });
        if (k > 0) {
            auto* label =
                add<QLabel>(estimationFrame_, QStringLiteral("Label9"), k - 1, QStringLiteral("P(potencial) = "),
                            {2880, boxTops[std::size_t(k)] + 15, 1515, 255}, kPlainFont);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    ui::applyKeyRule(core::KeyRule::K2, {potentials_[0], potentials_[1], potentials_[2]});

    // In the frame's free corner above the potentials, so that nothing of the classic layout moves.
    auto* compare = add<QPushButton>(estimationFrame_, QStringLiteral("Command8"), -1,
                                     QStringLiteral("C&omparar modelos"), {3060, 300, 2115, 345}, kPlainFont);
    connect(compare, &QPushButton::clicked, this, [this] { compararModelos(); });
    // Under it, right of the options' captions, where the frame is empty too.
    ui::addExplanationButton(*this, estimationFrame_, {3060, 735, 2115, 345}, kPlainFont, explanation_,
                             QStringLiteral("Explicación de la demanda"), [this] { return explanation(); });
}

core::Explanation Analdem2::explanation() const {
    // Before any fit there is nothing to explain and the explanation is empty.
    if (!lastFit_) return {};
    return explicarDemanda(lastComparison_, &*lastFit_, case_.instrument, case_.name, context_.separators);
}

void Analdem2::buildRevenueFrame() {
    revenueFrame_ = add<QGroupBox>(this, QStringLiteral("Frame5"), -1,
                                   QStringLiteral(" Funciones de ingresos, costes y beneficios "),
                                   {4140, 4140, 5325, 2715}, kPlainFont);
    struct Line {
        const char* text;
        double top;
        bool bold;
    };
    const Line lines[] = {
        {"Q = Cantidad demandada ", 360, false},
        {"P = Precio unitario", 750, false},
        {"X = Instrumento comercial (distinto del precio)", 1020, false},
        {"Coste de producción variable unitario (c):", 1350, false},
        {"Ingresos:  P · Q", 1800, true},
        {"Costes:      c · Q", 2070, true},
        {"Beneficios (Ingresos - Costes): (P - c)Q - X", 2340, true},
    };
    int index = 0;
    for (const Line& line : lines) {
        add<QLabel>(revenueFrame_, QStringLiteral("Label10"), index++, QString::fromUtf8(line.text),
                    {150, line.top, 3780, 255}, line.bold ? kBoldFont : kPlainFont);
    }
    priceBox_ = add<QLineEdit>(revenueFrame_, QStringLiteral("Text2"), -1, QStringLiteral("Precio unitario"),
                               {4020, 720, 1110, 315}, kPlainFont);
    costBox_ =
        add<QLineEdit>(revenueFrame_, QStringLiteral("Text6"), -1,
                       QStringLiteral("Coste de producción variable unitario"), {4020, 1320, 1110, 315}, kPlainFont);
    for (QLineEdit* box : {priceBox_, costBox_}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The lambda keeps a reference to the case field itself; each change writes it and
        // recomputes the revenue columns.
        std::string& text = box == priceBox_ ? case_.price : case_.unitCost;
        connect(box, &QLineEdit::textChanged, this, [this, &text](const QString& typed) {
            text = typed.toStdString();
            applyAnalysisOption();
        });
    }
    ui::applyKeyRule(core::KeyRule::K3, {priceBox_, costBox_});
    revenueFrame_->hide();
}

bool Analdem2::instrument() const {
    return case_.instrument;
}
bool Analdem2::revenueOption() const {
    return analysisOptions_[1]->isChecked();
}

// Returns −1 while no model is checked, at the start or after clearModel.
int Analdem2::selectedModel() const {
    for (int i = 0; i < kModelCount; ++i)
        if (models_[std::size_t(i)]->isChecked()) return i;
    return -1;
}

void Analdem2::clearModel(int model) {
    QRadioButton* option = models_[std::size_t(model)];
    QButtonGroup* group = option->group();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // moment.
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
}

void Analdem2::applyVariableKind(bool isInstrument) {
    case_.instrument = isInstrument;
    nameBox_->setEnabled(isInstrument);
    // With the price as X the price is in the table, so its box is only shown for another
    // instrument.
    priceBox_->setVisible(isInstrument);
    if (isInstrument) {
        table_->setText(0, 1, qs(encabezadoVariable(case_)) + kCrLf + QStringLiteral(" (X)"));
    } else {
        table_->setText(0, 1, QString::fromUtf8(kEncabezadoPrecio));
    }
    // Column 5, the profit heading, exists only while the revenue view has six columns.
    if (table_->cols() > 4) table_->setText(0, 5, QString::fromUtf8(encabezadoBeneficios(isInstrument)));
}

void Analdem2::variableClicked(bool isInstrument) {
    applyVariableKind(isInstrument);
    if (isInstrument) nameBox_->setFocus();
    // With no rows in use there is nothing to redraw.
    if (observations() > 0) {
        actualizarGrafica();
        applyAnalysisOption();
    }
}

void Analdem2::nameChanged() {
    // The name box only names the variable while the instrument option holds.
    if (instrument()) table_->setText(0, 1, qs(encabezadoVariable(case_)) + kCrLf + QStringLiteral("(X) "));
}

void Analdem2::cellChanged(int row, int col) {
    // The table is a view of the case: what is typed (or written by the code) in an X or Q cell of
    // a row in use goes into the case.
    if (row < 1 || row > observations() || (col != 1 && col != 2)) return;
    DemandRow& cells = case_.rows[std::size_t(row - 1)];
    (col == 1 ? cells.x : cells.q) = table_->text(row, col).toStdString();
}

void Analdem2::countChanged(int count) {
    const int old = observations();
    // Rows no longer in use leave the case first, so emptying their cells below changes nothing in it.
    case_.rows.resize(std::size_t(count));
    const int lastCol = table_->cols() - 1;
    // Cleared rows also lose their estimates and revenue figures; their numbers go grey and plain
    // again.
    if (count < old) {
        // Rows no longer in use lose their data and every figure beside it.
        for (int row = count + 1; row <= old; ++row)
            for (int col = 1; col <= lastCol; ++col) table_->setText(row, col, QString());
        table_->setCellBold(count + 1, 0, old, 0, false);
        table_->setCellBackground(count + 1, 0, old, 0, kLightGrey);
    } else if (count > old) {
        table_->setCellBold(old + 1, 0, count, 0, true);
        table_->setCellBackground(old + 1, 0, count, 0, Qt::white);
    }
    countLabel_->setText(QString::number(count));
}

void Analdem2::applyAnalysisOption() {
    const bool revenue = revenueOption();
    estimationFrame_->setVisible(!revenue);
    revenueFrame_->setVisible(revenue);
    GraphView* shown = revenue ? revenueGraph_ : demandGraph_;
    GraphView* hidden = revenue ? demandGraph_ : revenueGraph_;
    // While enlarged, the other graph takes the enlarged place over.
    if (enlarged_ && hidden->isVisible()) {
        ui::EnlargeToggle* from = revenue ? demandEnlarge_ : revenueEnlarge_;
        ui::EnlargeToggle* to = revenue ? revenueEnlarge_ : demandEnlarge_;
        const QRectF area = designGeometry(hidden);
        from->restore();
        hidden->setAreaTwips({kGraphWidth, kGraphHeight});
        to->enlarge(area);
        shown->setAreaTwips(area.size());
    }
    hidden->hide();
    shown->show();
    // Back in the demand view the table drops to four columns, and the heading font and estimate
    // heading are set again.
    if (!revenue) {
        graphTitle_->setText(QStringLiteral("REPRESENTACIÓN GRÁFICA"));
        table_->setCols(4);
        table_->setCellFontSize(0, 0, 0, 3, kHeaderPoints);
        table_->setText(0, 3, QString::fromUtf8(kEncabezadoEstimada));
        return;
    }
    graphTitle_->setText(QStringLiteral("INGRESOS, COSTES Y BENEFICIOS"));
    // The three figure columns get their width and alignment each time, as they are made anew.
    table_->setCols(6);
    for (int col = 3; col <= 5; ++col) {
        table_->setColumnWidthTwips(col, 1080);
        table_->setColumnAlignment(col, Qt::AlignCenter);
    }
    table_->setCellFontSize(0, 0, 0, 5, kHeaderPoints);
    table_->setText(0, 3, QString::fromUtf8(kEncabezadoIngresos));
    table_->setText(0, 4, QString::fromUtf8(kEncabezadoCostes));
    table_->setText(0, 5, QString::fromUtf8(encabezadoBeneficios(instrument())));

    // The grid's rows are 1-based, so figure i goes to row i + 1.
    const std::vector<RevenueRow> rows = computeRevenueTable(revenueInput(case_));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        const RevenueRow& figures = rows[i];
        // A row that lacks its data shows no figures at all, rather than figures of data it no
        // longer has.
        if (!figures.complete) {
            for (int col = 3; col <= 5; ++col) table_->setText(row, col, QString());
            continue;
        }
        table_->setText(row, 3, qs(core::plainNumber(figures.figures.revenue, context_.separators)));
        table_->setText(row, 4, qs(core::plainNumber(figures.figures.cost, context_.separators)));
        table_->setText(row, 5, qs(core::plainNumber(figures.figures.profit, context_.separators)));
    }
}

bool Analdem2::dataComplete() {
    // The case's table of observations yields a value only when its data are complete.
    if (observacionesDeTabla(case_.rows)) return true;
    context_.services.message(this, QString::fromUtf8(kMensajeFaltanDatos));
    return false;
}

void Analdem2::modelClicked(int model) {
    // With no rows there is no fit and no message.
    if (observations() == 0) return;
    const std::optional<EntradaEstimacion> input = entradaEstimacion(case_, model);
    if (!input) {
        context_.services.message(this, QString::fromUtf8(kMensajeFaltanDatos));
        return;
    }
    // The old curve is dropped and the data drawn alone first, so a refused fit leaves no stale
    // curve on the graph.
    estimate_.reset();
    drawDemandGraph();

    const ResultadoEstimacion result = EstimarDemanda(*input);
    lastFit_ = result;
    // The comparison and the explanation are refreshed even when the fit is refused.
    lastComparison_ = demand::compararModelos(input->observaciones, potenciales(case_));
    explanation_.refresh(explanation());
    if (!result.ok()) {
        context_.services.message(this, qs(result.rechazo));
        // Some refusals also uncheck the model, as the result asks.
        if (result.limpiarOpcion) clearModel(model);
        return;
    }
    // One estimate per observation goes into column 3, computed at that observation's x.
    for (std::size_t i = 0; i < input->observaciones.size(); ++i)
        table_->setText(int(i) + 1, 3, qs(textoEstimacion(result, input->observaciones[i].x, context_.separators)));
    estimate_ = result;
    graphTitle_->setText(qs(result.titulo));
    drawDemandGraph();
}

void Analdem2::drawDemandGraph() {
    // A graph needs at least two rows; with fewer, a message and no drawing.
    if (observations() <= 1) {
        context_.services.message(this, QString::fromUtf8(kMensajeInsuficientes));
        return;
    }
    DemandGraphInput input;
    input.observations = valoresDeTabla(case_.rows);
    input.instrument = case_.instrument;
    input.name = case_.name;
    input.estimate = estimate_;
    input.separators = context_.separators;
    // The input is copied into the builder, which gets the area's width and height and builds the
    // graph's layout from them.
    demandGraph_->drawLayout([input](double w, double h) { return buildDemandGraph(input, w, h); });
}

void Analdem2::drawRevenueGraph() {
    if (observations() <= 1) {
        context_.services.message(this, QString::fromUtf8(kMensajeInsuficientes));
        return;
    }
    RevenueGraphInput input;
    input.observations = valoresDeTabla(case_.rows);
    input.instrument = case_.instrument;
    input.name = case_.name;
    // Price and unit cost are converted from the boxes' text as typed.
    input.price = core::ValorNumerico(case_.price);
    input.unitCost = core::ValorNumerico(case_.unitCost);
    input.separators = context_.separators;
    revenueGraph_->drawLayout([input](double w, double h) { return buildRevenueGraph(input, w, h); });
}

void Analdem2::redrawVisibleGraph() {
    if (revenueOption())
        drawRevenueGraph();
    else
        drawDemandGraph();
}

void Analdem2::actualizarGrafica() {
    // Steps in order: rows in use, complete data, then the view; in the demand view a checked
    // model is fitted again, else only the data are drawn.
    if (observations() == 0) return;
    if (!dataComplete()) return;
    if (!revenueOption()) {
        const int model = selectedModel();
        if (model >= 0)
            modelClicked(model);
        else
            drawDemandGraph();
        return;
    }
    // The table's figures follow the data the graph is drawn from.
    applyAnalysisOption();
    // A refusal names the box at fault, and the focus goes to the cost or the price box.
    if (const std::optional<RevenueRefusal> refusal = revenueGraphRefusal(revenueInput(case_))) {
        context_.services.message(this, qs(refusal->message));
        (refusal->box == RevenueBox::Cost ? costBox_ : priceBox_)->setFocus();
        return;
    }
    drawRevenueGraph();
}

void Analdem2::toggleEnlarged() {
    GraphView* graph = revenueOption() ? revenueGraph_ : demandGraph_;
    ui::EnlargeToggle* toggle = revenueOption() ? revenueEnlarge_ : demandEnlarge_;
    if (!enlarged_) {
        // The heading's normal place is saved so that restoring puts it back exactly.
        savedTitle_ = designGeometry(graphTitle_);
        const double titleHeight = savedTitle_.height();
        place(graphTitle_, 0, 0, kDesign.width(), titleHeight);
        graphTitle_->raise();
        // Enlarged, the graph runs the window's width from under the heading down to
        // kEnlargedBottom.
        const QRectF area(0, titleHeight, kDesign.width(), kEnlargedBottom - titleHeight);
        toggle->enlarge(area);
        graph->setAreaTwips(area.size());
        enlarged_ = true;
        // Every key now reaches the enlarged graph and brings it back.
        graph->setFocus();
    } else {
        toggle->restore();
        graph->setAreaTwips({kGraphWidth, kGraphHeight});
        place(graphTitle_, savedTitle_);
        enlarged_ = false;
    }
    // Either way the graph is drawn again at its new size.
    redrawVisibleGraph();
}

void Analdem2::keyPressEvent(QKeyEvent* event) {
    // The window's Esc (its exit button) waits until the graph is back at its normal size.
    if (enlarged_ && event->key() == Qt::Key_Escape) {
        toggleEnlarged();
        return;
    }
    Form::keyPressEvent(event);
}

void Analdem2::abrir() {
    // Nothing changes if the user keeps the current case, or if the file cannot be read.
    if (!ui::mayLeave(context_.services, this, unsavedChanges(), ui::Leaving::Open)) return;
    const std::optional<DemandCase> read = ui::openCaseFile<DemandCase>(
        this, context_.services, kDemandFileType,
        [](std::istream& in) -> core::ReadResult<DemandCase> { return readDemandFile(in); });
    if (!read) return;
    const DemandCase& demandCase = *read;

    // The whole file has been read: only now does the window change.
    demandGraph_->clear();
    revenueGraph_->clear();
    // Signals are blocked so that clearing the boxes neither writes the case nor recomputes the
    // revenue table.
    for (QLineEdit* box : {nameBox_, priceBox_, costBox_, potentials_[0], potentials_[1], potentials_[2]}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
    // The file keeps none of the boxes: the case takes the read case's (empty) ones with them.
    case_.name.clear();
    case_.potentials = demandCase.potentials;
    case_.price = demandCase.price;
    case_.unitCost = demandCase.unitCost;
    // setChecked emits no clicked, so the variable kind is applied explicitly.
    variableOptions_[demandCase.instrument ? 1 : 0]->setChecked(true);
    applyVariableKind(demandCase.instrument);
    // Not blocked: textChanged puts the name into the case and the X heading.
    nameBox_->setText(qs(demandCase.name));
    // The count is set before the cells, since cellChanged only takes X and Q of rows in use into
    // the case.
    countBar_->setValue(int(demandCase.rows.size()));
    for (std::size_t i = 0; i < demandCase.rows.size(); ++i) {
        const int row = int(i) + 1;
        table_->setText(row, 1, qs(demandCase.rows[i].x));
        table_->setText(row, 2, qs(demandCase.rows[i].q));
        // Estimates of the previous case are cleared; the new data have none yet.
        table_->setText(row, 3, QString());
    }
    applyAnalysisOption();
    actualizarGrafica();
    // The loaded case becomes the baseline for unsaved changes.
    savedCase_ = caseText();
}

void Analdem2::guardar() {
    const std::optional<QString> path = ui::saveCaseFile(this, context_.services, kDemandFileType,
                                                         [this](std::ostream& out) { writeDemandFile(out, case_); });
    // A cancelled or failed save leaves the baseline as it was.
    if (!path) return;
    savedCase_ = caseText();
    context_.services.message(this, QStringLiteral("Fichero guardado como: ") + *path);
}

std::string Analdem2::caseText() const {
    // The case as the file would hold it, compared with the saved text to detect changes.
    std::ostringstream text;
    writeDemandFile(text, case_);
    return text.str();
}

bool Analdem2::unsavedChanges() const {
    // A cell being edited counts as a change, as its text has not reached the case yet.
    return table_->isEditing() || caseText() != savedCase_;
}

void Analdem2::compararModelos() {
    if (observations() <= 1) {
        context_.services.message(this, QString::fromUtf8(kMensajeInsuficientes));
        return;
    }
    // Refuses when any row in use lacks its data.
    const std::optional<std::vector<Observacion>> pairs = observacionesDeTabla(case_.rows);
    if (!pairs) {
        context_.services.message(this, QString::fromUtf8(kMensajeFaltanDatos));
        return;
    }
    openCompdem(context_, this, demand::compararModelos(*pairs, potenciales(case_)));
}

core::TextTable Analdem2::exportedTable() const {
    return tablaDemanda(case_, revenueOption(), estimate_);
}

void Analdem2::saveGraphImage(GraphView* graph) {
    const DemandGraphLayout layout = graph->layout();
    ui::saveSceneImage(this, context_.services, savedDemandGraphScene(layout),
                       graph == demandGraph_ ? QStringLiteral("demanda.png") : QStringLiteral("ingresos.png"));
}

void Analdem2::showExportMenu(QWidget* control, const QPoint& at) {
    // A popup, not a modal menu: the window's own keys and the tests never wait on it.
    auto* menu = new QMenu(this);
    // Deleted on closing, so each right click builds a fresh menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (control == table_) {
        menu->addAction(QStringLiteral("Copiar tabla"), this,
                        [this] { ui::copyTable(context_.services, exportedTable()); });
        menu->addAction(QStringLiteral("Guardar tabla como CSV..."), this, [this] {
            ui::saveTableCsv(this, context_.services, exportedTable(), QStringLiteral("demanda.csv"));
        });
    } else {
        // Only the table and the two graphs open this menu, so any other control is a graph.
        auto* graph = static_cast<GraphView*>(control);
        menu->addAction(QStringLiteral("Guardar imagen (PNG o SVG)..."), this,
                        [this, graph] { saveGraphImage(graph); });
    }
    menu->popup(control->mapToGlobal(at));
}

void Analdem2::salir() {
    // Nothing happens if the user stays; otherwise the menu comes back before the window closes.
    if (!ui::mayLeave(context_.services, this, unsavedChanges())) return;
    context_.restaurarMenu(false);
    closeFromCode();
}

}  // namespace vendora::demand
