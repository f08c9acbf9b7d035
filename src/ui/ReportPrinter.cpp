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

double lineHeight(QPainter& painter, const core::ReportLine& line) {
    double height = 0;
    const auto measure = [&](const core::ReportStyle& style) {
        height = std::max(height, QFontMetricsF(reportFont(style), painter.device()).height());
    };
    if (line.runs.empty()) measure(line.endStyle);
    for (const core::ReportRun& run : line.runs) measure(run.style);
    return height;
}

}  // namespace

std::size_t paintReportPage(QPainter& painter, const std::vector<core::ReportLine>& lines, std::size_t firstLine,
                            const QSizeF& pageTwips) {
    double top = 0;
    std::size_t index = firstLine;
    for (; index < lines.size(); ++index) {
        const core::ReportLine& line = lines[index];
        const double height = lineHeight(painter, line);
        // A page takes at least one line, so a line taller than the page still prints.
        if (top + height > pageTwips.height() && index > firstLine) break;
        double x = 0;
        double ascent = 0;
        for (const core::ReportRun& run : line.runs)
            ascent = std::max(ascent, QFontMetricsF(reportFont(run.style), painter.device()).ascent());
        for (const core::ReportRun& run : line.runs) {
            const QFont font = reportFont(run.style);
            const QFontMetricsF metrics(font, painter.device());
            if (run.column > 0) x = std::max(x, (run.column - 1) * metrics.horizontalAdvance(QLatin1Char('0')));
            const QString text = QString::fromStdString(run.text);
            painter.setFont(font);
            painter.drawText(QPointF(x, top + ascent), text);
            x += metrics.horizontalAdvance(text);
        }
        top += height;
    }
    return index;
}

PrintJob styledReportJob(core::StyledReport report, const QString& title) {
    auto lines = std::make_shared<std::vector<core::ReportLine>>(report.lines());
    auto starts = std::make_shared<std::vector<std::size_t>>(1, 0);
    PrintJob job;
    job.title = title;
    job.paint = [lines, starts](QPainter& painter, const QSizeF& pageTwips, int pageIndex) {
        // Pages are painted in order; each remembers where the next one starts.
        const std::size_t first = starts->at(std::size_t(pageIndex));
        const std::size_t next = paintReportPage(painter, *lines, first, pageTwips);
        if (starts->size() == std::size_t(pageIndex) + 1) starts->push_back(next);
        return next < lines->size();
    };
    return job;
}

}  // namespace vendora::ui
