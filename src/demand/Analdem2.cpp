#include "demand/Analdem2.h"

#include "core/NumberText.h"
#include "core/TextFile.h"
#include "demand/DemandGraph.h"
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
#include "ui/ScreenPrint.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <fstream>

namespace vendora::demand {
namespace {

// The classic window was 9600 × 7200 twips with its caption bar and border; this is what lay
// inside them.
constexpr double kWidth = 9600;
constexpr double kHeight = 6900;
constexpr double kGraphLeft = 4110, kGraphTop = 420, kGraphWidth = 5325, kGraphHeight = 3315;
constexpr double kEnlargedBottom = 6870;
constexpr int kRows = 100;
constexpr double kHeaderHeight = 750;
constexpr double kHeaderPoints = 10;

const ui::CaseFileType kDemandFileType{QStringLiteral("Demanda  (*.dda) |*.dda"), QStringLiteral("dda"),
                                       kDemandFileLimits};
const QString kCrLf = QStringLiteral("\r\n");

const QColor kLightYellow{255, 255, 192};
const QColor kDarkRed{128, 0, 0};
const QColor kLightGrey{192, 192, 192};

const ui::FontSpec kPlain{};
const ui::FontSpec kSmall{QStringLiteral("MS Sans Serif"), 6.75};
const ui::FontSpec kHeading{QStringLiteral("Arial"), 9.75, true};
const ui::FontSpec kBoldPlain{QStringLiteral("MS Sans Serif"), 8.25, true};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A click or a key on a graph area toggles the enlarged view. Tab keeps its meaning, and so does
// Esc at the normal size; while the graph is enlarged, Esc returns it like any other key, so it
// never closes the exercise with the student's table.
class GraphToggleFilter : public QObject {
public:
    GraphToggleFilter(QWidget* graph, std::function<void()> toggle, std::function<bool()> enlarged)
        : QObject(graph), toggle_(std::move(toggle)), enlarged_(std::move(enlarged)) {
        graph->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            toggle_();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape && !enlarged_()) return false;
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control ||
                key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr)
                return false;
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
           QStringLiteral("ANÁLISIS DE LA DEMANDA  -  LA DEMANDA COMO FUNCIÓN DE UNA VARIABLE"),
           QSizeF(kWidth, kHeight)),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed border, no minimise or maximise button.
    ui::setFixedBorder(this);
    ui::setBackground(this, kLightYellow);

    build();
    resizeTwips(kWidth, kHeight);
    setFixedSize(size());
    ui::CentrarVentana(this);
    setCancelButton(salirButton_);

    variableOptions_[0]->setChecked(true);
    applyVariableKind(false);
    // The empty frame and its three grid lines.
    demandGraph_->drawLayout([](double w, double h) { return buildDemandGraph({}, w, h); });
}

void Analdem2::build() {
    buildVariableFrame();
    buildTable();

    auto* options = new QGroupBox(QStringLiteral(" Opciones "), this);
    ui::nameControl(options, QStringLiteral("Frame3"), -1, options->title());
    place(options, 90, 5550, 3885, 885);
    setControlFont(options, kPlain);
    const std::array<QString, 2> analysisCaptions{QStringLiteral("Funciones de estimación de la demanda"),
                                                  QStringLiteral("Funciones de ingresos, costes y beneficios")};
    auto* analysisGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(analysisCaptions[std::size_t(i)], options);
        ui::nameControl(option, QStringLiteral("Option2"), i, option->text());
        place(option, 150, 270 + i * 270, 3600, 255);
        setControlFont(option, kPlain);
        analysisGroup->addButton(option);
        analysisOptions_[std::size_t(i)] = option;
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
        buttons[i] = new QPushButton(captions[i], this);
        ui::nameControl(buttons[i], QStringLiteral("Command%1").arg(i + 1), -1, captions[i]);
        place(buttons[i], lefts[i], 6510, widths[i], 360);
        setControlFont(buttons[i], kPlain);
    }
    salirButton_ = buttons[4];
    connect(buttons[0], &QPushButton::clicked, this, [this] { abrir(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { guardar(); });
    connect(buttons[2], &QPushButton::clicked, this,
            [this] { ui::ImprimirPantalla(this, picture3_, context_.services); });
    connect(buttons[3], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_ADEM")); });
    connect(buttons[4], &QPushButton::clicked, this, [this] { salir(); });

    // The graphs and their heading.
    graphTitle_ = new QLabel(QStringLiteral("REPRESENTACIÓN GRÁFICA"), this);
    ui::nameControl(graphTitle_, QStringLiteral("Label4"), -1, graphTitle_->text());
    place(graphTitle_, kGraphLeft, 120, kGraphWidth, 315);
    setControlFont(graphTitle_, kHeading);
    graphTitle_->setAlignment(Qt::AlignCenter);
    ui::setColours(graphTitle_, Qt::white, kDarkRed);

    demandGraph_ = new GraphView(this);
    ui::nameControl(demandGraph_, QStringLiteral("Picture1"), -1, QStringLiteral("Gráfica de la demanda"));
    revenueGraph_ = new GraphView(this);
    ui::nameControl(revenueGraph_, QStringLiteral("Picture2"), -1,
                    QStringLiteral("Gráfica de ingresos, costes y beneficios"));
    for (GraphView* graph : {demandGraph_, revenueGraph_}) {
        place(graph, kGraphLeft, kGraphTop, kGraphWidth, kGraphHeight);
        graph->setAreaTwips({kGraphWidth, kGraphHeight});
    }
    revenueGraph_->hide();
    demandEnlarge_ = new ui::EnlargeToggle(this, demandGraph_, {variableFrame_});
    revenueEnlarge_ = new ui::EnlargeToggle(this, revenueGraph_, {variableFrame_});
    // Installed after the toggles' own filters, so it sees the events first and the action
    // toggles both ways.
    for (GraphView* graph : {demandGraph_, revenueGraph_})
        new GraphToggleFilter(
            graph, [this] { toggleEnlarged(); }, [this] { return enlarged_; });

    auto* strip = new QLabel(this);
    ui::nameControl(strip, QStringLiteral("Label5"));
    place(strip, kGraphLeft, 3780, 5355, 375);
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setColours(strip, Qt::black, kLightGrey);
    auto* update = new QPushButton(QStringLiteral("Actualizar &gráfica"), this);
    ui::nameControl(update, QStringLiteral("Command6"), -1, update->text());
    place(update, 4770, 3810, 1935, 315);
    auto* enlarge = new QPushButton(QStringLiteral("A&mpliar gráfica"), this);
    ui::nameControl(enlarge, QStringLiteral("Command7"), -1, enlarge->text());
    place(enlarge, 7260, 3825, 1935, 300);
    for (QPushButton* button : {update, enlarge}) setControlFont(button, kPlain);
    connect(update, &QPushButton::clicked, this, [this] { actualizarGrafica(); });
    connect(enlarge, &QPushButton::clicked, this, [this] { toggleEnlarged(); });

    buildEstimationFrame();
    buildRevenueFrame();

    picture3_ = new QLabel(this);
    ui::nameControl(picture3_, QStringLiteral("Picture3"));
    picture3_->hide();
}

void Analdem2::buildVariableFrame() {
    variableFrame_ = new QGroupBox(QStringLiteral("Variable explicativa (instrumento comercial) "), this);
    ui::nameControl(variableFrame_, QStringLiteral("Frame1"), -1, variableFrame_->title());
    place(variableFrame_, 90, 90, 3915, 1035);
    setControlFont(variableFrame_, kPlain);
    auto* group = new QButtonGroup(this);
    const std::array<QString, 2> captions{QStringLiteral("Precio"), QStringLiteral("Otro instrumento comercial")};
    const std::array<QRectF, 2> places{QRectF(150, 480, 900, 255), QRectF(1140, 270, 2640, 255)};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[std::size_t(i)], variableFrame_);
        ui::nameControl(option, QStringLiteral("Option1"), i, option->text());
        const QRectF& r = places[std::size_t(i)];
        place(option, r.left(), r.top(), r.width(), r.height());
        setControlFont(option, kPlain);
        group->addButton(option);
        variableOptions_[std::size_t(i)] = option;
        connect(option, &QRadioButton::clicked, this, [this, i] { variableClicked(i == 1); });
    }
    auto* indicate = new QLabel(QStringLiteral("(Indicar)"), variableFrame_);
    ui::nameControl(indicate, QStringLiteral("Label1"), -1, indicate->text());
    place(indicate, 1380, 600, 645, 255);
    setControlFont(indicate, kPlain);
    nameBox_ = new QLineEdit(variableFrame_);
    ui::nameControl(nameBox_, QStringLiteral("Text1"), -1, QStringLiteral("Instrumento comercial"));
    place(nameBox_, 2040, 570, 1755, 315);
    setControlFont(nameBox_, kPlain);
    nameBox_->setValidator(new ui::Cp1252Validator(nameBox_));
    connect(nameBox_, &QLineEdit::textChanged, this, [this] { nameChanged(); });
    // Enter takes the user to the first cell of the table.
    ui::installKeyHook(nameBox_, [this](QWidget*, int& key) {
        if (key != 13) return;
        key = 0;
        table_->setFocus();
        table_->setCurrent(1, 1);
        table_->startEditing();
    });

    auto* countFrame = new QGroupBox(QStringLiteral(" Número de observaciones "), this);
    ui::nameControl(countFrame, QStringLiteral("Frame2"), -1, countFrame->title());
    place(countFrame, 90, 1110, 3915, 735);
    setControlFont(countFrame, kPlain);
    auto* minus = new QLabel(QStringLiteral("-"), countFrame);
    ui::nameControl(minus, QStringLiteral("Label2"), 0, QStringLiteral("-"));
    place(minus, 180, 300, 195, 255);
    auto* plus = new QLabel(QStringLiteral("+"), countFrame);
    ui::nameControl(plus, QStringLiteral("Label2"), 1, QStringLiteral("+"));
    place(plus, 2595, 300, 195, 255);
    for (QLabel* label : {minus, plus}) {
        setControlFont(label, kBoldPlain);
        label->setAlignment(Qt::AlignCenter);
    }
    countBar_ = new QScrollBar(Qt::Horizontal, countFrame);
    ui::nameControl(countBar_, QStringLiteral("HScroll1"), -1, QStringLiteral("Número de observaciones"));
    place(countBar_, 390, 330, 2175, 225);
    countBar_->setRange(0, kRows);
    countBar_->setSingleStep(1);
    countBar_->setPageStep(10);
    ui::makeKeyboardScrollBar(countBar_);
    connect(countBar_, &QScrollBar::valueChanged, this, [this](int v) { countChanged(v); });
    countLabel_ = new QLabel(QStringLiteral("0"), countFrame);
    ui::nameControl(countLabel_, QStringLiteral("Label3"), -1, QStringLiteral("Número de observaciones"));
    place(countLabel_, 3150, 300, 465, 315);
    setControlFont(countLabel_, kBoldPlain);
    countLabel_->setAlignment(Qt::AlignCenter);
    countLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(countLabel_, Qt::black, Qt::white);
}

void Analdem2::buildTable() {
    auto* heading = new QLabel(QStringLiteral("TABLA DE DATOS"), this);
    ui::nameControl(heading, QStringLiteral("Label6"), -1, heading->text());
    place(heading, 90, 1920, 3885, 345);
    setControlFont(heading, kHeading);
    heading->setAlignment(Qt::AlignCenter);
    ui::setColours(heading, Qt::white, kDarkRed);

    table_ = new ui::Grid(ui::Grid::Mode::Editable, this);
    ui::nameControl(table_, QStringLiteral("Rejilla"), -1, QStringLiteral("Tabla de datos"));
    place(table_, 90, 2250, 3900, 3195);
    setControlFont(table_, kPlain);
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
    table_->setCellBackground(1, 0, kRows, 0, kLightGrey);

    // Only the X and Q cells of the rows in use can be edited; entering one starts editing it.
    table_->setEditRule([this](int row, int col) { return (col == 1 || col == 2) && row >= 1 && row <= n_; });
    connect(table_, &ui::Grid::currentCellEntered, this, [this] {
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
        key = core::applyKeyRule(core::KeyRule::K2, key).key;
    });
}

void Analdem2::buildEstimationFrame() {
    estimationFrame_ = new QGroupBox(QStringLiteral(" Funciones de estimación de la demanda "), this);
    ui::nameControl(estimationFrame_, QStringLiteral("Frame4"), -1, estimationFrame_->title());
    place(estimationFrame_, 4140, 4140, 5325, 2715);
    setControlFont(estimationFrame_, kPlain);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < kModelCount; ++i) {
        const ModelInfo& info = modelInfo(i);
        const double top = 330 + i * (2340.0 - 330.0) / (kModelCount - 1);
        auto* option = new QRadioButton(QString::fromUtf8(info.caption), estimationFrame_);
        ui::nameControl(option, QStringLiteral("Option3"), i, QString::fromUtf8(info.caption));
        setControlFont(option, kPlain);
        const double width = ui::Twips::fromPixels(option->sizeHint().width());
        place(option, 120, top, width, 255);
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
            auto* label = new QLabel(text, estimationFrame_);
            ui::nameControl(label, QStringLiteral("Label7"), i * 4 + int(k), text);
            setControlFont(label, closing ? kPlain : kSmall);
            const double textWidth = ui::Twips::fromPixels(QFontMetrics(label->font()).horizontalAdvance(text)) + 15;
            place(label, left, closing ? top : top - raise, textWidth, closing ? 255 : 195);
            label->setAlignment(Qt::AlignLeft | (closing ? Qt::AlignVCenter : Qt::AlignTop));
            left += textWidth - 15;
            // Gompertz's tower of exponents climbs a step each time.
            if (i == kGompertz) raise += 45;
        }
    }

    auto* potentialHeading = new QLabel(QStringLiteral("Potencial del mercado"), estimationFrame_);
    ui::nameControl(potentialHeading, QStringLiteral("Label8"), -1, potentialHeading->text());
    place(potentialHeading, 2700, 1440, 2520, 255);
    setControlFont(potentialHeading, kPlain);
    potentialHeading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::array<double, 3> boxTops{1710, 2040, 2370};
    for (int k = 0; k < 3; ++k) {
        auto* box = new QLineEdit(estimationFrame_);
        ui::nameControl(box, QStringLiteral("Text%1").arg(k + 3), -1,
                        QStringLiteral("Potencial del mercado, %1").arg(QString::fromUtf8(modelInfo(5 + k).title)));
        place(box, 4410, boxTops[std::size_t(k)], 810, 285);
        setControlFont(box, kPlain);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        potentials_[std::size_t(k)] = box;
        if (k > 0) {
            auto* label = new QLabel(QStringLiteral("P(potencial) = "), estimationFrame_);
            ui::nameControl(label, QStringLiteral("Label9"), k - 1, label->text());
            place(label, 2880, boxTops[std::size_t(k)] + 15, 1515, 255);
            setControlFont(label, kPlain);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    ui::applyKeyRule(core::KeyRule::K2, {potentials_[0], potentials_[1], potentials_[2]});
}

void Analdem2::buildRevenueFrame() {
    revenueFrame_ = new QGroupBox(QStringLiteral(" Funciones de ingresos, costes y beneficios "), this);
    ui::nameControl(revenueFrame_, QStringLiteral("Frame5"), -1, revenueFrame_->title());
    place(revenueFrame_, 4140, 4140, 5325, 2715);
    setControlFont(revenueFrame_, kPlain);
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
        auto* label = new QLabel(QString::fromUtf8(line.text), revenueFrame_);
        ui::nameControl(label, QStringLiteral("Label10"), index++, label->text());
        place(label, 150, line.top, 3780, 255);
        setControlFont(label, line.bold ? kBoldPlain : kPlain);
    }
    priceBox_ = new QLineEdit(revenueFrame_);
    ui::nameControl(priceBox_, QStringLiteral("Text2"), -1, QStringLiteral("Precio unitario"));
    place(priceBox_, 4020, 720, 1110, 315);
    costBox_ = new QLineEdit(revenueFrame_);
    ui::nameControl(costBox_, QStringLiteral("Text6"), -1, QStringLiteral("Coste de producción variable unitario"));
    place(costBox_, 4020, 1320, 1110, 315);
    for (QLineEdit* box : {priceBox_, costBox_}) {
        setControlFont(box, kPlain);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(box, &QLineEdit::textChanged, this, [this] { applyAnalysisOption(); });
    }
    ui::applyKeyRule(core::KeyRule::K3, {priceBox_, costBox_});
    revenueFrame_->hide();
}

bool Analdem2::instrument() const {
    return variableOptions_[1]->isChecked();
}
bool Analdem2::revenueOption() const {
    return analysisOptions_[1]->isChecked();
}

int Analdem2::selectedModel() const {
    for (int i = 0; i < kModelCount; ++i)
        if (models_[std::size_t(i)]->isChecked()) return i;
    return -1;
}

void Analdem2::clearModel(int model) {
    QRadioButton* option = models_[std::size_t(model)];
    QButtonGroup* group = option->group();
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
}

void Analdem2::applyVariableKind(bool isInstrument) {
    nameBox_->setEnabled(isInstrument);
    priceBox_->setVisible(isInstrument);
    if (isInstrument) {
        table_->setText(0, 1, nameBox_->text().trimmed() + kCrLf + QStringLiteral(" (X)"));
    } else {
        table_->setText(0, 1, QString::fromUtf8(kEncabezadoPrecio));
    }
    if (table_->cols() > 4) table_->setText(0, 5, QString::fromUtf8(encabezadoBeneficios(isInstrument)));
}

void Analdem2::variableClicked(bool isInstrument) {
    applyVariableKind(isInstrument);
    if (isInstrument) nameBox_->setFocus();
    if (n_ > 0) {
        actualizarGrafica();
        applyAnalysisOption();
    }
}

void Analdem2::nameChanged() {
    // The name box only names the variable while the instrument option holds.
    if (instrument()) table_->setText(0, 1, nameBox_->text().trimmed() + kCrLf + QStringLiteral("(X) "));
}

void Analdem2::countChanged(int count) {
    const int old = n_;
    const int lastCol = table_->cols() - 1;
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
    n_ = count;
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
    if (!revenue) {
        graphTitle_->setText(QStringLiteral("REPRESENTACIÓN GRÁFICA"));
        table_->setCols(4);
        table_->setCellFontSize(0, 0, 0, 3, kHeaderPoints);
        table_->setText(0, 3, QString::fromUtf8(kEncabezadoEstimada));
        return;
    }
    graphTitle_->setText(QStringLiteral("INGRESOS, COSTES Y BENEFICIOS"));
    table_->setCols(6);
    for (int col = 3; col <= 5; ++col) {
        table_->setColumnWidthTwips(col, 1080);
        table_->setColumnAlignment(col, Qt::AlignCenter);
    }
    table_->setCellFontSize(0, 0, 0, 5, kHeaderPoints);
    table_->setText(0, 3, QString::fromUtf8(kEncabezadoIngresos));
    table_->setText(0, 4, QString::fromUtf8(kEncabezadoCostes));
    table_->setText(0, 5, QString::fromUtf8(encabezadoBeneficios(instrument())));

    const std::vector<RevenueRow> rows = computeRevenueTable(
        {instrument(), tableRows(), priceBox_->text().toStdString(), costBox_->text().toStdString()});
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

std::vector<DemandRow> Analdem2::tableRows() const {
    std::vector<DemandRow> rows;
    for (int row = 1; row <= n_; ++row)
        rows.push_back({table_->text(row, 1).toStdString(), table_->text(row, 2).toStdString()});
    return rows;
}

std::vector<Observacion> Analdem2::tableValues() const {
    std::vector<Observacion> values;
    for (const DemandRow& row : tableRows()) values.push_back({core::ValorNumerico(row.x), core::ValorNumerico(row.q)});
    return values;
}

bool Analdem2::dataComplete() {
    if (observacionesDeTabla(tableRows())) return true;
    context_.services.message(this, QString::fromUtf8(kMensajeFaltanDatos));
    return false;
}

void Analdem2::modelClicked(int model) {
    if (n_ == 0) return;
    if (!dataComplete()) return;
    estimate_.reset();
    drawDemandGraph();

    EntradaEstimacion input;
    input.modelo = model;
    input.observaciones = tableValues();
    if (modelInfo(model).usesPotential)
        input.potencial =
            core::ValorNumerico(potentials_[std::size_t(model - kExponencialModificada)]->text().toStdString());
    const ResultadoEstimacion result = EstimarDemanda(input);
    if (!result.ok()) {
        context_.services.message(this, qs(result.rechazo));
        if (result.limpiarOpcion) clearModel(model);
        return;
    }
    for (int row = 1; row <= n_; ++row) {
        const double x = core::ValorNumerico(table_->text(row, 1).toStdString());
        table_->setText(row, 3, qs(textoEstimacion(result, x, context_.separators)));
    }
    estimate_ = result;
    graphTitle_->setText(qs(result.titulo));
    drawDemandGraph();
}

void Analdem2::drawDemandGraph() {
    if (n_ <= 1) {
        context_.services.message(this, QString::fromUtf8(kMensajeInsuficientes));
        return;
    }
    DemandGraphInput input;
    input.observations = tableValues();
    input.instrument = instrument();
    input.name = nameBox_->text().toStdString();
    input.estimate = estimate_;
    input.separators = context_.separators;
    demandGraph_->drawLayout([input](double w, double h) { return buildDemandGraph(input, w, h); });
}

void Analdem2::drawRevenueGraph() {
    if (n_ <= 1) {
        context_.services.message(this, QString::fromUtf8(kMensajeInsuficientes));
        return;
    }
    RevenueGraphInput input;
    input.observations = tableValues();
    input.instrument = instrument();
    input.name = nameBox_->text().toStdString();
    input.price = core::ValorNumerico(priceBox_->text().toStdString());
    input.unitCost = core::ValorNumerico(costBox_->text().toStdString());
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
    if (n_ == 0) return;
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
    if (const std::optional<RevenueRefusal> refusal =
            revenueGraphRefusal({instrument(), {}, priceBox_->text().toStdString(), costBox_->text().toStdString()})) {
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
        savedTitle_ = designGeometry(graphTitle_);
        const double titleHeight = savedTitle_.height();
        place(graphTitle_, 0, 0, kWidth, titleHeight);
        graphTitle_->raise();
        const QRectF area(0, titleHeight, kWidth, kEnlargedBottom - titleHeight);
        toggle->enlarge(area);
        graph->setAreaTwips(area.size());
        enlarged_ = true;
        // Every key now reaches the enlarged graph and brings it back.
        graph->setFocus();
    } else {
        toggle->restore();
        graph->setAreaTwips({kGraphWidth, kGraphHeight});
        place(graphTitle_, savedTitle_.left(), savedTitle_.top(), savedTitle_.width(), savedTitle_.height());
        enlarged_ = false;
    }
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
    const std::optional<DemandCase> read = ui::openCaseFile<DemandCase>(
        this, context_.services, kDemandFileType,
        [](std::istream& in) -> core::ReadResult<DemandCase> { return readDemandFile(in); });
    if (!read) return;
    const DemandCase& demandCase = *read;

    // The whole file has been read: only now does the window change.
    demandGraph_->clear();
    revenueGraph_->clear();
    for (QLineEdit* box : {nameBox_, priceBox_, costBox_, potentials_[0], potentials_[1], potentials_[2]}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
    variableOptions_[demandCase.instrument ? 1 : 0]->setChecked(true);
    applyVariableKind(demandCase.instrument);
    nameBox_->setText(qs(demandCase.name));
    countBar_->setValue(int(demandCase.rows.size()));
    for (std::size_t i = 0; i < demandCase.rows.size(); ++i) {
        const int row = int(i) + 1;
        table_->setText(row, 1, qs(demandCase.rows[i].x));
        table_->setText(row, 2, qs(demandCase.rows[i].q));
        table_->setText(row, 3, QString());
    }
    applyAnalysisOption();
    actualizarGrafica();
}

void Analdem2::guardar() {
    DemandCase demandCase;
    demandCase.instrument = instrument();
    demandCase.name = nameBox_->text().toStdString();
    demandCase.rows = tableRows();
    const std::optional<QString> path =
        ui::saveCaseFile(this, context_.services, kDemandFileType,
                         [&demandCase](std::ostream& out) { writeDemandFile(out, demandCase); });
    if (path) context_.services.message(this, QStringLiteral("Fichero guardado como: ") + *path);
}

void Analdem2::salir() {
    context_.restaurarMenu(false);
    closeFromCode();
}

}  // namespace vendora::demand
