// SPDX-License-Identifier: GPL-3.0-or-later
// The styled report: runs at their print columns, styles carried from run to run, empty lines.
#include "core/StyledReport.h"

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

TEST(StyledReport, RunsStandAtTheirColumnsAndKeepTheStyleTheyWerePrintedIn) {
    StyledReport report;
    report.setBold(true);
    report.setPoints(20);
    report.endLine();
    report.setItalic(true);
    report.print("       MARKETING: VENDORA").endLine();
    report.setItalic(false);
    report.setPoints(10);
    report.print("    ---").printAt(30, "  A").print("  B").endLine();
    report.printAt(9, "Ñandú");
    report.printAt(15, "x");  // left open: lines() ends it

    EXPECT_EQ(report.plainText(),
              "\n"
              "       MARKETING: VENDORA\n"
              "    ---                        A  B\n"
              "        Ñandú x\n");
    const std::vector<ReportLine>& lines = report.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].runs.empty());
    EXPECT_EQ(lines[0].endStyle.points, 20);
    EXPECT_TRUE(lines[1].runs[0].style.italic);
    EXPECT_TRUE(lines[1].runs[0].style.bold);
    EXPECT_FALSE(lines[2].runs[1].style.italic);
    EXPECT_EQ(lines[2].runs[1].column, 30);
    EXPECT_EQ(lines[2].runs[2].column, 0);
    EXPECT_EQ(lines[2].runs[2].style.points, 10);
}

}  // namespace
}  // namespace vendora::core
