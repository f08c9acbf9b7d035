#include "simulator/Sgc03_3.h"

#include "shell/Impres.h"
#include "shell/ModuleHelp.h"
#include "simulator/Decisiones.h"
#include "simulator/Informe.h"
#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace vendora::simulator {
namespace {

constexpr double kWidth = 9600;
constexpr double kHeight = 6795;  // the height the scroll range is scaled from
constexpr double kScrollRange = 10100;
constexpr double kViewTop = 420;
constexpr double kViewHeight = 5640;
constexpr double kViewWidth = 9120;
constexpr double kRow = 280;
const QColor kBackground{0, 0, 64};
const QColor kPanel{0, 64, 128};
const QColor kYellow{255, 255, 0};
const QColor kLightYellow{255, 255, 192};
const ui::FontSpec kPlain{};
const ui::FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};
const QString kFirmNames[] = {QStringLiteral("Mi empresa"), QStringLiteral("Alfa"), QStringLiteral("Omega")};

using Value = std::function<double(const EstadoSimulacion&)>;

Value decision(int f, int v, double scale = 1) {
    return [f, v, scale](const EstadoSimulacion& s) { return double(s.DEC(f, v, s.t)) * scale; };
}
Value result(int f, int v, double scale = 1, int periodsBack = 0) {
    return [f, v, scale, periodsBack](const EstadoSimulacion& s) { return s.RES(f, v, s.t - periodsBack) * scale; };
}
Value sum(int f, int vA, int vB) {
    return [f, vA, vB](const EstadoSimulacion& s) { return s.RES(f, vA, s.t) + s.RES(f, vB, s.t); };
}
Value indicator(double (*compute)(const EstadoSimulacion&, int, int), int f) {
    return [compute, f](const EstadoSimulacion& s) { return compute(s, f, s.t); };
}

}  // namespace

Sgc03_3::Sgc03_3(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent)
    : Form(parent, QStringLiteral("SGC03_3"),
           QStringLiteral("SIMULADOR DE ESTRATEGIA DE NARKETING «SGC - 03»        |       R E S U L T A D O S"),
           QSizeF(kWidth, kHeight)),
      context_(context),
      setup_(std::move(setup)),
      state_(std::move(state)) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setBackground(this, kBackground);
    build();
    fillScreen();
    centre();
    fill();
}

QLabel* Sgc03_3::caption(QWidget* parent, const QString& text, const QRectF& r, bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAccessibleName(text);
    place(label, r.left(), r.top(), r.width(), r.height());
    setControlFont(label, bold ? kBold : kPlain);
    ui::setColours(label, bold ? kYellow : QColor(Qt::white));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel* Sgc03_3::figure(QWidget* parent, const QRectF& r, Value value, const char* pattern) {
    auto* label = new QLabel(parent);
    place(label, r.left(), r.top(), r.width(), r.height());
    setControlFont(label, kBold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setColours(label, Qt::black, kLightYellow);
    ui::nameControl(label, QStringLiteral("Figure"), int(figures_.size()));
    figures_.push_back({label, std::move(value), pattern});
    return label;
}

void Sgc03_3::build() {
    yearQuarter_ = caption(this, {}, QRectF(120, 60, 2880, 300), true);
    ui::nameControl(yearQuarter_, QStringLiteral("Label1"));
    auto* indexCaption =
        caption(this, QStringLiteral("    INDICE DE ACTIVIDAD DEL MERCADO"), QRectF(2880, 60, 3480, 300), true);
    ui::nameControl(indexCaption, QStringLiteral("Label2"), -1, indexCaption->text());
    indices_ = caption(this, {}, QRectF(6420, 60, 3060, 300), true);
    ui::nameControl(indices_, QStringLiteral("Label3"));

    viewport_ = new QWidget(this);
    ui::nameControl(viewport_, QStringLiteral("Picture1"));
    place(viewport_, 120, kViewTop, kViewWidth, kViewHeight);
    area_ = new QWidget(viewport_);
    ui::nameControl(area_, QStringLiteral("Picture2"));
    ui::setBackground(area_, kBackground);
    buildDecisions(0);
    buildResults(3000);
    buildAccumulated(10680);

    scroll_ = new QScrollBar(Qt::Vertical, this);
    ui::nameControl(scroll_, QStringLiteral("VScroll1"), -1, QStringLiteral("Desplazamiento"));
    place(scroll_, 9240, kViewTop, 255, kViewHeight);
    ui::ordinaryColours(scroll_);
    scroll_->setSingleStep(500);
    scroll_->setPageStep(3000);
    scroll_->setRange(0, int(std::lround(kScrollRange * ui::Twips::screenTwips().height() / kHeight)));
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { layoutArea(); });

    const QString captions[] = {QStringLiteral("&Nuevas decisiones"), QStringLiteral("&Imprimir"),
                                QStringLiteral("A&yuda"), QStringLiteral("&Salir")};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(captions[i], this);
        ui::nameControl(buttons[i], QStringLiteral("Command1"), i, captions[i]);
        place(buttons[i], 1200 + i * 1860, 6180, 1680, 420);
        setControlFont(buttons[i], kBold);
        buttons[i]->setAutoDefault(true);
    }
    salirButton_ = buttons[3];
    setCancelButton(salirButton_);
    connect(buttons[0], &QPushButton::clicked, this, [this] { nuevasDecisiones(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { imprimir(); });
    connect(buttons[2], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYUSGC03")); });
    connect(buttons[3], &QPushButton::clicked, this, [this] { salir(); });

    buildPrintPanel();
    buildEfficiencyPanel();
    layoutArea();
}

QWidget* Sgc03_3::buildDecisions(double top) {
    auto* panel = new QGroupBox(QStringLiteral("DECISIONES DEL PERÍODO"), area_);
    ui::nameControl(panel, QStringLiteral("Frame1"), -1, panel->title());
    place(panel, 0, top, kViewWidth, 2900);
    setControlFont(panel, kBold);
    ui::setColours(panel, kYellow, kPanel);
    for (int f = 1; f <= kFirms; ++f)
        caption(panel, kFirmNames[f - 1], QRectF(4200 + (f - 1) * 1680, 240, 1500, 260), true, Qt::AlignRight);
    struct Row {
        const char* group;
        const char* caption;
        int v;
        double scale;
    };
    const Row rows[] = {
        {"COMPRAS (unidades)", "Ordenadores tipo A:", kComprasA, 1},
        {"", "Ordenadores tipo B:", kComprasB, 1},
        {"PRECIO DE VENTA (€):", "Ordenadores tipo A:", kPrecioA, kEurosPerUnit},
        {"", "Ordenadores tipo B:", kPrecioB, kEurosPerUnit},
        {"PUNTOS DE VENTA:", "Abiertos:", kAperturas, 1},
        {"", "Cerrados:", kCierres, 1},
        {"INVERSIÓN EN PUBLICIDAD (€):", "", kPublicidad, kEurosPerUnit},
        {"INVESTIGACIÓN DE MERCADOS (€): ", "", kInvestigacion, kEurosPerUnit},
    };
    for (int i = 0; i < 8; ++i) {
        const double y = 540 + i * kRow;
        caption(panel, QString::fromUtf8(rows[i].group), QRectF(120, y, 2600, 260));
        caption(panel, QString::fromUtf8(rows[i].caption), QRectF(2400, y, 1700, 260));
        for (int f = 1; f <= kFirms; ++f)
            figure(panel, QRectF(4200 + (f - 1) * 1680, y, 1500, 260), decision(f, rows[i].v, rows[i].scale),
                   "#,###,##0 ");
    }
    return panel;
}

QWidget* Sgc03_3::buildResults(double top) {
    auto* panel = new QGroupBox(QStringLiteral("RESULTADOS DEL PERÍODO"), area_);
    ui::nameControl(panel, QStringLiteral("Frame2"), -1, panel->title());
    place(panel, 0, top, kViewWidth, 7560);
    setControlFont(panel, kBold);
    ui::setColours(panel, kYellow, kPanel);

    // Stocks, purchases and sales: A, B and their total for each firm.
    caption(panel, QStringLiteral("EXISTENCIAS / COMPRAS / VENTAS (unidades)"), QRectF(120, 240, 5000, 260), true);
    for (int f = 1; f <= kFirms; ++f) {
        const double left = 2400 + (f - 1) * 2220;
        caption(panel, kFirmNames[f - 1], QRectF(left, 520, 2100, 260), true, Qt::AlignHCenter);
        const QString columns[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("TOTAL")};
        for (int k = 0; k < 3; ++k)
            caption(panel, columns[k], QRectF(left + k * 700, 780, 680, 260), true, Qt::AlignRight);
    }
    struct UnitsRow {
        const char* caption;
        int vA, vB;
        const char* totalPattern;
    };
    const UnitsRow units[] = {
        {"Existencia inicial: ", kExistenciaInicialA, kExistenciaInicialB, "#,###,##0 "},
        {"Compras normales:", kComprasNormalesA, kComprasNormalesB, "######0 "},
        {"Compras urgentes:", kComprasUrgentesA, kComprasUrgentesB, "#,###,##0 "},
        {"Ventas:", kVentasA, kVentasB, "#,###,##0 "},
        {"Existencia final:", kExistenciaFinalA, kExistenciaFinalB, "#,###,##0 "},
    };
    for (int i = 0; i < 5; ++i) {
        const double y = 1060 + i * kRow;
        caption(panel, QString::fromUtf8(units[i].caption), QRectF(120, y, 2200, 260));
        for (int f = 1; f <= kFirms; ++f) {
            const double left = 2400 + (f - 1) * 2220;
            figure(panel, QRectF(left, y, 680, 260), result(f, units[i].vA), "#,###,##0 ");
            figure(panel, QRectF(left + 700, y, 680, 260), result(f, units[i].vB), "#,###,##0 ");
            figure(panel, QRectF(left + 1400, y, 680, 260), sum(f, units[i].vA, units[i].vB), units[i].totalPattern);
        }
    }

    // Average costs of A and B for each firm.
    caption(panel, QStringLiteral("COSTES DE LOS PRODUCTOS (€)"), QRectF(120, 2560, 5000, 260), true);
    for (int f = 1; f <= kFirms; ++f) {
        const double left = 2400 + (f - 1) * 2220;
        caption(panel, kFirmNames[f - 1], QRectF(left, 2840, 2100, 260), true, Qt::AlignHCenter);
        caption(panel, QStringLiteral("A"), QRectF(left, 3100, 1000, 260), true, Qt::AlignRight);
        caption(panel, QStringLiteral("B"), QRectF(left + 1050, 3100, 1000, 260), true, Qt::AlignRight);
    }
    struct CostRow {
        const char* caption;
        int vA, vB, periodsBack;
    };
    const CostRow costs[] = {
        {"Coste medio anterior:", kCosteMedioA, kCosteMedioB, 1},
        {"Coste medio compra:", kCosteCompraA, kCosteCompraB, 0},
        {"Coste medio actual:", kCosteMedioA, kCosteMedioB, 0},
    };
    for (int i = 0; i < 3; ++i) {
        const double y = 3380 + i * kRow;
        caption(panel, QString::fromUtf8(costs[i].caption), QRectF(120, y, 2200, 260));
        for (int f = 1; f <= kFirms; ++f) {
            const double left = 2400 + (f - 1) * 2220;
            figure(panel, QRectF(left, y, 1000, 260), result(f, costs[i].vA, kEurosPerUnit, costs[i].periodsBack),
                   "#,###,##0 ");
            figure(panel, QRectF(left + 1050, y, 1000, 260),
                   result(f, costs[i].vB, kEurosPerUnit, costs[i].periodsBack), "#,###,##0 ");
        }
    }

    // Revenue, costs and profit: one column per firm.
    caption(panel, QStringLiteral("INGRESOS, COSTES Y BENEFICIOS (€):"), QRectF(120, 4340, 4000, 260), true);
    for (int f = 1; f <= kFirms; ++f)
        caption(panel, kFirmNames[f - 1], QRectF(4200 + (f - 1) * 1680, 4340, 1500, 260), true, Qt::AlignRight);
    struct MoneyRow {
        const char* caption;
        int v;
    };
    const MoneyRow money[] = {
        {"Ingresos por ventas:", kIngresos},
        {"- Coste de los productos vendidos: ", kCosteVendido},
        {"- Gastos mantenimiento stocks (8%):", kCosteStocks},
        {"- Costes fijos de distribución: ", kCostesFijos},
        {"- Costes variables de distribución: ", kCostesVariables},
        {"- Gastos publicidad e invest. mercados: ", kPublicidadInvestigacion},
        {"Beneficios netos de las ventas (€): ", kBeneficio},
    };
    double y = 4620;
    for (const MoneyRow& row : money) {
        caption(panel, QString::fromUtf8(row.caption), QRectF(120, y, 4000, 260));
        for (int f = 1; f <= kFirms; ++f)
            figure(panel, QRectF(4200 + (f - 1) * 1680, y, 1500, 260), result(f, row.v, kEurosPerUnit),
                   "##,###,###,##0 ");
        y += kRow;
    }
    struct IndicatorRow {
        const char* caption;
        double (*compute)(const EstadoSimulacion&, int, int);
        const char* pattern;
    };
    const IndicatorRow indicators[] = {
        {"% Rentabilidad (Beneficios/Ingresos):", &rentabilidadTrimestre, "##,###,##0.00% "},
        {"% Participación ventas s/total mercado: ", &participacionTrimestre, "##,###,##0.00% "},
        {"VENTAS x BENEFICIOS (en miles):", &eficaciaTrimestre, "##,###,###,##0 "},
    };
    for (const IndicatorRow& row : indicators) {
        caption(panel, QString::fromUtf8(row.caption), QRectF(120, y, 4000, 260));
        for (int f = 1; f <= kFirms; ++f)
            figure(panel, QRectF(4200 + (f - 1) * 1680, y, 1500, 260), indicator(row.compute, f), row.pattern);
        y += kRow;
    }
    return panel;
}

QWidget* Sgc03_3::buildAccumulated(double top) {
    auto* panel = new QGroupBox(QStringLiteral("RESULTADOS ACUMULADOS"), area_);
    ui::nameControl(panel, QStringLiteral("Frame3"), -1, panel->title());
    place(panel, 0, top, kViewWidth, 3180);
    setControlFont(panel, kBold);
    ui::setColours(panel, kYellow, kPanel);
    caption(panel, QStringLiteral("C O N C E P T O S"), QRectF(120, 240, 3000, 260), true);
    for (int f = 1; f <= kFirms; ++f)
        caption(panel, kFirmNames[f - 1], QRectF(4200 + (f - 1) * 1680, 240, 1500, 260), true, Qt::AlignRight);
    const char* const total = "##,###,###,##0 ";
    const char* const percent = "##,###,##0.00% ";
    struct Row {
        const char* group;
        const char* caption;
        std::function<Value(int f)> value;
        const char* pattern;
    };
    const Row rows[] = {
        {"Puntos de venta disponibles:", "", [](int f) { return result(f, kPuntosVenta); }, total},
        {"VENTAS: (unidades)", "Ordenadores tipo A:", [](int f) { return result(f, kVentasAcumuladasA); }, total},
        {"", "Ordenadores tipo B:", [](int f) { return result(f, kVentasAcumuladasB); }, total},
        {"", "Total:", [](int f) { return sum(f, kVentasAcumuladasA, kVentasAcumuladasB); }, total},
        {"Ingresos por ventas (€):", "", [](int f) { return result(f, kIngresosAcumulados, kEurosPerUnit); }, total},
        {"Participación de mercado (%):", "", [](int f) { return indicator(&participacionAcumulada, f); }, percent},
        {"BENEFICIOS ACUMULADOS (€):", "", [](int f) { return result(f, kBeneficioAcumulado, kEurosPerUnit); }, total},
        {"Rentabilidad sobre ventas (%):", "", [](int f) { return indicator(&rentabilidadAcumulada, f); }, percent},
        {"VENTAS x BENEFICIOS (en miles):", "", [](int f) { return indicator(&eficaciaAcumulada, f); }, total},
    };
    for (int i = 0; i < 9; ++i) {
        const double y = 540 + i * kRow;
        caption(panel, QString::fromUtf8(rows[i].group), QRectF(120, y, 2600, 260));
        caption(panel, QString::fromUtf8(rows[i].caption), QRectF(2400, y, 1700, 260));
        for (int f = 1; f <= kFirms; ++f) {
            QLabel* label =
                figure(panel, QRectF(4200 + (f - 1) * 1680, y, 1500, 260), rows[i].value(f), rows[i].pattern);
            if (i == 8) accumulatedEfficiency_[std::size_t(f - 1)] = label;
        }
    }
    return panel;
}

void Sgc03_3::buildPrintPanel() {
    printPanel_ = new QGroupBox(QStringLiteral("IMPRIMIR INFORMES"), this);
    ui::nameControl(printPanel_, QStringLiteral("Frame4"), -1, printPanel_->title());
    place(printPanel_, 2700, 900, 4200, 3720);
    setControlFont(printPanel_, kBold);
    ui::setColours(printPanel_, kYellow, QColor(128, 0, 0));
    auto* hint = caption(printPanel_, QStringLiteral("Seleccione el período del que desea el informe"),
                         QRectF(120, 300, 3960, 300));
    ui::nameControl(hint, QStringLiteral("Label4"), -1, hint->text());
    periods_ = new QListWidget(printPanel_);
    ui::nameControl(periods_, QStringLiteral("List1"), -1, QStringLiteral("Períodos"));
    place(periods_, 120, 660, 3960, 2340);
    setControlFont(periods_, kBold);
    ui::ordinaryColours(periods_);
    auto* ok = new QPushButton(QStringLiteral("&Conforme"), printPanel_);
    ui::nameControl(ok, QStringLiteral("Command2"), -1, ok->text());
    place(ok, 600, 3150, 1320, 390);
    auto* cancel = new QPushButton(QStringLiteral("Cance&lar"), printPanel_);
    ui::nameControl(cancel, QStringLiteral("Command3"), -1, cancel->text());
    place(cancel, 2280, 3150, 1320, 390);
    for (QPushButton* button : {ok, cancel}) setControlFont(button, kBold);
    connect(ok, &QPushButton::clicked, this, [this] { conformeInforme(); });
    connect(periods_, &QListWidget::itemDoubleClicked, this, [this] { conformeInforme(); });
    connect(cancel, &QPushButton::clicked, printPanel_, &QWidget::hide);
    printPanel_->hide();
}

void Sgc03_3::buildEfficiencyPanel() {
    efficiencyPanel_ = new QGroupBox(this);
    ui::nameControl(efficiencyPanel_, QStringLiteral("Frame5"), -1, QStringLiteral("ÍNDICE DE EFICACIA"));
    place(efficiencyPanel_, 2400, 1200, 4800, 3060);
    ui::setColours(efficiencyPanel_, kYellow, QColor(0, 96, 0));
    auto* heading = caption(efficiencyPanel_, QStringLiteral("ÍNDICE DE EFICACIA"), QRectF(0, 180, 4800, 360), true,
                            Qt::AlignHCenter);
    setControlFont(heading, {QStringLiteral("Arial"), 12, true});
    caption(efficiencyPanel_, QStringLiteral("VENTAS x BENEFICIOS (en miles)"), QRectF(0, 600, 4800, 300), true,
            Qt::AlignHCenter);
    const QString rows[] = {QStringLiteral("MI EMPRESA: "), QStringLiteral("ALFA:"), QStringLiteral("OMEGA:")};
    for (int i = 0; i < 3; ++i) {
        const double y = 1080 + i * 420;
        caption(efficiencyPanel_, rows[i], QRectF(300, y, 1500, 330), true);
        auto* box = new QLineEdit(efficiencyPanel_);
        ui::nameControl(box, QStringLiteral("Text1"), i, rows[i].trimmed());
        place(box, 1860, y, 1560, 330);
        setControlFont(box, kBold);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::ordinaryColours(box);
        efficiency_[std::size_t(i)] = box;
        auto* winner = caption(efficiencyPanel_, QStringLiteral("¡GANADOR!"), QRectF(3540, y, 1140, 330), true);
        ui::nameControl(winner, QStringLiteral("Label5"), i, winner->text());
        ui::setColours(winner, QColor(255, 64, 64));
        winner->hide();
        winner_[std::size_t(i)] = winner;
    }
    efficiencyOk_ = new QPushButton(QStringLiteral("Conforme"), efficiencyPanel_);
    ui::nameControl(efficiencyOk_, QStringLiteral("Command4"), -1, efficiencyOk_->text());
    place(efficiencyOk_, 1800, 2460, 1200, 420);
    setControlFont(efficiencyOk_, kBold);
    connect(efficiencyOk_, &QPushButton::clicked, this, [this] { conformeEficacia(); });
    efficiencyPanel_->hide();
}

void Sgc03_3::fill() {
    const int t = state_.t;
    yearQuarter_->setText(QStringLiteral(" AÑO: %1 - TRIMESTRE: %2").arg(anyo(t)).arg(trimestre(t)));
    const auto text = [this](double value, const char* pattern) {
        return QString::fromStdString(core::formatNumber(value, pattern, context_.separators));
    };
    indices_->setText(QStringLiteral("Real:  ") + text(state_.IA[std::size_t(t)], "#,##0.00") +
                      QStringLiteral(" - Estimado:  ") + text(state_.IE[std::size_t(t)], "#,###.00"));
    for (const Figure& shown : figures_) shown.label->setText(text(shown.value(state_), shown.pattern));
}

void Sgc03_3::layoutArea() {
    const double ratio = double(height()) / ui::Twips::toPixels(kHeight);
    area_->setGeometry(0, -ui::Twips::toPixels(scroll_->value()), viewport_->width(),
                       ui::Twips::toPixels((kScrollRange + kViewHeight) * ratio));
}

void Sgc03_3::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (area_) layoutArea();
}

void Sgc03_3::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The arrow keys scroll the panels.
    scroll_->setFocus();
}

void Sgc03_3::nuevasDecisiones() {
    if (state_.t >= kLastPeriod) {
        context_.services.message(this,
                                  QString::fromUtf8(kSimulacionesCompletas.data(), int(kSimulacionesCompletas.size())));
        return;
    }
    openSgc03_2(context_, setup_, false);
    closeFromCode();
}

void Sgc03_3::imprimir() {
    periods_->clear();
    for (int p = 1; p <= state_.t; ++p) periods_->addItem(QString::fromStdString(entradaPeriodo(p)));
    periods_->setCurrentRow(periods_->count() - 1);
    printPanel_->show();
    printPanel_->raise();
    periods_->setFocus();
}

void Sgc03_3::conformeInforme() {
    const int row = periods_->currentRow();
    if (row < 0) return;
    printPanel_->hide();
    const std::string report = informeTexto(state_, row + 1, context_.separators);
    shell::showImpres(context_, QString::fromStdString(report), 10.0);
}

void Sgc03_3::salir() {
    for (std::size_t i = 0; i < 3; ++i) {
        efficiency_[i]->setText(accumulatedEfficiency_[i]->text());
        winner_[i]->setVisible(int(i) + 1 == EmpresaGanadora(state_));
    }
    efficiencyPanel_->show();
    efficiencyPanel_->raise();
    setCancelButton(efficiencyOk_);
    setDefaultButton(efficiencyOk_);
    efficiencyOk_->setFocus();
}

void Sgc03_3::conformeEficacia() {
    efficiencyPanel_->hide();
    openSgc03_1(context_, setup_);
    closeFromCode();
}

}  // namespace vendora::simulator
