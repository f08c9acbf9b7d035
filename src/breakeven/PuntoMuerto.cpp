// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/PuntoMuerto.h"

#include "breakeven/BreakEvenGraph.h"
#include "breakeven/Explanation.h"
#include "breakeven/OperatingFigures.h"
#include "breakeven/PercentBar.h"
#include "core/NumberText.h"
#include "shell/ModuleHelp.h"
#include "ui/Accessible.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Grid.h"
#include "ui/KeyRuleFilter.h"
#include "ui/Look.h"
#include "ui/ResultExport.h"
#include "ui/ScenePainter.h"
#include "ui/ScreenPrint.h"
#include "ui/Spinner.h"
#include "ui/Twips.h"
#include "ui/UnsavedChanges.h"
#include "ui/WindowRoutines.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vendora::breakeven {

namespace {

// The graph area in twips. Its size is also the area the SceneView is made with and the area
// breakEvenGraph lays out on.
constexpr QRectF kGraphTwips{2580, 390, 6825, 4695};
// The results table, and the margin-of-safety panel that opens over it.
constexpr QRectF kTableTwips{2580, 5190, 6825, 1545};

using ui::kArialBoldFont;
using ui::kBoldFont;
using ui::kPlainFont;

// The boxes, spinners, bars and simulated labels are all indexed in the order of Field, so a field
// and its index convert directly.
std::size_t at(Field field) {
    return static_cast<std::size_t>(field);
}
Field fieldAt(std::size_t index) {
    return static_cast<Field>(index);
}

}  // namespace

PuntoMuerto::PuntoMuerto(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("PUNTOMUE"),
           QStringLiteral("MARKETING:  FIJACIÓN DEL PRECIO - ANÁLISIS DEL PUNTO MUERTO"), ui::kExerciseWindowTwips),
      context_(context) {
    // The window deletes itself when closed, so openPuntoMue builds a fresh one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed border, no minimise or maximise button.
    ui::setFixedBorder(this);
    ui::setColours(this, Qt::white, ui::kRed);

    build();
    fixAtDesignSize();
    // Esc presses Salir, and closing the window also runs salir(), so both ways go through the
    // unsaved-data check.
    setCancelButton(salirButton_);
    setCloseForwarding([this] { salir(); });
}

void PuntoMuerto::build() {
    buildEntry();
    buildResult();
    buildGraph();
    buildTable();
    buildSensitivityPanel();
    buildExtras();
    // Enter on a focused button presses it, as in the boxes' Enter-moves-on flow.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);

    // Tab runs through the three boxes, the buttons, the table and then the two extra buttons.
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], calcularButton_);
    setTabOrder(calcularButton_, sensitivityButton_);
    setTabOrder(sensitivityButton_, ayudaButton_);
    setTabOrder(ayudaButton_, imprimirButton_);
    setTabOrder(imprimirButton_, salirButton_);
    setTabOrder(salirButton_, table_);
    setTabOrder(table_, operatingButton_);
    setTabOrder(operatingButton_, exportButton_);

    connect(calcularButton_, &QPushButton::clicked, this, [this] { calcular(); });
    connect(sensitivityButton_, &QPushButton::clicked, this, [this] { abrirSensibilidad(); });
    connect(cerrarButton_, &QPushButton::clicked, this, [this] { cerrarSensibilidad(); });
    connect(ayudaButton_, &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_PM")); });
    connect(imprimirButton_, &QPushButton::clicked, this,
            [this] { ui::ImprimirPantalla(this, picture3_, context_.services); });
    connect(salirButton_, &QPushButton::clicked, this, [this] { salir(); });

    // Until the first computation the graph shows only its empty frame.
    drawGraph(nullptr);
}

void PuntoMuerto::buildEntry() {
    // Data entry.
    auto* entry = add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral(" Entrada de datos "),
                                 {90, 120, 2295, 2595}, kPlainFont);
    const std::array<QString, 3> captions{QStringLiteral("Precio de venta unitario"),
                                          QStringLiteral("Coste variable unitario"),
                                          QStringLiteral("Coste fijos totales")};
    // The third box is wider and starts further left than the other two.
    const std::array<double, 3> labelTops{330, 1080, 1770};
    const std::array<QRectF, 3> boxPlaces{QRectF(1095, 630, 1035, 360), QRectF(1095, 1380, 1035, 360),
                                          QRectF(870, 2070, 1245, 360)};
    for (std::size_t i = 0; i < 3; ++i) {
        add<QLabel>(entry, QStringLiteral("Label1"), int(i), captions[i], {120, labelTops[i], 2055, 255}, kPlainFont);
        // The label keeps the classic caption; a screen reader says the box's name in good Spanish.
        auto* box =
            add<QLineEdit>(entry, QStringLiteral("Text1"), int(i),
                           i == 2 ? QStringLiteral("Costes fijos totales") : captions[i], boxPlaces[i], kBoldFont);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The key rule keeps typing to digits; this keeps a paste to them too, so a box never
        // holds a sign or a fraction.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), box));
        boxes_[i] = box;
    }
    // The key rule governs typing; the validator above also covers pasted text.
    ui::applyKeyRule(core::KeyRule::K1, {boxes_[0], boxes_[1], boxes_[2]});
}

void PuntoMuerto::buildResult() {
    // Break-even result.
    auto* result = add<QGroupBox>(this, QStringLiteral("Frame2"), -1, QStringLiteral(" PUNTO MUERTO "),
                                  {90, 2790, 2295, 1755}, kPlainFont);
    breakEvenLabel_ =
        add<QLabel>(result, QStringLiteral("Label2"), -1, {}, {330, 330, 1665, 405}, ui::kLargeFigureFont);
    ui::markResult(breakEvenLabel_, QStringLiteral("Punto muerto"), QStringLiteral("unidades"));
    breakEvenLabel_->setAlignment(Qt::AlignCenter);
    breakEvenLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(breakEvenLabel_, ui::kLightRed, ui::kYellow);
    auto* units =
        add<QLabel>(result, QStringLiteral("Label3"), -1, QStringLiteral("Unidades"), {330, 780, 1665, 255}, kBoldFont);
    units->setAlignment(Qt::AlignCenter);
    calcularButton_ = add<QPushButton>(result, QStringLiteral("Command1"), -1, QStringLiteral("CALCULAR"),
                                       {360, 1230, 1635, 375}, kBoldFont);

    sensitivityButton_ =
        add<QPushButton>(this, QStringLiteral("Command2"), -1, QStringLiteral("ANÁLISIS DE SENSIBILIDAD"),
                         {90, 4680, 2325, 405}, kPlainFont);
    // Disabled until showResult has a result to vary.
    sensitivityButton_->setEnabled(false);

    const std::array<QString, 3> moduleCaptions{QStringLiteral("A&yuda"), QStringLiteral("&Imprimir"),
                                                QStringLiteral("&Salir")};
    const std::array<double, 3> moduleTops{5340, 5820, 6300};
    std::array<QPushButton*, 3> moduleButtons{};
    for (std::size_t i = 0; i < 3; ++i)
        moduleButtons[i] = add<QPushButton>(this, QStringLiteral("Command%1").arg(i + 3), -1, moduleCaptions[i],
                                            {600, moduleTops[i], 1215, 375}, kPlainFont);
    ayudaButton_ = moduleButtons[0];
    imprimirButton_ = moduleButtons[1];
    salirButton_ = moduleButtons[2];
}

void PuntoMuerto::buildGraph() {
    // Graph.
    auto* heading = add<QLabel>(this, QStringLiteral("Label4"), -1, QStringLiteral("REPRESENTACIÓN GRÁFICA"),
                                {2580, 90, 6825, 315}, ui::kHeadingFont);
    heading->setAlignment(Qt::AlignCenter);
    ui::setColours(heading, Qt::white, ui::kRed);

    // The drawing surface is made with its area, so it is not one of the factory's controls.
    graph_ = new ui::SceneView(kGraphTwips.size(), this);
    ui::nameControl(graph_, QStringLiteral("Picture1"), -1, QStringLiteral("Gráfica del punto muerto"));
    place(graph_, kGraphTwips);
    // The axis titles are labels parented to the graph, so they are placed in the graph's own
    // twips.
    for (std::size_t i = 0; i < std::size(kAxisTitles); ++i) {
        const AxisTitle& title = kAxisTitles[i];
        auto* label = add<QLabel>(graph_, QStringLiteral("Label%1").arg(5 + i), -1, QString::fromUtf8(title.text),
                                  {title.left, title.top, title.width, title.height}, kArialBoldFont);
        ui::setColours(label, Qt::black);
    }
}

void PuntoMuerto::buildTable() {
    // Results table: the quantity column a little narrower than the four money columns.
    table_ = new ui::Grid(ui::Grid::Mode::ReadOnly, this);
    ui::nameControl(table_, QStringLiteral("MSFlexGrid1"), -1, QStringLiteral("Tabla del punto muerto"));
    place(table_, kTableTwips);
    setControlFont(table_, kPlainFont);
    ui::ordinaryColours(table_);
    table_->setRows(10);
    table_->setCols(5);
    table_->setFixedRows(1);
    table_->setFixedCols(0);
    // Width minus 338, split five ways: (6825 − 338) / 5 = 1297.4. The quantity column gets 967
    // and each money column 1387, 6515 in all.
    const double share = (kTableTwips.width() - 338) / 5;
    table_->setColumnWidthTwips(0, std::round(share - 330));
    for (int col = 1; col < 5; ++col) table_->setColumnWidthTwips(col, std::round(share + 90));
    for (int col = 0; col < 5; ++col) {
        table_->setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        const std::string_view headingText = kTableHeadings[std::size_t(col)];
        table_->setText(0, col, QString::fromUtf8(headingText.data(), qsizetype(headingText.size())));
    }
    // The heading row is centred, overriding the right alignment set per column.
    table_->setCellAlignment(0, 0, 0, 4, Qt::AlignCenter);
}

void PuntoMuerto::buildSensitivityPanel() {
    // Sensitivity panel, over the data entry while it is open.
    panel_ = add<QGroupBox>(this, QStringLiteral("Frame3"), -1, QStringLiteral("ANÁLISIS DE SENSIBILIDAD"),
                            {60, 30, 2445, 5055}, kArialBoldFont);
    panel_->setAutoFillBackground(true);
    add<QLabel>(panel_, QStringLiteral("Label7"), -1, QStringLiteral("% de variación en ..."), {90, 300, 2265, 255},
                kPlainFont);
    const std::array<QString, 3> frameCaptions{QStringLiteral("   Precio de venta unitario  "),
                                               QStringLiteral("     Coste variable unitario  "),
                                               QStringLiteral("         Costes fijos totales     ")};
    const std::array<double, 3> frameTops{630, 1980, 3390};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* frame = add<QGroupBox>(panel_, QStringLiteral("Frame4"), int(i), frameCaptions[i],
                                     {90, frameTops[i], 2265, 1155}, kPlainFont);
        frame->setAccessibleName(frameCaptions[i].trimmed());

        auto* spinner = add<ui::Spinner>(frame, QStringLiteral("UpDown1"), int(i), frameCaptions[i].trimmed(),
                                         QRectF(90, 330, 1005, 270), kPlainFont);
        // From −100 % to +100 % in steps of 1, starting at 0.
        spinner->setup(-100, 100, 1, 0);
        ui::ordinaryColours(spinner);
        spinners_[i] = spinner;

        const CountMarks marks =
            addCountMarks(frame, QStringLiteral("Label8"), int(i), {300, 510, 195, 210}, QStringLiteral("Label9"),
                          int(i), {750, 510, 195, 210}, kBoldFont, Qt::AlignHCenter | Qt::AlignBottom);
        auto* simulado = add<QLabel>(frame, QStringLiteral("Label10"), int(i), QStringLiteral("Simulado"),
                                     {1380, 360, 795, 255}, kBoldFont);
        for (QLabel* label : {marks.minus, marks.plus, simulado}) ui::setColours(label, ui::kYellow);

        // The bars are made with their direction, so they are not the factory's controls.
        decreaseBars_[i] = new PercentBar(PercentBar::Direction::LeftwardsFromRight, frame);
        ui::nameControl(decreaseBars_[i], QStringLiteral("SSPanel1"), int(i), QStringLiteral("Disminución"));
        place(decreaseBars_[i], 90, 720, 495, 255);
        increaseBars_[i] = new PercentBar(PercentBar::Direction::RightwardsFromLeft, frame);
        ui::nameControl(increaseBars_[i], QStringLiteral("SSPanel2"), int(i), QStringLiteral("Aumento"));
        place(increaseBars_[i], 600, 720, 465, 255);
        for (PercentBar* bar : {decreaseBars_[i], increaseBars_[i]}) setControlFont(bar, kPlainFont);

        auto* value = add<QLabel>(frame, QStringLiteral("Label11"), int(i), {}, {1230, 720, 885, 255}, kBoldFont);
        ui::markResult(value, QStringLiteral("Simulado, ") + frameCaptions[i].trimmed().toLower());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(value, Qt::black, ui::kLightYellow);
        simulatedLabels_[i] = value;

        // i is captured by value, so each spinner reports its own field.
        connect(spinner, &ui::Spinner::valueChanged, this,
                [this, i](int percent) { cambioPorcentaje(fieldAt(i), percent); });
    }
    cerrarButton_ = add<QPushButton>(panel_, QStringLiteral("Command6"), -1, QStringLiteral("Cerrar"),
                                     {570, 4680, 1245, 255}, kPlainFont);
    panel_->hide();

    // A hidden label passed to ImprimirPantalla, which the print uses.
    picture3_ = new QLabel(this);
    ui::nameControl(picture3_, QStringLiteral("Picture3"));
    picture3_->hide();
}

void PuntoMuerto::buildExtras() {
    // Two buttons at the ends of the graph's heading, where its centred title leaves room: the
    // original controls keep their places.
    operatingButton_ = add<QPushButton>(this, QStringLiteral("Command7"), -1, QStringLiteral("Margen y GAO"),
                                        {2640, 105, 1320, 285}, kPlainFont);
    operatingButton_->setToolTip(
        QStringLiteral("Margen de seguridad, unidades para un beneficio deseado y grado de apalancamiento operativo"));
    exportButton_ = add<QPushButton>(this, QStringLiteral("Command8"), -1, QStringLiteral("Exportar"),
                                     {8265, 105, 1110, 285}, kPlainFont);
    exportButton_->setToolTip(QStringLiteral("Copiar la tabla, guardarla como CSV o guardar la gráfica como imagen"));
    // Both stay disabled until showResult enables them with the first result.
    for (QPushButton* button : {operatingButton_, exportButton_}) button->setEnabled(false);
    // In the graph's top right corner, right of its legend and above its frame, which are drawn
    // for this area and stay clear of it.
    ui::addExplanationButton(*this, this, {8520, 435, 855, 270}, kPlainFont, explanation_,
                             QStringLiteral("Explicación del punto muerto"), [this] { return explanation(); });

    const std::array<QString, 3> exportCaptions{QStringLiteral("Copiar tabla"), QStringLiteral("Guardar CSV"),
                                                QStringLiteral("Guardar imagen")};
    const std::array<void (PuntoMuerto::*)(), 3> exports{&PuntoMuerto::copyTable, &PuntoMuerto::saveTableCsv,
                                                         &PuntoMuerto::saveGraphImage};
    auto* menu = new QMenu(exportButton_);
    for (std::size_t i = 0; i < 3; ++i) {
        exportActions_[i] = menu->addAction(exportCaptions[i]);
        // Each action calls its member function through the pointer table, so captions and
        // handlers stay paired by index.
        connect(exportActions_[i], &QAction::triggered, this, exports[i]);
    }
    // A popup rather than the button's own menu, which would run a modal loop of its own.
    connect(exportButton_, &QPushButton::clicked, this,
            [this, menu] { menu->popup(exportButton_->mapToGlobal(QPoint(0, exportButton_->height()))); });
    // The same exports from the graph's and the table's own context menus.
    graph_->addAction(exportActions_[2]);
    graph_->setContextMenuPolicy(Qt::ActionsContextMenu);
    table_->addActions({exportActions_[0], exportActions_[1]});
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);

    buildOperatingPanel();
    connect(operatingButton_, &QPushButton::clicked, this, [this] { abrirMargen(); });
    connect(operatingClose_, &QPushButton::clicked, this, [this] { cerrarMargen(); });
}

void PuntoMuerto::buildOperatingPanel() {
    // Over the table while it is open: the graph stays in view as the figures change.
    operatingPanel_ =
        add<QGroupBox>(this, QStringLiteral("Frame5"), -1, QStringLiteral("MARGEN DE SEGURIDAD Y APALANCAMIENTO"),
                       kTableTwips, kArialBoldFont);
    operatingPanel_->setAutoFillBackground(true);
    const std::array<QString, 2> captions{QStringLiteral("Ventas previstas"), QStringLiteral("Beneficio deseado")};
    for (std::size_t i = 0; i < 2; ++i) {
        const double top = 300 + 420 * double(i);
        add<QLabel>(operatingPanel_, QStringLiteral("Label12"), int(i), captions[i], {120, top + 30, 1620, 255},
                    kPlainFont);
        auto* box = add<QLineEdit>(operatingPanel_, QStringLiteral("Text2"), int(i), captions[i],
                                   {1800, top, 1035, 315}, kBoldFont);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Whole numbers of at least 0, like the data boxes: a volume or a profit typed with a sign
        // or a fraction has no meaning here. An empty box gives no figure (not 0).
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), box));
        // Every edit recomputes the figures, so the lines follow the typing.
        connect(box, &QLineEdit::textChanged, this, [this] { showOperating(); });
        operatingBoxes_[i] = box;
    }
    ui::applyKeyRule(core::KeyRule::K1, {operatingBoxes_[0], operatingBoxes_[1]});
    operatingClose_ = add<QPushButton>(operatingPanel_, QStringLiteral("Command9"), -1, QStringLiteral("Cerrar"),
                                       {1800, 1140, 1035, 285}, kPlainFont);
    for (std::size_t i = 0; i < 3; ++i) {
        auto* line = add<QLabel>(operatingPanel_, QStringLiteral("Label13"), int(i), {},
                                 {2940, 255 + 420 * double(i), 3795, 390}, kPlainFont);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(line, Qt::black, ui::kLightYellow);
        operatingLines_[i] = line;
    }
    ui::markResult(operatingLines_[0], QStringLiteral("Margen de seguridad"));
    ui::markResult(operatingLines_[1], QStringLiteral("Grado de apalancamiento operativo"));
    ui::markResult(operatingLines_[2], QStringLiteral("Unidades para el beneficio deseado"));
    operatingPanel_->hide();
}

void PuntoMuerto::abrirMargen() {
    operatingPanel_->show();
    operatingPanel_->raise();
    showOperating();
    // The first box gets the focus, so typing goes straight into the expected sales.
    operatingBoxes_[0]->setFocus();
}

void PuntoMuerto::cerrarMargen() {
    operatingPanel_->hide();
    operatingButton_->setFocus();
}

void PuntoMuerto::showOperating() {
    // Before the first computation there is nothing to measure against, so the lines keep their
    // text.
    if (!session_.shown()) return;
    std::array<std::optional<std::int32_t>, 2> values;
    std::array<bool, 2> tooLarge{};
    for (std::size_t i = 0; i < 2; ++i) {
        const QString text = operatingBoxes_[i]->text().trimmed();
        if (text.isEmpty()) continue;
        // A box that holds text but yields no value is reported as beyond 32 bits.
        values[i] = boxValue(text.toStdString());
        tooLarge[i] = !values[i];
    }
    // The inputs of the result on screen: while the sensitivity panel is open, the simulated ones.
    const OperatingResult result = operatingFigures(session_.inForce(), values[0], values[1]);
    operating_.reset();
    // The figures go to the explanation only when accepted and at least one box holds a value.
    if (result.accepted() && (values[0] || values[1])) operating_ = result.figures;
    explanation_.refresh(explanation());
    const OperatingTexts texts = operatingTexts(result.figures, context_.separators);
    std::array<std::string, 3> lines;
    // A too-large expected sales figure takes the first line alone and leaves the leverage line
    // empty.
    if (tooLarge[0]) {
        lines[0] = tooLargeFigureMessage(kExpectedVolumeName);
    } else if (values[0]) {
        lines[0] = texts.safety;
        lines[1] = texts.leverage;
    } else {
        lines[0] = "Margen de seguridad: escriba las ventas previstas";
        lines[1] = "Grado de apalancamiento operativo: escriba las ventas previstas";
    }
    if (tooLarge[1])
        lines[2] = tooLargeFigureMessage(kTargetProfitName);
    else
        lines[2] = values[1] ? texts.target : "Unidades para un beneficio: escriba el beneficio deseado";
    for (std::size_t i = 0; i < 3; ++i) operatingLines_[i]->setText(QString::fromStdString(lines[i]));
    // The new texts may wrap differently, so the boxes and panel are laid out again.
    layoutOperatingLines();
}

void PuntoMuerto::layoutOperatingLines() {
    // A message longer than its box (a refusal that gives the largest value accepted, the reason
    // there is no leverage) wraps, and its box grows to hold every line of it; the panel grows
    // upwards over the graph to hold the boxes, so that nothing is cut.
    constexpr double kLeft = 2940, kWidth = 3795, kFirstTop = 255, kHeight = 390, kGap = 30, kBottomMargin = 60;
    double top = kFirstTop;
    for (QLabel* line : operatingLines_) {
        // Placing the line at its base height first gives contentsRect the line's true width to
        // measure against.
        place(line, kLeft, top, kWidth, kHeight);
        const QRect room =
            line->contentsRect().adjusted(line->margin(), line->margin(), -line->margin(), -line->margin());
        // The very tall rectangle leaves only the width to limit wrapping, so the height returned
        // is what the wrapped text needs.
        const int needed = line->fontMetrics()
                               .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, line->text())
                               .height();
        // The height adds the frame and margins (height − room height) and 2 pixels to the text,
        // converted to twips, and is never under 390.
        const double height = std::max(kHeight, ui::Twips::fromPixels(needed + line->height() - room.height() + 2));
        place(line, kLeft, top, kWidth, height);
        top += height + kGap;
    }
    // The panel keeps its bottom at the table's bottom and grows upwards. With three 390-twip
    // lines, top ends at 1515, and 1515 − 30 + 60 = 1545, exactly the table's height.
    const double panelHeight = std::max(kTableTwips.height(), top - kGap + kBottomMargin);
    place(operatingPanel_, kTableTwips.left(), kTableTwips.bottom() - panelHeight, kTableTwips.width(), panelHeight);
}

void PuntoMuerto::copyTable() {
    // The exports do nothing until a result is shown.
    if (session_.shown()) ui::copyTable(context_.services, breakEvenTable(*session_.shown()));
}

void PuntoMuerto::saveTableCsv() {
    if (session_.shown())
        ui::saveTableCsv(this, context_.services, breakEvenTable(*session_.shown()),
                         QStringLiteral("punto-muerto.csv"));
}

void PuntoMuerto::saveGraphImage() {
    if (session_.shown())
        ui::saveSceneImage(this, context_.services, withAxisTitles(graph_->scene()),
                           QStringLiteral("punto-muerto.png"));
}

void PuntoMuerto::drawGraph(const BreakEvenResult* result) {
    // The lambda gets its own copy of the result, so it does not depend on the pointer if the view
    // calls it again later.
    const std::optional<BreakEvenResult> shown = result ? std::optional(*result) : std::nullopt;
    graph_->draw([shown, separators = context_.separators](QSizeF area) {
        return breakEvenGraph(area.width(), area.height(), shown ? &*shown : nullptr, separators);
    });
    // Screen readers get a text description of the same result.
    ui::setTextAlternative(graph_, QStringLiteral("Gráfica del punto muerto"),
                           QString::fromStdString(breakEvenGraphDescription(result, context_.separators)));
}

void PuntoMuerto::calcular() {
    Outcome outcome;
    // While the panel covers the boxes their text is not read, and calculate gets an empty input.
    if (session_.simulating()) {
        outcome = session_.calculate({});
    } else {
        std::array<std::int32_t, 3> values{};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<std::int32_t> value = boxValue(boxes_[i]->text().toStdString());
            // The first box whose value cannot be read stops the computation, with its message and
            // focus on it.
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
    // Row 0 is the heading, so the current row is at least 1.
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
    // Table rows are offset by one for the heading, so the break-even row is kBreakEvenRow + 1.
    table_->setCellBackground(kBreakEvenRow + 1, 0, kBreakEvenRow + 1, 4, ui::kLightCyan);
    for (std::size_t k = 0; k < texts.rows.size(); ++k)
        for (std::size_t col = 0; col < 5; ++col)
            table_->setText(int(k) + 1, int(col), QString::fromStdString(texts.rows[k][col]));
    drawGraph(&result);
    sensitivityButton_->setEnabled(true);
    operatingButton_->setEnabled(true);
    exportButton_->setEnabled(true);
    // The margin-of-safety lines are refreshed for the new result.
    showOperating();
}

void PuntoMuerto::fitBreakEvenLabel() {
    // A long quantity (2.147.483.647) is written smaller rather than cut at both ends.
    constexpr double kSmallest = 6;
    constexpr double kStep = 0.75;
    ui::FontSpec spec = ui::kLargeFigureFont;
    // The font shrinks in 0.75-point steps until the text fits, or the next step would go below 6
    // points.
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
    // The spinners are reset with their signals blocked, so setting 0 does not run
    // cambioPorcentaje for each one.
    const std::array<Outcome, 3> outcomes = session_.openSensitivity();
    for (std::size_t i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(spinners_[i]);
        spinners_[i]->setValue(0);
        simulatedLabels_[i]->setText(
            QString::fromStdString(core::plainNumber(double(session_.simulated(fieldAt(i))), context_.separators)));
        showBars(i, 0);
    }
    spinners_[0]->setFocus();
    // Each of the three outcomes is shown in turn: a computed one as the result, a refused one as
    // its message.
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
    // Both figures are hidden first and shown again only on the side with a change, so 0 shows no
    // figure.
    decrease->setFigureShown(false);
    increase->setFigureShown(false);
    // The part on the other side is emptied too: a typed value can jump across 0 without
    // passing through it, and a stale fill would show a change that is no longer there.
    if (percent <= 0) increase->setPercent(0);
    if (percent >= 0) decrease->setPercent(0);
    if (percent < 0) {
        // Example: −25 fills the decrease part to 25 and shows its figure, while the increase part
        // is emptied above.
        decrease->setPercent(-percent);
        decrease->setFigureShown(true);
    } else if (percent > 0) {
        increase->setPercent(percent);
        increase->setFigureShown(true);
    }
}

void PuntoMuerto::cambioPorcentaje(Field input, int percent) {
    const Outcome outcome = session_.changePercent(input, percent);
    // The simulated value label is updated even when the outcome is refused.
    simulatedLabels_[at(input)]->setText(
        QString::fromStdString(core::plainNumber(double(session_.simulated(input)), context_.separators)));
    showBars(at(input), percent);
    if (outcome.computed())
        showResult();
    else
        showMessage(outcome.message, outcome.field);
    // The explanation is refreshed after the outcome, refused or not.
    explanation_.refresh(explanation());
}

core::Explanation PuntoMuerto::explanation() const {
    return explicarSesion(session_, operating_ ? &*operating_ : nullptr, context_.separators);
}

// Any text left in a data box counts as unsaved work.
bool PuntoMuerto::unsavedChanges() const {
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [](const QLineEdit* box) { return !box->text().trimmed().isEmpty(); });
}

void PuntoMuerto::salir() {
    // If the user declines to leave, the window stays open and nothing else happens.
    if (!ui::mayLeave(context_.services, this, unsavedChanges())) return;
    context_.restaurarMenu(false);
    closeFromCode();
}

void openPuntoMue(ui::AppContext& context) {
    // The factory lambda captures the context by reference and makes the window with context.owner
    // as parent.
    context.windows.showOrCreate(QStringLiteral("PUNTOMUE"),
                                 [&context] { return new PuntoMuerto(context, context.owner); });
}

}  // namespace vendora::breakeven
