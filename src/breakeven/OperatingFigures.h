// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures a student reads beside the break-even point once the firm's plans are known: the
// margin of safety of the expected sales, the units that reach a target profit, and the degree of
// operating leverage at the expected sales. All of them rest on the unit contribution margin
// m = p − c, so they exist only for inputs that have a break-even point.
//
// At and below the break-even point the operating leverage is not given: exactly at it the profit
// is 0 and the leverage (contribution / profit) has no value; below it the firm makes a loss and
// the quotient, negative, does not measure what the leverage measures. The figures say which of
// the three the expected sales are, decided in exact integer arithmetic, never by comparing two
// rounded floating-point numbers.

#include "breakeven/BreakEven.h"
#include "core/NumberText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vendora::breakeven {

// The expected sales against the break-even point.
enum class SalesPosition { Below, At, Above };

struct OperatingFigures {
    double contributionMargin = 0;  // m = p − c
    double breakEven = 0;           // BE = F / m

    // With expected sales Q.
    std::optional<std::int32_t> expectedVolume;
    SalesPosition position = SalesPosition::Above;
    double safetyUnits = 0;               // Q − BE (negative below the break-even point)
    std::optional<double> safetyPercent;  // (Q − BE) / Q · 100; none when Q = 0 (no sales to measure by)
    std::optional<double> leverage;       // Q·m / (Q·m − F); only above the break-even point

    // With a target profit B.
    std::optional<std::int32_t> targetProfit;
    double targetUnits = 0;  // (F + B) / m
};

// The inputs' own refusal (the message of CalcularPuntoMuerto) when they have no break-even point;
// otherwise the figures. Expected sales and target profit are whole numbers of at least 0, as the
// window's boxes hold them; a negative one is the caller's fault and is refused there.
struct OperatingResult {
    std::string refusal;
    Field refusedField = Field::Price;
    OperatingFigures figures;
    bool accepted() const { return refusal.empty(); }
};
OperatingResult operatingFigures(const BreakEvenInput& input, std::optional<std::int32_t> expectedVolume,
                                 std::optional<std::int32_t> targetProfit);

// The two further boxes, by name, and the refusal of a figure in them beyond 32 bits (the boxes
// admit digits only, so a negative figure cannot be typed; the command line refuses it).
inline constexpr std::string_view kExpectedVolumeName = "Ventas previstas";
inline constexpr std::string_view kTargetProfitName = "Beneficio deseado";
std::string tooLargeFigureMessage(std::string_view name);

// The lines the window's panel and the command line show, in this order: margin of safety,
// operating leverage (both with expected sales), units for the target profit (with a target).
struct OperatingTexts {
    std::string safety;
    std::string leverage;
    std::string target;
};
OperatingTexts operatingTexts(const OperatingFigures& figures, const core::NumberSeparators& separators);

}  // namespace vendora::breakeven
