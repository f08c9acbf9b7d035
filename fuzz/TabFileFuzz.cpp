// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-tabulation database (.tab): read or refused, and what is read writes back readably.
#include "FuzzInput.h"
#include "crosstab/TabFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    const core::ReadResult<crosstab::BaseDatos> read = crosstab::readTabFile(in);
    if (!read) return 0;
    std::ostringstream out;
    crosstab::writeTabFile(out, *read);
    std::istringstream back(out.str());
    fuzz::require(crosstab::readTabFile(back).ok(), "a .tab the program wrote must read back");
    return 0;
}
