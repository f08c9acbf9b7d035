// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/Explanation.h"

#include <cmath>

namespace vendora::breakeven {
namespace {

// The inputs by name, as a sentence needs them.
const char* inputName(Field input) {
    // Subjects for moveParagraph's sentence. The fixed costs are plural, hence the "pasan a" used
    // for them there.
    switch (input) {
    case Field::Price: return "el precio de venta unitario";
    case Field::VariableCost: return "el coste variable unitario";
    case Field::FixedCosts: return "los costes fijos totales";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

// Number formats shared by the paragraphs. It keeps a reference to the separators, so it must not
// outlive them; in explicarPuntoMuerto it lives for one call.
class Writer {
public:
    explicit Writer(const core::NumberSeparators& separators) : separators_(separators) {}
    // Units and euros with up to two decimals (a break-even point is seldom whole).
    std::string amount(double value) const { return core::formatNumber(value, "###,###,###,##0.##", separators_); }
    std::string whole(double value) const { return core::formatNumber(value, "###,###,###,##0", separators_); }
    std::string twoDecimals(double value) const {
        return core::formatNumber(value, "###,###,###,##0.00", separators_);
    }
    std::string oneDecimal(double value) const { return core::formatNumber(value, "###,###,###,##0.0", separators_); }

private:
    const core::NumberSeparators& separators_;
};

std::string pointParagraph(const BreakEvenInput& input, const BreakEvenResult& result, const Writer& w) {
    // Subtracted in 64 bits, because the difference of two 32-bit inputs can lie outside the
    // 32-bit range.
    const double margin = double(std::int64_t{input.price} - input.variableCost);
    const double be = result.breakEven;
    // For p = 10, c = 6, F = 1000: a margin of 4 €, 1000 / 4 = 250 units and 2,500 € of sales.
    std::string text = "Punto muerto: " + w.amount(be) + " unidades, " + w.amount(be * input.price) +
                       " € de ventas. Cada unidad vendida deja un margen de contribución de " + w.whole(margin) +
                       " € (el precio, " + w.whole(input.price) + " €, menos el coste variable, " +
                       w.whole(input.variableCost) + " €), que va cubriendo los costes fijos de " +
                       w.whole(input.fixedCosts) + " €: hacen falta " + w.whole(input.fixedCosts) + " / " +
                       w.whole(margin) + " = " + w.amount(be) +
                       " unidades para cubrirlos. En ese punto los ingresos igualan a los costes totales y el "
                       "beneficio es 0; cada unidad vendida por encima deja " + w.whole(margin) +
                       " € de beneficio, y cada una que falta por debajo, " + w.whole(margin) + " € de pérdida.";
    // With F = 1000 and a margin of 3, BE = 333.33: there are no losses from 334 units, while the
    // whole-number pattern writes 333.
    if (be != std::floor(be))
        text += " Como no se venden fracciones de unidad, no hay pérdidas a partir de " + w.whole(std::ceil(be)) +
                " unidades (la ventana escribe el punto redondeado, " + w.whole(be) + ").";
    return text;
}

std::string operatingParagraph(const BreakEvenInput& input, const OperatingFigures& figures, const Writer& w) {
    // There is nothing to say without expected sales; explicarPuntoMuerto writes its general
    // paragraph instead.
    if (!figures.expectedVolume) return {};
    const double volume = *figures.expectedVolume;
    const double contribution = volume * figures.contributionMargin;
    // 400 units at a margin of 4 give 1,600 € of contribution and 1,600 − 1,000 = 600 € of profit.
    const double profit = contribution - input.fixedCosts;
    const std::string sales = "Con unas ventas previstas de " + w.whole(volume) + " unidades";
    switch (figures.position) {
    case SalesPosition::Above: {
        // The leverage is the percent change of profit per 1 % change of sales, so a 10 % change
        // moves profit by ten times it; a leverage of 2.5 gives 25 %.
        const double drop = 10 * *figures.leverage;
        std::string text = sales + ", el beneficio es de " + w.amount(profit) + " € y el margen de seguridad, de " +
                           w.amount(figures.safetyUnits) + " unidades, el " + w.twoDecimals(*figures.safetyPercent) +
                           " % de esas ventas: pueden caer ese " + w.twoDecimals(*figures.safetyPercent) +
                           " % antes de entrar en pérdidas. El grado de apalancamiento operativo es " +
                           w.twoDecimals(*figures.leverage) + ": si las ventas bajan un 10 %, el beneficio baja un " +
                           w.oneDecimal(drop) + " %";
        // A leverage above 10 makes the drop exceed 100 %, so a 10 % fall in sales turns profit
        // into a loss.
        if (drop > 100)
            text += " (pasa a ser pérdida)";
        text += ", y si suben un 10 %, sube ese mismo " + w.oneDecimal(drop) + " %. Cuanto más cerca del punto muerto, mayor es el "
                "apalancamiento: los costes fijos amplifican cada cambio de las ventas.";
        return text;
    }
    // At the break-even point profit is 0, so no leverage is quoted.
    case SalesPosition::At:
        return sales + ", justo el punto muerto, el beneficio es 0 y el margen de seguridad también: cualquier caída "
                       "de las ventas da pérdidas. El grado de apalancamiento operativo no está definido, porque el "
                       "beneficio sobre el que se mediría es 0.";
    case SalesPosition::Below: {
        // profit and safetyUnits are negative here and are negated for the text. For example, 200
        // units at a margin of 4 give 800 € of contribution, a loss of 200 € and 50 units short of
        // 250.
        std::string text = sales + ", por debajo del punto muerto, la empresa pierde " + w.amount(-profit) +
                           " €: el margen de contribución de esas ventas, " + w.amount(contribution) +
                           " €, no cubre los costes fijos de " + w.whole(input.fixedCosts) + " €. Le faltan " +
                           w.amount(-figures.safetyUnits) + " unidades para llegar al punto muerto";
        // The percentage is optional below the break-even point and is written only when present.
        if (figures.safetyPercent) text += " (margen de seguridad negativo, " + w.twoDecimals(*figures.safetyPercent) + " %)";
        text += ". El grado de apalancamiento operativo no se calcula con pérdidas.";
        return text;
    }
    }
    // Reached only for a position outside the enumerators.
    return {};
}

std::string targetParagraph(const BreakEvenInput& input, const OperatingFigures& figures, const Writer& w) {
    if (!figures.targetProfit) return {};
    // Written as (F + target) / margin = targetUnits, e.g. (1,000 + 2,000) / 4 = 750.
    return "Para un beneficio de " + w.whole(*figures.targetProfit) + " € hay que cubrir los costes fijos y además "
           "ese beneficio: (" + w.whole(input.fixedCosts) + " + " + w.whole(*figures.targetProfit) + ") / " +
           w.whole(figures.contributionMargin) + " = " + w.amount(figures.targetUnits) + " unidades.";
}

// now and breakEvenNow are the inputs and break-even on screen, so after a refused move they are
// still the ones from before it.
std::string moveParagraph(const MovimientoSensibilidad& move, const BreakEvenInput& now, double breakEvenNow,
                          const Writer& w) {
    // std::to_string already supplies the minus sign, so only positive changes get a "+" and 0
    // gets none.
    const std::string percent = (move.percent > 0 ? "+" : "") + std::to_string(move.percent) + " %";
    std::string text = "Último cambio del análisis de sensibilidad: " + std::string(inputName(move.input)) +
                       (move.input == Field::FixedCosts ? " pasan a " : " pasa a ") +
                       w.whole(double(move.value)) + " € (" + percent + " sobre " + w.whole(move.base) + " €). ";
    if (!move.outcome.computed()) {
        // A refusal quotes its message and, for the known messages, its reason; a too-large
        // message gets no extra sentence.
        text += "No hay punto muerto con ese valor: «" + move.outcome.message + "» ";
        if (move.outcome.message == kFixedCostsRefusal)
            text += "Sin costes fijos no hay nada que cubrir. ";
        else if (move.outcome.message == kPriceChangeMessage || move.outcome.message == kCostChangeMessage)
            text += "Si el precio no supera el coste variable, ninguna unidad deja margen para cubrir los costes "
                    "fijos. ";
        return text + "El punto muerto, la tabla y la gráfica siguen siendo los del cálculo anterior.";
    }
    const double marginBefore = double(std::int64_t{move.before.price} - move.before.variableCost);
    const double marginNow = double(std::int64_t{now.price} - now.variableCost);
    const bool marginChanged = marginBefore != marginNow;
    const bool fixedChanged = move.before.fixedCosts != now.fixedCosts;
    const std::string points = w.amount(move.breakEvenBefore) + " a " + w.amount(breakEvenNow) + " unidades";
    // A move can leave the inputs unchanged: +4 % on 10 rounds back to 10, since (10·104 + 50)/100
    // = 10.
    if (!marginChanged && !fixedChanged)
        return text + "Con él ni el margen por unidad (" + w.whole(marginNow) + " €) ni los costes fijos (" +
               w.whole(now.fixedCosts) + " €) cambian respecto al cálculo anterior, así que el punto muerto sigue en " +
               w.amount(breakEvenNow) + " unidades.";
    if (marginChanged)
        text += "El margen de contribución por unidad pasa de " + w.whole(marginBefore) + " a " + w.whole(marginNow) +
                " € (precio " + w.whole(now.price) + " €, coste variable " + w.whole(now.variableCost) + " €)";
    if (fixedChanged)
        text += std::string(marginChanged ? " y l" : "L") + "os costes fijos pasan de " +
                w.whole(move.before.fixedCosts) + " a " + w.whole(now.fixedCosts) + " €";
    text += ", y el punto muerto, de " + points + ". ";
    // For example, price 10 → 12 with c = 6 moves the margin from 4 to 6 and the break-even from
    // 250 to 166.67 units, giving the "more margin" sentence.
    if (marginChanged && !fixedChanged)
        text += marginNow > marginBefore
                    ? "Con más margen, cada unidad cubre más costes fijos y hacen falta menos unidades."
                    : "Con menos margen, cada unidad cubre menos costes fijos y hacen falta más unidades.";
    else if (fixedChanged && !marginChanged)
        text += "Con el mismo margen por unidad, el punto muerto cambia en la misma proporción que los costes fijos.";
    else
        text += "El punto muerto es siempre los costes fijos divididos entre el margen por unidad.";
    return text;
}

}  // namespace

// Paragraphs come in a fixed order: break-even, then the operating figures or a hint about them,
// then the target profit, then the last sensitivity move. A refused result gives none.
core::Explanation explicarPuntoMuerto(const BreakEvenInput& input, const BreakEvenResult& result,
                                      const OperatingFigures* operating,
                                      const std::optional<MovimientoSensibilidad>& move,
                                      const core::NumberSeparators& separators) {
    core::Explanation paragraphs;
    if (!result.accepted()) return paragraphs;
    const Writer w(separators);
    paragraphs.push_back(pointParagraph(input, result, w));
    if (operating && operating->expectedVolume)
        paragraphs.push_back(operatingParagraph(input, *operating, w));
    else
        paragraphs.push_back("Con unas ventas previstas se verían el margen de seguridad (lo que pueden caer las "
                             "ventas antes de dar pérdidas) y el grado de apalancamiento operativo (cuánto cambia "
                             "el beneficio, en %, por cada 1 % que cambian las ventas).");
    if (operating && operating->targetProfit) paragraphs.push_back(targetParagraph(input, *operating, w));
    if (move) paragraphs.push_back(moveParagraph(*move, input, result.breakEven, w));
    return paragraphs;
}

// Explains the session's shown result with its inputs and last move; with nothing shown the
// explanation is empty.
core::Explanation explicarSesion(const BreakEvenSession& session, const OperatingFigures* operating,
                                 const core::NumberSeparators& separators) {
    if (!session.shown()) return {};
    return explicarPuntoMuerto(session.inForce(), *session.shown(), operating, session.lastMove(), separators);
}

}  // namespace vendora::breakeven
