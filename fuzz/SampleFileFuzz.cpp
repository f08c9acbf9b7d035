// SPDX-License-Identifier: GPL-3.0-or-later
// The segmentation sample SEG.DAT: read or refused, never a code outside its counts.
#include "FuzzInput.h"
#include "segmentation/SegmentSample.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    const core::ReadResult<segmentation::Sample> read = segmentation::readSample(in);
    if (!read) return 0;
    for (const segmentation::Record& record : read->records)
        for (const std::uint8_t code : record)
            fuzz::require(code >= 1 && code <= segmentation::kMaxCategories, "a sample code stands in its counts");
    return 0;
}
