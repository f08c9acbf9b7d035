// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break-even result on screen explained in words: the point in units and euros and what it
// means, the margin of safety and the operating leverage at the expected sales (or the loss below
// the point), and what the sensitivity panel's last move did to the point and why.

#include "breakeven/BreakEvenSession.h"
#include "breakeven/OperatingFigures.h"
#include "core/Explanation.h"

#include <optional>

namespace vendora::breakeven {

// `input` and `result` are the computation on screen; `operating` the figures at the expected
// sales and target profit when some were given; `move` the sensitivity panel's last move.
core::Explanation explicarPuntoMuerto(const BreakEvenInput& input, const BreakEvenResult& result,
                                      const OperatingFigures* operating,
                                      const std::optional<MovimientoSensibilidad>& move,
                                      const core::NumberSeparators& separators);

// The same from a session: nothing to explain before the first computation.
core::Explanation explicarSesion(const BreakEvenSession& session, const OperatingFigures* operating,
                                 const core::NumberSeparators& separators);

}  // namespace vendora::breakeven
