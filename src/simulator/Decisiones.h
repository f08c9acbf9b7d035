// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's eight decisions of a quarter as the decision window takes them from its controls,
// and the window's checks on them, in the window's order.

#include "simulator/Simulacion.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vendora::simulator {

// What the decision window's controls hold: box texts as typed (whole euros, units), the two
// spinners and the forecast option.
struct CasillasDecision {
    std::string comprasA, comprasB;  // Text1(0), Text1(1)
    std::string precioA, precioB;    // Text2(0), Text2(1)
    int aperturas = 0;               // UD1
    int cierres = 0;                 // UD2
    std::string publicidad;          // Text3
    bool prevision = false;          // "SÍ"
};

// The control a refusal sends the user back to.
enum class CampoDecision { ComprasA, ComprasB, PrecioA, PrecioB, Aperturas, Cierres, Publicidad };

struct DecisionesUsuario {
    std::int32_t comprasA = 0, comprasB = 0;
    std::int32_t precioA = 0, precioB = 0;  // internal units
    std::int32_t aperturas = 0, cierres = 0;
    std::int32_t publicidad = 0;     // internal units
    std::int32_t investigacion = 0;  // 1,000,000 when the forecast was bought
};

struct ComprobacionDecision {
    std::string message;  // empty: accepted
    CampoDecision field = CampoDecision::ComprasA;
    DecisionesUsuario decisions;
    bool accepted() const { return message.empty(); }
};

inline constexpr std::string_view kPrecioABajo = "¡Precio del ordenador A excesivamente bajo!";
inline constexpr std::string_view kPrecioBBajo = "¡Precio del ordenador B excesivamente bajo!";
inline constexpr std::string_view kAbrirSucursal = "¡Tiene que abrir al menos una sucursal!";
inline constexpr std::string_view kSucursalAbierta = "¡Tiene que tener al menos una sucursal abierta!";
inline constexpr std::string_view kSimulacionesCompletas = "Se han completado todas las simulaciones posibles";

// The largest figures the state's 32-bit decisions hold: 2,147,483,647 units, and in euros
// 12,884,901 (2,147,483,647 internal units × 0.006, rounded down).
inline constexpr std::int64_t kMaxUnidades = 2147483647;
inline constexpr std::int64_t kMaxEuros = 12884901;

// Runs the checks of "&CONTINUAR" with the firm's points of sale of the previous quarter.
// A box's value is its leading number rounded half to even; money is divided by 0.006 first.
ComprobacionDecision comprobarDecisiones(const CasillasDecision& boxes, double puntosAnteriores);

// The points of sale of a period as a whole count for the closing spinner's top: the figure comes
// from the state file, so it is bounded before the conversion (below 0 or not finite: 0; at most
// 32,767, a 16-bit count).
int puntosVentaEnteros(double puntos);

// Stores the accepted decisions as DEC(firm, ·, t).
void guardarDecisiones(EstadoSimulacion& state, const DecisionesUsuario& decisions, int firm = kMiEmpresa);

// The closings the "CERRAR" spinner lets through: never more than the points of sale the firm has.
int cierresPermitidos(int cierres, double puntosAnteriores);

// The unit purchase price texts the window shows for a total of normal purchases q.
struct TextosCoste {
    const char* a;
    const char* b;
};
TextosCoste textosCosteCompra(double q);

}  // namespace vendora::simulator
