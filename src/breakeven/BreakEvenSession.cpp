// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/BreakEvenSession.h"

#include <algorithm>

namespace vendora::breakeven {

// Only an accepted result replaces the one on screen and its inputs. A refusal returns its message
// and leaves both as they were.
Outcome BreakEvenSession::compute(const BreakEvenInput& input) {
    BreakEvenResult result = CalcularPuntoMuerto(input);
    if (!result.accepted()) return {result.refusal, result.refusedField};
    shown_ = std::move(result);
    inForce_ = input;
    return {};
}

Outcome BreakEvenSession::calculate(const BreakEvenInput& boxes) {
    if (!simulating_) {
        // A calculation on the boxes ends any sensitivity explanation, so lastMove_ is cleared.
        lastMove_.reset();
        return compute(boxes);
    }
    for (Field input : {Field::Price, Field::VariableCost, Field::FixedCosts})
        if (!fitsInput(simulated(input))) return {tooLargeMessage(input), input};
    return compute({static_cast<std::int32_t>(simulated_[0]), static_cast<std::int32_t>(simulated_[1]),
                    static_cast<std::int32_t>(simulated_[2])});
}

std::array<Outcome, 3> BreakEvenSession::openSensitivity() {
    simulating_ = true;
    // The base comes from the inputs on screen, not from the boxes, so edits to the boxes that
    // were never accepted are ignored.
    base_ = {inForce_.price, inForce_.variableCost, inForce_.fixedCosts};
    simulated_ = {base_[0], base_[1], base_[2]};
    percent_ = {0, 0, 0};
    lastMove_.reset();
    return {evaluate(Field::Price), evaluate(Field::VariableCost), evaluate(Field::FixedCosts)};
}

Outcome BreakEvenSession::changePercent(Field input, int percent) {
    percent = std::clamp(percent, -100, 100);
    percent_[index(input)] = percent;
    simulated_[index(input)] = simulatedValue(base(input), percent);
    // The state before the move is captured before evaluate runs, because an accepted compute
    // overwrites shown_ and inForce_. With nothing shown, the earlier break-even is 0.
    MovimientoSensibilidad move{input, percent, simulated_[index(input)], base(input), inForce_,
                                shown_ ? shown_->breakEven : 0.0, {}};
    move.outcome = evaluate(input);
    lastMove_ = move;
    return move.outcome;
}

Outcome BreakEvenSession::evaluate(Field changed) {
    // A simulated value beyond 32 bits (a large base at +100 %) is refused, never wrapped; the
    // one just changed is named first.
    if (!fitsInput(simulated(changed))) return {tooLargeMessage(changed), changed};
    for (Field input : {Field::Price, Field::VariableCost, Field::FixedCosts})
        if (!fitsInput(simulated(input))) return {tooLargeMessage(input), input};

    const std::int64_t price = simulated_[0];
    const std::int64_t cost = simulated_[1];
    const std::int64_t fixed = simulated_[2];
    // Only the rule of the changed input is checked here; for example, fixed costs at −100 % give
    // 0 and kFixedCostsRefusal. Anything else is left to CalcularPuntoMuerto inside compute.
    switch (changed) {
    case Field::Price:
        if (!(cost < price)) return {std::string(kPriceChangeMessage), Field::Price};
        break;
    case Field::VariableCost:
        if (!(cost < price)) return {std::string(kCostChangeMessage), Field::VariableCost};
        break;
    case Field::FixedCosts:
        if (fixed == 0) return {std::string(kFixedCostsRefusal), Field::FixedCosts};
        break;
    }
    return compute(
        {static_cast<std::int32_t>(price), static_cast<std::int32_t>(cost), static_cast<std::int32_t>(fixed)});
}

}  // namespace vendora::breakeven
