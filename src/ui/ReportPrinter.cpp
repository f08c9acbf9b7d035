// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReportPrinter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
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

namespace {

// A4 less margins of 10 mm, as the print service sets for a PDF; a printer's own margins differ
// little, and the job fits whatever page it gets anyway.
constexpr double kA4ShortTwips = 11906 - 2 * 567;
constexpr double kA4LongTwips = 16838 - 2 * 567;

double advance(const core::ReportStyle& style, const QString& text, const QPaintDevice* device) {
    return QFontMetricsF(reportFont(style), device).horizontalAdvance(text);
}

// Where a run starts when the line so far ends at `x`: at its print column, or where it is.
double runStart(double x, const core::ReportRun& run, double left, const QPaintDevice* device) {
    if (run.column <= 0) return x;
    return std::max(x, left + (run.column - 1) * advance(run.style, QStringLiteral("0"), device));
}

double lineExtent(const core::ReportLine& line, double left, const QPaintDevice* device) {
    double x = left;
    for (const core::ReportRun& run : line.runs)
        x = runStart(x, run, left, device) + advance(run.style, QString::fromStdString(run.text), device);
    return x;
}

std::string lineText(const core::ReportLine& line) {
    std::string text;
    for (const core::ReportRun& run : line.runs) text += run.text;
    return text;
}

// A line belongs to a table when it places runs at columns, when it is a rule (dashes, equals
// signs), or when blanks in a row line up its figures; prose has single blanks between words.
bool isTableLine(const core::ReportLine& line) {
    for (std::size_t i = 1; i < line.runs.size(); ++i)
        if (line.runs[i].column > 0) return true;
    const std::string text = lineText(line);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    if (text.find_first_not_of(" -=_") == std::string::npos) return true;
    const std::size_t last = text.find_last_not_of(' ');
    const std::size_t gap = text.find("  ", first);
    return gap != std::string::npos && gap < last;
}

void dropTrailingBlanks(core::ReportLine& line) {
    while (!line.runs.empty()) {
        std::string& text = line.runs.back().text;
        const std::size_t last = text.find_last_not_of(' ');
        if (last != std::string::npos) {
            text.erase(last + 1);
            return;
        }
        line.runs.pop_back();
    }
}

core::ReportLine scaled(core::ReportLine line, double scale) {
    for (core::ReportRun& run : line.runs) run.style.points *= scale;
    line.endStyle.points *= scale;
    return line;
}

// The scale at which the widest table line fits `width`, never below the legible size of the
// tables' smallest font (1 when there is no table or it fits as it is).
double tableScale(const std::vector<core::ReportLine>& lines, double width, const ReportLayout& layout,
                  const QPaintDevice* device) {
    double widest = layout.left;
    double smallest = 0;
    for (const core::ReportLine& line : lines) {
        if (!isTableLine(line)) continue;
        core::ReportLine trimmed = line;
        dropTrailingBlanks(trimmed);
        widest = std::max(widest, lineExtent(trimmed, layout.left, device));
        for (const core::ReportRun& run : trimmed.runs)
            smallest = smallest == 0 ? run.style.points : std::min(smallest, run.style.points);
    }
    if (widest <= width || smallest == 0) return 1;
    const double floor = std::min(1.0, kSmallestReportPoints / smallest);
    // Font sizes are whole twips and glyph widths round, so the first guess is checked and
    // lowered until the widest line truly fits.
    double scale = std::max(floor, (width - layout.left) / (widest - layout.left));
    for (; scale > floor; scale = std::max(floor, scale - 0.005)) {
        bool fits = true;
        for (const core::ReportLine& line : lines) {
            if (!isTableLine(line)) continue;
            core::ReportLine trimmed = scaled(line, scale);
            dropTrailingBlanks(trimmed);
            if (lineExtent(trimmed, layout.left, device) > width) {
                fits = false;
                break;
            }
        }
        if (fits) break;
    }
    return scale;
}

// The pieces a line may break between: a word with the blanks after it (the first piece may be
// the line's leading blanks alone).
std::vector<QString> pieces(const QString& text) {
    std::vector<QString> out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
        while (end < text.size() && text[end] == QLatin1Char(' ')) ++end;
        out.push_back(text.mid(start, end - start));
        start = end;
    }
    return out;
}

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

// Splits a line too wide for `width` into lines that fit: at blanks where it can, inside a word
// only when the word alone is wider than a line. Continuation lines start under the line's first
// text, unless that is past the middle of the page.
void wrapLine(const core::ReportLine& line, double width, double left, const QPaintDevice* device,
              std::vector<core::ReportLine>& out) {
    const core::ReportRun& first = line.runs.front();
    const std::size_t blanks = std::min(first.text.find_first_not_of(' '), first.text.size());
    core::ReportRun indent{first.column, std::string(blanks, ' '), first.style};
    core::ReportLine indentOnly{{indent}, line.endStyle};
    if (lineExtent(indentOnly, left, device) > left + (width - left) / 2) indent = {};

    core::ReportLine current{{}, line.endStyle};
    double x = left;
    bool hasText = false;
    const auto fits = [&](const core::ReportRun& run, const QString& text) {
        return runStart(x, run, left, device) + advance(run.style, text, device) <= width;
    };
    const auto put = [&](const core::ReportRun& run) {
        const QString text = QString::fromStdString(run.text);
        x = runStart(x, run, left, device) + advance(run.style, text, device);
        current.runs.push_back(run);
        hasText = hasText || !text.trimmed().isEmpty();
    };
    const auto newLine = [&] {
        dropTrailingBlanks(current);
        out.push_back(std::move(current));
        current = {{}, line.endStyle};
        x = left;
        hasText = false;
        if (!indent.text.empty()) put(indent);
    };
    for (const core::ReportRun& run : line.runs) {
        int column = run.column;
        for (const QString& piece : pieces(QString::fromStdString(run.text))) {
            core::ReportRun part{column, {}, run.style};
            column = 0;
            if (hasText && !fits(part, withoutTrailingBlanks(piece))) {
                newLine();
                part.column = 0;
            }
            QString rest = piece;
            // A word wider than a whole line is split where the line ends.
            while (withoutTrailingBlanks(rest).size() > 1 && !fits(part, withoutTrailingBlanks(rest))) {
                qsizetype taken = 1;
                while (taken + 1 < rest.size() && fits(part, rest.left(taken + 1))) ++taken;
                part.text = rest.left(taken).toStdString();
                put(part);
                rest = rest.mid(taken);
                newLine();
                part.column = 0;
            }
            part.text = rest.toStdString();
            put(part);
        }
    }
    dropTrailingBlanks(current);
    out.push_back(std::move(current));
}

}  // namespace

FittedReport fitReport(const std::vector<core::ReportLine>& lines, double widthTwips, const ReportLayout& layout,
                       const QPaintDevice* device) {
    FittedReport fitted;
    fitted.scale = tableScale(lines, widthTwips, layout, device);
    for (const core::ReportLine& original : lines) {
        core::ReportLine line = scaled(original, fitted.scale);
        dropTrailingBlanks(line);
        if (line.runs.empty() || lineExtent(line, layout.left, device) <= widthTwips)
            fitted.lines.push_back(std::move(line));
        else
            wrapLine(line, widthTwips, layout.left, device, fitted.lines);
    }
    return fitted;
}

QPageLayout::Orientation reportOrientation(const std::vector<core::ReportLine>& lines, const ReportLayout& layout) {
    const double portrait = tableScale(lines, kA4ShortTwips, layout, nullptr);
    if (portrait == 1) return QPageLayout::Portrait;
    double smallest = 0;
    for (const core::ReportLine& line : lines)
        if (isTableLine(line))
            for (const core::ReportRun& run : line.runs)
                smallest = smallest == 0 ? run.style.points : std::min(smallest, run.style.points);
    if (portrait * smallest >= kTurnBelowPoints) return QPageLayout::Portrait;
    return tableScale(lines, kA4LongTwips, layout, nullptr) > portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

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
    // The report fitted to the page it is printed on, and where each page starts.
    struct Pages {
        FittedReport fitted;
        ReportLayout layout;
        std::vector<std::size_t> starts{0};
    };
    auto pages = std::make_shared<Pages>();
    PrintJob job;
    job.title = title;
    job.orientation = reportOrientation(*lines, layout);
    job.paint = [lines, pages, layout](QPainter& painter, const QSizeF& pageTwips, int pageIndex) {
        if (pageIndex == 0) {
            pages->fitted = fitReport(*lines, pageTwips.width(), layout, painter.device());
            pages->layout = layout;
            pages->layout.minimumLineHeight *= pages->fitted.scale;
            pages->starts.assign(1, 0);
        }
        // Pages are painted in order; each remembers where the next one starts.
        const std::vector<core::ReportLine>& fittedLines = pages->fitted.lines;
        const std::size_t first = pages->starts.at(std::size_t(pageIndex));
        const std::size_t next = paintReportPage(painter, fittedLines, first, pageTwips, pages->layout);
        if (pages->starts.size() == std::size_t(pageIndex) + 1) pages->starts.push_back(next);
        return next < fittedLines.size();
    };
    return job;
}

}  // namespace vendora::ui
