// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The segmentation sample SEG.DAT: 2,000 lines, one person each, whose first eight characters are
// the codes ("1" to "6") of the eight variables; whatever follows them is ignored, and so are
// lines after the 2,000th.

#include "core/CaseFile.h"
#include "segmentation/SegmentVariables.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <vector>

namespace vendora::segmentation {

// One person: the codes 1 to 6 of the eight variables, in file order.
using Record = std::array<std::uint8_t, kVariableCount>;

// People by variable and code: counts[v][k - 1] for variable v (0-based) and code k. A code larger
// than its variable's number of categories is counted here but has no row to be shown in.
using CategoryCounts = std::array<std::array<int, kMaxCategories>, kVariableCount>;

struct Sample {
    std::vector<Record> records;
    CategoryCounts counts{};
};

inline constexpr const char* kSampleFileName = "SEG.DAT";

core::ReadResult<Sample> readSample(std::istream& in);
core::ReadResult<Sample> loadSample(const std::filesystem::path& path);

}  // namespace vendora::segmentation
