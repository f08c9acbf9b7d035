#include "breakeven/PuntoMuerto.h"

#include "breakeven/BreakEvenGraph.h"
#include "breakeven/PercentBar.h"
#include "core/NumberText.h"
#include "shell/ModuleHelp.h"
#include "ui/Colours.h"
#include "ui/Grid.h"
#include "ui/KeyRuleFilter.h"
#include "ui/ScenePainter.h"
#include "ui/ScreenPrint.h"
#include "ui/Spinner.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vendora::breakeven {

namespace {

const ui::FontSpec kBreakEvenFont{QStringLiteral("MS Sans Serif"), 13.5, true};

constexpr double kWidth = 9480;
constexpr double kHeight = 6795;
constexpr double kGraphWidth = 6825;
constexpr double kGraphHeight = 4695;
constexpr double kTableWidth = 6825;

const QColor kDarkRed{128, 0, 0};
const QColor kYellow{255, 255, 0};
const QColor kLightYellow{255, 255, 192};

const ui::FontSpec kPlain{};
const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};
const ui::FontSpec kArialBold{QStringLiteral("Arial"), 8.25, true};

std::size_t at(Field field) {
    return static_cast<std::size_t>(field);
}
Field fieldAt(std::size_t index) {
    return static_cast<Field>(index);
}

}  // namespace

PuntoMuerto::PuntoMuerto(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("PUNTOMUE"),
           QStringLiteral("MARKETING:  FIJACIÓN DEL PRECIO - ANÁLISIS DEL PUNTO MUERTO"), QSizeF(kWidth, kHeight)),
      context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed border, no minimise or maximise button.
    ui::setFixedBorder(this);
    ui::setColours(this, Qt::white, kDarkRed);

    build();
    resizeTwips(kWidth, kHeight);
    setFixedSize(size());
    ui::CentrarVentana(this);
    setCancelButton(salirButton_);
    setCloseForwarding([this] { salir(); });
}

void PuntoMuerto::build() {
    buildEntry();
    buildResult();
    buildGraph();
    buildTable();
    buildSensitivityPanel();
    // Enter on a focused button presses it, as in the boxes' Enter-moves-on flow.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);

    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], calcularButton_);
    setTabOrder(calcularButton_, sensitivityButton_);
    setTabOrder(sensitivityButton_, ayudaButton_);
    setTabOrder(ayudaButton_, imprimirButton_);
    setTabOrder(imprimirButton_, salirButton_);
    setTabOrder(salirButton_, table_);

    connect(calcularButton_, &QPushButton::clicked, this, [this] { calcular(); });
    connect(sensitivityButton_, &QPushButton::clicked, this, [this] { abrirSensibilidad(); });
    connect(cerrarButton_, &QPushButton::clicked, this, [this] { cerrarSensibilidad(); });
    connect(ayudaButton_, &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_PM")); });
    connect(imprimirButton_, &QPushButton::clicked, this,
            [this] { ui::ImprimirPantalla(this, picture3_, context_.services); });
    connect(salirButton_, &QPushButton::clicked, this, [this] { salir(); });

    drawGraph(nullptr);
}

void PuntoMuerto::buildEntry() {
    // Data entry.
    auto* entry = new QGroupBox(QStringLiteral(" Entrada de datos "), this);
    ui::nameControl(entry, QStringLiteral("Frame1"), -1, entry->title());
    place(entry, 90, 120, 2295, 2595);
    setControlFont(entry, kPlain);
    const std::array<QString, 3> captions{QStringLiteral("Precio de venta unitario"),
                                          QStringLiteral("Coste variable unitario"),
                                          QStringLiteral("Coste fijos totales")};
    const std::array<double, 3> labelTops{330, 1080, 1770};
    const std::array<QRectF, 3> boxPlaces{QRectF(1095, 630, 1035, 360), QRectF(1095, 1380, 1035, 360),
                                          QRectF(870, 2070, 1245, 360)};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* label = new QLabel(captions[i], entry);
        ui::nameControl(label, QStringLiteral("Label1"), int(i), captions[i]);
        place(label, 120, labelTops[i], 2055, 255);
        setControlFont(label, kPlain);
        auto* box = new QLineEdit(entry);
        ui::nameControl(box, QStringLiteral("Text1"), int(i), captions[i]);
        place(box, boxPlaces[i].left(), boxPlaces[i].top(), boxPlaces[i].width(), boxPlaces[i].height());
        setControlFont(box, kBold);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The key rule keeps typing to digits; this keeps a paste to them too, so a box never
        // holds a sign or a fraction.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), box));
        boxes_[i] = box;
    }
    ui::applyKeyRule(core::KeyRule::K1, {boxes_[0], boxes_[1], boxes_[2]});
}

void PuntoMuerto::buildResult() {
    // Break-even result.
    auto* result = new QGroupBox(QStringLiteral(" PUNTO MUERTO "), this);
    ui::nameControl(result, QStringLiteral("Frame2"), -1, result->title());
    place(result, 90, 2790, 2295, 1755);
    setControlFont(result, kPlain);
    breakEvenLabel_ = new QLabel(result);
    ui::nameControl(breakEvenLabel_, QStringLiteral("Label2"), -1, QStringLiteral("Punto muerto"));
    place(breakEvenLabel_, 330, 330, 1665, 405);
    setControlFont(breakEvenLabel_, kBreakEvenFont);
    breakEvenLabel_->setAlignment(Qt::AlignCenter);
    breakEvenLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(breakEvenLabel_, QColor(255, 0, 0), kYellow);
    auto* units = new QLabel(QStringLiteral("Unidades"), result);
    ui::nameControl(units, QStringLiteral("Label3"), -1, units->text());
    place(units, 330, 780, 1665, 255);
    setControlFont(units, kBold);
    units->setAlignment(Qt::AlignCenter);
    calcularButton_ = new QPushButton(QStringLiteral("CALCULAR"), result);
    ui::nameControl(calcularButton_, QStringLiteral("Command1"), -1, calcularButton_->text());
    place(calcularButton_, 360, 1230, 1635, 375);
    setControlFont(calcularButton_, kBold);

    sensitivityButton_ = new QPushButton(QStringLiteral("ANÁLISIS DE SENSIBILIDAD"), this);
    ui::nameControl(sensitivityButton_, QStringLiteral("Command2"), -1, sensitivityButton_->text());
    place(sensitivityButton_, 90, 4680, 2325, 405);
    setControlFont(sensitivityButton_, kPlain);
    sensitivityButton_->setEnabled(false);

    ayudaButton_ = new QPushButton(QStringLiteral("A&yuda"), this);
    imprimirButton_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    salirButton_ = new QPushButton(QStringLiteral("&Salir"), this);
    const std::array<QPushButton*, 3> moduleButtons{ayudaButton_, imprimirButton_, salirButton_};
    const std::array<double, 3> moduleTops{5340, 5820, 6300};
    for (std::size_t i = 0; i < 3; ++i) {
        ui::nameControl(moduleButtons[i], QStringLiteral("Command%1").arg(i + 3), -1, moduleButtons[i]->text());
        place(moduleButtons[i], 600, moduleTops[i], 1215, 375);
        setControlFont(moduleButtons[i], kPlain);
    }
}

void PuntoMuerto::buildGraph() {
    // Graph.
    auto* heading = new QLabel(QStringLiteral("REPRESENTACIÓN GRÁFICA"), this);
    ui::nameControl(heading, QStringLiteral("Label4"), -1, heading->text());
    place(heading, 2580, 90, 6825, 315);
    setControlFont(heading, {QStringLiteral("Arial"), 9.75, true});
    heading->setAlignment(Qt::AlignCenter);
    ui::setColours(heading, Qt::white, kDarkRed);

    graph_ = new ui::SceneView(QSizeF(kGraphWidth, kGraphHeight), this);
    ui::nameControl(graph_, QStringLiteral("Picture1"), -1, QStringLiteral("Gráfica del punto muerto"));
    place(graph_, 2580, 390, kGraphWidth, kGraphHeight);
    auto* axisY = new QLabel(QStringLiteral("INGRESOS/ COSTES"), graph_);
    ui::nameControl(axisY, QStringLiteral("Label5"), -1, axisY->text());
    place(axisY, 30, 0, 1695, 225);
    auto* axisX = new QLabel(QStringLiteral("CANTIDAD"), graph_);
    ui::nameControl(axisX, QStringLiteral("Label6"), -1, axisX->text());
    place(axisX, 3030, 4470, 1095, 225);
    for (QLabel* label : {axisY, axisX}) {
        setControlFont(label, kArialBold);
        ui::setColours(label, Qt::black);
    }
}

void PuntoMuerto::buildTable() {
    // Results table: the quantity column a little narrower than the four money columns.
    table_ = new ui::Grid(ui::Grid::Mode::ReadOnly, this);
    ui::nameControl(table_, QStringLiteral("MSFlexGrid1"), -1, QStringLiteral("Tabla del punto muerto"));
    place(table_, 2580, 5190, kTableWidth, 1545);
    setControlFont(table_, kPlain);
    ui::ordinaryColours(table_);
    table_->setRows(10);
    table_->setCols(5);
    table_->setFixedRows(1);
    table_->setFixedCols(0);
    const double share = (kTableWidth - 338) / 5;
    table_->setColumnWidthTwips(0, std::round(share - 330));
    for (int col = 1; col < 5; ++col) table_->setColumnWidthTwips(col, std::round(share + 90));
    for (int col = 0; col < 5; ++col) {
        table_->setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        const std::string_view headingText = kTableHeadings[std::size_t(col)];
        table_->setText(0, col, QString::fromUtf8(headingText.data(), qsizetype(headingText.size())));
    }
    table_->setCellAlignment(0, 0, 0, 4, Qt::AlignCenter);
}

void PuntoMuerto::buildSensitivityPanel() {
    // Sensitivity panel, over the data entry while it is open.
    panel_ = new QGroupBox(QStringLiteral("ANÁLISIS DE SENSIBILIDAD"), this);
    ui::nameControl(panel_, QStringLiteral("Frame3"), -1, panel_->title());
    place(panel_, 60, 30, 2445, 5055);
    setControlFont(panel_, kArialBold);
    panel_->setAutoFillBackground(true);
    auto* variation = new QLabel(QStringLiteral("% de variación en ..."), panel_);
    ui::nameControl(variation, QStringLiteral("Label7"), -1, variation->text());
    place(variation, 90, 300, 2265, 255);
    setControlFont(variation, kPlain);
    const std::array<QString, 3> frameCaptions{QStringLiteral("   Precio de venta unitario  "),
                                               QStringLiteral("     Coste variable unitario  "),
                                               QStringLiteral("         Costes fijos totales     ")};
    const std::array<double, 3> frameTops{630, 1980, 3390};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(frameCaptions[i], panel_);
        ui::nameControl(frame, QStringLiteral("Frame4"), int(i), frameCaptions[i].trimmed());
        place(frame, 90, frameTops[i], 2265, 1155);
        setControlFont(frame, kPlain);

        auto* spinner = add<ui::Spinner>(frame, QStringLiteral("UpDown1"), int(i), frameCaptions[i].trimmed(),
                                         QRectF(90, 330, 1005, 270), kPlain);
        spinner->setup(-100, 100, 1, 0);
        ui::ordinaryColours(spinner);
        spinners_[i] = spinner;

        auto* minus = new QLabel(QStringLiteral("-"), frame);
        ui::nameControl(minus, QStringLiteral("Label8"), int(i), QStringLiteral("-"));
        place(minus, 300, 510, 195, 210);
        auto* plus = new QLabel(QStringLiteral("+"), frame);
        ui::nameControl(plus, QStringLiteral("Label9"), int(i), QStringLiteral("+"));
        place(plus, 750, 510, 195, 210);
        auto* simulado = new QLabel(QStringLiteral("Simulado"), frame);
        ui::nameControl(simulado, QStringLiteral("Label10"), int(i), QStringLiteral("Simulado"));
        place(simulado, 1380, 360, 795, 255);
        for (QLabel* label : {minus, plus, simulado}) {
            setControlFont(label, kBold);
            ui::setColours(label, kYellow);
        }
        minus->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        plus->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

        decreaseBars_[i] = new PercentBar(PercentBar::Direction::LeftwardsFromRight, frame);
        ui::nameControl(decreaseBars_[i], QStringLiteral("SSPanel1"), int(i), QStringLiteral("Disminución"));
        place(decreaseBars_[i], 90, 720, 495, 255);
        increaseBars_[i] = new PercentBar(PercentBar::Direction::RightwardsFromLeft, frame);
        ui::nameControl(increaseBars_[i], QStringLiteral("SSPanel2"), int(i), QStringLiteral("Aumento"));
        place(increaseBars_[i], 600, 720, 465, 255);
        for (PercentBar* bar : {decreaseBars_[i], increaseBars_[i]}) setControlFont(bar, kPlain);

        auto* value = new QLabel(frame);
        ui::nameControl(value, QStringLiteral("Label11"), int(i), QStringLiteral("Simulado"));
        place(value, 1230, 720, 885, 255);
        setControlFont(value, kBold);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(value, Qt::black, kLightYellow);
        simulatedLabels_[i] = value;

        connect(spinner, &ui::Spinner::valueChanged, this,
                [this, i](int percent) { cambioPorcentaje(fieldAt(i), percent); });
    }
    cerrarButton_ = new QPushButton(QStringLiteral("Cerrar"), panel_);
    ui::nameControl(cerrarButton_, QStringLiteral("Command6"), -1, cerrarButton_->text());
    place(cerrarButton_, 570, 4680, 1245, 255);
    setControlFont(cerrarButton_, kPlain);
    panel_->hide();

    picture3_ = new QLabel(this);
    ui::nameControl(picture3_, QStringLiteral("Picture3"));
    picture3_->hide();
}

void PuntoMuerto::drawGraph(const BreakEvenResult* result) {
    const std::optional<BreakEvenResult> shown = result ? std::optional(*result) : std::nullopt;
    graph_->draw([shown, separators = context_.separators](QSizeF area) {
        return breakEvenGraph(area.width(), area.height(), shown ? &*shown : nullptr, separators);
    });
}

void PuntoMuerto::calcular() {
    Outcome outcome;
    if (session_.simulating()) {
        outcome = session_.calculate({});
    } else {
        std::array<std::int32_t, 3> values{};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<std::int32_t> value = boxValue(boxes_[i]->text().toStdString());
            if (!value) {
                showMessage(tooLargeMessage(fieldAt(i)), fieldAt(i));
                return;
            }
            values[i] = *value;
        }
        outcome = session_.calculate({values[0], values[1], values[2]});
    }
    if (!outcome.computed()) {
        showMessage(outcome.message, outcome.field);
        return;
    }
    showResult();
    table_->setCurrent(std::max(table_->row(), 1), 0);
    table_->setFocus();
}

void PuntoMuerto::showMessage(const std::string& text, Field field) {
    context_.services.message(this, QString::fromStdString(text));
    // While the panel is open it covers the boxes: keys typed into a hidden box would change it
    // unseen, so the focus stays where it is.
    if (!session_.simulating()) {
        boxes_[at(field)]->setFocus();
        boxes_[at(field)]->selectAll();
    }
}

void PuntoMuerto::showResult() {
    const BreakEvenResult& result = *session_.shown();
    const BreakEvenTexts texts = breakEvenTexts(result, context_.separators);
    breakEvenLabel_->setText(QString::fromStdString(texts.breakEven));
    fitBreakEvenLabel();
    table_->setCellBackground(kBreakEvenRow + 1, 0, kBreakEvenRow + 1, 4, QColor(0, 255, 255));
    for (std::size_t k = 0; k < texts.rows.size(); ++k)
        for (std::size_t col = 0; col < 5; ++col)
            table_->setText(int(k) + 1, int(col), QString::fromStdString(texts.rows[k][col]));
    drawGraph(&result);
    sensitivityButton_->setEnabled(true);
}

void PuntoMuerto::fitBreakEvenLabel() {
    // A long quantity (2.147.483.647) is written smaller rather than cut at both ends.
    constexpr double kSmallest = 6;
    constexpr double kStep = 0.75;
    ui::FontSpec spec = kBreakEvenFont;
    for (;;) {
        setControlFont(breakEvenLabel_, spec);
        const int room = breakEvenLabel_->contentsRect().width() - 2 * breakEvenLabel_->margin();
        if (breakEvenLabel_->fontMetrics().horizontalAdvance(breakEvenLabel_->text()) <= room ||
            spec.points - kStep < kSmallest)
            return;
        spec.points -= kStep;
    }
}

void PuntoMuerto::abrirSensibilidad() {
    panel_->show();
    panel_->raise();
    const std::array<Outcome, 3> outcomes = session_.openSensitivity();
    for (std::size_t i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(spinners_[i]);
        spinners_[i]->setValue(0);
        simulatedLabels_[i]->setText(
            QString::fromStdString(core::plainNumber(double(session_.simulated(fieldAt(i))), context_.separators)));
        showBars(i, 0);
    }
    spinners_[0]->setFocus();
    for (const Outcome& outcome : outcomes) {
        if (outcome.computed())
            showResult();
        else
            showMessage(outcome.message, outcome.field);
    }
}

void PuntoMuerto::cerrarSensibilidad() {
    panel_->hide();
    session_.closeSensitivity();
    sensitivityButton_->setFocus();
}

void PuntoMuerto::showBars(std::size_t input, int percent) {
    PercentBar* decrease = decreaseBars_[input];
    PercentBar* increase = increaseBars_[input];
    decrease->setFigureShown(false);
    increase->setFigureShown(false);
    // The part on the other side is emptied too: a typed value can jump across 0 without
    // passing through it, and a stale fill would show a change that is no longer there.
    if (percent <= 0) increase->setPercent(0);
    if (percent >= 0) decrease->setPercent(0);
    if (percent < 0) {
        decrease->setPercent(-percent);
        decrease->setFigureShown(true);
    } else if (percent > 0) {
        increase->setPercent(percent);
        increase->setFigureShown(true);
    }
}

void PuntoMuerto::cambioPorcentaje(Field input, int percent) {
    const Outcome outcome = session_.changePercent(input, percent);
    simulatedLabels_[at(input)]->setText(
        QString::fromStdString(core::plainNumber(double(session_.simulated(input)), context_.separators)));
    showBars(at(input), percent);
    if (outcome.computed())
        showResult();
    else
        showMessage(outcome.message, outcome.field);
}

void PuntoMuerto::salir() {
    context_.restaurarMenu(false);
    closeFromCode();
}

void openPuntoMue(ui::AppContext& context) {
    context.windows.showOrCreate(QStringLiteral("PUNTOMUE"),
                                 [&context] { return new PuntoMuerto(context, context.owner); });
}

namespace {

PuntoMuerto* openWorkedCase(ui::AppContext& context) {
    openPuntoMue(context);
    auto* window = qobject_cast<PuntoMuerto*>(context.windows.find(QStringLiteral("PUNTOMUE")));
    const std::array<QString, 3> inputs{QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000")};
    for (std::size_t i = 0; i < 3; ++i)
        ui::control<QLineEdit>(window, QStringLiteral("Text1(%1)").arg(i))->setText(inputs[i]);
    ui::control<QPushButton>(window, QStringLiteral("Command1"))->click();
    return window;
}

}  // namespace

std::vector<ui::TourShot> breakevenTourShots() {
    return {
        {QStringLiteral("09-puntomue-calculado.png"),
         [](ui::AppContext& context) -> QWidget* { return openWorkedCase(context); }},
        {QStringLiteral("09-puntomue-sensibilidad.png"),
         [](ui::AppContext& context) -> QWidget* {
             PuntoMuerto* window = openWorkedCase(context);
             ui::control<QPushButton>(window, QStringLiteral("Command2"))->click();
             ui::control<QSpinBox>(window, QStringLiteral("UpDown1(0)"))->setValue(20);
             ui::control<QSpinBox>(window, QStringLiteral("UpDown1(2)"))->setValue(-30);
             return window;
         }},
    };
}

}  // namespace vendora::breakeven
