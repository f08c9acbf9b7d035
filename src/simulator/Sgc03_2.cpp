// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Sgc03_2.h"

#include "shell/ModuleHelp.h"
#include "simulator/FicheroEstado.h"
#include "simulator/OpcionVisible.h"
#include "simulator/Trimestre.h"
#include "ui/Colours.h"
#include "ui/DesignSizes.h"
#include "ui/KeyRuleFilter.h"
#include "ui/Look.h"
#include "ui/Spinner.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace vendora::simulator {
namespace {

// The captions of the two figure panels and the width of each figure column.
constexpr double kCaptionWidth = 2880;
constexpr double kFigureWidth = 680;

}  // namespace

// The steps run in this order because fill writes into the labels that build creates; calling fill
// first would dereference null control pointers.
Sgc03_2::Sgc03_2(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent)
    : SimulatorScreen(context, std::move(setup), std::move(state), parent, QStringLiteral("SGC03_2"),
                      QStringLiteral("D E C I S I O N E S"), ui::kSmallScreenTwips, ui::kSimulatorDecisionTeal) {
    build();
    fill();
    fillScreen();
    centre();
}

// Builds every control of the window and wires its signals; it only lays out and connects controls
// and reads no simulation figures, which fill supplies afterwards.
void Sgc03_2::build() {
    const auto label = [this](QWidget* parent, const QString& text, const QString& name, const QRectF& r,
                              const ui::FontSpec& font = ui::kBoldFont, Qt::Alignment alignment = Qt::AlignLeft) {
        auto* control = add<QLabel>(parent, name, -1, text, r, font);
        ui::setColours(control, Qt::white);
        control->setAlignment(alignment | Qt::AlignVCenter);
        return control;
    };
    const auto frame = [this](const QString& title, const QString& name, const QRectF& r) {
        auto* box = add<QGroupBox>(this, name, -1, title, r, ui::kBoldFont);
        ui::setColours(box, ui::kYellow, ui::kDeepTeal);
        return box;
    };
    // Read-only figure cells: sunken right-aligned panels on light yellow. They take the caption
    // as their accessible name because they carry no visible text of their own.
    const auto valueLabel = [this](QWidget* parent, const QString& name, int index, const QString& caption,
                                   const QRectF& r) {
        auto* control = add<QLabel>(parent, name, index, {}, r, ui::kBoldFont);
        control->setAccessibleName(caption);
        control->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui::setColours(control, Qt::black, ui::kLightYellow);
        return control;
    };
    // Editable number boxes for the quantities and money the user types, right-aligned like the
    // figures around them.
    const auto entryBox = [this](QWidget* parent, const QString& name, int index, const QString& caption,
                                 const QRectF& r) {
        auto* box = add<QLineEdit>(parent, name, index, caption, r, ui::kBoldFont);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The key rule keeps typing to digits; this keeps a paste to them too.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), box));
        ui::ordinaryColours(box);
        return box;
    };
    // Boxes that only this window writes to: the forecast and the research cost. Tab never lands
    // on them.
    const auto readOnlyBox = [this](QWidget* parent, const QString& name, const QString& caption, const QRectF& r) {
        auto* box = add<QLineEdit>(parent, name, -1, caption, r, ui::kBoldFont);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::ordinaryColours(box);
        return box;
    };

    header_ = label(this, {}, QStringLiteral("Label1"), QRectF(120, 90, 9360, 360), {QStringLiteral("Arial"), 12, true},
                    Qt::AlignHCenter);
    ui::setColours(header_, ui::kYellow);

    // Market index forecast.
    auto* index =
        frame(QStringLiteral("INDICE DE ACTIVIDAD DEL MERCADO"), QStringLiteral("Frame1"), QRectF(120, 540, 9360, 900));
    label(index,
          QStringLiteral("¿Desea contratar la previsión del «índice de actividad del mercado» (coste 6.000 euros)?"),
          QStringLiteral("Label2"), QRectF(120, 270, 6780, 300), ui::kPlainFont);
    si_ = add<OpcionVisible>(index, QStringLiteral("Option1"), 0, QStringLiteral("SÍ"), QRectF(7020, 270, 660, 300),
                            ui::kBoldFont);
    no_ = add<OpcionVisible>(index, QStringLiteral("Option1"), 1, QStringLiteral("NO"), QRectF(7740, 270, 720, 300),
                            ui::kBoldFont);
    for (QRadioButton* option : {si_, no_}) ui::setColours(option, Qt::white);
    // NO starts checked, so the forecast is bought only when the user clicks SÍ.
    no_->setChecked(true);
    label(index, QStringLiteral("Previsión: "), QStringLiteral("Label3"), QRectF(6840, 570, 1020, 270));
    prevision_ = readOnlyBox(index, QStringLiteral("Text4"), QStringLiteral("Previsión"), QRectF(7860, 540, 1320, 300));

    // Previous quarter. The captions take the room the longest of them needs at the smallest
    // scale ("PRECIO DE VENTA AL PÚBLICO (€):"); the figures stand in the two columns after them.
    const double captionWidth = kCaptionWidth;
    // With the caption width of 2880, the first figure column starts at 3000 and each column takes
    // 800 (680 of figure plus a 120 gap). Model B's figures therefore run from 3800 to 4480,
    // inside the 4620-wide frames.
    const double columnA = 120 + captionWidth;
    const double column = kFigureWidth + 120;
    // A column's heading may run a little past its figures on both sides: "Modelo A" is wider
    // than "1.200" at every scale.
    const auto heading = [&](int model) { return QRectF(columnA + model * column - 60, 240, kFigureWidth + 120, 270); };
    auto* previous =
        frame(QStringLiteral("DATOS DEL PERÍODO ANTERIOR"), QStringLiteral("Frame2"), QRectF(120, 1530, 4620, 1560));
    label(previous, QStringLiteral("Modelo A"), QStringLiteral("Label4"), heading(0),
          ui::kBoldFont, Qt::AlignHCenter);
    label(previous, QStringLiteral("Modelo B"), QStringLiteral("Label5"), heading(1), ui::kBoldFont, Qt::AlignHCenter);
    const QString previousRows[] = {QStringLiteral("VENTAS (unidades):"),
                                    QStringLiteral("EXISTENCIA FINAL (unidades):"),
                                    QStringLiteral("PRECIO DE VENTA AL PÚBLICO (€):")};
    for (int row = 0; row < 3; ++row) {
        label(previous, previousRows[row], QStringLiteral("Label6"), QRectF(120, 570 + row * 320, captionWidth, 300),
              ui::kPlainFont);
        // previous_ is filled row by row, A then B: index row * 2 + model. For example, final
        // stock of B (row 1, model 1) lands in previous_[3]. fill relies on this order.
        for (int model = 0; model < 2; ++model)
            previous_[std::size_t(row * 2 + model)] =
                valueLabel(previous, QStringLiteral("Label7"), row * 2 + model, previousRows[row],
                           QRectF(columnA + model * column, 570 + row * 320, kFigureWidth, 300));
    }

    // Purchases, costs and prices.
    auto* purchases = frame(QStringLiteral("COMPRAS    /    COSTES    /    PRECIOS"), QStringLiteral("Frame3"),
                            QRectF(4860, 1530, 4620, 1560));
    label(purchases, QStringLiteral("Modelo A"), QStringLiteral("Label8"), heading(0),
          ui::kBoldFont, Qt::AlignHCenter);
    label(purchases, QStringLiteral("Modelo B"), QStringLiteral("Label9"), heading(1), ui::kBoldFont, Qt::AlignHCenter);
    label(purchases, QStringLiteral("COMPRAS (unidades):"), QStringLiteral("Label10"),
          QRectF(120, 570, captionWidth, 300), ui::kPlainFont);
    label(purchases, QStringLiteral("COSTE DE COMPRA UNITARIO (€):"), QStringLiteral("Label11"),
          QRectF(120, 890, captionWidth, 300), ui::kPlainFont);
    label(purchases, QStringLiteral("PRECIO DE VENTA AL PÚBLICO (€):"), QStringLiteral("Label12"),
          QRectF(120, 1210, captionWidth, 300), ui::kPlainFont);
    const QString models[] = {QStringLiteral("Modelo A"), QStringLiteral("Modelo B")};
    // Each model's column holds, from top to bottom, the purchases box, the unit purchase cost and
    // the price box. All three use the same left edge as the headings.
    for (int model = 0; model < 2; ++model) {
        const double left = columnA + model * column;
        purchases_[std::size_t(model)] =
            entryBox(purchases, QStringLiteral("Text1"), model, QStringLiteral("Compras ") + models[model],
                     QRectF(left, 570, kFigureWidth, 300));
        purchasePrices_[std::size_t(model)] =
            valueLabel(purchases, QStringLiteral("Label13"), model, QStringLiteral("Coste de compra ") + models[model],
                       QRectF(left, 890, kFigureWidth, 300));
        prices_[std::size_t(model)] = entryBox(purchases, QStringLiteral("Text2"), model,
                                               QStringLiteral("Precio ") + models[model],
                                               QRectF(left, 1210, kFigureWidth, 300));
    }

    // Points of sale.
    auto* points = frame(QStringLiteral("PUNTOS DE VENTA"), QStringLiteral("Frame4"), QRectF(120, 3180, 4620, 2160));
    label(points, QStringLiteral("(Mínimo: 1) "), QStringLiteral("Label14"), QRectF(120, 270, 1500, 300),
          ui::kPlainFont);
    label(points, QStringLiteral("  ACTUAL:"), QStringLiteral("Label15"), QRectF(2400, 270, 1020, 300));
    actual_ = valueLabel(points, QStringLiteral("Label16"), -1, QStringLiteral("Puntos de venta actuales"),
                         QRectF(3480, 270, 780, 300));
    label(points, QStringLiteral("Nº de puntos de venta a"), QStringLiteral("Label17"), QRectF(120, 720, 4200, 300));
    const QString spinCaptions[] = {QStringLiteral("ABRIR : "), QStringLiteral("CERRAR: ")};
    for (int i = 0; i < 2; ++i) {
        // The two spinners sit 480 apart: opening at 1140 and closing at 1620.
        const double top = 1140 + i * 480;
        label(points, spinCaptions[i], QStringLiteral("Label18"), QRectF(600, top, 1200, 360));
        auto* spinner = add<ui::Spinner>(points, i == 0 ? QStringLiteral("UD1") : QStringLiteral("UD2"), -1,
                                         spinCaptions[i].trimmed(), QRectF(1920, top, 900, 360), ui::kBoldFont);
        spinner->setShowsValue(true);
        spinner->setKeyboardTracking(true);
        spinner->setup(0, 2, 1, 0);
        ui::ordinaryColours(spinner);
        // The minus mark sits in the lower half of the spinner's height and the plus mark in the
        // upper half, both beside the spinner.
        const CountMarks marks =
            addCountMarks(points, QStringLiteral("Label19"), -1, QRectF(2880, top + 180, 240, 170),
                          QStringLiteral("Label19"), -1, QRectF(2880, top, 240, 170), ui::kBoldFont,
                          Qt::AlignLeft | Qt::AlignVCenter);
        for (QLabel* mark : {marks.minus, marks.plus}) ui::setColours(mark, Qt::white);
        (i == 0 ? ud1_ : ud2_) = spinner;
    }

    // Advertising and market research.
    auto* advertising = frame(QStringLiteral("PUBLICIDAD  /  INVESTIG. MERCADOS"), QStringLiteral("Frame5"),
                              QRectF(4860, 3180, 4620, 2160));
    label(advertising, QStringLiteral("INVERSIÓN EN PUBLICIDAD (€):"), QStringLiteral("Label20"),
          QRectF(120, 480, 2880, 300), ui::kPlainFont);
    advertising_ = entryBox(advertising, QStringLiteral("Text3"), -1, QStringLiteral("Inversión en publicidad"),
                            QRectF(3000, 480, 1440, 300));
    label(advertising, QStringLiteral("COSTE INVESTG. MERCADOS (€):"), QStringLiteral("Label21"),
          QRectF(120, 1080, 2880, 300), ui::kPlainFont);
    researchCost_ = readOnlyBox(advertising, QStringLiteral("Text5"), QStringLiteral("Coste de la investigación"),
                                QRectF(3000, 1080, 1440, 300));

    const QString captions[] = {QStringLiteral("&CONTINUAR"), QStringLiteral("A&yuda"), QStringLiteral("&Salir")};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = add<QPushButton>(this, QStringLiteral("Command1"), i, captions[i],
                                      QRectF(2700 + i * 1440, 5640, 1320, 480), ui::kBoldFont);
        buttons[i]->setAutoDefault(true);
    }
    // Salir doubles as the window's cancel button, so cancelling the window goes back to the title
    // window through salir.
    setCancelButton(buttons[2]);

    // Key rule K1 covers only the five boxes the user types into; the read-only boxes are left
    // out.
    ui::applyKeyRule(core::KeyRule::K1, {purchases_[0], purchases_[1], prices_[0], prices_[1], advertising_});
    // The tab chain runs from the purchases to the prices, the spinners, advertising and then the
    // buttons.
    setTabOrder(purchases_[0], purchases_[1]);
    setTabOrder(purchases_[1], prices_[0]);
    setTabOrder(prices_[0], prices_[1]);
    setTabOrder(prices_[1], ud1_);
    setTabOrder(ud1_, ud2_);
    setTabOrder(ud2_, advertising_);
    setTabOrder(advertising_, buttons[0]);
    setTabOrder(buttons[0], buttons[1]);
    setTabOrder(buttons[1], buttons[2]);

    // Only a click on SÍ is watched. contratarPrevision then disables NO, so once the forecast is
    // bought it stays bought for this team's turn; nextTeam enables NO again.
    connect(si_, &QRadioButton::clicked, this, [this] { contratarPrevision(); });
    // Either purchase box changing recomputes both cost labels, because the unit cost depends on
    // the sum of both models' purchases.
    for (QLineEdit* box : purchases_) connect(box, &QLineEdit::textChanged, this, [this] { updatePurchasePrices(); });
    // Closures are limited by the points of sale the firm had in the previous period. When the
    // chosen value is not allowed, setValue replaces it and emits valueChanged again, so this slot
    // runs once more with the corrected value.
    connect(ud2_, &QSpinBox::valueChanged, this, [this](int value) {
        const int allowed = cierresPermitidos(value, puntosAnteriores());
        if (value != allowed) ud2_->setValue(allowed);
    });
    connect(buttons[0], &QPushButton::clicked, this, [this] { continuar(); });
    connect(buttons[1], &QPushButton::clicked, this,
            [this] { shell::showModuleHelp(context_, QStringLiteral("AYUSGC03")); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { salir(); });
}

// Formats a value with one of core::formatNumber's patterns and the separators of the application
// context.
QString Sgc03_2::figure(double value, const char* pattern) const {
    return QString::fromStdString(core::formatNumber(value, pattern, context_.separators));
}

double Sgc03_2::puntosAnteriores() const {
    return simulator::puntosAnteriores(state_, firm_);
}

// Fills the header and the reminder figures for firm_ and the period being decided. Every figure
// is read at t - 1, the quarter already computed.
void Sgc03_2::fill() {
    const int t = state_.t;
    const int f = firm_;
    // In a class the header names the team whose turn it is.
    const QString who = state_.equipos > 1 ? QStringLiteral("EQUIPO %1 - %2:     ")
                                                 .arg(f)
                                                 .arg(QString::fromStdString(nombreEmpresa(f)).toUpper())
                                           : QStringLiteral("DECISIONES DEL PERÍODO:     ");
    header_->setText(who + QStringLiteral("AÑO %1   -   TRIMESTRE %2").arg(anyo(t)).arg(trimestre(t)));
    // The order here must match previous_: sales, final stock and price, each with A before B.
    // Prices are stored in other units, so multiplying by kEurosPerUnit turns them into euros.
    const double values[] = {state_.RES(f, kVentasA, t - 1),
                             state_.RES(f, kVentasB, t - 1),
                             state_.RES(f, kExistenciaFinalA, t - 1),
                             state_.RES(f, kExistenciaFinalB, t - 1),
                             state_.DEC(f, kPrecioA, t - 1) * kEurosPerUnit,
                             state_.DEC(f, kPrecioB, t - 1) * kEurosPerUnit};
    for (std::size_t i = 0; i < previous_.size(); ++i) previous_[i]->setText(figure(values[i], "###,##0 "));
    // Until a purchase is typed, the cost cells show each model's base purchase price;
    // updatePurchasePrices replaces these texts on the first edit.
    purchasePrices_[0]->setText(figure(kPrecioBaseA * kEurosPerUnit, "###,##0 "));
    purchasePrices_[1]->setText(figure(kPrecioBaseB * kEurosPerUnit, "###,##0 "));
    actual_->setText(figure(puntosAnteriores(), "##0"));
}

// Buying the forecast shows the index drawn for the period being decided (IE at t) and its cost in
// the research box, and locks NO.
void Sgc03_2::contratarPrevision() {
    no_->setEnabled(false);
    prevision_->setText(figure(state_.IE[std::size_t(state_.t)], "#,##0.00"));
    researchCost_->setText(figure(kCosteInvestigacion * kEurosPerUnit, "#,###,### "));
}

// The unit costs come from the combined quantity. For example, 300 units of A and 200 of B give q
// = 500, and textosCosteCompra(500) supplies both cell texts.
void Sgc03_2::updatePurchasePrices() {
    const double q = core::ValorNumerico(purchases_[0]->text().toStdString()) +
                     core::ValorNumerico(purchases_[1]->text().toStdString());
    const TextosCoste texts = textosCosteCompra(q);
    purchasePrices_[0]->setText(QString::fromUtf8(texts.a));
    purchasePrices_[1]->setText(QString::fromUtf8(texts.b));
}

// Collects the eight decisions as typed and lets decidirEmpresa check and apply them. Depending on
// whether this is the last team, it then either passes the turn to the next team or saves the
// quarter and opens the results window.
void Sgc03_2::continuar() {
    CasillasDecision boxes;
    boxes.comprasA = purchases_[0]->text().toStdString();
    boxes.comprasB = purchases_[1]->text().toStdString();
    boxes.precioA = prices_[0]->text().toStdString();
    boxes.precioB = prices_[1]->text().toStdString();
    boxes.aperturas = ud1_->value();
    boxes.cierres = ud2_->value();
    boxes.publicidad = advertising_->text().toStdString();
    boxes.prevision = si_->isChecked();
    // The decisions are applied to a copy, so a rejected or unsaved quarter leaves state_ exactly
    // as it was.
    EstadoSimulacion decided = state_;
    const ComprobacionDecision check = decidirEmpresa(decided, firm_, boxes);
    if (!check.accepted()) {
        context_.services.message(this, QString::fromStdString(check.message));
        QWidget* field = nullptr;
        // Focus goes back to the box that failed. Openings and closures are spinners whose values
        // were checked on entry, so they get no focus.
        switch (check.field) {
        case CampoDecision::ComprasA: field = purchases_[0]; break;
        case CampoDecision::ComprasB: field = purchases_[1]; break;
        case CampoDecision::PrecioA: field = prices_[0]; break;
        case CampoDecision::PrecioB: field = prices_[1]; break;
        case CampoDecision::Publicidad: field = advertising_; break;
        case CampoDecision::Aperturas:
        case CampoDecision::Cierres: break;
        }
        if (field) field->setFocus();
        return;
    }
    // In a class of three teams, firms 1 and 2 each keep their decisions in state_ and hand over.
    // Only when firm 3 confirms is the whole quarter written. With a single team, firm_ is not
    // below equipos, so the quarter is written at once.
    if (firm_ < state_.equipos) {
        // The next team decides in turn, on an empty window: nothing of the previous team's
        // decisions stays in view.
        state_ = decided;
        ++firm_;
        nextTeam();
        return;
    }
    // When writing fails, the message names the file and the reason. The window stays open with
    // state_ unchanged, so CONTINUAR can be pressed again.
    AlmacenFichero store(setup_->stateFile);
    const std::string failure = store.escribir(decided);
    if (!failure.empty()) {
        context_.services.message(this, notSaved(setup_->stateFile, failure));
        return;
    }
    state_ = decided;
    // The results window computes the quarter from the file (or, when it cannot read it, says so
    // and opens the title window).
    openSgc03_3(context_, setup_);
    closeFromCode();
}

// Resets every input for the next team. The spinners return to 0, and resetting ud2_ passes
// through its closure check. fill then rewrites the header and reminders for the new firm_.
void Sgc03_2::nextTeam() {
    for (QLineEdit* box : {purchases_[0], purchases_[1], prices_[0], prices_[1], advertising_, prevision_, researchCost_})
        box->clear();
    ud1_->setValue(0);
    ud2_->setValue(0);
    no_->setEnabled(true);
    no_->setChecked(true);
    fill();
    purchases_[0]->setFocus();
}

// Leaves without saving anything decided in this window and returns to the title window.
void Sgc03_2::salir() {
    openSgc03_1(context_, setup_);
    closeFromCode();
}

}  // namespace vendora::simulator
