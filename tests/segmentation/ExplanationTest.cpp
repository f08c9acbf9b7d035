// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/Explanation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>

namespace vendora::segmentation {
namespace {

// Indexes into a Record and a Selection, from 0 to 7; the tests use them directly as positions,
// for example record[Sexo] or selection[Region].
enum Variable { Region, Edad, Sexo, Clase, Estudios, UsaA, PoseeB, PoseeC };

// 2,000 people; `person(i)` gives the codes of person i.
template <typename Person>
Sample sampleOf(Person person) {
    Sample sample;
    for (int i = 0; i < kSampleSize; ++i) {
        const Record record = person(i);
        sample.records.push_back(record);
        // Codes start at 1, so code c of variable v is counted at index c - 1; a record holding a
        // 0 would index out of its row.
        for (int v = 0; v < kVariableCount; ++v) ++sample.counts[v][record[v] - 1];
    }
    return sample;
}

// Each block of four consecutive people has the four regions and the same everything else, so a
// region's people have exactly the profile of the others: a segment that differs in nothing.
Sample regionsAlike() {
    return sampleOf([](int i) {
        // Person i gets region i % 4 + 1, and every other code comes from block = i / 4 alone. For
        // example, i = 5 is block 1: region 2, age 2, sex 2, class 2, studies 1. Each region
        // therefore has 500 people with the same mix of everything else.
        const int block = i / 4;
        return Record{std::uint8_t(i % 4 + 1),     std::uint8_t(block % 6 + 1),     std::uint8_t(block % 2 + 1),
                      std::uint8_t(block % 4 + 1), std::uint8_t(block / 3 % 4 + 1), std::uint8_t(block / 5 % 2 + 1),
                      std::uint8_t(block / 7 % 2 + 1), std::uint8_t(block / 11 % 2 + 1)};
    });
}

// Women (odd i) are mostly university graduates, men mostly not; every other variable is the same
// for the two people of each pair.
Sample womenStudied() {
    return sampleOf([](int i) {
        const int pair = i / 2;
        const bool woman = i % 2 == 1;
        // Women are graduates (code 4) when pair % 10 < 6, which is 60 % of pairs; men only when
        // pair % 10 == 0, which is 10 %. Otherwise both get pair % 3 + 1. For example, pair 3
        // gives the woman 4 and the man 1, while pair 7 gives both 2.
        const int studies = woman ? (pair % 10 < 6 ? 4 : pair % 3 + 1) : (pair % 10 < 1 ? 4 : pair % 3 + 1);
        return Record{std::uint8_t(pair % 4 + 1),  std::uint8_t(pair % 6 + 1),   std::uint8_t(woman ? 2 : 1),
                      std::uint8_t(pair / 3 % 4 + 1), std::uint8_t(studies),     std::uint8_t(pair / 5 % 2 + 1),
                      std::uint8_t(pair / 7 % 2 + 1), std::uint8_t(pair / 11 % 2 + 1)};
    });
}

Selection ticks(std::initializer_list<std::pair<Variable, int>> ticked) {
    Selection selection{};
    // Code c sets bit c - 1 of that variable's bitset, so ticking the same code twice is the same
    // as ticking it once.
    for (const auto& [variable, code] : ticked) selection[variable].set(std::size_t(code - 1));
    return selection;
}

// A percentage with two decimals and a decimal comma, written here without the engine's patterns.
std::string percent(double value) {
    char buffer[32];
    // "%.2f" rounds to two decimals after a point, which the next line turns into a comma; 25.0
    // becomes "25,00". There is no thousands separator, which percentages up to 100 never need.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    text[text.find('.')] = ',';
    return text;
}

core::Explanation explain(const Sample& sample, const Selection& selection) {
    // Builds the segment, then its tests, then the text, in the order the engine's functions take
    // each other's results, with Spanish number separators.
    const Segment segment = Segmentar(sample, selection);
    return explicarSegmento(sample, selection, segment, pruebasSegmento(sample, segment),
                            core::NumberSeparators::spanish());
}

const std::string* paragraphOf(const core::Explanation& explanation, std::string_view variable) {
    for (const std::string& paragraph : explanation)
        if (paragraph.starts_with(std::string(variable) + ": ")) return &paragraph;
    return nullptr;
}

// Every "«category» (a % frente al b %)" of a variable's paragraph against the counts.
void expectCategoryFigures(const Sample& sample, const Selection& selection, const std::string& paragraph, int v) {
    const Segment segment = Segmentar(sample, selection);
    // The rest is everyone outside the segment; comparisons divide by it, so callers only use this
    // where the segment is neither empty nor the whole sample.
    const int rest = kSampleSize - segment.size;
    // The three captures are the category's name between « », the segment's percentage and the
    // rest's percentage, each with a decimal comma and two decimals.
    const std::regex figure("«([^»]+)» \\(([0-9]+,[0-9]{2}) % frente al ([0-9]+,[0-9]{2}) %\\)");
    int seen = 0;
    for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), figure), end; it != end; ++it) {
        const std::string category = (*it)[1];
        // k is the index of the named category among the variable's categories, so the person's
        // code to match is k + 1.
        int k = 0;
        while (kVariables[std::size_t(v)].categories[std::size_t(k)] != category) ++k;
        int inSegment = 0, inSample = 0;
        for (const Record& record : sample.records) {
            bool member = true;
            for (int u = 0; u < kVariableCount; ++u)
                member = member && (selection[std::size_t(u)].none() || selection[std::size_t(u)].test(record[u] - 1u));
            if (record[std::size_t(v)] == k + 1) {
                ++inSample;
                if (member) ++inSegment;
            }
        }
        // For example, in region 1 of regionsAlike there are 500 of 500 in the segment, giving
        // "100,00", and 0 of the 1,500 others, giving "0,00".
        EXPECT_EQ((*it)[2], percent(100.0 * inSegment / segment.size)) << category;
        EXPECT_EQ((*it)[3], percent(100.0 * (inSample - inSegment) / rest)) << category;
        ++seen;
    }
    // Requires at least one figure, so a paragraph with no matching figures cannot pass unnoticed.
    EXPECT_GT(seen, 0) << paragraph;
}

TEST(SegmentExplanation, SizeShareAndWhichVariablesDiffer) {
    struct Case {
        const char* name;
        Sample sample;
        Selection selection;
        std::string sizeText;
        std::vector<Variable> differing;  // beside the ticked variables
        // The ticked variable, whose paragraph must say the difference is by construction rather
        // than report a test.
        Variable defining;
    };
    const std::vector<Case> cases{
        {"a region like the rest", regionsAlike(), ticks({{Region, 1}}), "tiene 500 personas, el 25,00 % de la muestra de 2.000", {}, Region},
        {"women, more graduates", womenStudied(), ticks({{Sexo, 2}}), "tiene 1.000 personas, el 50,00 % de la muestra de 2.000", {Estudios}, Sexo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::Explanation explanation = explain(c.sample, c.selection);
        ASSERT_GE(explanation.size(), 2u);
        EXPECT_NE(explanation[0].find(c.sizeText), std::string::npos) << explanation[0];
        for (int v = 0; v < kVariableCount; ++v) {
            const std::string_view name = kVariables[std::size_t(v)].name;
            const std::string* paragraph = paragraphOf(explanation, name);
            ASSERT_NE(paragraph, nullptr) << name;
            if (v == c.defining) {
                EXPECT_NE(paragraph->find("por construcción"), std::string::npos) << *paragraph;
                expectCategoryFigures(c.sample, c.selection, *paragraph, v);
                continue;
            }
            const bool differs = std::find(c.differing.begin(), c.differing.end(), v) != c.differing.end();
            // Exactly one of the two phrases must appear: "el segmento difiere" when the variable
            // is listed as differing, "no difiere" otherwise.
            EXPECT_EQ(paragraph->find("el segmento difiere del resto") != std::string::npos, differs) << *paragraph;
            EXPECT_EQ(paragraph->find("no difiere del resto") != std::string::npos, !differs) << *paragraph;
            if (differs) expectCategoryFigures(c.sample, c.selection, *paragraph, v);
        }
        // The closing paragraph sums up which variables set the segment apart.
        const std::string& summary = explanation.back();
        if (c.differing.empty())
            EXPECT_NE(summary.find("no se distingue del resto en ninguna"), std::string::npos) << summary;
        else
            EXPECT_NE(summary.find("se distingue del resto en Estudios"), std::string::npos) << summary;
    }
}

TEST(SegmentExplanation, GraduatesAreNamedOverRepresentedWithTheirChiSquare) {
    const Sample sample = womenStudied();
    const Selection selection = ticks({{Sexo, 2}});
    const core::Explanation explanation = explain(sample, selection);  // the paragraph points into it
    const std::string* paragraph = paragraphOf(explanation, "Estudios");
    ASSERT_NE(paragraph, nullptr);
    EXPECT_NE(paragraph->find("Tiene más «Universitarios»"), std::string::npos) << *paragraph;
    // Pearson's statistic of the 2 × 4 table, computed here.
    double chi2 = 0;
    std::array<std::array<double, 4>, 2> observed{};
    // Row 0 holds women (Sexo code 2) and row 1 men; the column is the studies code minus 1.
    for (const Record& record : sample.records) observed[record[Sexo] == 2 ? 0 : 1][record[Estudios] - 1u] += 1;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k) {
            // Expected count = row total × column total / 2,000.
            const double expected = (observed[r][0] + observed[r][1] + observed[r][2] + observed[r][3]) *
                                    (observed[0][std::size_t(k)] + observed[1][std::size_t(k)]) / kSampleSize;
            // Sums (observed - expected)² / expected over all 8 cells; the table has (2 - 1) × (4
            // - 1) = 3 degrees of freedom, which the pattern below requires.
            chi2 += std::pow(observed[std::size_t(r)][std::size_t(k)] - expected, 2) / expected;
        }
    std::smatch match;
    // The figure may carry thousands points before its decimal comma, as in "1.234,56".
    ASSERT_TRUE(std::regex_search(*paragraph, match, std::regex("χ² = ([0-9.]+,[0-9]{2}), g.l. = 3, p < 0,0001")))
        << *paragraph;
    std::string figure = match[1];
    figure.erase(std::remove(figure.begin(), figure.end(), '.'), figure.end());
    // "1.234,56" becomes "1234,56" and then "1234.56" so that std::stod reads it; the 0.005
    // tolerance is half the last printed decimal.
    figure[figure.find(',')] = '.';
    EXPECT_NEAR(std::stod(figure), chi2, 0.005);
}

TEST(SegmentExplanation, NoTicksEmptyAndWholeSegmentsHaveNoComparison) {
    const Sample sample = regionsAlike();
    const core::Explanation none = explain(sample, Selection{});
    // With nothing ticked there is only one paragraph, since there is no rest to compare against.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_NE(none[0].find("es toda la muestra (2.000 personas)"), std::string::npos) << none[0];

    // Age group 1 falls on even blocks, which are all men: no woman under 25.
    const core::Explanation empty = explain(sample, ticks({{Edad, 1}, {Sexo, 2}}));
    // An empty segment still gets a size paragraph, plus a single note in place of the
    // per-variable paragraphs.
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_NE(empty[0].find("tiene 0 personas, el 0,00 %"), std::string::npos) << empty[0];
    EXPECT_NE(empty[1].find("el segmento está vacío"), std::string::npos);

    // Both answers of "Usa A" ticked: everybody, so no rest.
    const core::Explanation whole = explain(sample, ticks({{UsaA, 1}, {UsaA, 2}}));
    ASSERT_EQ(whole.size(), 2u);
    // Two paragraphs here as well: the size, then the note that there is nothing left to compare.
    EXPECT_NE(whole[1].find("no queda ningún resto"), std::string::npos);
}

}  // namespace
}  // namespace vendora::segmentation
