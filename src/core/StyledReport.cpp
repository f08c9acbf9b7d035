// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StyledReport.h"

namespace vendora::core {

namespace {

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é" (two bytes) counts
// one. Columns in plainText are measured in these characters.
std::size_t characterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

StyledReport& StyledReport::print(const std::string& text) {
    return printAt(0, text);
}

StyledReport& StyledReport::printAt(int column, const std::string& text) {
    // The run keeps its own copy of the current style, so a later setBold or setPoints does not
    // change text already printed.
    current_.runs.push_back({column, text, style_});
    open_ = true;
    return *this;
}

StyledReport& StyledReport::endLine() {
    // The style at the line's end is stored so that an empty line gets a height.
    current_.endStyle = style_;
    lines_.push_back(std::move(current_));
    current_ = {};
    open_ = false;
    return *this;
}

StyledReport& StyledReport::emptyLines(int count) {
    for (int i = 0; i < count; ++i) endLine();
    return *this;
}

const std::vector<ReportLine>& StyledReport::lines() {
    // Asking for the lines closes an open line, so anything printed afterwards starts a new line.
    if (open_) endLine();
    return lines_;
}

std::string StyledReport::plainText() {
    std::string text;
    for (const ReportLine& line : lines()) {
        std::string out;
        std::size_t position = 0;  // characters printed on the line
        for (const ReportRun& run : line.runs) {
            if (run.column > 0) {
                // Column n lies n − 1 characters from the margin. After 3 characters, printAt(10,
                // …) pads 6 blanks. When the line is already past the column, no blanks are added
                // and the run follows on directly.
                const std::size_t target = std::size_t(run.column - 1);
                if (target > position) out.append(target - position, ' ');
                position = std::max(position, target);
            }
            out += run.text;
            position += characterCount(run.text);
        }
        text += out + "\n";
    }
    return text;
}

}  // namespace vendora::core
