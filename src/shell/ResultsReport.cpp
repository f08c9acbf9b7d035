// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ResultsReport.h"

#include "core/TextFile.h"

namespace vendora::shell {

// CR, LF and CR LF each end a line, and the last piece is always added. "a\r\nb" gives {"a", "b"},
// "a\n" gives {"a", ""}, and an empty text gives one empty line.
std::vector<std::string> reportLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    lines.push_back(current);
    return lines;
}

void writeReport(std::ostream& out, std::string_view utf8Text) {
    core::TextLineWriter writer(out);
    for (const std::string& line : reportLines(utf8Text)) writer.line(line);
}

}  // namespace vendora::shell
