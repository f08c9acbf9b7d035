// SPDX-License-Identifier: GPL-3.0-or-later
// The transport case file (.tte): read or refused, and what is read writes back readably.
#include "FuzzInput.h"
#include "transport/TransportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    const core::ReadResult<transport::TransportFile> read = transport::readTransportFile(in);
    if (!read) return 0;
    std::ostringstream out;
    transport::writeTransportFile(out, read->transportCase);
    std::istringstream back(out.str());
    fuzz::require(transport::readTransportFile(back).ok(), "a .tte the program wrote must read back");
    return 0;
}
