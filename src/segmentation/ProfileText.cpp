// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/ProfileText.h"

namespace vendora::segmentation {
namespace {

// Builds one row per category, variable by variable and code by code from 1, so the order matches
// the category lists. cellTexts fills each row's count and percent from that category's count.
template <typename CellTexts>
std::vector<ProfileRow> rows(const CategoryCounts& counts, CellTexts cellTexts) {
    std::vector<ProfileRow> profile;
    profile.reserve(kCategoryRows);
    for (int v = 0; v < kVariableCount; ++v)
        for (int code = 1; code <= kVariables[v].categoryCount; ++code) {
            ProfileRow row{v, code, {}, {}};
            // Codes start at 1, while the counts are indexed from 0.
            cellTexts(counts[v][code - 1], row);
            profile.push_back(std::move(row));
        }
    return profile;
}

}  // namespace

std::vector<ProfileRow> sampleProfile(const CategoryCounts& counts, const core::NumberSeparators& separators) {
    return rows(counts, [&](int k, ProfileRow& row) {
        row.count = core::formatNumber(k, "#,### ", separators);
        // Percentages are taken over the fixed kSampleSize, not over a sum of the counts.
        row.percent = core::formatNumber(100.0 * k / kSampleSize, "##0.00 ", separators);
    });
}

std::vector<ProfileRow> segmentProfile(const Segment& segment, const core::NumberSeparators& separators) {
    return rows(segment.counts, [&](int k, ProfileRow& row) {
        row.count = core::formatNumber(k, "#,##0 ", separators);
        // An empty segment shows 0.00 rather than dividing by zero.
        const double percent = segment.size == 0 ? 0.0 : 100.0 * k / segment.size;
        row.percent = core::formatNumber(percent, "##0.00 ", separators);
    });
}

std::string segmentSizeText(int size, const core::NumberSeparators& separators) {
    return core::formatNumber(size, "#,##0", separators);
}

SegmentTestCells segmentTestCells(const core::ChiSquareTest& test, const core::NumberSeparators& separators) {
    // An uncomputed test gives all-empty cells.
    if (!test.computed) return {};
    // A p below 0.0001 is shown as a bound, so p = 0.00003 becomes "< 0.0001" in the caller's
    // separators. A p below 0.05 gets the "*" mark.
    return {core::formatNumber(test.chi2, "#,##0.00", separators), std::to_string(test.df),
            test.p < 0.0001 ? "< " + core::formatNumber(0.0001, "0.0000", separators)
                            : core::formatNumber(test.p, "0.0000", separators),
            test.p < 0.05 ? "*" : ""};
}

std::string segmentTestText(const core::ChiSquareTest& test, const core::NumberSeparators& separators) {
    if (!test.computed) return "Sin prueba";
    const SegmentTestCells cells = segmentTestCells(test, separators);
    const std::string warning = core::approximationWarning(test, separators);
    // With the given separators this yields, for example, "Ji cuadrado = 12.34  g.l. = 3  p =
    // 0.0063 *". Parts are separated by two spaces, and the approximation warning comes last when
    // there is one.
    return "Ji cuadrado = " + cells.chi2 + "  g.l. = " + cells.df + "  p " + (cells.p.starts_with("<") ? "" : "= ") +
           cells.p + (cells.mark.empty() ? "" : " " + cells.mark) + (warning.empty() ? "" : "  " + warning);
}

// The cells hold raw numbers, not formatted text. The segment columns appear only with a segment
// and the tests block only with tests, so profile rows have four or six cells.
core::TextTable profileTable(const CategoryCounts& sampleCounts, const Segment* segment, const SegmentTests* tests) {
    core::TextTable table;
    // The first header row repeats each group label over its two columns, and the second names
    // each column.
    table.rows.push_back({"Variables", "Categorías", "Total muestra", "Total muestra", "Segmento", "Segmento"});
    table.rows.push_back({"Variables", "Categorías", "Número", "%", "Número", "%"});
    // The figures themselves, as the window's patterns round them: counts whole, percentages to
    // two decimals over the sample's 2,000 or the segment's size (0 for an empty segment).
    const auto percent = [](int k, int whole) {
        return core::TableCell::number(whole == 0 ? 0.0 : 100.0 * k / whole, 2);
    };
    const auto count = [](int k) { return core::TableCell::number(k, 0); };
    for (int v = 0; v < kVariableCount; ++v)
        for (int code = 1; code <= kVariables[std::size_t(v)].categoryCount; ++code) {
            const SegmentVariable& variable = kVariables[std::size_t(v)];
            const int k = sampleCounts[std::size_t(v)][std::size_t(code - 1)];
            core::TableRow row{std::string(variable.name), std::string(variable.categories[std::size_t(code - 1)]),
                               count(k), percent(k, kSampleSize)};
            if (segment) {
                const int s = segment->counts[std::size_t(v)][std::size_t(code - 1)];
                row.push_back(count(s));
                row.push_back(percent(s, segment->size));
            }
            table.rows.push_back(std::move(row));
        }
    // The total row gives counts only, with an empty sample percentage and no segment percentage
    // cell.
    core::TableRow total{"TOTAL", "", count(kSampleSize), ""};
    if (segment) total.push_back(count(segment->size));
    table.rows.push_back(std::move(total));
    if (tests) {
        // An empty row separates the tests block from the profile.
        table.rows.emplace_back();
        table.rows.push_back({"Segmento frente al resto de la muestra"});
        table.rows.push_back({"Variables", "Ji cuadrado", "g.l.", "p", "Significativa (p < 0,05)", "Aviso"});
        for (int v = 0; v < kVariableCount; ++v) {
            const core::ChiSquareTest& test = (*tests)[std::size_t(v)];
            core::TableRow row{std::string(kVariables[std::size_t(v)].name)};
            if (test.computed) {
                row.insert(row.end(), {core::TableCell::number(test.chi2, 2), core::TableCell::number(test.df, 0),
                                       core::TableCell::significant(test.p, 4), test.p < 0.05 ? "*" : ""});
                // The same warning the window gives beside a test whose expected counts are small.
                const std::string warning = core::approximationWarning(test, core::NumberSeparators::spanish());
                if (!warning.empty()) row.push_back(warning);
            } else
                row.push_back("Sin prueba");
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

}  // namespace vendora::segmentation
