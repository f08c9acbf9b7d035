// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/ProfileText.h"

#include <gtest/gtest.h>

namespace vendora::segmentation {
namespace {

using core::NumberSeparators;

// Every cell is zero except the one for the given variable and 1-based code.
CategoryCounts countsWith(int variable, int code, int count) {
    CategoryCounts counts{};
    counts[variable][code - 1] = count;
    return counts;
}

TEST(ProfileText, RowsFollowTheVariablesAndCategoriesInOrder) {
    const std::vector<ProfileRow> rows = sampleProfile(CategoryCounts{}, NumberSeparators::c());
    // One row per category of each variable, in order: 26 in all.
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0].variable, 0);
    // Row 4 is the first row of variable 1, so variable 0 has categories in rows 0 to 3.
    EXPECT_EQ(rows[4].variable, 1);  // "Edad" from row 6 of the table
    EXPECT_EQ(rows[4].code, 1);
    EXPECT_EQ(rows[25].variable, 7);
    EXPECT_EQ(rows[25].code, 2);
}

TEST(ProfileText, SampleCellsInBothLocalesAndAZeroCountAsABlankCell) {
    struct Case {
        int count;
        NumberSeparators separators;
        const char* countText;
        const char* percentText;
    };
    // Percentages are of the 2,000-person sample, not of the counts given: 1234 / 2000 = 61.70 and
    // 1 / 2000 = 0.05. Cells end in a space, and a zero count leaves the count cell empty.
    const Case cases[] = {
        {1234, NumberSeparators::spanish(), "1.234 ", "61,70 "},
        {1234, NumberSeparators::c(), "1,234 ", "61.70 "},
        {2000, NumberSeparators::spanish(), "2.000 ", "100,00 "},
        {7, NumberSeparators::c(), "7 ", "0.35 "},
        {1, NumberSeparators::c(), "1 ", "0.05 "},
        {0, NumberSeparators::c(), "", "0.00 "},
    };
    for (const Case& c : cases) {
        // Variable 0, code 2 lands on rows[1].
        const std::vector<ProfileRow> rows = sampleProfile(countsWith(0, 2, c.count), c.separators);
        EXPECT_EQ(rows[1].count, c.countText) << c.count;
        EXPECT_EQ(rows[1].percent, c.percentText) << c.count;
    }
}

TEST(ProfileText, SegmentCellsAreShareOfTheSegmentAndAnEmptySegmentShowsZeros) {
    // A 3-person segment with 2 in variable 2, code 2 gives 2 / 3 = 66,67 %. Row 10 comes after
    // variable 0's 4 rows and variable 1's 6; unlike the sample columns, a zero here shows as "0
    // ".
    Segment segment{3, countsWith(2, 2, 2)};
    std::vector<ProfileRow> rows = segmentProfile(segment, NumberSeparators::spanish());
    EXPECT_EQ(rows[10].variable, 2);
    EXPECT_EQ(rows[11].count, "2 ");
    EXPECT_EQ(rows[11].percent, "66,67 ");
    EXPECT_EQ(rows[10].count, "0 ");
    EXPECT_EQ(rows[10].percent, "0,00 ");

    // A segment of size 0 shows 0.00 % everywhere instead of dividing by zero.
    rows = segmentProfile(Segment{}, NumberSeparators::c());
    for (const ProfileRow& row : rows) {
        EXPECT_EQ(row.count, "0 ");
        EXPECT_EQ(row.percent, "0.00 ");
    }
}

TEST(ProfileText, SegmentSize) {
    // Unlike the profile cells, the size has no trailing space.
    EXPECT_EQ(segmentSizeText(2000, NumberSeparators::spanish()), "2.000");
    EXPECT_EQ(segmentSizeText(2000, NumberSeparators::c()), "2,000");
    EXPECT_EQ(segmentSizeText(0, NumberSeparators::c()), "0");
    EXPECT_EQ(segmentSizeText(57, NumberSeparators::c()), "57");
}

}  // namespace
}  // namespace vendora::segmentation
