// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Break-even analysis: the quantity at which revenue covers the fixed and variable costs, the
// nine-row table around it and the percentage rule of the sensitivity analysis.

#include "core/NumberText.h"
#include "core/TextTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vendora::breakeven {

// The three inputs, in the order of the window's boxes.
enum class Field { Price, VariableCost, FixedCosts };

struct BreakEvenInput {
    std::int32_t price = 0;         // p, unit selling price
    std::int32_t variableCost = 0;  // c, unit variable cost
    std::int32_t fixedCosts = 0;    // F, total fixed costs
};

// One row of the table, at quantity Q.
struct FilaPuntoMuerto {
    double quantity = 0;       // Q
    double revenue = 0;        // R = p·Q
    double variableCosts = 0;  // V = c·Q
    double totalCosts = 0;     // T = F + V
    double profit = 0;         // B = R − T
};

struct BreakEvenResult {
    // A refused input: the message to show and the box to correct. Nothing below is set then.
    std::string refusal;
    Field refusedField = Field::Price;

    double breakEven = 0;  // BE = F / (p − c)
    // Q = (k − 1)·BE/4 for k = 1..9: from 0 to 2·BE, the break-even row in the middle (index 4).
    std::array<FilaPuntoMuerto, 9> rows{};
    // Ranges for the graph: Q over the nine rows; Y over the 27 values R, T and B.
    double qMin = 0, qMax = 0, yMin = 0, yMax = 0;

    bool accepted() const { return refusal.empty(); }
};

inline constexpr int kBreakEvenRow = 4;

inline constexpr std::string_view kPriceRefusal = "El precio es menor o igual al coste variable. No hay punto muerto.";
inline constexpr std::string_view kFixedCostsRefusal = "Los costes fijos tienen que ser mayores que 0";
inline constexpr std::string_view kPriceChangeMessage =
    "Precio de venta unitario menor o igual que el coste variable. No es posible hallar el punto muerto.";
inline constexpr std::string_view kCostChangeMessage =
    "Coste variable mayor o igual que el precio de venta unitario. No es posible hallar el punto muerto.";

BreakEvenResult CalcularPuntoMuerto(const BreakEvenInput& input);

// The refusal of a figure that does not fit the inputs' 32-bit whole numbers, naming the input.
std::string tooLargeMessage(Field field);

// A box's value: the text's leading number rounded to the nearest whole number (halves to even).
// Nothing when it lies outside the 32-bit range: such a box is refused, never wrapped around.
std::optional<std::int32_t> boxValue(std::string_view text);

// The sensitivity rule x = ⌊x₀·(1 + d/100) + 0.5⌋, computed exactly in integers as
// ⌊(x₀·(100 + d) + 50) / 100⌋ so that every exact half rounds up (in floating point 5 at −90 %
// would give 0 and 25 at +82 % would give 45). The result may exceed 32 bits; the caller refuses it.
std::int64_t simulatedValue(std::int32_t base, int percent);

bool fitsInput(std::int64_t value);

// The figures as the window's label and table and the CLI show them: "###,###,###,##0" with the
// user's separators.
struct BreakEvenTexts {
    std::string breakEven;
    // Per row: quantity, revenue, variable costs, total costs, profit.
    std::array<std::array<std::string, 5>, 9> rows{};
};
BreakEvenTexts breakEvenTexts(const BreakEvenResult& result, const core::NumberSeparators& separators);

// The table's column headings.
inline constexpr std::array<std::string_view, 5> kTableHeadings{"Cantidad", "Ingresos", "Ctes. variables",
                                                                "Costes totales", "Beneficios"};

// The break-even table as a table of results (headings and the nine rows, two decimals), for the
// clipboard and CSV.
core::TextTable breakEvenTable(const BreakEvenResult& result);

}  // namespace vendora::breakeven
