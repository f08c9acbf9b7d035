// SPDX-License-Identifier: GPL-3.0-or-later
// The styled report on paper: lines fill a page and continue on the next; larger fonts take more room.
#include "ui/ReportPrinter.h"

#include "ui/RecordingServices.h"

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

int inkRows(const QImage& page) {
    int rows = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
    return rows;
}

TEST(ReportPrinter, ALongReportContinuesOnTheNextPage) {
    core::StyledReport report;
    for (int i = 1; i <= 120; ++i) report.print("Línea " + std::to_string(i)).endLine();
    RecordingServices services;
    ASSERT_TRUE(services.print(nullptr, styledReportJob(report, QStringLiteral("Informe"))));
    ASSERT_EQ(services.printed.size(), 2u);
    EXPECT_GT(inkRows(services.printed[0].image), inkRows(services.printed[1].image));
}

TEST(ReportPrinter, RunsAtAColumnStartThatManyCharacterWidthsFromTheMargin) {
    core::StyledReport report;
    report.printAt(11, "X").endLine();
    RecordingServices services;
    ASSERT_TRUE(services.print(nullptr, styledReportJob(report, QStringLiteral("Informe"))));
    const QImage& page = services.printed.front().image;
    int left = page.width();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) left = std::min(left, x);
    // Ten Courier New characters of 10 points: 6 points each, 60 points, 80 pixels at 96 dpi.
    EXPECT_NEAR(left, 80, 4);
}

}  // namespace
}  // namespace vendora::ui
