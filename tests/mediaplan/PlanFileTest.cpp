// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/MediaPlan.h"
#include "mediaplan/PlanFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::mediaplan {
namespace {

// Parses text as a plan file through an in-memory stream.
core::ReadResult<PlanCase> read(const std::string& text) {
    std::istringstream in(text);
    return readPlanFile(in);
}

// Returns exactly what writePlanFile puts on a stream for plan.
std::string written(const PlanCase& plan) {
    std::ostringstream out;
    writePlanFile(out, plan);
    return out.str();
}

// The layout is the count, then the budget, then audience, cost, minimum and maximum for each
// medium. Each line has a leading space and ends in CRLF, and an empty minimum or maximum is
// written as 0.
TEST(PlanFile, WritesOneValueALineWithEmptyBoxesAsZero) {
    const PlanCase plan{"150000", {{"320", "1500", "2", ""}, {"85", "400", "", "12"}}};
    const std::string text = written(plan);
    EXPECT_EQ(text, " 2\r\n 150000\r\n 320\r\n 1500\r\n 2\r\n 0\r\n 85\r\n 400\r\n 0\r\n 12\r\n");
    // 2 + 4n lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 4 * 2);
}

TEST(PlanFile, ReadsBackWhatItWrote) {
    PlanCase plan{"90000", {}};
    for (int i = 1; i <= 10; ++i)
        plan.media.push_back({std::to_string(10 * i), std::to_string(100 + i), i % 3 ? "1" : "0", std::to_string(i)});
    const core::ReadResult<PlanCase> back = read(written(plan));
    ASSERT_TRUE(back.ok()) << back.problem().message;
    EXPECT_EQ(back->budget, "90000");
    ASSERT_EQ(back->media.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(back->media[i].audience, plan.media[i].audience) << i;
        EXPECT_EQ(back->media[i].cost, plan.media[i].cost) << i;
        EXPECT_EQ(back->media[i].minimum, plan.media[i].minimum) << i;
        EXPECT_EQ(back->media[i].maximum, plan.media[i].maximum) << i;
    }
}

TEST(PlanFile, KeepsAValueThatIsNotANumberForItsBox) {
    // The budget has surrounding spaces and a trailing zero and is kept as "1500.5". "12abc" is
    // kept as text, and the empty line gives an empty minimum.
    const core::ReadResult<PlanCase> plan = read("2\n  1500.50 \n12abc\n300\n\n0\n7\n100\n0\n0\n");
    ASSERT_TRUE(plan.ok()) << plan.problem().message;
    EXPECT_EQ(plan->budget, "1500.5");
    EXPECT_EQ(plan->media[0].audience, "12abc");
    EXPECT_EQ(plan->media[0].minimum, "");
    // planInput takes the leading number of each box, so "12abc" gives an audience of 12.
    const MediaPlanInput input = planInput(*plan);
    EXPECT_EQ(input.budget, 1500.5);
    EXPECT_EQ(input.media[0].audience, 12);
    EXPECT_EQ(input.media[1].cost, 100);
}

TEST(PlanFile, RefusesACountItCannotUseAndAShortFile) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"count 11", "11\n1000\n", 1, "el número de medios debe ser un número entero de 2 a 10"},
        {"count 1", " 1\r\n 1000\r\n 1\r\n 1\r\n 0\r\n 0\r\n", 1,
         "el número de medios debe ser un número entero de 2 a 10"},
        {"count 2.5", "2.5\n", 1, "el número de medios debe ser un número entero de 2 a 10"},
        {"count not a number", "dos\n", 1, "el número de medios («dos») no es un número"},
        {"empty file", "", 1, "falta el número de medios (el fichero termina antes)"},
        {"ends in the second medium", " 2\r\n 1000\r\n 10\r\n 100\r\n 0\r\n 0\r\n 20\r\n 200\r\n", 9,
         "falta el mínimo del medio 2 (el fichero termina antes)"},
        // Too large, then junk: it would be saved as the too large figure, which could not be
        // read back, so it is refused as the clean figure is.
        {"budget too large before junk", "2\n5000000000000x\n1\n1\n0\n0\n1\n1\n0\n0\n", 2,
         "el presupuesto total no puede superar 1.000.000.000.000 euros"},
        {"budget too large", "2\n5000000000000\n1\n1\n0\n0\n1\n1\n0\n0\n", 2,
         "el presupuesto total no puede superar 1.000.000.000.000 euros"},
    };
    // Every case must fail, and both the reported line and the exact message are checked.
    for (const Case& c : cases) {
        const core::ReadResult<PlanCase> plan = read(c.text);
        ASSERT_FALSE(plan.ok()) << c.name;
        EXPECT_EQ(plan.problem().line, c.line) << c.name;
        EXPECT_EQ(plan.problem().message, c.message) << c.name;
    }
}

}  // namespace
}  // namespace vendora::mediaplan
