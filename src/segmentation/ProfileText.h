#pragma once
// The figures of the profile table as the window writes them. Every cell pattern ends with one
// blank. The sample's count pattern leaves a zero count blank; the segment's writes it as "0".

#include "core/NumberText.h"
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

}  // namespace vendora::segmentation
