// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Decisiones.h"

#include "core/NumberText.h"

#include <algorithm>
#include <optional>

namespace vendora::simulator {
namespace {

// A box's value in the unit the state holds, or nothing when it does not fit 32 bits.
std::optional<std::int32_t> boxValue(const std::string& text, double divisor) {
    // Money boxes are divided by kEurosPerUnit into internal units; for example, 720 € becomes
    // 120,000 units at 0.006 € each.
    const double value = core::ValorNumerico(text) / divisor;
    const std::int64_t rounded = core::roundHalfEven(value);
    // The double is checked as well as the rounded integer: 12,884,902 € gives about
    // 2,147,483,666.7 units, past the limit, so it is refused. Negative results are refused too.
    if (value > double(kMaxUnidades) + 0.5 || rounded > kMaxUnidades || rounded < 0) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::string tooManyUnits(const char* model) {
    // The figure in the message is kMaxUnidades written with dot separators.
    return std::string("¡Las compras del ordenador ") + model + " no pueden pasar de 2.147.483.647 unidades!";
}

std::string tooManyEuros(const std::string& what) {
    return "¡" + what + " no puede pasar de 12.884.901 €!";
}

}  // namespace

int puntosVentaEnteros(double puntos) {
    // The negated comparison also sends NaN to 0.
    if (!(puntos > 0)) return 0;
    // Positive values are capped at 32,767 and then truncated toward zero, so 3.9 points of sale
    // count as 3.
    return static_cast<int>(std::min(puntos, 32767.0));
}

ComprobacionDecision comprobarDecisiones(const CasillasDecision& boxes, double puntosAnteriores) {
    ComprobacionDecision check;
    // A refusal stores the message and the control to focus, then returns the check as it stands.
    // The checks run in the window's order, so the first failing box is the one reported.
    const auto refuse = [&check](std::string message, CampoDecision field) {
        check.message = std::move(message);
        check.field = field;
        return check;
    };
    DecisionesUsuario& d = check.decisions;

    const auto comprasA = boxValue(boxes.comprasA, 1);
    if (!comprasA) return refuse(tooManyUnits("A"), CampoDecision::ComprasA);
    const auto comprasB = boxValue(boxes.comprasB, 1);
    if (!comprasB) return refuse(tooManyUnits("B"), CampoDecision::ComprasB);
    d.comprasA = *comprasA;
    d.comprasB = *comprasB;

    const auto precioA = boxValue(boxes.precioA, kEurosPerUnit);
    if (!precioA) return refuse(tooManyEuros("El precio del ordenador A"), CampoDecision::PrecioA);
    d.precioA = *precioA;
    // A price must exceed 119,999 internal units, so A needs at least 120,000 units (720 €) and B
    // at least 90,000 units (540 €).
    if (d.precioA <= 119999) return refuse(std::string(kPrecioABajo), CampoDecision::PrecioA);

    const auto precioB = boxValue(boxes.precioB, kEurosPerUnit);
    if (!precioB) return refuse(tooManyEuros("El precio del ordenador B"), CampoDecision::PrecioB);
    d.precioB = *precioB;
    if (d.precioB <= 89999) return refuse(std::string(kPrecioBBajo), CampoDecision::PrecioB);

    d.aperturas = boxes.aperturas;
    // A firm with no points of sale last quarter must open at least one.
    if (d.aperturas == 0 && puntosAnteriores == 0) return refuse(std::string(kAbrirSucursal), CampoDecision::Aperturas);
    // The net count must stay positive. With 2 points, 0 openings and 2 closings the total is 0,
    // so the refusal points at the closing spinner.
    if (puntosAnteriores + boxes.aperturas - boxes.cierres <= 0)
        return refuse(std::string(kSucursalAbierta), CampoDecision::Cierres);

    d.cierres = boxes.cierres;
    const auto publicidad = boxValue(boxes.publicidad, kEurosPerUnit);
    if (!publicidad) return refuse(tooManyEuros("La inversión en publicidad"), CampoDecision::Publicidad);
    d.publicidad = *publicidad;
    // Buying the forecast records its fixed cost, kCosteInvestigacion, and not buying it records
    // 0.
    d.investigacion = boxes.prevision ? kCosteInvestigacion : 0;
    return check;
}

void guardarDecisiones(EstadoSimulacion& s, const DecisionesUsuario& d, int f) {
    // Every decision lands in the column of period s.t, so the caller must have advanced t to the
    // quarter being decided.
    const int t = s.t;
    s.DEC(f, kComprasA, t) = d.comprasA;
    s.DEC(f, kComprasB, t) = d.comprasB;
    s.DEC(f, kPrecioA, t) = d.precioA;
    s.DEC(f, kPrecioB, t) = d.precioB;
    s.DEC(f, kAperturas, t) = d.aperturas;
    s.DEC(f, kCierres, t) = d.cierres;
    s.DEC(f, kPublicidad, t) = d.publicidad;
    s.DEC(f, kInvestigacion, t) = d.investigacion;
}

int cierresPermitidos(int cierres, double puntosAnteriores) {
    // With 5 closings asked and 3.7 points of sale, 3 are let through.
    return std::min(cierres, puntosVentaEnteros(puntosAnteriores));
}

TextosCoste textosCosteCompra(double q) {
    // Each bound is inclusive: q = 1000 takes the first tier and 1000.5 the second. The blanks
    // inside the texts are part of what the window shows.
    if (q <= 1000) return {"720 ", " 540 "};
    if (q <= 2000) return {"706 ", " 529 "};
    if (q <= 3000) return {" 691 ", " 518 "};
    if (q <= 4000) return {" 677 ", "  508 "};
    if (q <= 5000) return {" 662 ", "  497 "};
    return {" 648 ", "  486 "};
}

}  // namespace vendora::simulator
