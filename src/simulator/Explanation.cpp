// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Explanation.h"

#include "simulator/Informe.h"

#include <array>

namespace vendora::simulator {
namespace {

class Writer {
public:
    // Only a reference to the separators is kept, so a Writer must not outlive them; here it lives
    // only for one explicarTrimestre call.
    explicit Writer(const core::NumberSeparators& separators) : separators_(separators) {}
    // The results window's patterns, without their trailing blank.
    std::string units(double value) const { return core::formatNumber(value, "#,###,##0", separators_); }
    std::string money(double value) const { return core::formatNumber(value, "##,###,###,##0", separators_); }
    std::string percent(double fraction) const { return core::formatNumber(fraction, "##,###,##0.00%", separators_); }

private:
    const core::NumberSeparators& separators_;
};

// "Alfa 1.140 €, Omega 1.320 €": a figure of each firm but f.
std::string others(int f, const std::function<std::string(int)>& figure) {
    std::string text;
    // Firms are named in firm order and f is skipped, so the list always has kFirms − 1 entries.
    for (int g = 1; g <= kFirms; ++g) {
        if (g == f) continue;
        text += (text.empty() ? "" : ", ") + nombreEmpresa(g) + " " + figure(g);
    }
    return text;
}

double euros(double internal) {
    // Internal units times kEurosPerUnit give euros.
    return internal * kEurosPerUnit;
}

// Where the firm's price of a model stands among the three.
std::string pricePlace(const EstadoSimulacion& s, int f, int p, int decision) {
    // Only strict differences are counted, and a tied firm counts in neither total.
    int below = 0, above = 0;
    for (int g = 1; g <= kFirms; ++g) {
        if (g == f) continue;
        if (s.DEC(g, decision, p) < s.DEC(f, decision, p)) ++below;
        if (s.DEC(g, decision, p) > s.DEC(f, decision, p)) ++above;
    }
    if (above == kFirms - 1) return "el más bajo de los tres";
    // With f at 800 and the others at 800 and 900, below is 0 and above is 1, so the result is
    // "intermedio".
    if (below == kFirms - 1) return "el más alto de los tres";
    if (below == 0 && above == 0) return "igual al de las otras dos";
    return "intermedio";
}

// The firm's price against the average of the other two.
double relativePrice(const EstadoSimulacion& s, int f, int p, int decision) {
    double sum = 0;
    for (int g = 1; g <= kFirms; ++g)
        if (g != f) sum += s.DEC(g, decision, p);
    // With f at 900 and the others at 800 and 1000, the mean is 900 and the ratio 1.0. The result
    // is 0 when the others sum to nothing.
    return sum > 0 ? s.DEC(f, decision, p) / (sum / (kFirms - 1)) : 0.0;
}

double pointShare(const EstadoSimulacion& s, int f, int p) {
    double total = 0;
    for (int g = 1; g <= kFirms; ++g) total += s.RES(g, kPuntosVenta, p);
    // The firm's share of all points of sale in period p; 0 when no firm has any.
    return total > 0 ? s.RES(f, kPuntosVenta, p) / total : 0.0;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "; " : "") + items[i];
    return text;
}

}  // namespace

double cuotaPublicidad(const EstadoSimulacion& s, int f, int p) {
    double total = 0;
    for (int g = 1; g <= kFirms; ++g) total += s.DEC(g, kPublicidad, p);
    // With advertising of 10, 30 and 60, firm 1 gets 0.1.
    return total > 0 ? s.DEC(f, kPublicidad, p) / total : 0.0;
}

core::Explanation explicarTrimestre(const EstadoSimulacion& s, int f, int p, const core::NumberSeparators& separators) {
    core::Explanation paragraphs;
    // Period 0 and periods not yet played give no paragraphs, just as disabled explanations do.
    if (!s.explicaciones || p < 1 || p > s.t) return paragraphs;
    const Writer w(separators);
    const std::string name = nombreEmpresa(f);
    const double share = participacionTrimestre(s, f, p);

    // The share and what was sold.
    std::string text = "Año " + std::to_string(anyo(p)) + ", trimestre " + std::to_string(trimestre(p)) + ". " +
                       name + " tuvo una participación del " + w.percent(share) +
                       " en las ventas del mercado (sus ingresos sobre los de las tres empresas)";
    if (p == 1) {
        text += "; es el primer trimestre, así que no hay una participación anterior con que compararla.";
    } else {
        const double before = participacionTrimestre(s, f, p - 1);
        // Rises and falls are judged on the printed percentages, so a change too small to show at
        // two decimals reads as "se mantiene". Only the direction comes from the raw values.
        const std::string now = w.percent(share), then = w.percent(before);
        text += ", frente al " + then + " del trimestre anterior: " +
                (now == then ? std::string("se mantiene.") : share > before ? "sube." : "baja.");
    }
    text += " Vendió " + w.units(s.RES(f, kVentasA, p)) + " ordenadores A y " + w.units(s.RES(f, kVentasB, p)) +
            " B (" + others(f, [&](int g) {
                return w.units(s.RES(g, kVentasA, p)) + " A y " + w.units(s.RES(g, kVentasB, p)) + " B";
            }) + ").";
    paragraphs.push_back(text);

    // Prices, advertising and points of sale, the three levers of its demand.
    const auto price = [&](int g, int decision) { return w.units(euros(s.DEC(g, decision, p))) + " €"; };
    paragraphs.push_back(
        "Precios: A a " + price(f, kPrecioA) + " (" + others(f, [&](int g) { return price(g, kPrecioA); }) +
        "), " + pricePlace(s, f, p, kPrecioA) + "; B a " + price(f, kPrecioB) + " (" +
        others(f, [&](int g) { return price(g, kPrecioB); }) + "), " + pricePlace(s, f, p, kPrecioB) + ".");
    const auto advertising = [&](int g) { return w.units(euros(s.DEC(g, kPublicidad, p))) + " €"; };
    bool anyAdvertising = false;
    // If any firm advertised, the share paragraph is written; otherwise the shorter sentence is
    // used, and the zero share is never shown.
    for (int g = 1; g <= kFirms; ++g) anyAdvertising = anyAdvertising || s.DEC(g, kPublicidad, p) > 0;
    if (anyAdvertising)
        paragraphs.push_back("Publicidad: " + advertising(f) + ", el " + w.percent(cuotaPublicidad(s, f, p)) +
                             " de lo que invirtieron las tres empresas (" + others(f, advertising) + ").");
    else
        paragraphs.push_back("Publicidad: ninguna de las tres empresas invirtió en publicidad este trimestre.");
    paragraphs.push_back("Puntos de venta disponibles: " + w.units(s.RES(f, kPuntosVenta, p)) + " (" +
                         others(f, [&](int g) { return w.units(s.RES(g, kPuntosVenta, p)); }) + ").");

    std::string levers = "A igualdad de lo demás, una empresa vende más con precios más bajos, más publicidad y más "
                         "puntos de venta, y cuanto más atrae cada una, más resta a las otras. El índice de actividad del "
                         "mercado mueve las ventas de las tres a la vez, no el reparto.";
    // The comparison with the previous quarter needs p − 1, so the first quarter gets only the
    // general sentence.
    if (p > 1) {
        std::vector<std::string> up, down;
        // Equal values add nothing. lowerIsBetter decides which list a change joins: a lower
        // relative price is in the firm's favour, while a lower share of advertising or of points
        // of sale counts against it.
        const auto compare = [&](double now, double before, bool lowerIsBetter, const std::string& what) {
            if (now == before) return;
            ((now < before) == lowerIsBetter ? up : down).push_back(what);
        };
        // The mean of the other firms' decision in the given period, converted to euros.
        const auto othersMean = [&](int decision, int period) {
            double sum = 0;
            for (int g = 1; g <= kFirms; ++g)
                if (g != f) sum += s.DEC(g, decision, period);
            return w.units(euros(sum / (kFirms - 1))) + " €";
        };
        const auto priceChange = [&](int decision, const char* model) {
            // Relative, not absolute, prices are compared. A firm that keeps 900 € while the
            // others' mean goes from 900 € to 1000 € moves from 1.0 to 0.9, which counts as a fall
            // in its favour.
            const double now = relativePrice(s, f, p, decision), before = relativePrice(s, f, p - 1, decision);
            compare(now, before, true,
                    std::string("su precio de ") + model + ", " + price(f, decision) + " (antes " +
                        w.units(euros(s.DEC(f, decision, p - 1))) + " €), " + (now < before ? "bajó" : "subió") +
                        " frente a la media de las otras dos, que pasó de " + othersMean(decision, p - 1) + " a " +
                        othersMean(decision, p));
        };
        priceChange(kPrecioA, "A");
        priceChange(kPrecioB, "B");
        const double adNow = cuotaPublicidad(s, f, p), adBefore = cuotaPublicidad(s, f, p - 1);
        // Share changes are reported only when they show at the printed precision, so no sentence
        // reads "pasó del 10,00% al 10,00%".
        if (w.percent(adNow) != w.percent(adBefore))
            compare(adNow, adBefore, false,
                    "su parte de la publicidad pasó del " + w.percent(adBefore) + " al " + w.percent(adNow));
        const double pointsNow = pointShare(s, f, p), pointsBefore = pointShare(s, f, p - 1);
        if (w.percent(pointsNow) != w.percent(pointsBefore))
            compare(pointsNow, pointsBefore, false,
                    "su parte de los puntos de venta del mercado pasó del " + w.percent(pointsBefore) + " al " +
                        w.percent(pointsNow));
        if (!up.empty()) levers += " Respecto al trimestre anterior, a su favor: " + joined(up) + ".";
        if (!down.empty()) levers += " En su contra: " + joined(down) + ".";
        if (up.empty() && down.empty())
            levers += " Respecto al trimestre anterior, ninguna de estas palancas cambió frente a las otras.";
    }
    paragraphs.push_back(levers);

    // Stock-outs and urgent purchases; the stock left.
    const double urgentA = s.RES(f, kComprasUrgentesA, p), urgentB = s.RES(f, kComprasUrgentesB, p);
    std::string stock;
    // Any urgent purchase of either model is taken as a stock-out in this quarter.
    if (urgentA > 0 || urgentB > 0) {
        stock = "Le faltaron existencias: para atender toda la demanda compró con urgencia " + w.units(urgentA) +
                " ordenadores A y " + w.units(urgentB) +
                " B, un 10 % más caros que la compra normal sin descuento; su coste medio de compra fue de " +
                w.units(euros(s.RES(f, kCosteCompraA, p))) + " € en A y " + w.units(euros(s.RES(f, kCosteCompraB, p))) +
                " € en B. La rotura de stock no le quitó ventas, pero le encareció lo que vendió.";
    } else {
        stock = "No le faltaron existencias: no necesitó compras urgentes.";
    }
    // The stock left and its holding cost are reported whether or not there was a stock-out.
    stock += " Le quedan " + w.units(s.RES(f, kExistenciaFinalA, p)) + " A y " +
             w.units(s.RES(f, kExistenciaFinalB, p)) + " B en existencias; mantenerlas costó " +
             w.money(euros(s.RES(f, kCosteStocks, p))) + " € (el 8 % de su valor).";
    paragraphs.push_back(stock);

    // The largest cost, and the profit.
    struct Cost {
        int result;
        const char* name;
    };
    static constexpr std::array<Cost, 5> kCosts{{
        {kCosteVendido, "el coste de los productos vendidos"},
        {kCosteStocks, "los gastos de mantenimiento de stocks"},
        {kCostesFijos, "los costes fijos de distribución (30.000 € por punto de venta)"},
        {kCostesVariables, "los costes variables de distribución (90 € por unidad vendida)"},
        {kPublicidadInvestigacion, "los gastos de publicidad e investigación de mercados"},
    }};
    // The largest cost changes only on a strictly larger value, so on a tie the earlier entry in
    // kCosts is the one named.
    const Cost* largest = &kCosts[0];
    double totalCosts = 0;
    for (const Cost& cost : kCosts) {
        // The costs named in the profit sentence are the sum of these five results.
        totalCosts += s.RES(f, cost.result, p);
        if (s.RES(f, cost.result, p) > s.RES(f, largest->result, p)) largest = &cost;
    }
    const double revenue = s.RES(f, kIngresos, p);
    const double profit = s.RES(f, kBeneficio, p);
    std::string money = "Lo que más le costó fue " + std::string(largest->name) + ": " +
                        w.money(euros(s.RES(f, largest->result, p))) + " €";
    // The cost is set against revenue only when revenue is positive, which avoids dividing by
    // zero.
    if (revenue > 0) money += ", el " + w.percent(s.RES(f, largest->result, p) / revenue) + " de sus ingresos";
    money += ". Ingresos por ventas de " + w.money(euros(revenue)) + " € menos " + w.money(euros(totalCosts)) +
             " € de costes dan " +
             (profit >= 0 ? "un beneficio de " + w.money(euros(profit)) + " €"
                          : "una pérdida de " + w.money(euros(-profit)) + " €");
    if (revenue > 0) money += ", una rentabilidad del " + w.percent(rentabilidadTrimestre(s, f, p)) + " sobre los ingresos";
    money += ". Su beneficio acumulado es de " + w.money(euros(s.RES(f, kBeneficioAcumulado, p))) + " €.";
    paragraphs.push_back(money);
    return paragraphs;
}

core::Explanation explicarEquipos(const EstadoSimulacion& s, int p, const core::NumberSeparators& separators) {
    core::Explanation paragraphs;
    // Debriefs are made for firms 1 to s.equipos, one after another, with each firm's paragraphs
    // kept together.
    for (int f = 1; f <= s.equipos; ++f) {
        const core::Explanation firm = explicarTrimestre(s, f, p, separators);
        paragraphs.insert(paragraphs.end(), firm.begin(), firm.end());
    }
    return paragraphs;
}

std::string informeConExplicacion(const EstadoSimulacion& s, int p, const core::NumberSeparators& separators) {
    std::string text = informeTexto(s, p, separators);
    const core::Explanation explanation = explicarEquipos(s, p, separators);
    // Without paragraphs, the report comes back exactly as informeTexto made it.
    if (explanation.empty()) return text;
    // The report's lines are at most 70 characters wide.
    text += "\r\nExplicación:\r\n";
    bool first = true;
    for (const std::string& paragraph : explanation) {
        // A blank line separates consecutive paragraphs, but none comes before the first.
        if (!first) text += "\r\n";
        first = false;
        for (const std::string& line : core::wrapWords(paragraph, 70)) text += line + "\r\n";
    }
    return text;
}

}  // namespace vendora::simulator
