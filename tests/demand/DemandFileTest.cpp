#include "demand/DemandFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vendora::demand {
namespace {

std::string written(const DemandCase& demandCase) {
    std::ostringstream out;
    writeDemandFile(out, demandCase);
    return out.str();
}

DemandFileRead read(const std::string& text) {
    std::istringstream in(text);
    return readDemandFile(in);
}

TEST(DemandFile, PriceFileStartsWithBlankZeroBlankAndHasNoNameLine) {
    DemandCase c;
    c.rows = {{"1", "10"}, {"2.5", "8"}};
    EXPECT_EQ(written(c),
              " 0 \r\n"
              " 2 \r\n"
              "1             10\r\n"
              "2.5           8\r\n");
}

TEST(DemandFile, InstrumentFileHasTheUntrimmedNameOnTheSecondLine) {
    DemandCase c;
    c.instrument = true;
    c.name = "Publicidad en televisión ";
    c.rows = {{"12345678901234", "7"}, {"1234567890123", "8"}};
    // Q starts at the next 14-column zone: column 29 after 14 characters of X, 15 after 13.
    EXPECT_EQ(written(c),
              " 1 \r\n"
              "Publicidad en televisi\xF3n \r\n"
              " 2 \r\n"
              "12345678901234              7\r\n"
              "1234567890123 8\r\n");
}

TEST(DemandFile, CellsThatAreNotPlainNumbersAreWrittenAsTheNumberTheTableReads) {
    DemandCase c;
    c.rows = {{" 5 ", "1.2.3"}, {"7 8", "0.50"}};
    EXPECT_EQ(written(c), " 0 \r\n 2 \r\n5             1.2\r\n7             0.50\r\n");
}

TEST(DemandFile, RoundTripKeepsTheCase) {
    DemandCase c;
    c.instrument = true;
    c.name = "Promoción, ventas";
    c.rows = {{"1", "10"}, {"2.5", "8.25"}, {"100000000000000000000", "0.00001"}, {"", "3"}, {"4", ""}, {"", ""}};
    const DemandFileRead back = read(written(c));
    ASSERT_TRUE(back.demandCase) << back.error;
    EXPECT_TRUE(back.demandCase->instrument);
    EXPECT_EQ(back.demandCase->name, c.name);
    ASSERT_EQ(back.demandCase->rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(back.demandCase->rows[i].x, c.rows[i].x) << i;
        EXPECT_EQ(back.demandCase->rows[i].q, c.rows[i].q) << i;
    }

    DemandCase empty;
    const DemandFileRead none = read(written(empty));
    ASSERT_TRUE(none.demandCase) << none.error;
    EXPECT_FALSE(none.demandCase->instrument);
    EXPECT_TRUE(none.demandCase->rows.empty());
}

TEST(DemandFile, ReadsValuesAsASequenceWhateverTheLines) {
    const DemandFileRead r = read(" 0\n 2\n1.50\n10, 2 ,  20\n");
    ASSERT_TRUE(r.demandCase) << r.error;
    ASSERT_EQ(r.demandCase->rows.size(), 2u);
    EXPECT_EQ(r.demandCase->rows[0].x, "1.5");
    EXPECT_EQ(r.demandCase->rows[0].q, "10");
    EXPECT_EQ(r.demandCase->rows[1].x, "2");
    EXPECT_EQ(r.demandCase->rows[1].q, "20");

    // Any kind other than 0 is an instrument.
    const DemandFileRead other = read(" 2 \r\nPrecio de la competencia\r\n 0 \r\n");
    ASSERT_TRUE(other.demandCase) << other.error;
    EXPECT_TRUE(other.demandCase->instrument);
    EXPECT_EQ(other.demandCase->name, "Precio de la competencia");
}

struct Malformed {
    const char* name;
    const char* text;
    int line;
};

TEST(DemandFile, RefusesMalformedFilesNamingTheLine) {
    const Malformed cases[] = {
        {"empty file", "", 1},
        {"kind not a number", "x\r\n 1 \r\n", 1},
        {"instrument without its name", " 1 \r\n", 2},
        {"count missing", " 0 \r\n", 2},
        {"count above 100", " 0 \r\n 101 \r\n", 2},
        {"count below 0", " 0 \r\n-1 \r\n", 2},
        {"count not whole", " 0 \r\n 2.5 \r\n", 2},
        {"too few values", " 0 \r\n 3 \r\n1 10\r\n2 20\r\n", 5},
        {"a value that is not a number", " 0 \r\n 2 \r\n1 10\r\n2 abc\r\n", 4},
        {"more than two values on a row of a short file", " 0 \r\n 2 \r\n1 2 3\r\n\r\n", 3},
    };
    for (const Malformed& c : cases) {
        const DemandFileRead r = read(c.text);
        EXPECT_FALSE(r.demandCase) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name << ": " << r.error;
    }
}

TEST(DecimalText, NeverWritesAnExponent) {
    EXPECT_EQ(decimalText(1e20), "100000000000000000000");
    EXPECT_EQ(decimalText(0.00001), "0.00001");
    EXPECT_EQ(decimalText(-2.5), "-2.5");
    EXPECT_EQ(decimalText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(decimalText(0), "0");
}

}  // namespace
}  // namespace vendora::demand
