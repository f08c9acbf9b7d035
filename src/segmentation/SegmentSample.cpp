// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/SegmentSample.h"

#include "core/Cp1252.h"
#include "core/ValueReader.h"

#include <string>

namespace vendora::segmentation {
namespace {

// The whole UTF-8 character that starts at `at`, fit to quote in a message.
std::string characterAt(const std::string& line, std::size_t at) {
    // The length comes from the lead byte, so a character such as "é" is quoted whole; substr
    // stops at the end of the line if the sequence is cut short.
    const std::size_t length = core::utf8SequenceLength(static_cast<unsigned char>(line[at]));
    return core::quoteExcerpt(std::string_view(line).substr(at, length));
}

// Throws core::FileFormatError at the first fault.
Sample readRecords(std::istream& in) {
    core::ValueReader reader(in);
    Sample sample;
    sample.records.reserve(kSampleSize);
    // Exactly kSampleSize lines are read, and later lines are never touched; the person's number
    // is passed to rawLine to name a missing line.
    for (int person = 1; person <= kSampleSize; ++person) {
        const std::string line =
            reader.rawLine("la persona " + std::to_string(person) + " de " + std::to_string(kSampleSize));
        Record record{};
        for (int v = 0; v < kVariableCount; ++v) {
            // The first v past the end equals line.size(), so the message gives the line's true
            // length, for example 5 for "12311".
            if (static_cast<std::size_t>(v) >= line.size())
                reader.fail("la línea tiene " + std::to_string(v) + " caracteres y necesita " +
                            std::to_string(kVariableCount) + ", un código por variable");
            const char c = line[v];
            // Any code from 1 to 6 passes, even one above the variable's categoryCount, and it is
            // still counted.
            if (c < '1' || c > '0' + kMaxCategories)
                reader.fail("el carácter " + std::to_string(v + 1) + " («" + characterAt(line, v) +
                            "») no es un código de 1 a " + std::to_string(kMaxCategories));
            record[v] = static_cast<std::uint8_t>(c - '0');
            // Codes are 1-based, so code k lands in counts[v][k - 1].
            ++sample.counts[v][record[v] - 1];
        }
        sample.records.push_back(record);
    }
    return sample;
}

}  // namespace

core::ReadResult<Sample> readSample(std::istream& in) {
    return core::parse(in, readRecords);
}

core::ReadResult<Sample> loadSample(const std::filesystem::path& path) {
    return core::readFile<Sample>(path, [](std::istream& in) { return readSample(in); });
}

}  // namespace vendora::segmentation
