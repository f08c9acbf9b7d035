#pragma once
// Prints a core::StyledReport: each line in its runs' fonts, each run at its print column (in
// character widths of the run's own font), lines as high as their largest font, pages filled from
// the top of the printable area and continued on the next when full.

#include "core/StyledReport.h"
#include "ui/Services.h"

class QPainter;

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

// The print job of a report (portrait).
PrintJob styledReportJob(core::StyledReport report, const QString& title, const ReportLayout& layout = {});

// Paints the lines from `firstLine` on one page of `pageTwips` (a painter in twips, as a print
// job's); returns the index of the first line that did not fit (lines.size() when all did).
std::size_t paintReportPage(QPainter& painter, const std::vector<core::ReportLine>& lines, std::size_t firstLine,
                            const QSizeF& pageTwips, const ReportLayout& layout = {});

// The font of a style for a painter in twips.
QFont reportFont(const core::ReportStyle& style);

}  // namespace vendora::ui
