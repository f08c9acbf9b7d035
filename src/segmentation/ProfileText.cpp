#include "segmentation/ProfileText.h"

namespace vendora::segmentation {
namespace {

template <typename CellTexts>
std::vector<ProfileRow> rows(const CategoryCounts& counts, CellTexts cellTexts) {
    std::vector<ProfileRow> profile;
    profile.reserve(kCategoryRows);
    for (int v = 0; v < kVariableCount; ++v)
        for (int code = 1; code <= kVariables[v].categoryCount; ++code) {
            ProfileRow row{v, code, {}, {}};
            cellTexts(counts[v][code - 1], row);
            profile.push_back(std::move(row));
        }
    return profile;
}

}  // namespace

std::vector<ProfileRow> sampleProfile(const CategoryCounts& counts, const core::NumberSeparators& separators) {
    return rows(counts, [&](int k, ProfileRow& row) {
        row.count = core::formatNumber(k, "#,### ", separators);
        row.percent = core::formatNumber(100.0 * k / kSampleSize, "##0.00 ", separators);
    });
}

std::vector<ProfileRow> segmentProfile(const Segment& segment, const core::NumberSeparators& separators) {
    return rows(segment.counts, [&](int k, ProfileRow& row) {
        row.count = core::formatNumber(k, "#,##0 ", separators);
        const double percent = segment.size == 0 ? 0.0 : 100.0 * k / segment.size;
        row.percent = core::formatNumber(percent, "##0.00 ", separators);
    });
}

std::string segmentSizeText(int size, const core::NumberSeparators& separators) {
    return core::formatNumber(size, "#,##0", separators);
}

}  // namespace vendora::segmentation
