// SPDX-License-Identifier: GPL-3.0-or-later
// The demand data file (.dda): any bytes are read or refused, and what is read writes back to a
// file that reads the same.
#include "FuzzInput.h"
#include "demand/DemandFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    const core::ReadResult<demand::DemandCase> read = demand::readDemandFile(in);
    if (!read) return 0;
    std::ostringstream out;
    demand::writeDemandFile(out, *read);
    std::istringstream back(out.str());
    const core::ReadResult<demand::DemandCase> again = demand::readDemandFile(back);
    fuzz::require(again.ok(), "a .dda the program wrote must read back");
    fuzz::require(again->rows.size() == read->rows.size(), "a .dda read back keeps its rows");
    return 0;
}
