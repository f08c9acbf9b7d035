// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CaseFile.h"
#include "core/ValueReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vendora::core {
namespace {

// The fields readSample fills, one for each of its reads.
struct Sample {
    std::int64_t count = 0;
    std::optional<double> unset;
    std::string name;
    double value = 0;
};

ReadResult<Sample> readSample(std::istream& in) {
    ValueReader reader(in);
    Sample sample;
    sample.count = reader.wholeNumberLine("el número de filas", 2, 4);
    sample.unset = reader.numberLine("la cantidad");
    sample.name = reader.text("el nombre");
    sample.value = reader.number("el valor");
    return sample;
}

TEST(ValueReaderTest, ReadsLinesQuotedTextsAndValues) {
    std::istringstream in(" 3 \r\n\r\n\"Norte, Sur\" , -1.5\r\n");
    const ReadResult<Sample> read = parse(in, readSample);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    EXPECT_EQ(read->count, 3);
    EXPECT_FALSE(read->unset.has_value());
    EXPECT_EQ(read->name, "Norte, Sur");
    EXPECT_EQ(read->value, -1.5);
}

TEST(ValueReaderTest, RefusalsNameTheLine) {
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"count out of range", " 7 \r\n", 1, "el número de filas debe ser un número entero de 2 a 4"},
        {"not a number", " 3 \r\nabc\r\n", 2, "la cantidad («abc») no es un número"},
        // The value missing at the end was due on the line after the last one.
        {"short file", " 3 \r\n 1 \r\n\"x\"\r\n", 4, "falta el valor (el fichero termina antes)"},
        {"short file without a final line end", " 3 \r\n 1 \r\n\"x\"", 4, "falta el valor (el fichero termina antes)"},
        {"empty file", "", 1, "falta el número de filas (el fichero termina antes)"},
        {"sign twice", " 3 \r\n+-5\r\n", 2, "la cantidad («+-5») no es un número"},
        {"control characters escaped", " 3 \r\n\x1b]0;x\r\n", 2, "la cantidad («\\x1B]0;x») no es un número"},
    };
    // Each case must fail with both the expected line and the exact message. In the escape case
    // ESC appears in the message as the text \x1B.
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const ReadResult<Sample> read = parse(in, readSample);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.problem().line, c.line) << c.name;
        EXPECT_EQ(read.problem().message, c.message) << c.name;
    }
}

TEST(CaseFileTest, RefusesWhatIsNotARegularFileOfAFittingSize) {
    // readFile takes a std::function, so the plain function is wrapped first.
    const auto reader = std::function<ReadResult<Sample>(std::istream&)>(readSample);
    EXPECT_EQ(readFile<Sample>("/nonexistent/x.tte", reader).problem().message, "el fichero no existe");
    EXPECT_EQ(readFile<Sample>("/dev/zero", reader).problem().message, "no es un fichero normal");

    const auto path = std::filesystem::temp_directory_path() / "vendora-casefile-test.txt";
    { std::ofstream(path) << " 3 \r\n 1 \r\n\"a\" 2\r\n"; }
    // The inner braces closed the stream, so the file's 17 bytes (5 + 5 + 7) are on disk. They
    // pass the default limit but not a limit of 4.
    EXPECT_TRUE(readFile<Sample>(path, reader).ok());
    const ReadResult<Sample> tooBig = readFile<Sample>(path, reader, FileLimits{4});
    EXPECT_EQ(tooBig.problem().message, "el fichero es demasiado grande (17 bytes; máximo 4)");
    std::filesystem::remove(path);
}

TEST(ValueReaderTest, TextsComeBackWithoutControlCharacters) {
    // NUL, ESC, DEL and the C1 controls (0x81 in code page 1252 is undefined and maps to U+0081).
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL in the string. Splitting "\x81" from "C" stops the hex
    // escape from taking the C.
    std::istringstream in(" 3 \r\n\r\n\"A\0B\x1b[2J\x7f\x81" "C\" 1\r\n"s);
    const ReadResult<Sample> read = parse(in, readSample);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    // Each control character becomes one space: NUL after A, ESC after B, and DEL and 0x81 as the
    // two spaces before C.
    EXPECT_EQ(read->name, "A B [2J  C");
    // On UTF-8 text the tab and the two-byte U+0085 each become one space.
    EXPECT_EQ(withoutControlCharacters("Tab\there\xc2\x85!"), "Tab here !");
}

TEST(ValueReaderTest, OneNumberGrammarForEveryCaseFile) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {" 12 ", 12},     {"-3.5", -3.5},       {"+.5", 0.5},         {"7.", 7},
        {"-0", 0},        {"1e2", std::nullopt}, {"1E+2", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"0x10", std::nullopt}, {"1,5", std::nullopt}, {"1.2.3", std::nullopt},
        {"", std::nullopt}, {"+", std::nullopt}, {".", std::nullopt},   {"1 2", std::nullopt},
    };
    for (const Case& c : cases) {
        // Accepted: surrounding spaces, an optional sign, and digits with an optional fraction on
        // either side of the point. Refused: exponents, inf, nan, hex, a decimal comma, a second
        // point, inner spaces, and a lone sign or point.
        EXPECT_EQ(strictNumber(c.text), c.value) << c.text;
        // A zero must come back as +0, so "-0" has its sign bit cleared.
        if (c.value && *c.value == 0) {
            EXPECT_FALSE(std::signbit(*strictNumber(c.text))) << c.text;
        }
    }
    // Too large for a double: refused, never an infinity.
    EXPECT_EQ(strictNumber(std::string(400, '9')), std::nullopt);
}

TEST(CaseFileTest, NoMoreThanTheLimitIsReadFromSpecialFiles) {
    const auto reader = std::function<ReadResult<std::string>(std::istream&)>(
        [](std::istream& in) -> ReadResult<std::string> {
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
    // /proc files say they are empty and are not: the bound is on the bytes read.
    const ReadResult<std::string> proc = readFile<std::string>("/proc/self/maps", reader, FileLimits{100});
    ASSERT_FALSE(proc.ok());
    EXPECT_EQ(proc.problem().message, "el fichero es demasiado grande (más de 100 bytes; máximo 100)");
    // The default limit is large enough for the same file.
    EXPECT_TRUE(readFile<std::string>("/proc/self/maps", reader).ok());

    // A FIFO with no writer: refused at once, never waited on.
    const auto fifo = std::filesystem::temp_directory_path() / ("vendora-fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO has no writer, and the call returns the refusal without waiting.
    EXPECT_EQ(readFile<std::string>(fifo, reader).problem().message, "no es un fichero normal");
    std::filesystem::remove(fifo);

    // With default limits, a device is refused as not a regular file and /proc/self as a folder.
    EXPECT_EQ(readFileBytes("/dev/zero", {}).problem().message, "no es un fichero normal");
    EXPECT_EQ(readFileBytes("/proc/self", {}).problem().message, "es una carpeta");

    // A file exactly at the limit is read whole.
    const auto path = std::filesystem::temp_directory_path() / ("vendora-limit-" + std::to_string(::getpid()));
    { std::ofstream(path) << "1234"; }
    // A size equal to the limit is accepted.
    EXPECT_EQ(*readFileBytes(path, FileLimits{4}), "1234");
    std::filesystem::remove(path);
}

TEST(CaseFileTest, DescribesAProblemOnOneShortLine) {
    EXPECT_EQ(describeProblem("/tmp/caso.tte", {3, "falta el coste"}), "«caso.tte», línea 3: falta el coste");
    EXPECT_EQ(describeProblem("/tmp/caso.tte", {0, "a\nb"}), "«caso.tte»: a b");
    // An excerpt longer than the width is cut to that width and ends in an ellipsis.
    EXPECT_EQ(quoteExcerpt(std::string(100, 'x'), 5), "xxxxx…");
}

}  // namespace
}  // namespace vendora::core
