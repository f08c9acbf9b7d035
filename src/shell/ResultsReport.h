// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text report of the results output window, as it is saved and printed.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::shell {

// The report's lines, whatever its line ends (CR LF, LF or CR).
std::vector<std::string> reportLines(std::string_view text);

// A saved report: the text with CR LF line ends followed by one CR LF, in code page 1252
// (an empty report is a file holding only CR LF).
void writeReport(std::ostream& out, std::string_view utf8Text);

}  // namespace vendora::shell
