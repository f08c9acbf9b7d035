// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printed report written the way the course's printed reports were written: line by line, in
// a current font whose size, bold, italic and underline change as the report goes, with "print
// columns" (column n: n − 1 character widths of the current font from the left margin, so a
// fixed-pitch font lines the columns up). Built by an engine from its results and printed by
// ui::printStyledReport, which lays the lines out on pages; tests read the lines and runs.

#include <string>
#include <vector>

namespace vendora::core {

struct ReportStyle {
    std::string family = "Courier New";
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A piece of text in one style. `column` is the 1-based print column it starts at; 0 continues
// where the previous run ended.
struct ReportRun {
    int column = 0;
    std::string text;  // UTF-8
    ReportStyle style;
};

// One printed line. An empty line is as high as the style it was ended in.
struct ReportLine {
    std::vector<ReportRun> runs;
    ReportStyle endStyle;
};

class StyledReport {
public:
    // The current style, applied to what is printed next.
    ReportStyle& style() { return style_; }
    void setPoints(double points) { style_.points = points; }
    void setBold(bool on) { style_.bold = on; }
    void setItalic(bool on) { style_.italic = on; }
    void setUnderline(bool on) { style_.underline = on; }

    // Prints `text` at the current position (or at `column`, 1-based) on the current line.
    StyledReport& print(const std::string& text);
    StyledReport& printAt(int column, const std::string& text);
    // Ends the current line (an empty one when nothing was printed on it).
    StyledReport& endLine();
    StyledReport& emptyLines(int count);

    // The lines ended so far; a line still open is ended first.
    const std::vector<ReportLine>& lines();
    // The report as plain text, runs placed at their columns with blanks, lines ended by "\n"
    // (for tests and for a text copy of the report).
    std::string plainText();

private:
    ReportStyle style_;
    ReportLine current_;
    bool open_ = false;
    std::vector<ReportLine> lines_;
};

}  // namespace vendora::core
