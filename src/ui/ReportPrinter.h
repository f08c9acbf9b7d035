#pragma once
// Prints a core::StyledReport: each line in its runs' fonts, each run at its print column (in
// character widths of the run's own font), lines as high as their largest font, pages filled from
// the top of the printable area and continued on the next when full.

#include "core/StyledReport.h"
#include "ui/Services.h"

class QPainter;

namespace vendora::ui {

// The print job of a report (portrait).
PrintJob styledReportJob(core::StyledReport report, const QString& title);

// Paints the lines from `firstLine` on one page of `pageTwips` (a painter in twips, as a print
// job's); returns the index of the first line that did not fit (lines.size() when all did).
std::size_t paintReportPage(QPainter& painter, const std::vector<core::ReportLine>& lines, std::size_t firstLine,
                            const QSizeF& pageTwips);

// The font of a style for a painter in twips.
QFont reportFont(const core::ReportStyle& style);

}  // namespace vendora::ui
