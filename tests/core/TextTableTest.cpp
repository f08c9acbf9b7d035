// SPDX-License-Identifier: GPL-3.0-or-later
// Tables taken out of the program: figures with a decimal comma, CSV as a Spanish spreadsheet
// opens it, tab-separated text for the clipboard.
#include "core/TextTable.h"
#include "support/SpanishCsv.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

TEST(TextTable, FiguresHaveADecimalCommaAndNeverANegativeZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1234.5, 2, "1234,50"}, {-0.004, 2, "0,00"}, {-0.006, 2, "-0,01"},
        {3.0, 0, "3"},          {-0.4, 0, "0"},      {1e20, 1, "100000000000000000000,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(tableNumber(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(tableNumber(std::nan(""), 2), "");
    EXPECT_EQ(tableNumber(std::numeric_limits<double>::infinity(), 2), "");
}

TEST(TextTable, CsvQuotesOnlyTheCellsThatNeedIt) {
    const TextTable table{{{"Marca", "Precio; €", "Nota \"A\""}, {"Línea\nDos", "2,50"}}};
    EXPECT_EQ(toCsv(table), "\xEF\xBB\xBF" "Marca;\"Precio; €\";\"Nota \"\"A\"\"\"\r\n"
                            "\"Línea\nDos\";2,50\r\n");
}

TEST(TextTable, ClipboardTextHasOneLineARowAndTabsBetweenCells) {
    const TextTable table{{{"a\tb", "c"}, {"d\ne"}}};
    EXPECT_EQ(toTabSeparated(table), "a b\tc\nd e\n");
}

// The C library's number formatting follows the process locale; a table's figures must not.
TEST(TextTable, NumberCellsAreWrittenTheSameUnderEveryLocale) {
    struct Case {
        TableCell cell;
        const char* text;
    };
    const Case cases[] = {
        {TableCell::number(1234567.891, 2), "1234567,89"},
        {TableCell::number(-0.004, 2), "0,00"},
        {TableCell::number(2.675, 2), "2,68"},
        {TableCell::significant(139.76215, 6), "139,762"},
        {TableCell::significant(-4.2285714, 6), "-4,22857"},
        {TableCell::significant(1.23456e-7, 4), "0,0000001235"},
        {TableCell::significant(98765432.1, 3), "98800000"},
        {TableCell::significant(0, 6), "0"},
        {TableCell::number(std::nan(""), 2), ""},
    };
    test::inCAndSpanishLocales([&] {
        for (const Case& c : cases) {
            EXPECT_EQ(c.cell.text(), c.text);
            EXPECT_TRUE(c.cell.isNumber());
        }
        EXPECT_EQ(TableCell::significant(139.76215, 6).shown(NumberSeparators::c()), "139.762");
        EXPECT_EQ(TableCell::number(1234.5, 1).shown(NumberSeparators::spanish()), "1234,5");
        EXPECT_EQ(toTabSeparated(TextTable{{{"a", TableCell::number(0.5, 3)}}}), "a\t0,500\n");
    });
}

// The test's own reader must tell a figure from a text as the spreadsheet does, or the export
// tests prove nothing.
TEST(TextTable, SpanishReaderTakesPointsAsThousandsSeparators) {
    EXPECT_EQ(test::spanishNumber("139.762"), 139762.0);
    EXPECT_EQ(test::spanishNumber("-1.234,5"), -1234.5);
    EXPECT_EQ(test::spanishNumber("0,25"), 0.25);
    for (const char* text : {"4.7", "-4.22857", "1,2,3", "", "-", "12a", "1.2345", "1234.567,8"})
        EXPECT_FALSE(test::spanishNumber(text)) << text;
    const test::SpanishCsv csv = test::readSpanishCsv(toCsv(TextTable{{{"x;y", "\"q\""}, {TableCell::number(-2, 1)}}}));
    EXPECT_TRUE(csv.byteOrderMark);
    EXPECT_EQ(csv.rows, (std::vector<std::vector<std::string>>{{"x;y", "\"q\""}, {"-2,0"}}));
}

}  // namespace
}  // namespace vendora::core
