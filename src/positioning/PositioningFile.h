// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The positioning case file (".pos"), one value a line, code page 1252, CR LF line ends:
//
//   " 4 "              the number of brands p, 3 to 8
//   " 8 "              the number of attributes q, 3 to 10
//   "IDEAL"            p lines: the brands' names in double quotes
//   "Hidratante"       for each attribute: its name in double quotes, then
//   9                  p lines: its rating for brands 1..p as the cell holds it (empty when not typed)
//
// A rating must be a whole number from 1 to 9 (or an empty line): anything else is refused as a
// malformed file, since zeros and negative ratings break the analysis.

#include "core/CaseFile.h"
#include "positioning/PositioningCase.h"

#include <istream>
#include <ostream>

namespace vendora::positioning {

core::ReadResult<CasoPosicionamiento> readPositioningFile(std::istream& in);

// A double quote inside a name is written as a single quote: the quoted field could not hold it.
void writePositioningFile(std::ostream& out, const CasoPosicionamiento& positioningCase);

}  // namespace vendora::positioning
