// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/FilasResultado.h"

namespace vendora::simulator {
namespace {

using Tipo = Lectura::Tipo;

// A figure from the DEC table, turned into a double and multiplied by escala. Money decisions pass
// kEuros here so that the stored internal units come out in euros; counts keep the default factor
// of 1.
Lectura decision(int v, double escala = 1) {
    return {Tipo::Decision, v, 0, 0, escala};
}
// A figure from the RES table, multiplied by escala and read atras periods before the period
// shown. "Coste medio anterior" passes atras 1 to read the previous quarter's average cost from
// the same result numbers that "Coste medio actual" reads with atras 0.
Lectura resultado(int v, double escala = 1, int atras = 0) {
    return {Tipo::Resultado, v, 0, atras, escala};
}
// The sum of two results from the same period, with no scale and no period offset, so it suits
// unit counts only. For example, 120 sold of A and 80 sold of B give a TOTAL of 200.
Lectura suma(int vA, int vB) {
    return {Tipo::Suma, vA, vB};
}
// The row's figure is whatever compute returns for the state, firm and period. porcentaje marks a
// figure that is shown as a percentage.
Lectura indicador(double (*compute)(const EstadoSimulacion&, int, int), bool porcentaje) {
    return {Tipo::Indicador, 0, 0, 0, 1, compute, porcentaje};
}

// The factor from the state's internal money units to euros. The state file's own comment reads a
// stored 200000 as 1,200 euros.
constexpr double kEuros = kEurosPerUnit;
// These are the shared number patterns for units, large totals and percentages. A row that needs a
// different pattern writes it inline, such as the publicity decision's "##,###,##0 " and the
// window's "######0 " for normal purchases.
const char* const kUnits = "#,###,##0 ";
const char* const kTotal = "##,###,###,##0 ";
const char* const kPercent = "##,###,##0.00% ";

// Builds the table once. Within each block, the order of these entries is the order in which
// filasDe returns the rows, and so the order in which the report prints them.
std::vector<FilaResultado> buildRows() {
    using B = Bloque;
    // A report field is W(n, k): the figure right-aligned in n characters, then k blanks. A
    // decision takes 10 + 3 = 13 characters per firm, under the report's "----------   " columns.
    // A units figure takes 7, three per firm. Money and percentage figures take 15 + 1 = 16, under
    // "--------------  ".
    const CampoInforme decisionField{kUnits, 10, 3};
    const CampoInforme unitsField{kUnits, 7, 0};
    const CampoInforme moneyField{kTotal, 15, 1};
    const CampoInforme percentField{kPercent, 15, 1};
    // A units row reads A, B and their Suma. Only the window pattern of the total varies from row
    // to row; the report writes all three figures in 7-character fields.
    const auto units = [&](const char* window, const char* report, int vA, int vB, const char* totalPattern,
                           const char* name) {
        return FilaResultado{B::Unidades, {resultado(vA), resultado(vB), suma(vA, vB)}, "", window,
                             {kUnits, kUnits, totalPattern}, report, {unitsField, unitsField, unitsField}, name};
    };
    // Both cost readings share atras, and the caller supplies the two fields. The second field
    // carries one extra blank, so each firm's pair fills 21 characters, whether as 10+0 and 10+1
    // or as 9+1 and 9+2.
    const auto costs = [&](const char* window, const char* report, int vA, int vB, int atras,
                           std::vector<CampoInforme> fields, const char* name) {
        return FilaResultado{B::Costes, {resultado(vA, kEuros, atras), resultado(vB, kEuros, atras)}, "", window,
                             {kUnits, kUnits}, report, std::move(fields), name};
    };
    // One money result per firm, converted to euros and written in the 16-character money field.
    const auto money = [&](const char* window, const char* report, int v, const char* name) {
        return FilaResultado{B::Dinero, {resultado(v, kEuros)}, "", window, {kTotal}, report, {moneyField}, name};
    };
    // An accumulated row takes any reading from the caller: a result, a Suma or an indicator. It
    // also takes the window pattern and the report field, because percentages and totals differ
    // here.
    const auto accumulated = [&](const char* group, const char* caption, Lectura reading, const char* pattern,
                                 const char* report, CampoInforme field, const char* name) {
        return FilaResultado{B::Acumulados, {reading}, group, caption, {pattern}, report, {field}, name};
    };
    // Each decision caption in the report is padded to 47 characters. With three 13-character
    // fields after it, the line spans the report's 83-character width, and the figures fall under
    // the decision header's columns.
    return {
        {B::Decisiones, {decision(kComprasA)}, "COMPRAS (unidades)", "Ordenadores tipo A:", {kUnits},
         "COMPRAS (unidades)      - Ordenadores tipo A:  ", {decisionField}, "Compras A (unidades)"},
        {B::Decisiones, {decision(kComprasB)}, "", "Ordenadores tipo B:", {kUnits},
         "                        - Ordenadores tipo B:  ", {decisionField}, "Compras B (unidades)"},
        {B::Decisiones, {decision(kPrecioA, kEuros)}, "PRECIO DE VENTA (€):", "Ordenadores tipo A:", {kUnits},
         "PRECIO DE VENTA (€):    - Ordenadores tipo A:  ", {decisionField}, "Precio A (€)"},
        {B::Decisiones, {decision(kPrecioB, kEuros)}, "", "Ordenadores tipo B:", {kUnits},
         "                        - Ordenadores tipo B:  ", {decisionField}, "Precio B (€)"},
        {B::Decisiones, {decision(kAperturas)}, "PUNTOS DE VENTA:", "Abiertos:", {kUnits},
         "PUNTOS DE VENTA                   - Abiertos:  ", {decisionField}, "Puntos de venta abiertos"},
        {B::Decisiones, {decision(kCierres)}, "", "Cerrados:", {kUnits},
         "                                  - Cerrados:  ", {decisionField}, "Puntos de venta cerrados"},
        {B::Decisiones, {decision(kPublicidad, kEuros)}, "INVERSIÓN EN PUBLICIDAD (€):", "", {kUnits},
         "INVERSIÓN EN PUBLICIDAD (€):                   ", {{"##,###,##0 ", 10, 3}}, "Publicidad (€)"},
        {B::Decisiones, {decision(kInvestigacion, kEuros)}, "INVESTIGACIÓN DE MERCADOS (€): ", "", {kUnits},
         "INVESTIGACIÓN DE MERCADOS (€):                 ", {decisionField}, "Investigación de mercados (€)"},

        units("Existencia inicial: ", "Existencia inicial: ", kExistenciaInicialA, kExistenciaInicialB, kUnits,
              "Existencia inicial"),
        units("Compras normales:", "Compras normales:   ", kComprasNormalesA, kComprasNormalesB, "######0 ",
              "Compras normales"),
        units("Compras urgentes:", "Compras urgentes:   ", kComprasUrgentesA, kComprasUrgentesB, kUnits,
              "Compras urgentes"),
        units("Ventas:", "Ventas:             ", kVentasA, kVentasB, kUnits, "Ventas"),
        units("Existencia final:", "Existencia final:   ", kExistenciaFinalA, kExistenciaFinalB, kUnits,
              "Existencia final"),

        costs("Coste medio anterior:", "Coste medio anterior:", kCosteMedioA, kCosteMedioB, 1,
              {{kUnits, 10, 0}, {kUnits, 10, 1}}, "Coste medio anterior"),
        costs("Coste medio compra:", "Coste medio de compra:", kCosteCompraA, kCosteCompraB, 0,
              {{kUnits, 9, 1}, {kUnits, 9, 2}}, "Coste medio de compra"),
        costs("Coste medio actual:", "Coste medio actual:  ", kCosteMedioA, kCosteMedioB, 0,
              {{kUnits, 10, 0}, {kUnits, 10, 1}}, "Coste medio actual"),

        money("Ingresos por ventas:", "Ingresos por ventas:                ", kIngresos, "Ingresos por ventas (€)"),
        money("- Coste de los productos vendidos: ", "- Coste de los productos vendidos:  ", kCosteVendido,
              "Coste de los productos vendidos (€)"),
        money("- Gastos mantenimiento stocks (8%):", "- Gastos mantenimiento stocks (8%): ", kCosteStocks,
              "Gastos de mantenimiento de stocks (€)"),
        money("- Costes fijos de distribución: ", "- Costes fijos de distribución:     ", kCostesFijos,
              "Costes fijos de distribución (€)"),
        money("- Costes variables de distribución: ", "- Costes variables de distribución: ", kCostesVariables,
              "Costes variables de distribución (€)"),
        money("- Gastos publicidad e invest. mercados: ", "- Gastos publicidad e inv.mercados: ",
              kPublicidadInvestigacion, "Gastos de publicidad e investigación (€)"),
        money("Beneficios netos de las ventas (€): ", "= Beneficios de las ventas:         ", kBeneficio,
              "Beneficio neto (€)"),

        {B::Indicadores, {indicador(&rentabilidadTrimestre, true)}, "", "% Rentabilidad (Beneficios/Ingresos):",
         {kPercent}, "% Rentabilidad (Beneficios/ingresos):", {{kPercent, 14, 2}}, "Rentabilidad (%)"},
        {B::Indicadores, {indicador(&participacionTrimestre, true)}, "", "% Participación ventas s/total mercado: ",
         {kPercent}, "% Particip. ventas s/total mercado: ", {percentField}, "Participación en el mercado (%)"},
        // The report's "##,###,###,### " shows no digit for an index below 0.5; the window a 0.
        {B::Indicadores, {indicador(&eficaciaTrimestre, false)}, "", "VENTAS x BENEFICIOS (en miles):", {kTotal},
         "VENTAS x BENEFICIOS (en miles):     ", {{"##,###,###,### ", 15, 1}}, "Ventas x beneficios (en miles)"},

        accumulated("Puntos de venta disponibles:", "", resultado(kPuntosVenta), kTotal,
                    "Puntos de venta disponibles:        ", moneyField, "Puntos de venta disponibles"),
        accumulated("VENTAS: (unidades)", "Ordenadores tipo A:", resultado(kVentasAcumuladasA), kTotal,
                    "VENTAS        - Ordenadores tipo A: ", moneyField, "Ventas acumuladas A (unidades)"),
        accumulated("", "Ordenadores tipo B:", resultado(kVentasAcumuladasB), kTotal,
                    "(unidades)    - Ordenadores tipo B: ", moneyField, "Ventas acumuladas B (unidades)"),
        accumulated("", "Total:", suma(kVentasAcumuladasA, kVentasAcumuladasB), kTotal,
                    "                             TOTAL: ", moneyField, "Ventas acumuladas (unidades)"),
        accumulated("Ingresos por ventas (€):", "", resultado(kIngresosAcumulados, kEuros), kTotal,
                    "Ingresos por ventas (€):            ", moneyField, "Ingresos acumulados (€)"),
        accumulated("Participación de mercado (%):", "", indicador(&participacionAcumulada, true), kPercent,
                    "% Participación de mercado:         ", percentField, "Participación acumulada (%)"),
        accumulated("BENEFICIOS ACUMULADOS (€):", "", resultado(kBeneficioAcumulado, kEuros), kTotal,
                    "Beneficios acumulados (€):          ", moneyField, "Beneficios acumulados (€)"),
        accumulated("Rentabilidad sobre ventas (%):", "", indicador(&rentabilidadAcumulada, true), kPercent,
                    "% Rentabilidad sobre ventas:        ", percentField, "Rentabilidad acumulada (%)"),
        accumulated("VENTAS x BENEFICIOS (en miles):", "", indicador(&eficaciaAcumulada, false), kTotal,
                    "VENTAS x BENEFICIOS (en miles)      ", moneyField, "Ventas x beneficios acumulado (en miles)"),
    };
}

}  // namespace

// Returns the figure for firm f in period p, chosen by tipo. f and p go straight into the state's
// tables, so p - atras must stay within 0 to t.
double Lectura::valor(const EstadoSimulacion& s, int f, int p) const {
    switch (tipo) {
    case Tipo::Decision: return double(s.DEC(f, v, p)) * escala;
    // With atras 1 and p 1, this reads period 0, which the state file always stores alongside
    // periods 1 to t.
    case Tipo::Resultado: return s.RES(f, v, p - atras) * escala;
    // Suma ignores both escala and atras, so a Suma reading is always an unscaled count from
    // period p.
    case Tipo::Suma: return s.RES(f, v, p) + s.RES(f, v2, p);
    case Tipo::Indicador: return indicador(s, f, p);
    }
    // Reached only if tipo holds a value outside the four enumerators.
    return 0;
}

const std::vector<FilaResultado>& filasResultado() {
    // A function-local static, built on the first call and kept for the rest of the program. This
    // keeps valid the row pointers that filasDe hands out.
    static const std::vector<FilaResultado> rows = buildRows();
    return rows;
}

// Collects pointers to the rows of one block, in table order. A block with no rows gives an empty
// vector.
std::vector<const FilaResultado*> filasDe(Bloque bloque) {
    std::vector<const FilaResultado*> rows;
    for (const FilaResultado& row : filasResultado())
        if (row.bloque == bloque) rows.push_back(&row);
    return rows;
}

// p indexes IA and IE directly, so it must lie within 0 to t. The estimate's pattern has no 0
// before the decimal point, unlike the actual index's "#,##0.00".
std::string lineaIndices(const EstadoSimulacion& s, int p, const core::NumberSeparators& separators) {
    return "Real:  " + core::formatNumber(s.IA[std::size_t(p)], "#,##0.00", separators) +
           " - Estimado:  " + core::formatNumber(s.IE[std::size_t(p)], "#,###.00", separators);
}

}  // namespace vendora::simulator
