// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Simulacion.h"

#include "core/NumberText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace vendora::simulator {
namespace {

// The divisions the model leaves open (no revenue, nothing sold, no stock) give 0, so that no
// NaN or infinity ever reaches the state, the windows or the file.
double ratio(double numerator, double denominator) {
    // Checked before dividing so that 0/0 gives 0 rather than NaN; a quotient that overflows a
    // double, such as 1e300 / 1e-10, is caught by the isfinite test below.
    if (denominator == 0) return 0;
    const double value = numerator / denominator;
    return std::isfinite(value) ? value : 0;
}

// NaN and ±infinity become 0, and any finite value passes unchanged.
double finite(double value) {
    return std::isfinite(value) ? value : 0;
}

std::int32_t round32(double value) {
    // Non-finite input is first mapped to 0; the rounded result is clamped into the int32 range
    // before the cast, so an oversized figure saturates at the int32 limit instead of wrapping.
    const std::int64_t rounded = core::roundHalfEven(finite(value));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Quantity discount on the normal purchases of both models together.
double factorDescuento(double q) {
    // Each bound is inclusive: 1,000 units keep the full price, 1,001 get 0.98, 2,500 get 0.96 and
    // anything over 5,000 gets 0.90.
    if (q <= 1000) return 1;
    if (q <= 2000) return 0.98;
    if (q <= 3000) return 0.96;
    if (q <= 4000) return 0.94;
    if (q <= 5000) return 0.92;
    return 0.90;
}

// How a competitor decides; Alfa and Omega differ only in these figures.
struct Competidor {
    int firm;
    int rival;          // the other system firm, whose previous price enters the average
    double priceShift;  // 0.9: 10 % under the others' average; 1.1: 10 % over
    double minA, maxA, minB, maxB;
    double profitThreshold;  // opens when profit over revenue exceeds it
    // With t counted from 1, Alfa adds an opening in quarters 3, 7, 11, 15 and 19, and Omega in
    // quarters 4, 8, 12, 16 and 20.
    bool extraOpening(int t) const { return firm == kAlfa ? (t + 1) % 4 == 0 : t % 4 == 0; }
    double salesA0, salesB0;  // the period-0 sales its first purchases are based on
    double growthPower;       // g^power
    double baseA, baseB;      // units added per point of sale^power
    double advertisingRate;   // per unit available, in 6,000-euro steps
};

// The initialiser follows the data members in order; the member function takes no slot, so after
// the threshold come salesA0, salesB0, growthPower, baseA, baseB and advertisingRate.
const Competidor kAlfaRules{kAlfa, kOmega, 0.9, 120000, 195000, 90000, 135000, 0.05, 140, 240, 0.5, 20, 30, 0.007};
const Competidor kOmegaRules{kOmega, kAlfa, 1.1, 190000, 250000, 145000, 190000, 0.1, 250, 150, 0.6, 65, 50, 0.015};

// 1,000 × ⌊(sum of the two others' previous prices) × 0.5 × shift / 1,000 + 0.5⌋, within limits.
std::int32_t precioCompetidor(const EstadoSimulacion& s, const Competidor& c, int v, int t, double low, double high) {
    // Uses firm 1's price and the rival's price of the previous quarter. For Alfa, 200,000 and
    // 190,000 sum to 390,000; × 0.5 × 0.9 / 1,000 = 175.5; + 0.5 and floored gives 176, so the
    // price is 176,000, which lies within 120,000–195,000.
    const double sum = double(s.DEC(kMiEmpresa, v, t - 1)) + double(s.DEC(c.rival, v, t - 1));
    const double price = 1000 * std::floor(sum * 0.5 * c.priceShift / 1000 + 0.5);
    return round32(std::clamp(price, low, high));
}

// Decides in this order because each step reads the one before: prices first, then openings and
// closings, then the new points of sale, then purchases that depend on the network's growth, and
// finally advertising, which depends on those purchases.
void decidirCompetidor(EstadoSimulacion& s, const Competidor& c) {
    const int t = s.t;
    const int f = c.firm;
    s.DEC(f, kPrecioA, t) = precioCompetidor(s, c, kPrecioA, t, c.minA, c.maxA);
    s.DEC(f, kPrecioB, t) = precioCompetidor(s, c, kPrecioB, t, c.minB, c.maxB);

    int openings = 0;
    int closings = 0;
    // In the first quarter the firm always opens one point, whatever its period-0 results.
    if (t == 1) {
        openings = 1;
    } else {
        const double points = s.RES(f, kPuntosVenta, t - 1);
        const bool profitable = ratio(s.RES(f, kBeneficio, t - 1), s.RES(f, kIngresos, t - 1)) > c.profitThreshold;
        bool outnumbered = false;
        // The firm counts as outnumbered when any other firm had at least one more point of sale
        // last quarter.
        for (int other = 1; other <= kFirms; ++other)
            if (other != f && s.RES(other, kPuntosVenta, t - 1) - points >= 1) outnumbered = true;
        if (profitable || outnumbered) openings = 1;
        // Closing needs more than one point, so this rule never closes the last one; ratio gives 0
        // when revenue is 0, so a firm with no accumulated revenue does not close.
        if (ratio(s.RES(f, kBeneficioAcumulado, t - 1), s.RES(f, kIngresosAcumulados, t - 1)) < 0 && points > 1)
            closings = 1;
    }
    if (c.extraOpening(t)) ++openings;
    // Openings and closings are netted: 2 openings and 1 closing become 1 opening and 0 closings,
    // and 1 and 1 become 0 and 0. At most one closing is ever set, so openings cannot go negative
    // here.
    if (openings >= 1 && closings >= 1) {
        openings -= closings;
        closings = 0;
    }
    s.DEC(f, kAperturas, t) = openings;
    s.DEC(f, kCierres, t) = closings;

    // These are seeded only at t = 1, so that the purchase formula below has a previous quarter's
    // sales to read from period 0.
    if (t == 1) {
        s.RES(f, kVentasA, 0) = c.salesA0;
        s.RES(f, kVentasB, 0) = c.salesB0;
    }
    const double points = s.RES(f, kPuntosVenta, t - 1) + openings - closings;
    s.RES(f, kPuntosVenta, t) = points;
    // Period-0 points of sale are 0, so ratio would give a growth of 0 at t = 1; the special case
    // makes it 1 instead.
    const double growth = t == 1 ? 1 : ratio(points, s.RES(f, kPuntosVenta, t - 1));

    // Purchases: last quarter's sales scaled by the forecast index change and the growth of the
    // network, less the stock left, plus a safety stock per point of sale.
    const auto compras = [&](int salesResult, int stockResult, double base) {
        // At t = 1 for Alfa's model B, with IE(1) = IA(0) = 100, expected is 240. With growth 1,
        // no stock and 30·1^0.5 added, the purchase is 270.
        const double expected = ratio(s.IE[std::size_t(t)] * s.RES(f, salesResult, t - 1), s.IA[std::size_t(t - 1)]);
        const double wanted = std::pow(growth, c.growthPower) * expected - s.RES(f, stockResult, t - 1) +
                              base * std::pow(points, c.growthPower);
        // A negative target, for example when the stock already exceeds expected sales, is clamped
        // to a purchase of 0.
        return std::max<std::int32_t>(round32(wanted), 0);
    };
    s.DEC(f, kComprasA, t) = compras(kVentasA, kExistenciaFinalA, c.baseA);
    s.DEC(f, kComprasB, t) = compras(kVentasB, kExistenciaFinalB, c.baseB);

    const double available = double(s.DEC(f, kComprasA, t)) + s.RES(f, kExistenciaFinalA, t - 1) +
                             double(s.DEC(f, kComprasB, t)) + s.RES(f, kExistenciaFinalB, t - 1);
    // For Alfa with 430 units available, 0.007 × 430 = 3.01 floors to 3, which gives 3,000,000 in
    // advertising.
    s.DEC(f, kPublicidad, t) = round32(1000000 * std::floor(c.advertisingRate * available));
    s.DEC(f, kInvestigacion, t) = kCosteInvestigacion;
}

// Base demands of A and B, then the transfer towards the model with the larger base demand.
void demanda(EstadoSimulacion& s, int f) {
    const int t = s.t;
    const double n = s.RES(f, kPuntosVenta, t);
    const double pA = s.DEC(f, kPrecioA, t);
    const double pB = s.DEC(f, kPrecioB, t);
    const double adv = s.DEC(f, kPublicidad, t);
    const double market = std::pow(s.IA[std::size_t(t)] / 100, 0.8);
    const double network = std::pow(n, 0.35);
    // With IA = 100, one point of sale, a price A of 120,000 and advertising of 10,000,000, every
    // factor is 1, so a = 470; B at 90,000 gives b = 1,600. A zero price makes pow infinite, and
    // finite then stores 0.
    const double a = finite(
        std::floor(market * (network * (std::pow(pA / 120000, -1.5) * 470 * std::pow(adv / 20000000 + 0.5, 0.55)))));
    const double b = finite(
        std::floor(market * (network * (std::pow(pB / 90000, -3.5) * 1600 * std::pow(adv / 20000000 + 0.5, 0.21)))));
    const DemandaModelos demand = transferirDemanda(a, b);
    s.RES(f, kVentasA, t) = demand.a;
    s.RES(f, kVentasB, t) = demand.b;
}

// Competition: each firm's demand scaled by (its demand over the other two's)^0.1.
void competencia(EstadoSimulacion& s) {
    const int t = s.t;
    // All sales are gathered before any factor is applied, so every firm is scaled against the
    // others' unscaled figures. If all three sold 1,000, each factor is 0.5^0.1 ≈ 0.933.
    std::array<double, kFirms + 1> sold{};
    for (int f = 1; f <= kFirms; ++f) sold[std::size_t(f)] = s.RES(f, kVentasA, t) + s.RES(f, kVentasB, t);
    std::array<double, kFirms + 1> factor{};
    for (int f = 1; f <= kFirms; ++f) {
        double others = 0;
        for (int g = 1; g <= kFirms; ++g)
            if (g != f) others += sold[std::size_t(g)];
        factor[std::size_t(f)] = std::pow(ratio(sold[std::size_t(f)], others), 0.1);
    }
    for (int f = 1; f <= kFirms; ++f) {
        const double k = factor[std::size_t(f)];
        // floor(x + 0.5) rounds halves upward to whole units.
        s.RES(f, kVentasA, t) = std::floor(k * s.RES(f, kVentasA, t) + 0.5);
        s.RES(f, kVentasB, t) = std::floor(k * s.RES(f, kVentasB, t) + 0.5);
    }
}

// Stocks, purchases, costs and profit of one model pair for firm f.
void cuentas(EstadoSimulacion& s, int f) {
    const int t = s.t;
    // The discount is set by the combined normal purchases and lowers both base prices: at 2,500
    // units, A costs 115,200.
    const double factor = factorDescuento(double(s.DEC(f, kComprasA, t)) + double(s.DEC(f, kComprasB, t)));
    struct Model {
        int initial, normal, urgent, sales, final, averageCost, purchaseCost, decision;
        double price, urgentPrice, sellingPrice;
    };
    const std::array<Model, 2> models{{
        {kExistenciaInicialA, kComprasNormalesA, kComprasUrgentesA, kVentasA, kExistenciaFinalA, kCosteMedioA,
         kCosteCompraA, kComprasA, kPrecioBaseA * factor, kPrecioUrgenteA, double(s.DEC(f, kPrecioA, t))},
        {kExistenciaInicialB, kComprasNormalesB, kComprasUrgentesB, kVentasB, kExistenciaFinalB, kCosteMedioB,
         kCosteCompraB, kComprasB, kPrecioBaseB * factor, kPrecioUrgenteB, double(s.DEC(f, kPrecioB, t))},
    }};
    double revenue = 0, soldCost = 0, stockValue = 0;
    for (const Model& m : models) {
        const double initial = s.RES(f, m.final, t - 1);
        const double normal = s.DEC(f, m.decision, t);
        const double sales = s.RES(f, m.sales, t);
        // Urgent purchases cover any shortfall, so sales are always met. For example, with sales
        // of 500, normal purchases of 300 and an initial stock of 100, 100 units are bought
        // urgently and the final stock is 0.
        const double urgent = std::max(sales - normal - initial, 0.0);
        const double final = initial + normal + urgent - sales;
        s.RES(f, m.initial, t) = initial;
        s.RES(f, m.normal, t) = normal;
        s.RES(f, m.urgent, t) = urgent;
        s.RES(f, m.final, t) = final;
        // This is the average price of the quarter's own purchases, and it is 0 when nothing was
        // bought.
        s.RES(f, m.purchaseCost, t) = ratio(normal * m.price + urgent * m.urgentPrice, normal + urgent);
        // The previous average cost is weighted by the initial stock and blended with the
        // quarter's normal and urgent prices; an empty stock with no purchases gives 0.
        const double average =
            ratio(s.RES(f, m.averageCost, t - 1) * initial + m.price * normal + m.urgentPrice * urgent,
                  initial + normal + urgent);
        s.RES(f, m.averageCost, t) = average;
        revenue += sales * m.sellingPrice;
        soldCost += average * sales;
        stockValue += average * final;
    }
    const double points = s.RES(f, kPuntosVenta, t);
    s.RES(f, kIngresos, t) = revenue;
    s.RES(f, kCosteVendido, t) = soldCost;
    // Holding cost is 8 % of the final stock valued at average cost.
    s.RES(f, kCosteStocks, t) = stockValue * kTasaStocks;
    s.RES(f, kCostesFijos, t) = points * kCosteFijoPunto;
    s.RES(f, kCostesVariables, t) = (s.RES(f, kVentasA, t) + s.RES(f, kVentasB, t)) * kCosteVariableUnidad;
    s.RES(f, kPublicidadInvestigacion, t) = double(s.DEC(f, kPublicidad, t)) + double(s.DEC(f, kInvestigacion, t));
    s.RES(f, kBeneficio, t) = s.RES(f, kIngresos, t) - s.RES(f, kCosteVendido, t) - s.RES(f, kCosteStocks, t) -
                              s.RES(f, kCostesFijos, t) - s.RES(f, kCostesVariables, t) -
                              s.RES(f, kPublicidadInvestigacion, t);
    // Each accumulated figure adds the quarter's own figure to the one from t − 1.
    s.RES(f, kVentasAcumuladasA, t) = s.RES(f, kVentasAcumuladasA, t - 1) + s.RES(f, kVentasA, t);
    s.RES(f, kVentasAcumuladasB, t) = s.RES(f, kVentasAcumuladasB, t - 1) + s.RES(f, kVentasB, t);
    s.RES(f, kIngresosAcumulados, t) = s.RES(f, kIngresosAcumulados, t - 1) + s.RES(f, kIngresos, t);
    s.RES(f, kBeneficioAcumulado, t) = s.RES(f, kBeneficioAcumulado, t - 1) + s.RES(f, kBeneficio, t);
    // Figures beyond a double's range (absurd stored inputs) are stored as 0, never as infinity.
    for (int v = 1; v <= kResults; ++v) s.RES(f, v, t) = finite(s.RES(f, v, t));
}

double sumOverFirms(const EstadoSimulacion& s, int v, int p) {
    double sum = 0;
    for (int f = 1; f <= kFirms; ++f) sum += s.RES(f, v, p);
    return sum;
}

// Revenue in euros times profit in euros, over one million.
double eficacia(double revenue, double profit) {
    // Both figures are converted to euros first: a revenue of 1,000,000 units (6,000 euros) and a
    // profit of 100,000 units (600 euros) give 6,000 × 600 / 1,000,000 = 3.6.
    return finite((revenue * kEurosPerUnit) * (profit * kEurosPerUnit) / 1000000);
}

}  // namespace

DemandaModelos transferirDemanda(double a, double b) {
    // A transfer moves demand from one model to the other, so it never exceeds the smaller base
    // demand: uncapped, a tiny demand of B would hand A more than B ever had.
    DemandaModelos demand{a, b};
    if (a >= b) {
        // Equal demands have a ratio of 1, so nothing moves. With a = 470 and b = 1,600, the else
        // branch moves about (1 − 0.2938^0.02) × 1,600 ≈ 38.7 units, leaving roughly 431.3 and
        // 1,638.7; results are not rounded here.
        const double transfer = std::min((1 - std::pow(ratio(b, a), 0.02)) * a, b);
        demand = {a + transfer, b - transfer};
    } else {
        const double transfer = std::min((1 - std::pow(ratio(a, b), 0.02)) * b, a);
        demand = {a - transfer, b + transfer};
    }
    return {std::max(demand.a, 0.0), std::max(demand.b, 0.0)};
}

GeneradorUniforme::GeneradorUniforme(std::uint64_t seed) : engine_(seed) {}

double GeneradorUniforme::operator()() {
    // The top 53 bits of the 64-bit output are scaled by 2^-53, giving multiples of 2^-53 from 0
    // up to 1 − 2^-53.
    return double(engine_() >> 11) * 0x1.0p-53;
}

std::uint64_t semillaDelReloj() {
    // The value is the count of system_clock ticks since its epoch, so its unit depends on the
    // library.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Only the indices and period-0 prices are set; every other entry keeps the zero default. With k0
// = 1.05 the competitors start at 210,000 and 157,500.
EstadoSimulacion IniciarSimulacion(double k0) {
    EstadoSimulacion s;
    s.t = 0;
    s.IA[0] = 100;
    s.IE[0] = 100;
    s.DEC(kMiEmpresa, kPrecioA, 0) = kPrecioInicialA;
    s.DEC(kMiEmpresa, kPrecioB, 0) = kPrecioInicialB;
    for (int f : {kAlfa, kOmega}) {
        s.DEC(f, kPrecioA, 0) = round32(k0 * kPrecioInicialA);
        s.DEC(f, kPrecioB, 0) = round32(k0 * kPrecioInicialB);
    }
    return s;
}

double SortearFactorPrecio(const Uniforme& random) {
    // Since random() lies in [0, 1), k0 lies in (0.95, 1.05].
    return 1.05 - 0.1 * random();
}

void SortearIndice(EstadoSimulacion& s, const Uniforme& random) {
    const std::size_t next = std::size_t(s.t + 1);
    const double r1 = random();
    const double r2 = random();
    // An r1 in [0, 1) gives a change from 0.94 up to just under 1.14; r1 = 0.3 leaves the index
    // unchanged.
    const double change = 0.2 * (r1 - 0.3) + 1;
    s.IA[next] = change * s.IA[next - 1];
    s.IE[next] = (1 + (r2 - 0.5) / 10) * change * s.IA[next - 1];
}

void SimularTrimestre(EstadoSimulacion& s) {
    const int t = s.t;
    // Periods outside 1 to 20 leave the state untouched.
    if (t < 1 || t > kLastPeriod) return;
    // The competitors decide first, because their points of sale and advertising feed the demand
    // below.
    for (const Competidor* rules : {&kAlfaRules, &kOmegaRules})
        if (!s.jugadaPorEquipo(rules->firm)) decidirCompetidor(s, *rules);
    // The system firms already had their points set in decidirCompetidor; here only firm 1 and
    // team firms take theirs from their entered openings and closings.
    for (int f = 1; f <= kFirms; ++f)
        if (f == kMiEmpresa || s.jugadaPorEquipo(f))
            s.RES(f, kPuntosVenta, t) =
                s.RES(f, kPuntosVenta, t - 1) + double(s.DEC(f, kAperturas, t)) - double(s.DEC(f, kCierres, t));
    // All three demands are computed before competencia, which needs every firm's sales; the
    // accounts then use the scaled sales.
    for (int f = 1; f <= kFirms; ++f) demanda(s, f);
    competencia(s);
    for (int f = 1; f <= kFirms; ++f) cuentas(s, f);
}

namespace {

// The results a performance figure is taken from: the quarter's own or the accumulated ones.
struct Basis {
    int revenue;
    int profit;
};
constexpr Basis kQuarter{kIngresos, kBeneficio};
constexpr Basis kAccumulated{kIngresosAcumulados, kBeneficioAcumulado};

// For example, a profit of 50,000 on a revenue of 1,000,000 gives 0.05.
double profitability(const EstadoSimulacion& s, int f, int p, Basis b) {
    return ratio(s.RES(f, b.profit, p), s.RES(f, b.revenue, p));
}

double marketShare(const EstadoSimulacion& s, int f, int p, Basis b) {
    return ratio(s.RES(f, b.revenue, p), sumOverFirms(s, b.revenue, p));
}

double effectiveness(const EstadoSimulacion& s, int f, int p, Basis b) {
    return eficacia(s.RES(f, b.revenue, p), s.RES(f, b.profit, p));
}

}  // namespace

double rentabilidadTrimestre(const EstadoSimulacion& s, int f, int p) {
    return profitability(s, f, p, kQuarter);
}
double participacionTrimestre(const EstadoSimulacion& s, int f, int p) {
    return marketShare(s, f, p, kQuarter);
}
double eficaciaTrimestre(const EstadoSimulacion& s, int f, int p) {
    return effectiveness(s, f, p, kQuarter);
}
double rentabilidadAcumulada(const EstadoSimulacion& s, int f, int p) {
    return profitability(s, f, p, kAccumulated);
}
double participacionAcumulada(const EstadoSimulacion& s, int f, int p) {
    return marketShare(s, f, p, kAccumulated);
}
double eficaciaAcumulada(const EstadoSimulacion& s, int f, int p) {
    return effectiveness(s, f, p, kAccumulated);
}

int EmpresaGanadora(const EstadoSimulacion& s) {
    int winner = 1;
    // The product is taken in internal units at the state's own t; a strict > keeps the earlier
    // firm on a tie.
    double best = s.RES(1, kIngresosAcumulados, s.t) * s.RES(1, kBeneficioAcumulado, s.t);
    for (int f = 2; f <= kFirms; ++f) {
        const double product = s.RES(f, kIngresosAcumulados, s.t) * s.RES(f, kBeneficioAcumulado, s.t);
        if (product > best) {
            best = product;
            winner = f;
        }
    }
    return winner;
}

std::string nombreEmpresa(int f) {
    switch (f) {
    case kMiEmpresa: return "Mi empresa";
    case kAlfa: return "Alfa";
    // Any number other than 1 or 2 is named Omega.
    default: return "Omega";
    }
}

}  // namespace vendora::simulator
