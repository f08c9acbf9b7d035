// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the segmentation sample and the same people as the cross-tabulation example database:
//   make-seg-sample SEG.DAT SEG.TAB
// SEG.DAT: 2,000 lines of eight category codes. SEG.TAB: a .tab database of the eight variables
// (question and answer texts those of the segmentation exercise) and the same 2,000 cases in the
// same order. The people are drawn by PopulationModel from published figures with a fixed seed,
// so every build writes the same two files.

#include "PopulationModel.h"
#include "core/NumberText.h"
#include "core/TextFile.h"
#include "segmentation/SegmentVariables.h"

#include <cstdint>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using vendora::tools::segmentation::Person;
namespace seg = vendora::segmentation;

constexpr std::uint32_t kSeed = 20230101;

std::string codesOf(const Person& person) {
    std::string line;
    for (int code : person) line += static_cast<char>('0' + code);
    return line;
}

void writeSample(std::ostream& out, const std::vector<Person>& people) {
    vendora::core::TextLineWriter writer(out);
    for (const Person& person : people) writer.line(codesOf(person));
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The .tab layout: V and N (V printed and padded to 14 characters, then N printed), the question
// texts, the answer counts, the answer texts question by question, then one line per case.
void writeDatabase(std::ostream& out, const std::vector<Person>& people) {
    using vendora::core::printNumber;
    vendora::core::TextLineWriter writer(out);
    std::string counts = printNumber(seg::kVariableCount);
    counts.resize(14, ' ');
    writer.line(counts + printNumber(static_cast<double>(people.size())));
    for (const seg::SegmentVariable& variable : seg::kVariables) writer.line(quoted(variable.name));
    for (const seg::SegmentVariable& variable : seg::kVariables) writer.line(printNumber(variable.categoryCount));
    for (const seg::SegmentVariable& variable : seg::kVariables)
        for (int k = 0; k < variable.categoryCount; ++k) writer.line(quoted(variable.categories[k]));
    for (const Person& person : people) writer.line(codesOf(person));
}

bool write(const char* path, const std::function<void(std::ostream&)>& writer) {
    const std::string failure = vendora::core::writeFileAtomically(path, writer);
    if (failure.empty()) return true;
    std::cerr << path << ": " << failure << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Uso: make-seg-sample SEG.DAT SEG.TAB\n";
        return 2;
    }
    const vendora::tools::segmentation::PopulationModel model;
    const std::vector<Person> people = model.draw(kSeed, seg::kSampleSize);
    const bool written = write(argv[1], [&](std::ostream& out) { writeSample(out, people); }) &&
                         write(argv[2], [&](std::ostream& out) { writeDatabase(out, people); });
    return written ? 0 : 1;
}
