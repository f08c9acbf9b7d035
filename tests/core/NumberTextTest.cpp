// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vendora::core {
namespace {

// C writes a comma between groups of three and a full stop before the decimals, as 1234.5 giving
// "1,234.5" shows.
const NumberSeparators C = NumberSeparators::c();
// Spanish swaps the two marks, so the same 1234.5 gives "1.234,5", and plainNumber takes its
// decimal mark from here too.
const NumberSeparators ES = NumberSeparators::spanish();
// NaN never equals itself, so the tests check NaN results with std::isnan or by the value it maps
// to, such as roundHalfEven's 0.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Every figure the program shows goes through a pattern; these are the figures of the worked
// examples, each with the pattern its window uses. A case with a field pattern is a two-step
// format: the number's text is then right-aligned in that text pattern (the graph labels and
// the report columns W(n, k)).
struct PatternCase {
    // Streamed into every failing expectation so the loop reports which row broke.
    const char* name;
    double value;
    const char* pattern;
    NumberSeparators separators;
    const char* expected;
    // Left null for a one-step format. When set, it is a text pattern of '@' places, maybe
    // followed by blanks, that the formatted number is aligned in.
    const char* field = nullptr;
};

// In these patterns '#' is a digit written only when needed and '0' a digit always written. A ','
// asks for grouping and '.' marks where the decimals begin. A '%' multiplies by 100, and other
// characters are copied as they stand. A zero with no '0' placeholder writes nothing, not even the
// trailing blank, so "#,### " of 0 gives "".
const PatternCase kPatternCases[] = {
    // The general examples.
    {"grouping and optional decimal", 1234.5, "###,##0.0#", C, "1,234.5"},
    {"grouping and optional decimal, Spanish", 1234.5, "###,##0.0#", ES, "1.234,5"},
    {"two decimals rounded", 1234.567, "#,##0.00", C, "1,234.57"},
    {"two decimals rounded, Spanish", 1234.567, "#,##0.00", ES, "1.234,57"},
    {"four decimals", 0.1042, "##0.0000", C, "0.1042"},
    {"four decimals, Spanish", 0.1042, "##0.0000", ES, "0,1042"},
    {"integer grouped", 1234567, "###,###,###,##0", C, "1,234,567"},
    {"integer grouped, Spanish", 1234567, "###,###,###,##0", ES, "1.234.567"},
    {"percent with blank", 0.1234, "##,###,##0.00% ", C, "12.34% "},
    {"percent with blank, Spanish", 0.1234, "##,###,##0.00% ", ES, "12,34% "},
    {"zero without 0 placeholder is empty", 0, "###,###", C, ""},

    // Coefficient summary of the demand graph.
    {"a = 2 keeps one decimal", 2, "#########0.0###", C, "2.0"},
    {"a = 2 keeps one decimal, Spanish", 2, "#########0.0###", ES, "2,0"},
    {"a = -1.23456 to four decimals", -1.23456, "#########0.0###", C, "-1.2346"},
    {"a = -1.23456 to four decimals, Spanish", -1.23456, "#########0.0###", ES, "-1,2346"},
    {"R2 = 0.1234567 to six decimals", 0.1234567, "##0.0#####", C, "0.123457"},
    {"linear a = 12.1", 12.1, "#########0.0###", C, "12.1"},
    {"linear b = -1.9", -1.9, "#########0.0###", C, "-1.9"},
    {"linear R2 drops the trailing zero", 0.9704301, "##0.0#####", C, "0.97043"},
    {"linear R2, Spanish", 0.9704301, "##0.0#####", ES, "0,97043"},
    {"R2 a hair above 1 shows 1.0", 1.0000000000000002, "##0.0#####", C, "1.0"},
    {"quadratic c = 1", 1, "#########0.0###", C, "1.0"},
    {"quadratic a = 0", 0, "#########0.0###", C, "0.0"},
    {"rounding noise below zero has no minus", -1e-17, "#########0.0###", C, "0.0"},

    // Estimated demand column.
    {"estimate 10.2", 12.1 - 1.9, "#######0.00", C, "10.20"},
    {"estimate 2.6", 12.1 - 1.9 * 5, "#######0.00", C, "2.60"},
    {"estimate 10.2, Spanish", 12.1 - 1.9, "#######0.00", ES, "10,20"},

    // Demand and revenue graph labels.
    {"X label 10", 10, "###,###", C, "10"},
    {"X label 30", 30, "###,###", C, "30"},
    {"X label 1 as whole value", 1, "###,###", C, "1"},
    {"X label 1.75", 1.75, "###,##0.0#", C, "1.75"},
    {"X label 1.75, Spanish", 1.75, "###,##0.0#", ES, "1,75"},
    {"X label 2.5", 2.5, "###,##0.0#", C, "2.5"},
    {"Y label 0 writes nothing", 0, "###,###", C, ""},
    {"Y label 25", 25, "###,###", C, "25"},
    {"Y label 100", 100, "###,###", C, "100"},
    {"Y label negative", -250, "###,###", C, "-250"},
    {"Y label grouped, Spanish", 12500, "###,###", ES, "12.500"},

    // Segmentation profile.
    {"sample count zero is blank", 0, "#,### ", C, ""},
    {"sample count grouped", 1234, "#,### ", C, "1,234 "},
    {"sample count grouped, Spanish", 1234, "#,### ", ES, "1.234 "},
    {"sample count small", 57, "#,### ", C, "57 "},
    {"sample percentage", 100.0 * 57 / 2000, "##0.00 ", C, "2.85 "},
    {"sample percentage, Spanish", 100.0 * 57 / 2000, "##0.00 ", ES, "2,85 "},
    {"sample percentage of nobody", 0, "##0.00 ", C, "0.00 "},
    {"segment percentage a third", 100.0 / 3, "##0.00 ", C, "33.33 "},
    {"segment percentage whole", 100, "##0.00 ", C, "100.00 "},
    {"segment count zero is 0", 0, "#,##0 ", C, "0 "},
    {"segment size", 2000, "#,##0", C, "2,000"},
    {"segment size, Spanish", 2000, "#,##0", ES, "2.000"},
    {"empty segment size", 0, "#,##0", C, "0"},

    // Sampling error and sample size.
    {"infinite error at load", 10, "##0.00", C, "10.00"},
    {"finite error at load", 100 * 2 * std::sqrt(0.25 / 100) * std::sqrt(900.0 / 999), "##0.00", C, "9.49"},
    {"finite error at load, Spanish", 100 * 2 * std::sqrt(0.25 / 100) * std::sqrt(900.0 / 999), "##0.00", ES, "9,49"},
    {"error of size 3 at k = 3", 100 * 3 * std::sqrt(0.25 / 3), "##0.00", C, "86.60"},
    {"error at 99.7%", 15, "##0.00", C, "15.00"},
    {"error with n = N", 0, "##0.00", C, "0.00"},
    {"population at load", 1000, "###,###,###", C, "1,000"},
    {"population at load, Spanish", 1000, "###,###,###", ES, "1.000"},
    {"sample size from error 0.58%", 29727, "###,###,###", C, "29,727"},
    {"sample size from error 0.58%, Spanish", 29727, "###,###,###", ES, "29.727"},
    {"largest population", 300000, "###,###,###", ES, "300.000"},
    {"sample size of 0 is empty", 0, "###,###,###", C, ""},

    // Cross-tabulation percentages.
    {"total percentage", 100, "##0.0", C, "100.0"},
    {"total percentage, Spanish", 100, "##0.0", ES, "100,0"},
    {"empty category percentage", 0, "##0.0", C, "0.0"},
    {"a third", 100.0 / 3, "##0.0", C, "33.3"},
    {"two thirds", 200.0 / 3, "##0.0", C, "66.7"},
    {"exact half rounds away from zero", 12.25, "##0.0", C, "12.3"},
    {"0.05 rounds up as written, not as stored", 0.05, "##0.0", C, "0.1"},

    // Positioning coordinates table.
    {"brand A axis 1", 0.1042, "##0.0000", C, "0.1042"},
    {"brand A axis 2", -0.1252, "##0.0000", C, "-0.1252"},
    {"attribute 8 axis 1", 0.3595, "##0.0000", C, "0.3595"},
    {"attribute 8 axis 2 keeps its zeros", -0.32, "##0.0000", C, "-0.3200"},
    {"attribute 8 axis 2, Spanish", -0.32, "##0.0000", ES, "-0,3200"},
    {"brand C axis 2", -0.0366, "##0.0000", C, "-0.0366"},
    {"attribute 1 axis 2", 0.0036, "##0.0000", C, "0.0036"},
    {"tiny negative coordinate", -0.00004, "##0.0000", C, "0.0000"},

    // Break-even label, table and graph.
    {"break-even 250", 250, "###,###,###,##0", C, "250"},
    {"quantity 62.5 rounds half up", 62.5, "###,###,###,##0", C, "63"},
    {"quantity 187.5 rounds half up", 187.5, "###,###,###,##0", C, "188"},
    {"quantity 312.5 rounds half up", 312.5, "###,###,###,##0", C, "313"},
    {"quantity 437.5 rounds half up", 437.5, "###,###,###,##0", C, "438"},
    {"quantity 0", 0, "###,###,###,##0", C, "0"},
    {"revenue 5000", 5000, "###,###,###,##0", C, "5,000"},
    {"revenue 5000, Spanish", 5000, "###,###,###,##0", ES, "5.000"},
    {"profit -1000", -1000, "###,###,###,##0", C, "-1,000"},
    {"profit -1000, Spanish", -1000, "###,###,###,##0", ES, "-1.000"},
    {"negative half rounds away from zero", -62.5, "###,###,###,##0", C, "-63"},
    {"graph label top", 5000, " #,###,##0", C, "     5,000", "@@@@@@@@@@"},
    {"graph label top, Spanish", 5000, " #,###,##0", ES, "     5.000", "@@@@@@@@@@"},
    {"graph label middle", 2000, " #,###,##0", C, "     2,000", "@@@@@@@@@@"},
    {"graph label bottom: sign beside the digits", -1000, " #,###,##0", C, "    -1,000", "@@@@@@@@@@"},
    {"graph label zero line", 0, " #,###,##0", C, "         0", "@@@@@@@@@@"},
    {"graph quantity 437.5", 437.5, " #,###,##0", C, "       438", "@@@@@@@@@@"},
    {"literal prefix kept", 5000, " #,###,##0", C, " 5,000"},

    // Media planning.
    {"insertions", 3, "###,###,###,##0", C, "3"},
    {"insertions near a whole number", 2.9999, "###,###,###,##0", C, "3"},
    {"investment wide pattern", 1234567890123, "###,###,###,###,##0", C, "1,234,567,890,123"},
    {"investment wide pattern, Spanish", 1234567890123, "###,###,###,###,##0", ES, "1.234.567.890.123"},
    {"cost per thousand impacts", 1500.0 / 37, "###,##0.0000", C, "40.5405"},
    {"cost per thousand impacts grouped", 250000.0 / 3, "###,##0.0000", C, "83,333.3333"},
    {"cost per thousand impacts, Spanish", 250000.0 / 3, "###,##0.0000", ES, "83.333,3333"},

    // Simulator decision window.
    {"unit purchase price of A", 120000 * 0.006, "###,##0 ", C, "720 "},
    {"unit purchase price of B", 90000 * 0.006, "###,##0 ", C, "540 "},
    {"points of sale", 3, "##0", C, "3"},
    {"forecast index", 104.2, "#,##0.00", C, "104.20"},
    {"forecast index grouped", 1234.5, "#,##0.00", C, "1,234.50"},
    {"forecast index grouped, Spanish", 1234.5, "#,##0.00", ES, "1.234,50"},
    {"research cost, Spanish", 1000000 * 0.006, "#,###,### ", ES, "6.000 "},
    {"research cost", 1000000 * 0.006, "#,###,### ", C, "6,000 "},

    // Simulator results and report.
    {"estimated index", 104.2, "#,###.00", C, "104.20"},
    {"estimated index below 1 has no integer digit", 0.5, "#,###.00", C, ".50"},
    {"decision grouped", 1234567, "#,###,##0 ", C, "1,234,567 "},
    {"decision zero", 0, "#,###,##0 ", C, "0 "},
    {"negative amount", -2500, "#,###,##0 ", C, "-2,500 "},
    {"purchase sum ungrouped", 12345, "######0 ", C, "12345 "},
    {"revenue in euros", 12345678.9, "##,###,###,##0 ", C, "12,345,679 "},
    {"revenue in euros, Spanish", 12345678.9, "##,###,###,##0 ", ES, "12.345.679 "},
    {"advertising", 15000, "##,###,##0 ", C, "15,000 "},
    {"return on sales", 0.125, "##,###,##0.00% ", C, "12.50% "},
    {"return on sales, Spanish", 0.125, "##,###,##0.00% ", ES, "12,50% "},
    {"negative return on sales", -0.05, "##,###,##0.00% ", C, "-5.00% "},
    {"zero share", 0, "##,###,##0.00% ", C, "0.00% "},
    {"whole market", 1, "##,###,##0.00% ", C, "100.00% "},
    {"large percentage grouped", 123.456, "##,###,##0.00% ", C, "12,345.60% "},
    {"large percentage grouped, Spanish", 123.456, "##,###,##0.00% ", ES, "12.345,60% "},
    {"quarter index below 0.5 shows no digit", 0.3, "##,###,###,### ", C, ""},
    {"quarter index of 0.5 shows 1", 0.5, "##,###,###,### ", C, "1 "},
    {"quarter index grouped", 1234.5, "##,###,###,### ", C, "1,235 "},
    {"accumulated index below 0.5 shows 0", 0.3, "##,###,###,##0 ", C, "0 "},
    {"negative index rounding to zero", -0.3, "##,###,###,##0 ", C, "0 "},
    {"report column W(10, 3)", 1234, "#,###,##0 ", C, "    1,234    ", "@@@@@@@@@@   "},
    {"report column W(7, 0) overflows whole", 12345678, "#,###,##0 ", C, "12,345,678 ", "@@@@@@@"},
    {"report column W(15, 1), Spanish", 12345678.9, "##,###,###,##0 ", ES, "    12.345.679  ", "@@@@@@@@@@@@@@@ "},
    {"report column W(14, 2) percent", 0.125, "##,###,##0.00% ", C, "       12.50%   ", "@@@@@@@@@@@@@@  "},

    // Beyond the examples: patterns and values the windows must survive.
    {"decimal point without decimals is not written", 5, "0.", C, "5"},
    {"optional decimals of a whole value", 5, "#.##", C, "5"},
    {"optional decimals of a fraction", 0.5, "#.##", C, ".5"},
    {"required integer digit", 0.5, "0.##", C, "0.5"},
    {"rounding carries into a new digit", 999.996, "#,##0.00", C, "1,000.00"},
    {"rounding carries into a new group", 999999.5, "###,###,###,##0", C, "1,000,000"},
    {"beyond 15 digits", 1e20, "###,###,###,##0", C, "100,000,000,000,000,000,000"},
    {"beyond 15 digits rounds to 15 significant", 123456789012345678.0, "###,###,###,##0", C,
     "123,456,789,012,346,000"},
    {"tiny value", 1e-300, "##0.00", C, "0.00"},
    {"percent of a huge value", 1e308, "##0.00% ", C, "#¡NUM!"},
    {"no placeholders", 5, "abc", C, "abc"},
};

// Values round half away from zero at the last digit the pattern allows: 12.25 under "##0.0" gives
// 12.3, and -62.5 with no decimals gives -63. A value that rounds to zero loses its minus. Only 15
// significant digits are kept, with zeros after them, so 123456789012345678 becomes
// 123,456,789,012,346,000.
TEST(NumberText, PatternsWriteTheWorkedExamples) {
    for (const PatternCase& c : kPatternCases) {
        // The separators apply only in this first step; the field step sees nothing but the
        // resulting text.
        std::string text = formatNumber(c.value, c.pattern, c.separators);
        // Worked example W(10, 3): 1234 becomes "1,234 " (6 characters). The field "@@@@@@@@@@   "
        // right-aligns it in 10 places, giving 4 blanks, the text, then the 3 trailing blanks. In
        // W(7, 0) the 11-character text is wider than 7 places, so it is written whole.
        if (c.field) text = formatText(text, c.field);
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

// A case for formatText alone: the text is placed exactly as given, with no number formatting
// first.
struct TextCase {
    const char* name;
    const char* text;
    const char* pattern;
    const char* expected;
};

// A run of '@' is a field of character places, and text is right-aligned in it unless the pattern
// starts with '!', which left-aligns it. Characters after the run are copied. Width counts
// characters, not bytes, so "Año" fills three places and gets two blanks before it. Text wider
// than the field is written whole, and an empty pattern returns the text untouched.
TEST(NumberText, TextPatternsAlignInTheirField) {
    const TextCase cases[] = {
        {"brand letter right-aligned, then 5 blanks", "A", "@@@@@     ", "    A     "},
        {"centred name left-aligned, then a blank", "  IDEAL", "!@@@@@@@@@ ", "  IDEAL   "},
        {"name of 9 characters fills the field", "HENO DE P", "!@@@@@@@@@ ", "HENO DE P "},
        {"second part of a name", "RAVIA", "!@@@@@@@@@ ", "RAVIA     "},
        {"longer text written whole, left", "--------- ", "!@@@@@@@@@", "--------- "},
        {"attribute header in 22", "1. Hidratante", "!@@@@@@@@@@@@@@@@@@@@@@", "1. Hidratante         "},
        {"widths count characters", "8. Económico", "!@@@@@@@@@@@@@@@@@@@@@@", "8. Económico          "},
        {"rating in 2", "9", "@@", " 9"},
        {"rating filling 2", "10", "@@", "10"},
        {"longer text written whole, right", "123", "@@", "123"},
        {"longer text before trailing blanks", "ABCDE", "@@@  ", "ABCDE  "},
        {"accented text right-aligned", "Año", "@@@@@", "  Año"},
        {"empty text", "", "@@@@@", "     "},
        {"no placeholder", "texto", "", "texto"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(formatText(c.text, c.pattern), c.expected) << c.name;
}

// ValorNumerico skips leading blanks and takes an optional sign only if a digit or point follows
// it at once. It then reads digits with at most one full stop. A comma, a second point, a blank or
// an 'e' ends the number. Text without a digit in that position reads as 0.
TEST(NumberText, ValorNumericoReadsTheLeadingNumber) {
    const struct {
        const char* name;
        const char* text;
        double expected;
    } cases[] = {
        {"empty box", "", 0},
        {"blanks only", "   ", 0},
        {"no number", "abc", 0},
        {"integer", "12", 12},
        {"leading blanks", "   12", 12},
        {"plus sign", "+7", 7},
        {"minus sign", "-3", -3},
        {"decimal point", "12.25", 12.25},
        {"comma is not a decimal point", "1,5", 1},
        {"no digit before the point", "-.5", -0.5},
        {"point first", ".5", 0.5},
        {"point last", "5.", 5},
        {"second point ends the number", "3.5.2", 3.5},
        {"trailing letters", "  -12abc", -12},
        {"sign alone", "-", 0},
        {"point alone", ".", 0},
        {"sign and point", "-.", 0},
        {"blank inside ends the number", "1 000", 1},
        {"blank after the sign", "- 5", 0},
        {"no exponent", "12e3", 12},
        {"leading zeros", "007", 7},
        {"print style", " 104.2 ", 104.2},
        {"thirty digits", "123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ValorNumerico(c.text), c.expected) << c.name;

    // signbit is needed because -0.0 and 0.0 compare equal, so only these lines show that a minus
    // zero comes back without its sign.
    EXPECT_FALSE(std::signbit(ValorNumerico("-0"))) << "minus zero reads as 0";
    EXPECT_FALSE(std::signbit(ValorNumerico("-0.000"))) << "minus zero reads as 0";
    // Overflow gives an infinity of the same sign, never a large finite value. Further down, 400
    // zeros after the point underflow to 0.
    EXPECT_EQ(ValorNumerico(std::string(400, '9')), kInfinity) << "too large for a double";
    EXPECT_EQ(ValorNumerico("-" + std::string(400, '9')), -kInfinity) << "too large for a double";
    EXPECT_EQ(ValorNumerico("0." + std::string(400, '0') + "1"), 0) << "too small for a double";
}

// plainNumber writes up to 15 significant digits, rounded in the last, with no grouping and never
// an exponent. That precision hides binary noise, so 0.1 + 0.2 shows as 0.3 and 2/3 ends in 667.
// Only the decimal mark follows the separators: 1000 under ES stays "1000".
TEST(NumberText, PlainNumbersHaveFifteenDigitsAndNoGrouping) {
    const struct {
        const char* name;
        double value;
        NumberSeparators separators;
        const char* expected;
    } cases[] = {
        {"proportion", 0.5, C, "0.5"},
        {"proportion, Spanish", 0.5, ES, "0,5"},
        {"q", 0.37, C, "0.37"},
        {"p = 1 - q", 1 - 0.37, C, "0.63"},
        {"p = 1 - q, Spanish", 1 - 0.37, ES, "0,63"},
        {"whole number", 250, C, "250"},
        {"no grouping", 1000, ES, "1000"},
        {"negative", -1000, C, "-1000"},
        {"index", 104.2, C, "104.2"},
        {"price in internal units", 200000, C, "200000"},
        {"zero", 0, C, "0"},
        {"minus zero", -0.0, C, "0"},
        {"a third", 1.0 / 3, C, "0.333333333333333"},
        {"two thirds round in the 15th digit", 2.0 / 3, C, "0.666666666666667"},
        {"binary noise hidden", 0.1 + 0.2, C, "0.3"},
        {"revenue 3.3 x 3", 3.3 * 3, C, "9.9"},
        {"fraction, Spanish", 1.75, ES, "1,75"},
        {"large value without exponent", 1e20, C, "100000000000000000000"},
        {"beyond 15 digits", 123456789012345678.0, C, "123456789012346000"},
        {"small value without exponent", 1e-7, C, "0.0000001"},
        {"small negative", -1.5e-10, C, "-0.00000000015"},
    };
    for (const auto& c : cases) EXPECT_EQ(plainNumber(c.value, c.separators), c.expected) << c.name;
}

// A NaN or an infinity reaching a formatter is a fault of the engine that made it: a debug build
// stops there, a release build writes a text no one can take for a figure.
TEST(NumberText, ANonFiniteFigureIsNeverWrittenAsAPlausibleNumber) {
    // Each of the three non-finite values goes through every formatter below.
    for (const double value : {kNaN, kInfinity, -kInfinity}) {
#ifdef NDEBUG
        // In a release build the marker replaces the digits for any pattern, even "###,###", which
        // writes nothing for a zero.
        EXPECT_EQ(formatNumber(value, "#,##0.00", C), "#¡NUM!") << value;
        EXPECT_EQ(formatNumber(value, "###,###", C), "#¡NUM!") << value;
        EXPECT_EQ(plainNumber(value, C), "#¡NUM!") << value;
        // printNumber keeps its blank sign place and its trailing blank around the marker.
        EXPECT_EQ(printNumber(value), " #¡NUM! ") << value;
#else
        // EXPECT_DEATH runs the call in a child process and passes only if it dies with output
        // matching the text. printNumber and the second pattern are checked only in release
        // builds.
        EXPECT_DEATH(formatNumber(value, "#,##0.00", C), "NaN or an infinity") << value;
        EXPECT_DEATH(plainNumber(value, C), "NaN or an infinity") << value;
#endif
    }
}

// printNumber puts a blank where a minus would go when the value is not negative, writes a full
// stop for decimals with no grouping, and ends with one blank.
TEST(NumberText, PrintStyleHasTheSignPlaceAndATrailingBlank) {
    const struct {
        const char* name;
        double value;
        const char* expected;
    } cases[] = {
        {"sound on in MUS.DAT", 1, " 1 "},
        {"price option of a demand file", 0, " 0 "},
        {"negative", -3, "-3 "},
        {"fraction keeps its zero", 0.5, " 0.5 "},
        {"decimal point whatever the locale", 104.2, " 104.2 "},
        {"no grouping", 1000, " 1000 "},
        {"minus zero", -0.0, " 0 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printNumber(c.value), c.expected) << c.name;
        // Reading back must give the same value: ValorNumerico skips the leading blank and stops
        // at the trailing one. For -0.0 it gives +0, which EXPECT_EQ counts as equal.
        EXPECT_EQ(ValorNumerico(printNumber(c.value)), c.value) << c.name << ": read back";
    }
}

// roundHalfEven returns an int64 and sends exact halves to the even neighbour. 768 / 64 + 0.5 =
// 12.5 gives 12, 1024 / 64 + 0.5 = 16.5 gives 16, and 1080 / 64 + 0.5 = 17.375 gives 17. NaN gives
// 0, and values beyond the int64 range clamp to its limits.
TEST(NumberText, RoundHalfEven) {
    const struct {
        const char* name;
        double value;
        std::int64_t expected;
    } cases[] = {
        {"half to even below", 0.5, 0},
        {"half to even above", 1.5, 2},
        {"half to even 2.5", 2.5, 2},
        {"negative half", -0.5, 0},
        {"negative half to even", -1.5, -2},
        {"negative 2.5", -2.5, -2},
        {"below half", 2.4999, 2},
        {"above half", 2.5001, 3},
        {"band height for 768", 768.0 / 64 + 0.5, 12},
        {"band height for 1024", 1024.0 / 64 + 0.5, 16},
        {"band height for 1080", 1080.0 / 64 + 0.5, 17},
        {"sample size at 0.58%", 4 * 0.25 / (0.0058 * 0.0058), 29727},
        {"sample size at 0.57%", 4 * 0.25 / (0.0057 * 0.0057), 30779},
        {"euros to internal units", 720 / 0.006, 120000},
        {"not a number", kNaN, 0},
        {"too large", 1e30, std::numeric_limits<std::int64_t>::max()},
        {"too small", -1e30, std::numeric_limits<std::int64_t>::min()},
    };
    // Sample size example: 4 × 0.25 / 0.0058² ≈ 29726.52 gives 29727, and with 0.0057 the quotient
    // ≈ 30778.7 gives 30779.
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.name;
}

// roundHalfAwayFromZero rounds as if on the written decimal digits. 2.675 and 1.005 are stored
// slightly below their halves, yet they give 2.68 and 1.01. A negative decimal count acts as zero,
// so 2.5 with -1 gives 3.
TEST(NumberText, RoundHalfAwayFromZeroWorksOnTheWrittenDigits) {
    const struct {
        const char* name;
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {"2.675 as written", 2.675, 2, 2.68},
        {"negative 2.675", -2.675, 2, -2.68},
        {"half up", 62.5, 0, 63},
        {"negative half away from zero", -62.5, 0, -63},
        {"exact eighth", 0.125, 2, 0.13},
        {"1.005 as written", 1.005, 2, 1.01},
        {"no rounding needed", 1.25, 4, 1.25},
        {"negative decimals count as none", 2.5, -1, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfAwayFromZero(c.value, c.decimals), c.expected) << c.name;

    // The result is +0, not -0; signbit tells the two apart even though they compare equal.
    EXPECT_FALSE(std::signbit(roundHalfAwayFromZero(-0.004, 2))) << "a negative rounding to zero is 0";
    // NaN and infinities come back unchanged instead of being rounded.
    EXPECT_TRUE(std::isnan(roundHalfAwayFromZero(kNaN, 2)));
    EXPECT_EQ(roundHalfAwayFromZero(kInfinity, 2), kInfinity);
}

}  // namespace
}  // namespace vendora::core
