#include "core/CaseFile.h"
#include "core/ValueReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vendora::core {
namespace {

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
        {"short file", " 3 \r\n 1 \r\n\"x\"\r\n", 3, "falta el valor (el fichero termina antes)"},
        {"sign twice", " 3 \r\n+-5\r\n", 2, "la cantidad («+-5») no es un número"},
        {"control characters escaped", " 3 \r\n\x1b]0;x\r\n", 2, "la cantidad («\\x1B]0;x») no es un número"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const ReadResult<Sample> read = parse(in, readSample);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.problem().line, c.line) << c.name;
        EXPECT_EQ(read.problem().message, c.message) << c.name;
    }
}

TEST(CaseFileTest, RefusesWhatIsNotARegularFileOfAFittingSize) {
    const auto reader = std::function<ReadResult<Sample>(std::istream&)>(readSample);
    EXPECT_EQ(readFile<Sample>("/nonexistent/x.tte", reader).problem().message, "el fichero no existe");
    EXPECT_EQ(readFile<Sample>("/dev/zero", reader).problem().message, "no es un fichero normal");

    const auto path = std::filesystem::temp_directory_path() / "vendora-casefile-test.txt";
    { std::ofstream(path) << " 3 \r\n 1 \r\n\"a\" 2\r\n"; }
    EXPECT_TRUE(readFile<Sample>(path, reader).ok());
    const ReadResult<Sample> tooBig = readFile<Sample>(path, reader, FileLimits{4});
    EXPECT_EQ(tooBig.problem().message, "el fichero es demasiado grande (17 bytes; máximo 4)");
    std::filesystem::remove(path);
}

TEST(CaseFileTest, DescribesAProblemOnOneShortLine) {
    EXPECT_EQ(describeProblem("/tmp/caso.tte", {3, "falta el coste"}), "«caso.tte», línea 3: falta el coste");
    EXPECT_EQ(describeProblem("/tmp/caso.tte", {0, "a\nb"}), "«caso.tte»: a b");
    EXPECT_EQ(quoteExcerpt(std::string(100, 'x'), 5), "xxxxx…");
}

}  // namespace
}  // namespace vendora::core
