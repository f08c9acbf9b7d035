// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cross-tabulation database file (".tab"), code page 1252 with CR LF line ends:
//
//   " V "+blanks " N "   V padded to 14 characters, then N, both in print style
//   "T(1)" … "T(V)"      one quoted question text a line
//   " A(1) " … " A(V) "  the answer counts
//   "L(1, 1)" …          the answer texts, variable by variable, A(i) of each
//   N case lines         exactly V characters each: a code "1" to "9" or a blank
//
// The whole file is read before anything is applied; a file that breaks the format (a count out
// of range, a short file, a case line of the wrong length or with a character that is no code) is
// refused naming the line.

#include "core/CaseFile.h"
#include "crosstab/Database.h"

#include <filesystem>
#include <istream>
#include <ostream>

namespace vendora::crosstab {

core::ReadResult<BaseDatos> readTabFile(std::istream& in);
core::ReadResult<BaseDatos> readTabFile(const std::filesystem::path& path);

void writeTabFile(std::ostream& out, const BaseDatos& base);

}  // namespace vendora::crosstab
