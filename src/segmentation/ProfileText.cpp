#include "segmentation/ProfileText.h"
#include "core/Trim.h"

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

SegmentTestCells segmentTestCells(const core::ChiSquareTest& test, const core::NumberSeparators& separators) {
    if (!test.computed) return {};
    return {core::formatNumber(test.chi2, "#,##0.00", separators), std::to_string(test.df),
            test.p < 0.0001 ? "< " + core::formatNumber(0.0001, "0.0000", separators)
                            : core::formatNumber(test.p, "0.0000", separators),
            test.p < 0.05 ? "*" : ""};
}

std::string segmentTestText(const core::ChiSquareTest& test, const core::NumberSeparators& separators) {
    if (!test.computed) return "Sin prueba";
    const SegmentTestCells cells = segmentTestCells(test, separators);
    const std::string warning = core::approximationWarning(test, separators);
    return "Ji cuadrado = " + cells.chi2 + "  g.l. = " + cells.df + "  p " + (cells.p.starts_with("<") ? "" : "= ") +
           cells.p + (cells.mark.empty() ? "" : " " + cells.mark) + (warning.empty() ? "" : "  " + warning);
}

core::TextTable profileTable(const CategoryCounts& sampleCounts, const Segment* segment, const SegmentTests* tests,
                             const core::NumberSeparators& separators) {
    core::TextTable table;
    table.rows.push_back({"Variables", "Categorías", "Total muestra", "Total muestra", "Segmento", "Segmento"});
    table.rows.push_back({"Variables", "Categorías", "Número", "%", "Número", "%"});
    const std::vector<ProfileRow> sampleRows = sampleProfile(sampleCounts, separators);
    std::vector<ProfileRow> segmentRows;
    if (segment) segmentRows = segmentProfile(*segment, separators);
    for (std::size_t i = 0; i < sampleRows.size(); ++i) {
        const SegmentVariable& variable = kVariables[std::size_t(sampleRows[i].variable)];
        std::vector<std::string> row{
            std::string(variable.name), std::string(variable.categories[std::size_t(sampleRows[i].code - 1)]),
            core::trimmedRight(sampleRows[i].count), core::trimmedRight(sampleRows[i].percent)};
        if (segment) {
            row.push_back(core::trimmedRight(segmentRows[i].count));
            row.push_back(core::trimmedRight(segmentRows[i].percent));
        }
        table.rows.push_back(std::move(row));
    }
    table.rows.push_back({"TOTAL", "", core::formatNumber(kSampleSize, "#,##0", separators), "",
                          segment ? segmentSizeText(segment->size, separators) : std::string()});
    if (tests) {
        table.rows.push_back({});
        table.rows.push_back({"Segmento frente al resto de la muestra"});
        for (int v = 0; v < kVariableCount; ++v)
            table.rows.push_back({std::string(kVariables[std::size_t(v)].name),
                                  segmentTestText((*tests)[std::size_t(v)], separators)});
    }
    return table;
}

}  // namespace vendora::segmentation
