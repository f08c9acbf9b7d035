// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of a break-even exercise between the user's actions: the inputs of the result on
// screen, and while the sensitivity panel is open the base inputs, the three percentage changes
// and the simulated inputs derived from them. The window and the command line drive it alike.

#include "breakeven/BreakEven.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vendora::breakeven {

// What one action leads to: either a new result (no message) or a message, which leaves the
// previous result in place. `field` is the input the message concerns.
struct Outcome {
    std::string message;
    Field field = Field::Price;
    bool computed() const { return message.empty(); }
};

// The sensitivity panel's last spinner move, for its explanation: the input moved, to which
// percentage and simulated value, the inputs and break-even point on screen before it, and what
// it led to (`outcome`: a new result, or the message that left the previous one).
struct MovimientoSensibilidad {
    Field input = Field::Price;
    int percent = 0;
    std::int64_t value = 0;
    std::int32_t base = 0;
    BreakEvenInput before;
    double breakEvenBefore = 0;
    Outcome outcome;
};

class BreakEvenSession {
public:
    // "CALCULAR": outside the simulation on the boxes' values, inside it on the simulated ones.
    Outcome calculate(const BreakEvenInput& boxes);

    // Opens the sensitivity panel: the inputs of the result on screen become the base values and
    // the simulated values, the changes go to 0, and each input is evaluated once, in the order
    // price, variable cost, fixed costs.
    std::array<Outcome, 3> openSensitivity();
    // A spinner's move to `percent` (−100 to +100): the simulated value of that input is
    // recomputed from its base and evaluated. The value stays in force even when refused.
    Outcome changePercent(Field input, int percent);
    // "Cerrar": the next "CALCULAR" reads the boxes again.
    void closeSensitivity() { simulating_ = false; }

    bool simulating() const { return simulating_; }
    // The last accepted computation, the one on screen.
    const std::optional<BreakEvenResult>& shown() const { return shown_; }
    // The inputs of that computation.
    const BreakEvenInput& inForce() const { return inForce_; }
    std::int32_t base(Field input) const { return base_[index(input)]; }
    int percent(Field input) const { return percent_[index(input)]; }
    std::int64_t simulated(Field input) const { return simulated_[index(input)]; }
    // The last spinner move since the panel was opened (none before the first move, or after a
    // "CALCULAR" on the boxes).
    const std::optional<MovimientoSensibilidad>& lastMove() const { return lastMove_; }

private:
    static std::size_t index(Field input) { return static_cast<std::size_t>(input); }
    Outcome evaluate(Field changed);
    Outcome compute(const BreakEvenInput& input);

    std::optional<BreakEvenResult> shown_;
    BreakEvenInput inForce_;
    bool simulating_ = false;
    std::array<std::int32_t, 3> base_{};
    std::array<int, 3> percent_{};
    std::array<std::int64_t, 3> simulated_{};
    std::optional<MovimientoSensibilidad> lastMove_;
};

}  // namespace vendora::breakeven
