// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandFile.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vendora::demand {
namespace {

// Serialises a case through writeDemandFile into a string, so the exact bytes can be compared,
// line endings included.
std::string written(const DemandCase& demandCase) {
    std::ostringstream out;
    writeDemandFile(out, demandCase);
    return out.str();
}

// Parses text through the stream overload of readDemandFile.
core::ReadResult<DemandCase> read(const std::string& text) {
    std::istringstream in(text);
    return readDemandFile(in);
}

// A price case writes kind 0, then the row count with no name line. Each line ends in CR LF. X is
// padded to 14 columns so that Q starts at column 15, as "2.5" followed by 11 spaces shows.
TEST(DemandFile, PriceFileStartsWithBlankZeroBlankAndHasNoNameLine) {
    DemandCase c;
    c.rows = {{"1", "10"}, {"2.5", "8"}};
    EXPECT_EQ(written(c),
              " 0 \r\n"
              " 2 \r\n"
              "1             10\r\n"
              "2.5           8\r\n");
}

// Kind 1 is followed by the name exactly as stored, trailing space kept. Its non-ASCII letter is
// written as a single byte, not as UTF-8.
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
    // " 5 " and "7 8" are written as 5 and 7, and "1.2.3" as 1.2. "0.50", already a plain number,
    // keeps its own text.
    c.rows = {{" 5 ", "1.2.3"}, {"7 8", "0.50"}};
    EXPECT_EQ(written(c), " 0 \r\n 2 \r\n5             1.2\r\n7             0.50\r\n");
}

// X as large as 1e20 and Q as small as 0.00001 come back as the same text, since neither is
// written with an exponent. Empty cells, including a fully empty row, come back empty.
TEST(DemandFile, RoundTripKeepsTheCase) {
    DemandCase c;
    c.instrument = true;
    c.name = "Promoción, ventas";
    c.rows = {{"1", "10"}, {"2.5", "8.25"}, {"100000000000000000000", "0.00001"}, {"", "3"}, {"4", ""}, {"", ""}};
    const core::ReadResult<DemandCase> back = read(written(c));
    ASSERT_TRUE(back) << back.problem().message;
    EXPECT_TRUE(back->instrument);
    EXPECT_EQ(back->name, c.name);
    ASSERT_EQ(back->rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(back->rows[i].x, c.rows[i].x) << i;
        EXPECT_EQ(back->rows[i].q, c.rows[i].q) << i;
    }

    // A default case is a price case with no rows; writing and reading it must still succeed.
    DemandCase empty;
    const core::ReadResult<DemandCase> none = read(written(empty));
    ASSERT_TRUE(none) << none.problem().message;
    EXPECT_FALSE(none->instrument);
    EXPECT_TRUE(none->rows.empty());
}

// A count of 2 calls for four values. They are taken in order across lines, separated by spaces or
// commas, and "1.50" comes back as "1.5".
TEST(DemandFile, ReadsValuesAsASequenceWhateverTheLines) {
    const core::ReadResult<DemandCase> r = read(" 0\n 2\n1.50\n10, 2 ,  20\n");
    ASSERT_TRUE(r) << r.problem().message;
    ASSERT_EQ(r->rows.size(), 2u);
    EXPECT_EQ(r->rows[0].x, "1.5");
    EXPECT_EQ(r->rows[0].q, "10");
    EXPECT_EQ(r->rows[1].x, "2");
    EXPECT_EQ(r->rows[1].q, "20");

    // Any kind other than 0 is an instrument.
    const core::ReadResult<DemandCase> other = read(" 2 \r\nPrecio de la competencia\r\n 0 \r\n");
    ASSERT_TRUE(other) << other.problem().message;
    EXPECT_TRUE(other->instrument);
    EXPECT_EQ(other->name, "Precio de la competencia");
}

// line is 1-based and names where reading stopped.
struct Malformed {
    const char* name;
    const char* text;
    int line;
    // An empty part is found at position 0 of any message, so such a case checks only the line.
    const char* says = "";  // a part of the message
};

TEST(DemandFile, RefusesMalformedFilesNamingTheLine) {
    // The count must be a whole number from 0 to 100. A shortage is reported at the file's last
    // line: a count of 3 needs 6 values and only 4 are there. An exponent such as 1e2 is refused.
    const Malformed cases[] = {
        {"empty file", "", 1},
        {"kind not a number", "x\r\n 1 \r\n", 1},
        {"instrument without its name", " 1 \r\n", 2},
        {"count missing", " 0 \r\n", 2},
        {"count above 100", " 0 \r\n 101 \r\n", 2},
        {"count below 0", " 0 \r\n-1 \r\n", 2},
        {"count not whole", " 0 \r\n 2.5 \r\n", 2},
        {"too few values: the file's last line", " 0 \r\n 3 \r\n1 10\r\n2 20\r\n", 4, "se esperaban 6 y hay 4"},
        {"a word where a row's value was due, in a short file", " 0 \r\n 2 \r\n12 abc\r\n", 3, "«abc» no es un número"},
        {"an exponent is no number in a case file", " 0 \r\n 1 \r\n1e2 10\r\n", 3},
        {"a value that is not a number", " 0 \r\n 2 \r\n1 10\r\n2 abc\r\n", 4, "«abc» no es un número"},
        {"more than two values on a row of a short file", " 0 \r\n 2 \r\n1 2 3\r\n\r\n", 3},
    };
    for (const Malformed& c : cases) {
        const core::ReadResult<DemandCase> r = read(c.text);
        EXPECT_FALSE(r) << c.name;
        // Each refusal must carry a message and the expected line.
        EXPECT_FALSE(r.problem().message.empty()) << c.name;
        EXPECT_EQ(r.problem().line, c.line) << c.name << ": " << r.problem().message;
        EXPECT_NE(r.problem().message.find(c.says), std::string::npos) << c.name << ": " << r.problem().message;
    }
}

// Binary garbage in place of a value: a few of its printable characters at most, never its bytes.
TEST(DemandFile, BinaryGarbageIsNotEchoed) {
    const std::string garbage =
        std::string(" 0 \r\n 1 \r\n\x89PNG\x1a\x01\x02\xff\xfe", 15) + std::string(300, '\xd8') + "\r\n";
    const core::ReadResult<DemandCase> r = read(garbage);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.problem().line, 3);
    const std::string& message = r.problem().message;
    // The message must hold none of those control bytes and no "\x" escapes. It must stay under 60
    // bytes and still say the value is not a number.
    EXPECT_EQ(message.find_first_of("\x1a\x01\x02"), std::string::npos) << message;
    EXPECT_EQ(message.find("\\x"), std::string::npos) << message;
    EXPECT_LT(message.size(), 60u) << message;
    EXPECT_NE(message.find("no es un número"), std::string::npos) << message;
}

TEST(DemandFile, AMessageQuotesAShortPrintableExcerptOfTheFile) {
    const std::string hostile = " 0 \r\n\x1b]0;titulo\x07" + std::string(100000, '9') + "\r\n";
    const core::ReadResult<DemandCase> r = read(hostile);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.problem().line, 2);
    EXPECT_EQ(r.problem().message.find('\x1b'), std::string::npos) << r.problem().message;
    EXPECT_LT(r.problem().message.size(), 200u);
}

TEST(DemandFile, OnlyARegularFileWithinTheFormatsSizeIsRead) {
    // mkdtemp replaces the trailing XXXXXX in place, so it is handed the string's writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "dda-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    const std::string large = (dir / "grande.dda").string();
    {
        std::ofstream out(large, std::ios::binary);
        // A valid three-line start followed by maxBytes spaces makes the file exceed the limit by
        // the length of that start.
        out << " 0 \r\n 1 \r\n1 10\r\n" << std::string(kDemandFileLimits.maxBytes, ' ');
    }
    const std::string fifo = (dir / "fifo.dda").string();
    // Opening a FIFO for reading blocks until a writer appears, so this path must be refused by
    // its type before any read.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        const char* message;
    };
    // /dev/zero never ends, and the folder and the missing path each expect their own message.
    const Case cases[] = {
        {"beyond the size of any .dda", large, "demasiado grande"},
        {"a FIFO with no writer", fifo, "no es un fichero normal"},
        {"an endless device", "/dev/zero", "no es un fichero normal"},
        {"a folder", dir.string(), "es una carpeta"},
        {"no file", (dir / "no.dda").string(), "no existe"},
    };
    for (const Case& c : cases) {
        const core::ReadResult<DemandCase> r = readDemandFile(std::filesystem::path(c.path));
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.problem().message.find(c.message), std::string::npos) << c.name << ": " << r.problem().message;
    }
    // Removes the folder together with the large file and the FIFO.
    std::filesystem::remove_all(dir);
}

TEST(DemandFile, WritesAndReadsTheSameUnderASpanishLocale) {
    // Sets a Spanish locale for this test's scope; the test is skipped where none is installed.
    const test::ScopedLocale spanish(test::kSpanishLocale);
    if (!spanish.active()) GTEST_SKIP() << "no Spanish locale installed";
    DemandCase c;
    // Under a comma-decimal locale, the file must still use points: "2.50" is written as is and
    // reads back as "2.5".
    c.rows = {{"2.50", "10"}, {"1e3", "0.25"}, {"3,5", "7"}};
    const std::string text = written(c);
    EXPECT_NE(text.find("2.50"), std::string::npos) << text;
    const core::ReadResult<DemandCase> back = read(text);
    ASSERT_TRUE(back) << back.problem().message;
    EXPECT_EQ(back->rows[0].x, "2.5");
    EXPECT_EQ(back->rows[0].q, "10");
    EXPECT_EQ(back->rows[1].q, "0.25");
    EXPECT_EQ(back->rows[2].x, "3");  // the number the table reads from "3,5", as written
    // decimalText ignores the locale, giving "0.5" and not "0,5".
    EXPECT_EQ(decimalText(0.5), "0.5");
}

// Writes fixed notation with trailing zeros dropped. 1/3 shows that digits stop at 15 significant
// places, and 0 is plain "0".
TEST(DecimalText, NeverWritesAnExponent) {
    EXPECT_EQ(decimalText(1e20), "100000000000000000000");
    EXPECT_EQ(decimalText(0.00001), "0.00001");
    EXPECT_EQ(decimalText(-2.5), "-2.5");
    EXPECT_EQ(decimalText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(decimalText(0), "0");
}

}  // namespace
}  // namespace vendora::demand
