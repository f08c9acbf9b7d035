// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demand data file (".dda"): the explanatory variable and the observation table.
//
//   " 0 "            the kind, written as a number: 0 price, 1 another commercial instrument
//   name             only for an instrument: the name box's text, untrimmed
//   " n "            the number of observations, 0 to 100
//   X     Q          one line per row: the X text, blanks up to the next 14-column print zone
//                    (column 15 when X has at most 13 characters), the Q text
//
// Code page 1252, CR LF line ends, "." as the decimal point.

#include "core/CaseFile.h"
#include "demand/DemandCase.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vendora::demand {

// A .dda file holds at most 100 rows of two numbers and a name: anything larger is not one.
inline constexpr core::FileLimits kDemandFileLimits{64 * 1024};

// Reads the whole file before anything is applied. The values after the count are read as a
// sequence; a file with fewer values than the rows need was saved with empty cells, and is read
// line by line instead: a lone value in the first print zone is an X, further right a Q.
// Cells come back as plain decimal text with "." as the decimal point. A refusal names the line
// at fault and quotes at most a short, printable excerpt of the file.
core::ReadResult<DemandCase> readDemandFile(std::istream& in);

// The file at `path`, read under kDemandFileLimits (a regular file only).
core::ReadResult<DemandCase> readDemandFile(const std::filesystem::path& path);

// Cells are written as typed; a cell that does not hold a plain number (stray blanks, a second
// point) is written as the number the table reads from it, so that every file written reads back.
void writeDemandFile(std::ostream& out, const DemandCase& demandCase);

// A number as plain decimal text: up to 15 significant digits, "." as the decimal point, and
// never an exponent, which the table's number reading would stop at.
std::string decimalText(double value);

}  // namespace vendora::demand
