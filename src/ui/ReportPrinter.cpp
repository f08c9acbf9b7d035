#include "ui/ReportPrinter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace vendora::ui {

QFont reportFont(const core::ReportStyle& style) {
    QFont font = printFont(QString::fromStdString(style.family), style.points, style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

namespace {

double lineHeight(QPainter& painter, const core::ReportLine& line, const ReportLayout& layout) {
    double height = layout.minimumLineHeight;
    const auto measure = [&](const core::ReportStyle& style) {
        height = std::max(height, QFontMetricsF(reportFont(style), painter.device()).height());
    };
    if (line.runs.empty()) measure(line.endStyle);
    for (const core::ReportRun& run : line.runs) measure(run.style);
    return height;
}

// The closest a line may be set: a little more than its largest font's size.
double closestLineHeight(const core::ReportLine& line) {
    double points = line.runs.empty() ? line.endStyle.points : 0;
    for (const core::ReportRun& run : line.runs) points = std::max(points, run.style.points);
    return 1.05 * points * 20;  // 20 twips a point
}

// The factor (at most 1) the heights of the lines from `first` on are set at on this page.
double closeUpFactor(const std::vector<double>& heights, const std::vector<double>& closest, double room) {
    double total = 0;
    for (double height : heights) total += height;
    if (total <= room || total > 1.1 * room) return 1;
    const double factor = room / total;
    for (std::size_t i = 0; i < heights.size(); ++i)
        if (heights[i] * factor < closest[i]) return 1;
    return factor;
}

}  // namespace

std::size_t paintReportPage(QPainter& painter, const std::vector<core::ReportLine>& lines, std::size_t firstLine,
                            const QSizeF& pageTwips, const ReportLayout& layout) {
    std::vector<double> heights;
    std::vector<double> closest;
    for (std::size_t i = firstLine; i < lines.size(); ++i) {
        heights.push_back(lineHeight(painter, lines[i], layout));
        closest.push_back(closestLineHeight(lines[i]));
    }
    const double room = pageTwips.height() - layout.top;
    const double factor = layout.closeUpShortOverflow ? closeUpFactor(heights, closest, room) : 1;

    double top = layout.top;
    std::size_t index = firstLine;
    for (; index < lines.size(); ++index) {
        const core::ReportLine& line = lines[index];
        const double height = heights[index - firstLine] * factor;
        // A page takes at least one line, so a line taller than the page still prints.
        if (top + height > pageTwips.height() + 0.5 && index > firstLine) break;
        double x = layout.left;
        double ascent = 0;
        for (const core::ReportRun& run : line.runs)
            ascent = std::max(ascent, QFontMetricsF(reportFont(run.style), painter.device()).ascent());
        for (const core::ReportRun& run : line.runs) {
            const QFont font = reportFont(run.style);
            const QFontMetricsF metrics(font, painter.device());
            if (run.column > 0)
                x = std::max(x, layout.left + (run.column - 1) * metrics.horizontalAdvance(QLatin1Char('0')));
            const QString text = QString::fromStdString(run.text);
            painter.setFont(font);
            painter.drawText(QPointF(x, top + ascent * factor), text);
            x += metrics.horizontalAdvance(text);
        }
        top += height;
    }
    return index;
}

PrintJob styledReportJob(core::StyledReport report, const QString& title, const ReportLayout& layout) {
    auto lines = std::make_shared<std::vector<core::ReportLine>>(report.lines());
    auto starts = std::make_shared<std::vector<std::size_t>>(1, 0);
    PrintJob job;
    job.title = title;
    job.paint = [lines, starts, layout](QPainter& painter, const QSizeF& pageTwips, int pageIndex) {
        // Pages are painted in order; each remembers where the next one starts.
        const std::size_t first = starts->at(std::size_t(pageIndex));
        const std::size_t next = paintReportPage(painter, *lines, first, pageTwips, layout);
        if (starts->size() == std::size_t(pageIndex) + 1) starts->push_back(next);
        return next < lines->size();
    };
    return job;
}

}  // namespace vendora::ui
