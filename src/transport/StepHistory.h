// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every step of a run kept as it was shown, so that the student can walk back and forth through
// the iterations already made ("< Paso anterior" / "Paso siguiente >") and print them all: the
// allocation, the indices of the empty cells, the loop, the cost and the message of each.

#include "core/NumberText.h"
#include "transport/Calcular.h"
#include "transport/TransportCase.h"

#include <string>
#include <vector>

namespace vendora::transport {

class StepHistory {
public:
    // Forgets every step: a new case, another first-solution rule or another grid.
    void clear();
    // Keeps a step just computed and shows it (the last one).
    void record(StepResult step);

    bool empty() const { return steps_.empty(); }
    const std::vector<StepResult>& steps() const { return steps_; }
    // The step on screen; only when not empty.
    const StepResult& shown() const { return steps_.at(shown_); }
    std::size_t shownIndex() const { return shown_; }

    bool canGoBack() const { return shown_ > 0; }
    bool canGoForward() const { return shown_ + 1 < steps_.size(); }
    void back();
    void forward();

private:
    std::vector<StepResult> steps_;
    std::size_t shown_ = 0;
};

// The printed report of the steps: first the problem (the cost of every route, the units of each
// origin and the demand of each destination), then for each step the heading and cost, the
// allocation of the m × n grid with a degenerate solution's basic cells of zero units marked
// "0*", the improvement index of every empty cell, the loop with the sign of each cell, and the
// message, as the window showed them.
std::string stepsReport(const TransportCase& transportCase, const std::vector<StepResult>& steps,
                        const core::NumberSeparators& separators);

}  // namespace vendora::transport
