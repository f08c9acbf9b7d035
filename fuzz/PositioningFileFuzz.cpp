// SPDX-License-Identifier: GPL-3.0-or-later
// The positioning case file (.pos): read or refused, and what is read writes back readably.
#include "FuzzInput.h"
#include "positioning/PositioningFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    const core::ReadResult<positioning::CasoPosicionamiento> read = positioning::readPositioningFile(in);
    if (!read) return 0;
    std::ostringstream out;
    positioning::writePositioningFile(out, *read);
    std::istringstream back(out.str());
    fuzz::require(positioning::readPositioningFile(back).ok(), "a .pos the program wrote must read back");
    return 0;
}
