// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the profile table as the window writes them. Every cell pattern ends with one
// blank. The sample's count pattern leaves a zero count blank; the segment's writes it as "0".

#include "core/NumberText.h"
#include "core/TextTable.h"
#include "segmentation/Segment.h"

#include <string>
#include <vector>

namespace vendora::segmentation {

// One category's row: its place in the variables and its count and percentage texts.
struct ProfileRow {
    int variable = 0;  // 0-based
    int code = 1;      // 1-based
    std::string count;
    std::string percent;
};

// The 26 rows, variable by variable, of the sample: k with "#,### " and 100·k/2000 with "##0.00 ".
std::vector<ProfileRow> sampleProfile(const CategoryCounts& counts, const core::NumberSeparators& separators);

// The 26 rows of the segment: k with "#,##0 " and 100·k/size with "##0.00 " (0.00 when empty).
std::vector<ProfileRow> segmentProfile(const Segment& segment, const core::NumberSeparators& separators);

// The segment's size with "#,##0".
std::string segmentSizeText(int size, const core::NumberSeparators& separators);

// One variable's test of the segment against the rest: "Ji cuadrado = 12,34  g.l. = 3
// p = 0,0062", with "p < 0,0001" for the smallest; "Sin prueba" when there is no rest (or only
// one category with people); a "*" follows a test significant at the 5 % level, and the chi-square
// test's own warning follows a test whose expected counts are too small for it to be trusted.
std::string segmentTestText(const core::ChiSquareTest& test, const core::NumberSeparators& separators);

// The same test's figures one by one, for the window's panel: chi-square ("#,##0.00"), degrees of
// freedom, p ("0.0000", or "< 0,0001") and "*" when significant; all empty when there is no test.
struct SegmentTestCells {
    std::string chi2, df, p, mark;
};
SegmentTestCells segmentTestCells(const core::ChiSquareTest& test, const core::NumberSeparators& separators);

// The profile table taken out of the program (clipboard, CSV, the command line), in the window's
// layout: the two heading rows, the 26 category rows, the totals row (the segment's columns only
// once the segment has been computed) and, with the tests, an empty row, a title, a heading row
// and one row a variable: chi-square, degrees of freedom, p (four significant digits, so that a
// p below 0,0001 keeps its size) and "*" when significant at 5 %, or "Sin prueba".
core::TextTable profileTable(const CategoryCounts& sampleCounts, const Segment* segment, const SegmentTests* tests);

}  // namespace vendora::segmentation
