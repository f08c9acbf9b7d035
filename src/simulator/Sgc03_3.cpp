// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Sgc03_3.h"

#include "shell/Impres.h"
#include "shell/ModuleHelp.h"
#include "simulator/Aula.h"
#include "simulator/Decisiones.h"
#include "simulator/FilasResultado.h"
#include "simulator/Explanation.h"
#include "simulator/Informe.h"
#include "ui/Accessible.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/Look.h"
#include "ui/ResultExport.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace vendora::simulator {
namespace {

constexpr double kHeight = 6795;  // the height the scroll range is scaled from
// The scroll range at the design height of kHeight. build scales it by the screen's height in
// twips: at 6795 the range is 10100, and at twice that it is 20200.
constexpr double kScrollRange = 10100;
// The viewport and the scroll bar share this top and height, so the bar runs the full height of
// the visible panels.
constexpr double kViewTop = 420;
constexpr double kViewHeight = 5640;
constexpr double kViewWidth = 9120;
// The vertical step between consecutive figure rows in a panel.
constexpr double kRow = 280;

QString firmName(int f) {
    return QString::fromStdString(nombreEmpresa(f));
}

}  // namespace

// build has to run first; fill runs last and reads the figures of period t for the columns in the
// viewing team's order.
Sgc03_3::Sgc03_3(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent)
    : SimulatorScreen(context, std::move(setup), std::move(state), parent, QStringLiteral("SGC03_3"),
                      QStringLiteral("R E S U L T A D O S"), QSizeF(ui::kSmallScreenTwips.width(), kHeight),
                      ui::kSimulatorResultsNavy) {
    build();
    fillScreen();
    centre();
    fill();
}

QLabel* Sgc03_3::caption(QWidget* parent, const QString& text, const QRectF& r, bool bold, Qt::Alignment alignment) {
    // Captions go unnamed: nothing finds them but a screen reader, by their text.
    auto* label = add<QLabel>(parent, {}, -1, text, r, bold ? ui::kBoldFont : ui::kPlainFont);
    ui::setColours(label, bold ? ui::kYellow : QColor(Qt::white));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Each firm caption is recorded with its column so that fill can relabel it whenever a different
// team's firm moves to the first column. Its initial text is firm column + 1.
QLabel* Sgc03_3::firmCaption(QWidget* parent, int column, const QRectF& r, Qt::Alignment alignment) {
    QLabel* label = caption(parent, firmName(column + 1), r, true, alignment);
    firmCaptions_.push_back({label, column});
    return label;
}

// Each figure cell gets the next index, so cells are numbered in creation order. The cell keeps
// the address of its reading, its column and its pattern, which lets fill re-read it for whichever
// firm the column shows. The accessible name joins what the figure is with the firm it belongs to.
QLabel* Sgc03_3::figure(QWidget* parent, const QRectF& r, const Lectura& reading, int column, const char* pattern,
                        const QString& what) {
    auto* label = add<QLabel>(parent, QStringLiteral("Figure"), int(figures_.size()), {}, r, ui::kBoldFont);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setColours(label, Qt::black, ui::kLightYellow);
    figures_.push_back({label, &reading, column, pattern, what});
    ui::markResult(label, what + QStringLiteral(", ") + firmName(column + 1));
    return label;
}

void Sgc03_3::groupCaptions(QWidget* panel, const FilaResultado& row, double y) {
    // A group caption with no row caption beside it ("INVESTIGACIÓN DE MERCADOS (€): ") has the
    // room up to the figures.
    const bool alone = *row.leyendaVentana == '\0';
    caption(panel, QString::fromUtf8(row.grupoVentana), QRectF(120, y, alone ? 3980 : 2600, 260));
    // The row caption is placed even when its text is empty, in which case the group caption
    // covers that space.
    caption(panel, QString::fromUtf8(row.leyendaVentana), QRectF(2400, y, 1700, 260));
}

// columns must hold kFirms groups in firm order, each with as many entries as the row has
// readings. For example, with three readings per firm, firm column 1 and reading 2 use columns[5].
void Sgc03_3::figureRow(QWidget* panel, const FilaResultado& row, double y, const std::vector<FigureColumn>& columns) {
    for (int column = 0; column < kFirms; ++column)
        for (std::size_t k = 0; k < row.lecturas.size(); ++k) {
            const FigureColumn& place = columns[std::size_t(column) * row.lecturas.size() + k];
            static const char* const kReadings[] = {"A", "B", "total"};
            QString what = QString::fromUtf8(row.nombreTabla);
            // A row with one reading keeps the table name alone. A row with several adds A, B or
            // total by position, so its second reading becomes "…, B".
            if (row.lecturas.size() > 1 && k < 3) what += QStringLiteral(", ") + QLatin1String(kReadings[k]);
            figure(panel, QRectF(place.left, y, place.width, 260), row.lecturas[k], column, row.patronesVentana[k],
                   what);
        }
}

void Sgc03_3::build() {
    yearQuarter_ = add<QLabel>(this, QStringLiteral("Label1"), -1, {}, QRectF(120, 60, 2880, 300), ui::kBoldFont);
    auto* indexCaption = add<QLabel>(this, QStringLiteral("Label2"), -1,
                                     QStringLiteral("    INDICE DE ACTIVIDAD DEL MERCADO"),
                                     QRectF(2880, 60, 3480, 300), ui::kBoldFont);
    indices_ = add<QLabel>(this, QStringLiteral("Label3"), -1, {}, QRectF(6420, 60, 3060, 300), ui::kBoldFont);
    for (QLabel* label : {yearQuarter_, indexCaption, indices_}) {
        ui::setColours(label, ui::kYellow);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The viewport clips the much taller area_, which layoutArea moves up and down under it as the
    // scroll bar changes.
    viewport_ = add<QWidget>(this, QStringLiteral("Picture1"), -1, {}, QRectF(120, kViewTop, kViewWidth, kViewHeight));
    area_ = new QWidget(viewport_);
    ui::nameControl(area_, QStringLiteral("Picture2"));
    ui::setBackground(area_, ui::kSimulatorResultsNavy);
    // The three panels stack inside area_. Decisions run from 0 to 2900, results from 3000 to
    // 10560 and accumulated results from 10680 to 13860, all within the range plus view height of
    // 10100 + 5640 = 15740.
    buildDecisions(0);
    buildResults(3000);
    buildAccumulated(10680);

    scroll_ = add<QScrollBar>(this, QStringLiteral("VScroll1"), -1, QStringLiteral("Desplazamiento"),
                              QRectF(9240, kViewTop, 255, kViewHeight));
    scroll_->setOrientation(Qt::Vertical);
    ui::ordinaryColours(scroll_);
    scroll_->setSingleStep(500);
    scroll_->setPageStep(3000);
    // The scroll value is read as twips in layoutArea, so single steps move 500 twips and pages
    // 3000.
    scroll_->setRange(0, int(std::lround(kScrollRange * ui::Twips::screenTwips().height() / kHeight)));
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { layoutArea(); });

    const QString captions[] = {QStringLiteral("&Nuevas decisiones"), QStringLiteral("&Imprimir"),
                                QStringLiteral("A&yuda"), QStringLiteral("&Salir")};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = add<QPushButton>(this, QStringLiteral("Command1"), i, captions[i],
                                      QRectF(1200 + i * 1860, 6180, 1680, 420), ui::kBoldFont);
        buttons[i]->setAutoDefault(true);
    }
    salirButton_ = buttons[3];
    setCancelButton(salirButton_);
    connect(buttons[0], &QPushButton::clicked, this, [this] { nuevasDecisiones(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { imprimir(); });
    connect(buttons[2], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYUSGC03")); });
    connect(buttons[3], &QPushButton::clicked, this, [this] { salir(); });

    // In a class, each team sees its own firm in the first column: this button passes the view
    // from team to team.
    teamButton_ = add<QPushButton>(this, QStringLiteral("Command5"), -1, {}, QRectF(60, 6180, 1080, 420),
                                   ui::kBoldFont);
    teamButton_->setAutoDefault(true);
    teamButton_->setToolTip(QStringLiteral("Muestra primero la empresa del equipo siguiente"));
    teamButton_->setVisible(state_.equipos > 1);
    // Cycles through the teams and wraps round. With three teams: 1 → 2, 2 → 3, 3 → 1.
    connect(teamButton_, &QPushButton::clicked, this,
            [this] { showTeam(viewingTeam_ % state_.equipos + 1); });

    // Right of "Salir", where the row of buttons left room; a class whose teacher switched the
    // explanations off has none.
    QPushButton* explain =
        ui::addExplanationButton(*this, this, QRectF(8520, 6180, 900, 420), ui::kPlainFont, explanation_,
                                 QStringLiteral("Explicación del trimestre"), [this] { return explanation(); });
    explain->setAutoDefault(true);
    explain->setVisible(state_.explicaciones);

    // The print and efficiency panels belong to the window rather than the scrolled area, so they
    // stay in place over the figures. layoutArea comes last because it reads scroll_.
    buildPrintPanel();
    buildEfficiencyPanel();
    layoutArea();
}

// The explanation follows the viewing team's firm at the current period, so it changes when
// showTeam switches teams.
core::Explanation Sgc03_3::explanation() const {
    return explicarTrimestre(state_, viewingTeam_, state_.t, context_.separators);
}

QWidget* Sgc03_3::buildDecisions(double top) {
    auto* panel = add<QGroupBox>(area_, QStringLiteral("Frame1"), -1, QStringLiteral("DECISIONES DEL PERÍODO"),
                                 QRectF(0, top, kViewWidth, 2900), ui::kBoldFont);
    ui::setColours(panel, ui::kYellow, ui::kSimulatorResultsPanel);
    // One figure column per firm, each 1500 wide and 1680 apart. The third column spans 7560 to
    // 9060, inside the 9120-wide viewport.
    for (int c = 0; c < kFirms; ++c) firmCaption(panel, c, QRectF(4200 + c * 1680, 240, 1500, 260), Qt::AlignRight);
    std::vector<FigureColumn> columns;
    for (int c = 0; c < kFirms; ++c) columns.push_back({4200 + c * 1680.0, 1500});
    double y = 540;
    for (const FilaResultado* row : filasDe(Bloque::Decisiones)) {
        groupCaptions(panel, *row, y);
        figureRow(panel, *row, y, columns);
        y += kRow;
    }
    return panel;
}

QWidget* Sgc03_3::buildResults(double top) {
    auto* panel = add<QGroupBox>(area_, QStringLiteral("Frame2"), -1, QStringLiteral("RESULTADOS DEL PERÍODO"),
                                 QRectF(0, top, kViewWidth, 7560), ui::kBoldFont);
    ui::setColours(panel, ui::kYellow, ui::kSimulatorResultsPanel);

    // Stocks, purchases and sales: A, B and their total for each firm.
    caption(panel, QStringLiteral("EXISTENCIAS / COMPRAS / VENTAS (unidades)"), QRectF(120, 240, 5000, 260), true);
    std::vector<FigureColumn> units;
    // Each firm gets three 680-wide columns 700 apart, inside a group 2220 wide. The third firm's
    // TOTAL column spans 8240 to 8920.
    for (int c = 0; c < kFirms; ++c) {
        const double left = 2400 + c * 2220;
        firmCaption(panel, c, QRectF(left, 520, 2100, 260), Qt::AlignHCenter);
        const QString columns[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("TOTAL")};
        for (int k = 0; k < 3; ++k) {
            caption(panel, columns[k], QRectF(left + k * 700, 780, 680, 260), true, Qt::AlignRight);
            units.push_back({left + k * 700, 680});
        }
    }
    double y = 1060;
    for (const FilaResultado* row : filasDe(Bloque::Unidades)) {
        caption(panel, QString::fromUtf8(row->leyendaVentana), QRectF(120, y, 2200, 260));
        figureRow(panel, *row, y, units);
        y += kRow;
    }

    // Average costs of A and B for each firm.
    caption(panel, QStringLiteral("COSTES DE LOS PRODUCTOS (€)"), QRectF(120, 2560, 5000, 260), true);
    std::vector<FigureColumn> costs;
    // Two columns per firm for the average costs: A at the group's left and B 1050 further right,
    // each 1000 wide.
    for (int c = 0; c < kFirms; ++c) {
        const double left = 2400 + c * 2220;
        firmCaption(panel, c, QRectF(left, 2840, 2100, 260), Qt::AlignHCenter);
        caption(panel, QStringLiteral("A"), QRectF(left, 3100, 1000, 260), true, Qt::AlignRight);
        caption(panel, QStringLiteral("B"), QRectF(left + 1050, 3100, 1000, 260), true, Qt::AlignRight);
        costs.push_back({left, 1000});
        costs.push_back({left + 1050, 1000});
    }
    y = 3380;
    for (const FilaResultado* row : filasDe(Bloque::Costes)) {
        caption(panel, QString::fromUtf8(row->leyendaVentana), QRectF(120, y, 2200, 260));
        figureRow(panel, *row, y, costs);
        y += kRow;
    }

    // Revenue, costs, profit and the quarter's indicators: one column per firm.
    caption(panel, QStringLiteral("INGRESOS, COSTES Y BENEFICIOS (€):"), QRectF(120, 4340, 4000, 260), true);
    std::vector<FigureColumn> firms;
    for (int c = 0; c < kFirms; ++c) {
        firmCaption(panel, c, QRectF(4200 + c * 1680, 4340, 1500, 260), Qt::AlignRight);
        firms.push_back({4200 + c * 1680.0, 1500});
    }
    y = 4620;
    // Money rows and indicator rows share one column layout and continue down from the same y.
    for (Bloque bloque : {Bloque::Dinero, Bloque::Indicadores})
        for (const FilaResultado* row : filasDe(bloque)) {
            caption(panel, QString::fromUtf8(row->leyendaVentana), QRectF(120, y, 4000, 260));
            figureRow(panel, *row, y, firms);
            y += kRow;
        }
    return panel;
}

QWidget* Sgc03_3::buildAccumulated(double top) {
    auto* panel = add<QGroupBox>(area_, QStringLiteral("Frame3"), -1, QStringLiteral("RESULTADOS ACUMULADOS"),
                                 QRectF(0, top, kViewWidth, 3180), ui::kBoldFont);
    ui::setColours(panel, ui::kYellow, ui::kSimulatorResultsPanel);
    caption(panel, QStringLiteral("C O N C E P T O S"), QRectF(120, 240, 3000, 260), true);
    std::vector<FigureColumn> firms;
    for (int c = 0; c < kFirms; ++c) {
        firmCaption(panel, c, QRectF(4200 + c * 1680, 240, 1500, 260), Qt::AlignRight);
        firms.push_back({4200 + c * 1680.0, 1500});
    }
    double y = 540;
    for (const FilaResultado* row : filasDe(Bloque::Acumulados)) {
        groupCaptions(panel, *row, y);
        figureRow(panel, *row, y, firms);
        y += kRow;
    }
    return panel;
}

// The print panel is built hidden; imprimir fills its period list and shows it.
void Sgc03_3::buildPrintPanel() {
    printPanel_ = add<QGroupBox>(this, QStringLiteral("Frame4"), -1, QStringLiteral("IMPRIMIR INFORMES"),
                                 QRectF(2700, 900, 4200, 4260), ui::kBoldFont);
    ui::setColours(printPanel_, ui::kYellow, ui::kRed);
    auto* hint = add<QLabel>(printPanel_, QStringLiteral("Label4"), -1,
                             QStringLiteral("Seleccione el período del que desea el informe"),
                             QRectF(120, 300, 3960, 300), ui::kPlainFont);
    ui::setColours(hint, Qt::white);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    periods_ = add<QListWidget>(printPanel_, QStringLiteral("List1"), -1, QStringLiteral("Períodos"),
                                QRectF(120, 660, 3960, 2340), ui::kBoldFont);
    ui::ordinaryColours(periods_);
    reportOk_ = add<QPushButton>(printPanel_, QStringLiteral("Command2"), -1, QStringLiteral("&Conforme"),
                                 QRectF(600, 3150, 1320, 390), ui::kBoldFont);
    auto* cancel = add<QPushButton>(printPanel_, QStringLiteral("Command3"), -1, QStringLiteral("Cance&lar"),
                                    QRectF(2280, 3150, 1320, 390), ui::kBoldFont);
    // What a teacher takes out of the game: the league of the period chosen, and every quarter
    // as a table for a spreadsheet.
    auto* league = add<QPushButton>(printPanel_, QStringLiteral("Command6"), -1, QStringLiteral("Clasificació&n"),
                                    QRectF(600, 3660, 1320, 390), ui::kBoldFont);
    auto* csv = add<QPushButton>(printPanel_, QStringLiteral("Command7"), -1, QStringLiteral("&Guardar CSV"),
                                 QRectF(2280, 3660, 1320, 390), ui::kBoldFont);
    for (QPushButton* button : {reportOk_, cancel, league, csv}) button->setAutoDefault(true);
    connect(reportOk_, &QPushButton::clicked, this, [this] { conformeInforme(); });
    connect(periods_, &QListWidget::itemDoubleClicked, this, [this] { conformeInforme(); });
    connect(cancel, &QPushButton::clicked, this, [this] { hidePrintPanel(); });
    connect(league, &QPushButton::clicked, this, [this] { clasificacion(); });
    connect(csv, &QPushButton::clicked, this, [this] { guardarCsv(); });
    printPanel_->hide();
}

// The efficiency panel is built hidden, with one row per firm and a winner mark that starts
// hidden. salir fills and shows it.
void Sgc03_3::buildEfficiencyPanel() {
    efficiencyPanel_ = add<QGroupBox>(this, QStringLiteral("Frame5"), -1, {}, QRectF(2400, 1200, 4800, 3060));
    efficiencyPanel_->setAccessibleName(QStringLiteral("ÍNDICE DE EFICACIA"));
    ui::setColours(efficiencyPanel_, ui::kYellow, QColor(0, 96, 0));
    auto* heading = caption(efficiencyPanel_, QStringLiteral("ÍNDICE DE EFICACIA"), QRectF(0, 180, 4800, 360), true,
                            Qt::AlignHCenter);
    setControlFont(heading, {QStringLiteral("Arial"), 12, true});
    caption(efficiencyPanel_, QStringLiteral("VENTAS x BENEFICIOS (en miles)"), QRectF(0, 600, 4800, 300), true,
            Qt::AlignHCenter);
    const QString rows[] = {QStringLiteral("MI EMPRESA: "), QStringLiteral("ALFA:"), QStringLiteral("OMEGA:")};
    for (int i = 0; i < 3; ++i) {
        const double y = 1080 + i * 420;
        caption(efficiencyPanel_, rows[i], QRectF(300, y, 1500, 330), true);
        auto* box = add<QLineEdit>(efficiencyPanel_, QStringLiteral("Text1"), i, rows[i].trimmed(),
                                   QRectF(1860, y, 1560, 330), ui::kBoldFont);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::ordinaryColours(box);
        efficiency_[std::size_t(i)] = box;
        auto* winner = add<QLabel>(efficiencyPanel_, QStringLiteral("Label5"), i, QStringLiteral("¡GANADOR!"),
                                   QRectF(3540, y, 1140, 330), ui::kBoldFont);
        winner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui::setColours(winner, QColor(255, 64, 64));
        winner->hide();
        winner_[std::size_t(i)] = winner;
    }
    efficiencyOk_ = add<QPushButton>(efficiencyPanel_, QStringLiteral("Command4"), -1, QStringLiteral("Conforme"),
                                     QRectF(1800, 2460, 1200, 420), ui::kBoldFont);
    connect(efficiencyOk_, &QPushButton::clicked, this, [this] { conformeEficacia(); });
    efficiencyPanel_->hide();
}

QString Sgc03_3::text(double value, const char* pattern) const {
    return QString::fromStdString(core::formatNumber(value, pattern, context_.separators));
}

// Builds the firm number each column shows, with the viewing team's firm first. For example, with
// team 2 viewing, the order is {2, 1, 3}.
std::array<int, kFirms> Sgc03_3::columnOrder() const {
    // The viewing team's firm first, the others in their order.
    std::array<int, kFirms> order{viewingTeam_, 0, 0};
    std::size_t next = 1;
    for (int f = 1; f <= kFirms; ++f)
        if (f != viewingTeam_) order[next++] = f;
    return order;
}

// Refreshes the explanation as well as the figures, because it is tied to the viewing team.
void Sgc03_3::showTeam(int team) {
    viewingTeam_ = team;
    teamButton_->setText(QStringLiteral("&Equipo %1").arg(team));
    fill();
    explanation_.refresh(explanation());
}

// Rewrites every figure and firm caption for the current column order. The accessible names are
// rewritten too, since a cell may now belong to another firm.
void Sgc03_3::fill() {
    const int t = state_.t;
    yearQuarter_->setText(QStringLiteral(" AÑO: %1 - TRIMESTRE: %2").arg(anyo(t)).arg(trimestre(t)));
    indices_->setText(QString::fromStdString(lineaIndices(state_, t, context_.separators)));
    teamButton_->setText(QStringLiteral("&Equipo %1").arg(viewingTeam_));
    const std::array<int, kFirms> order = columnOrder();
    for (const FirmCaption& shown : firmCaptions_) shown.label->setText(firmName(order[std::size_t(shown.column)]));
    for (const Figure& shown : figures_) {
        const int firm = order[std::size_t(shown.column)];
        shown.label->setText(text(shown.reading->valor(state_, firm, t), shown.pattern));
        ui::markResult(shown.label, shown.what + QStringLiteral(", ") + firmName(firm));
    }
}

// ratio compares the window's current pixel height with the design height. The area's height and
// the scroll offset both go through twips-to-pixels, so the content keeps its proportion when the
// window is resized. For example, with scroll value 3000 the results panel's top meets the
// viewport's top.
void Sgc03_3::layoutArea() {
    const double ratio = double(height()) / ui::Twips::toPixels(kHeight);
    area_->setGeometry(0, -ui::Twips::toPixels(scroll_->value()), viewport_->width(),
                       ui::Twips::toPixels((kScrollRange + kViewHeight) * ratio));
}

void Sgc03_3::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    // The guard skips the layout for resizes that arrive before build has set area_.
    if (area_) layoutArea();
}

void Sgc03_3::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The arrow keys scroll the panels.
    scroll_->setFocus();
}

// After the last period there are no more quarters to decide, so only the completion message is
// shown.
void Sgc03_3::nuevasDecisiones() {
    if (state_.t >= kLastPeriod) {
        context_.services.message(this,
                                  QString::fromUtf8(kSimulacionesCompletas.data(), int(kSimulacionesCompletas.size())));
        return;
    }
    openSgc03_2(context_, setup_, false);
    closeFromCode();
}

// Lists periods 1 to t and selects the latest, so list row r stands for period r + 1.
void Sgc03_3::imprimir() {
    periods_->clear();
    for (int p = 1; p <= state_.t; ++p) periods_->addItem(QString::fromStdString(entradaPeriodo(p)));
    periods_->setCurrentRow(periods_->count() - 1);
    printPanel_->show();
    printPanel_->raise();
    // Enter in the list prints the period chosen, as "&Conforme" does.
    setDefaultButton(reportOk_);
    periods_->setFocus();
}

// Clears the default button that imprimir set, so Enter no longer prints once the panel is gone.
void Sgc03_3::hidePrintPanel() {
    printPanel_->hide();
    setDefaultButton(nullptr);
}

void Sgc03_3::conformeInforme() {
    const int row = periods_->currentRow();
    // With nothing selected, currentRow is -1; the panel stays open and nothing is printed.
    if (row < 0) return;
    hidePrintPanel();
    const std::string report = informeConExplicacion(state_, row + 1, context_.separators);
    shell::showImpres(context_, QString::fromStdString(report), 10.0);
}

void Sgc03_3::clasificacion() {
    const int row = periods_->currentRow();
    if (row < 0) return;
    hidePrintPanel();
    const std::string league = clasificacionTexto(state_, row + 1, context_.separators);
    shell::showImpres(context_, QString::fromStdString(league), 10.0);
}

// The wait cursor covers only the building of the table and is restored before the save dialog
// opens. The panel closes only when saveTableCsv returns true.
void Sgc03_3::guardarCsv() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const core::TextTable table = tablaTrimestres(state_);
    QApplication::restoreOverrideCursor();
    if (ui::saveTableCsv(this, context_.services, table, QStringLiteral("SGC-03.csv"))) hidePrintPanel();
}

// Salir does not leave at once: it shows the efficiency index of all three firms for the current
// period, and conformeEficacia leaves. The index is the first reading of the last accumulated row.
void Sgc03_3::salir() {
    // The efficiency panel lists the firms in their order, whoever is viewing.
    const FilaResultado& efficiencyRow = *filasDe(Bloque::Acumulados).back();
    for (std::size_t i = 0; i < 3; ++i) {
        const int f = int(i) + 1;
        efficiency_[i]->setText(
            text(efficiencyRow.lecturas[0].valor(state_, f, state_.t), efficiencyRow.patronesVentana[0]));
        winner_[i]->setVisible(f == EmpresaGanadora(state_));
    }
    efficiencyPanel_->show();
    efficiencyPanel_->raise();
    // Conforme becomes both the cancel and the default button, so either key leads through
    // conformeEficacia back to the title window.
    setCancelButton(efficiencyOk_);
    setDefaultButton(efficiencyOk_);
    efficiencyOk_->setFocus();
}

// Hides the panel before returning to the title window and closing this one.
void Sgc03_3::conformeEficacia() {
    efficiencyPanel_->hide();
    openSgc03_1(context_, setup_);
    closeFromCode();
}

}  // namespace vendora::simulator
