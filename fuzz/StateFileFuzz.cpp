// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's state file SGC-03.DAT: read or refused, and what is read writes back readably.
#include "FuzzInput.h"
#include "simulator/FicheroEstado.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    const core::ReadResult<simulator::EstadoSimulacion> read = simulator::stateFromText(fuzz::text(data, size));
    if (!read) return 0;
    fuzz::require(simulator::stateFromText(simulator::stateText(*read)).ok(),
                  "a state file the program wrote must read back");
    return 0;
}
