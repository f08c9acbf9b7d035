// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport case file (".tte"): one value a line, a number written with a blank before it (the
// place of its sign) and one after it, an unset value as an empty line.
//
//   m                       origin count, 2 to 4
//   n                       destination count, 2 to 5
//   a(1) .. a(m)            available quantities
//   b(1) .. b(n)            demanded quantities
//   total available         a whole number
//   x(1,1) .. x(m,n)        allocations, origin by origin
//   c(1,1) .. c(m,n)        unit costs, in the same order
//
// 3 + m + n + 2·m·n lines in all. Code page 1252, CR LF line ends, "." as the decimal point.

#include "core/CaseFile.h"
#include "transport/TransportCase.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace vendora::transport {

struct TransportFile {
    TransportCase transportCase;      // a new case (solution number 0) holding the file's values
    std::int64_t totalAvailable = 0;  // as the file gives it
};

// Reads the whole file; a count out of range, a missing line or a value that is not a number is
// refused naming its line.
core::ReadResult<TransportFile> readTransportFile(std::istream& in);

void writeTransportFile(std::ostream& out, const TransportCase& transportCase);

}  // namespace vendora::transport
