// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints a core::StyledReport: each line in its runs' fonts, each run at its print column (in
// character widths of the run's own font), lines as high as their largest font, pages filled from
// the top of the printable area and continued on the next when full.
//
// Nothing is ever cut at the right edge. A table (lines whose columns are aligned) must stay a
// table, so a report too wide for the page is set smaller, down to a legible size, and turned to
// landscape when portrait would take it below that; prose that is still too wide wraps at its
// blanks, continuing under its own indentation.

#include "core/StyledReport.h"
#include "ui/Services.h"

class QPainter;
class QPaintDevice;

namespace vendora::ui {

// Where the lines go on a page, in twips from the printable area's corner.
struct ReportLayout {
    double left = 0;
    double top = 0;
    // No line is set closer than this (0: each line as high as its largest font).
    double minimumLineHeight = 0;
    // The rest of a report that overflows its last page by at most a tenth is set closer, down
    // to 1.05 times each line's font size, rather than leave a page with a line or two.
    bool closeUpShortOverflow = false;
};

// No table is printed smaller than this; portrait is kept down to kTurnBelowPoints.
inline constexpr double kSmallestReportPoints = 7;
inline constexpr double kTurnBelowPoints = 8;

// A report made to fit a width: every font scaled by `scale` (at most 1), the lines that were
// still too wide split in several.
struct FittedReport {
    double scale = 1;
    std::vector<core::ReportLine> lines;
};

// Fits the lines between the layout's left margin and `widthTwips`, measured on `device` (null:
// the screen's metrics). Trailing blanks are dropped: they print nothing.
FittedReport fitReport(const std::vector<core::ReportLine>& lines, double widthTwips, const ReportLayout& layout,
                       const QPaintDevice* device = nullptr);

// Portrait, unless the report's tables would print below kTurnBelowPoints on an A4 page that
// way and larger turned.
QPageLayout::Orientation reportOrientation(const std::vector<core::ReportLine>& lines, const ReportLayout& layout);

// The print job of a report, in the orientation above, fitted to the page it is printed on.
PrintJob styledReportJob(core::StyledReport report, const QString& title, const ReportLayout& layout = {});

// Paints the lines from `firstLine` on one page of `pageTwips` (a painter in twips, as a print
// job's) as they are, unfitted; returns the index of the first line that did not fit
// (lines.size() when all did).
std::size_t paintReportPage(QPainter& painter, const std::vector<core::ReportLine>& lines, std::size_t firstLine,
                            const QSizeF& pageTwips, const ReportLayout& layout = {});

// The font of a style for a painter in twips.
QFont reportFont(const core::ReportStyle& style);

}  // namespace vendora::ui
