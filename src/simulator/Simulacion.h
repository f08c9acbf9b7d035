// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quarterly model of the strategy simulator "SGC-03": the user's firm "Mi empresa" (1) against
// "Alfa" (2), cheap and mostly model B, and "Omega" (3), dear and mostly model A. Money is held in
// an internal unit worth 0.006 euro; quantities in units.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace vendora::simulator {

inline constexpr int kFirms = 3;
inline constexpr int kDecisions = 8;
inline constexpr int kResults = 26;
inline constexpr int kLastPeriod = 20;
inline constexpr double kEurosPerUnit = 0.006;

// Firm numbers.
inline constexpr int kMiEmpresa = 1;
inline constexpr int kAlfa = 2;
inline constexpr int kOmega = 3;
inline constexpr int kMaxEquipos = 3;

// Decision numbers v of DEC(f, v, p).
enum Decision : int {
    kComprasA = 1,
    kComprasB = 2,
    kPrecioA = 3,
    kPrecioB = 4,
    kAperturas = 5,
    kCierres = 6,
    kPublicidad = 7,
    kInvestigacion = 8,
};

// Result numbers v of RES(f, v, p).
enum Result : int {
    kExistenciaInicialA = 1,
    kExistenciaInicialB = 2,
    kComprasNormalesA = 3,
    kComprasNormalesB = 4,
    kComprasUrgentesA = 5,
    kComprasUrgentesB = 6,
    kVentasA = 7,
    kVentasB = 8,
    kExistenciaFinalA = 9,
    kExistenciaFinalB = 10,
    kIngresos = 11,
    kCosteMedioA = 12,
    kCosteMedioB = 13,
    kCosteVendido = 14,
    kCosteStocks = 15,
    kPuntosVenta = 16,
    kCostesFijos = 17,
    kCostesVariables = 18,
    kPublicidadInvestigacion = 19,
    kBeneficio = 20,
    kVentasAcumuladasA = 21,
    kVentasAcumuladasB = 22,
    kIngresosAcumulados = 23,
    kBeneficioAcumulado = 24,
    kCosteCompraA = 25,
    kCosteCompraB = 26,
};

// Constants of the model, in internal units.
inline constexpr double kPrecioBaseA = 120000;     // 720 euros
inline constexpr double kPrecioBaseB = 90000;      // 540 euros
inline constexpr double kPrecioUrgenteA = 132000;  // base + 10 %
inline constexpr double kPrecioUrgenteB = 99000;
inline constexpr std::int32_t kPrecioInicialA = 200000;       // 1,200 euros
inline constexpr std::int32_t kPrecioInicialB = 150000;       // 900 euros
inline constexpr double kCosteFijoPunto = 5000000;            // 30,000 euros per point of sale and quarter
inline constexpr double kCosteVariableUnidad = 15000;         // 90 euros per unit sold
inline constexpr std::int32_t kCosteInvestigacion = 1000000;  // 6,000 euros: the index forecast
inline constexpr double kTasaStocks = 0.08;

// EstadoSimulacion: periods 0 to 20, firms 1 to 3, decisions 1 to 8, results 1 to 26, numbered as
// the model numbers them. Every entry not set is 0.
struct EstadoSimulacion {
    int t = 0;                                 // the last quarter whose decisions were entered
    // "Modo aula": firms 1 to `equipos` are played by teams of students, who enter their decisions;
    // the others by the system. 1 is the ordinary game of one student against Alfa and Omega.
    int equipos = 1;
    bool jugadaPorEquipo(int f) const { return f <= equipos; }
    // In a class's game the teacher may switch off the explanation of each quarter for the whole
    // game; an ordinary game always has it.
    bool explicaciones = true;
    std::array<double, kLastPeriod + 1> IA{};  // real market activity index
    std::array<double, kLastPeriod + 1> IE{};  // estimated index

    std::int32_t& DEC(int f, int v, int p) { return dec_[index(f, v, p, kDecisions)]; }
    std::int32_t DEC(int f, int v, int p) const { return dec_[index(f, v, p, kDecisions)]; }
    double& RES(int f, int v, int p) { return res_[index(f, v, p, kResults)]; }
    double RES(int f, int v, int p) const { return res_[index(f, v, p, kResults)]; }

    bool operator==(const EstadoSimulacion&) const = default;

private:
    static std::size_t index(int f, int v, int p, int values) {
        return (std::size_t(p) * kFirms + std::size_t(f - 1)) * std::size_t(values) + std::size_t(v - 1);
    }
    std::array<std::int32_t, (kLastPeriod + 1) * kFirms * kDecisions> dec_{};
    std::array<double, (kLastPeriod + 1) * kFirms * kResults> res_{};
};

// Uniform random numbers on [0, 1).
using Uniforme = std::function<double()>;

// A reproducible uniform generator on [0, 1) (53 random bits of a Mersenne twister).
class GeneradorUniforme {
public:
    explicit GeneradorUniforme(std::uint64_t seed);
    double operator()();

private:
    std::mt19937_64 engine_;
};

// A seed from the clock, for the decision window's generator.
std::uint64_t semillaDelReloj();

// The period-0 state of a new simulation with the competitors' price factor k0.
EstadoSimulacion IniciarSimulacion(double k0);

// SortearIndice in its two halves, around the start or load of the state:
// first draw: the period-0 price factor k0 = 1.05 − 0.1·r0, drawn every time;
double SortearFactorPrecio(const Uniforme& random);
// second and third draws: IA(t + 1) = (0.2·(r1 − 0.3) + 1)·IA(t), and IE(t + 1) the same with an
// error within ±5 %: (1 + (r2 − 0.5)/10)·(0.2·(r1 − 0.3) + 1)·IA(t). The state's t is unchanged.
void SortearIndice(EstadoSimulacion& state, const Uniforme& random);

// The decisions of "Alfa" and "Omega" and every result of period t (t ≥ 1, with firm 1's decisions
// of period t set). Reads only periods t − 1 and t; a second run gives the same figures.
// A firm played by a team keeps the decisions its team entered and has its points of sale counted
// as the user's are; the system decides only for the firms no team plays.
void SimularTrimestre(EstadoSimulacion& state);

// The demands of A and B from their base demands a and b: the model with the larger base demand
// draws T = (1 − (smaller/larger)^0.02) × larger from the other, at most the other's whole demand.
struct DemandaModelos {
    double a = 0;
    double b = 0;
};
DemandaModelos transferirDemanda(double a, double b);

// The indicators of firm f in period p. A zero revenue gives 0, never a NaN.
double rentabilidadTrimestre(const EstadoSimulacion& state, int f, int p);
double participacionTrimestre(const EstadoSimulacion& state, int f, int p);
double eficaciaTrimestre(const EstadoSimulacion& state, int f, int p);
double rentabilidadAcumulada(const EstadoSimulacion& state, int f, int p);
double participacionAcumulada(const EstadoSimulacion& state, int f, int p);
double eficaciaAcumulada(const EstadoSimulacion& state, int f, int p);

// The firm with the largest accumulated revenue × accumulated profit at period t; a tie goes to the
// lower firm number.
int EmpresaGanadora(const EstadoSimulacion& state);

// Year and quarter of a period p ≥ 1.
inline int anyo(int p) {
    return (p - 1) / 4 + 1;
}
inline int trimestre(int p) {
    return (p - 1) % 4 + 1;
}

// The firms' names as the windows write them.
std::string nombreEmpresa(int f);

}  // namespace vendora::simulator
