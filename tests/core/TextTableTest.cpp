// Tables taken out of the program: figures with a decimal comma, CSV as a Spanish spreadsheet
// opens it, tab-separated text for the clipboard.
#include "core/TextTable.h"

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

}  // namespace
}  // namespace vendora::core
