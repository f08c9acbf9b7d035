// SPDX-License-Identifier: GPL-3.0-or-later
// The widest reports the exercises hand to the results window, printed: every line lies inside
// the printable area, no word is lost on the way, and a table keeps each of its rows whole.
#include "crosstab/Tabulation.h"
#include "mediaplan/MediaPlan.h"
#include "shell/Impres.h"
#include "support/RecordingPainter.h"
#include "support/WindowTest.h"
#include "transport/StepHistory.h"
#include "ui/ReportPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace vendora::shell {
namespace {

// Builds the widest crosstab: the maximum number of variables, each with the maximum number of
// long answer labels, and the maximum number of cases. Codes are drawn from '1' to '9' with a
// fixed seed of 7, so the report is the same on every run.
std::string widestCrosstab(const core::NumberSeparators& separators) {
    crosstab::BaseDatos base;
    for (int i = 1; i <= crosstab::kMaxVariables; ++i) {
        crosstab::Variable variable{
            "Pregunta número " + std::to_string(i) + " del cuestionario", crosstab::kMaxAnswers, {}};
        for (int j = 0; j < crosstab::kMaxAnswers; ++j)
            variable.etiquetas[std::size_t(j)] = "Respuesta larga número " + std::to_string(j + 1);
        base.variables.push_back(variable);
    }
    std::mt19937 random(7);
    for (int c = 0; c < crosstab::kMaxCases; ++c) {
        std::string line;
        for (int i = 0; i < crosstab::kMaxVariables; ++i) line += char('1' + random() % 9);
        base.casos.push_back(line);
    }
    return crosstab::informeTabulacion(crosstab::tabular(base, 19, 20, separators));
}

std::string mediaPlanTrace(const core::NumberSeparators& separators) {
    mediaplan::MediaPlanInput input{987654, {}};
    // Every allowed medium is filled in, with figures that change with i so that the rows differ.
    for (int i = 0; i < mediaplan::kMaxMedia; ++i)
        input.media.push_back({1234.5 + 97 * i, 3217.0 + 511 * i, double(i % 3), double(40 + i)});
    return mediaplan::processReport(input, mediaplan::solveMediaPlan(input), separators);
}

std::string transportSteps(const core::NumberSeparators& separators) {
    transport::TransportCase demo = transport::demonstrationCase();
    transport::StepHistory history;
    // At most 20 steps are recorded, stopping after the first step marked optimal.
    for (int step = 0; step < 20; ++step) {
        history.record(transport::Calcular(demo, separators));
        if (history.steps().back().optimal) break;
    }
    return transport::stepsReport(demo, history.steps(), separators);
}

std::vector<std::string> words(const std::string& text) {
    // Splits on whitespace, so comparisons ignore how lines are wrapped or padded with blanks.
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// left is the painted baseline's x. right adds the text's advance width in its own font.
struct PrintedLine {
    QString text;
    double left;
    double right;
};

class PrintedReports : public test::WindowTest {
protected:
    QWidget owner;
    void SetUp() override { context.owner = &owner; }

    // The report printed from the results window, page by page on a recording device of the
    // page's size in twips: each text painted, with where it starts and ends.
    std::vector<PrintedLine> print(const std::string& report, QSizeF& page, QPageLayout::Orientation& orientation) {
        // Opens the results window with the report and clicks its print button, which should leave
        // exactly one job with the services.
        Impres* window = showImpres(context, QString::fromStdString(report));
        opened = window;
        window->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
        EXPECT_EQ(services.jobs.size(), 1u);
        const ui::PrintJob job = services.jobs.back();
        orientation = job.orientation;
        // The page is A4 in twips, 11906 × 16838, minus a 567-twip margin on each side, giving
        // 10772 × 15704. Landscape swaps the two sides.
        page = QSizeF(11906 - 2 * 567, 16838 - 2 * 567);  // A4 less 10 mm margins
        if (orientation == QPageLayout::Landscape) page.transpose();
        std::vector<PrintedLine> lines;
        // Pages are painted one by one on a recording device until paint reports no further page,
        // with a cap of 100 pages.
        for (int index = 0; index < 100; ++index) {
            test::RecordingDevice device(int(page.width()), int(page.height()));
            QPainter painter(&device);
            const bool more = job.paint(painter, page, index);
            painter.end();
            for (const test::Recording::Text& text : device.recording().texts)
                lines.push_back({text.text, text.baseline.x(),
                                 text.baseline.x() + QFontMetricsF(text.font).horizontalAdvance(text.text)});
            if (!more) break;
        }
        return lines;
    }
};

TEST_F(PrintedReports, TheWidestReportsPrintWholeInsideThePrintableArea) {
    const struct {
        const char* name;
        std::string report;
        QPageLayout::Orientation orientation;
    } cases[] = {
        {"tabulación cruzada de 9 × 9 categorías", widestCrosstab(context.separators), QPageLayout::Landscape},
        {"proceso del plan de medios con 10 medios", mediaPlanTrace(context.separators), QPageLayout::Portrait},
        {"transporte de 4 × 5", transportSteps(context.separators), QPageLayout::Portrait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.jobs.clear();
        QSizeF page;
        QPageLayout::Orientation orientation;
        const std::vector<PrintedLine> printed = print(c.report, page, orientation);
        // Each report must be printed in its expected orientation.
        EXPECT_EQ(orientation, c.orientation);
        std::string all;
        for (const PrintedLine& line : printed) {
            // Every painted text must start at or after 0 and end within the page width.
            EXPECT_GE(line.left, 0) << line.text.toStdString();
            EXPECT_LE(line.right, page.width()) << line.text.toStdString();
            all += line.text.toStdString() + "\n";
        }
        // The printed words, in order, must equal the report's words, so nothing is dropped or
        // repeated by wrapping.
        EXPECT_EQ(words(all), words(c.report));
    }
}

TEST_F(PrintedReports, ATableShrinksAndTurnsWholeWhileItsProseWraps) {
    const std::string report = widestCrosstab(context.separators);
    QSizeF page;
    QPageLayout::Orientation orientation;
    const std::vector<PrintedLine> printed = print(report, page, orientation);
    std::vector<std::string> texts;
    for (const PrintedLine& line : printed) texts.push_back(line.text.toStdString());
    // Every row of the table (its columns lined up by blanks) prints as the one line it is.
    std::istringstream in(report);
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Table rows are recognised by a rule of dashes or a TOTAL.
        if (line.find("-----") == std::string::npos && line.find("TOTAL") == std::string::npos) continue;
        ++rows;
        // Each such row must appear as one printed text, unwrapped.
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    }
    // This guards against the search having found no table at all.
    EXPECT_GT(rows, 5);
    // Cramér's V keeps its three decimals, on the line of the test's other figures.
    const auto test = std::find_if(texts.begin(), texts.end(),
                                   [](const std::string& text) { return text.find("V de Cram") != std::string::npos; });
    ASSERT_NE(test, texts.end());
    EXPECT_NE(test->find("V de Cramér = 0.0"), std::string::npos) << *test;
    // The value after "= " must have exactly three decimals and end the line: "= 0.000" is 7
    // characters.
    EXPECT_EQ(test->size() - test->find("= 0.0"), std::string("= 0.000").size()) << *test;
}

// Prose too wide even for landscape wraps at blanks under its own indentation, and a word wider
// than a line is split rather than cut.
TEST(ReportFit, ProseWrapsAtBlanksUnderItsIndentation) {
    core::StyledReport report;
    // A three-blank indent followed by 40 numbered words, and then one 300-character word, both
    // wider than a line.
    std::string prose = "   ";
    for (int i = 0; i < 40; ++i) prose += "palabra" + std::to_string(i) + " ";
    report.print(prose).endLine();
    report.print(std::string(300, 'x')).endLine();
    const ui::ReportLayout layout{900, 700};
    const ui::FittedReport fitted = ui::fitReport(report.lines(), 10000, layout);
    // A scale of 1 means prose is wrapped rather than shrunk.
    EXPECT_EQ(fitted.scale, 1);
    ASSERT_GT(fitted.lines.size(), 4u);
    std::vector<std::string> proseWords;
    long xs = 0;
    for (const core::ReportLine& line : fitted.lines) {
        std::string text;
        for (const core::ReportRun& run : line.runs) text += run.text;
        EXPECT_LE(text.size(), 80u) << text;  // 10,000 twips less 900 hold 75 characters of 10 points
        if (text.find("palabra") != std::string::npos) {
            // Each wrapped prose line must begin with the same three-blank indent before a word.
            EXPECT_EQ(text.rfind("   palabra", 0), 0u) << text;
            for (const std::string& word : words(text)) proseWords.push_back(word);
        }
        xs += std::count(text.begin(), text.end(), 'x');
    }
    // All 40 words survive, in order.
    ASSERT_EQ(proseWords.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(proseWords[std::size_t(i)], "palabra" + std::to_string(i));
    // The long word is split across lines but keeps all 300 characters.
    EXPECT_EQ(xs, 300);
}

}  // namespace
}  // namespace vendora::shell
