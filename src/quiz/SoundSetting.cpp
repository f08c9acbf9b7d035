// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/SoundSetting.h"

#include "core/CaseFile.h"
#include "core/NumberText.h"
#include "core/TextFile.h"

#include <cctype>
#include <limits>
#include <string>

namespace vendora::quiz {

namespace {

// The number a plain print wrote on the line, blanks ignored; nothing when there is none.
std::optional<int> numberOnLine(const std::string& line) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return std::nullopt;
    std::size_t digit = start;
    if (line[digit] == '-' || line[digit] == '+') ++digit;
    if (digit < line.size() && line[digit] == '.') ++digit;
    if (digit >= line.size() || !std::isdigit(static_cast<unsigned char>(line[digit]))) return std::nullopt;
    const double value = core::ValorNumerico(line);
    // Far outside a 16-bit integer it is certainly not 1, which is all that matters.
    if (value > 32767 || value < -32768) return 0;
    return static_cast<int>(core::roundHalfEven(value));
}

}  // namespace

std::optional<int> readSoundSetting(std::istream& in) {
    core::TextLineReader reader(in);
    std::string line;
    if (!reader.next(line)) return std::nullopt;
    return numberOnLine(line);
}

std::optional<QuizSettings> readQuizSettings(std::istream& in) {
    core::TextLineReader reader(in);
    std::string line;
    if (!reader.next(line)) return std::nullopt;
    const std::optional<int> sound = numberOnLine(line);
    if (!sound) return std::nullopt;
    QuizSettings settings;
    settings.sound = *sound == kSoundOn ? kSoundOn : kSoundOff;
    if (reader.next(line)) settings.shuffleAnswers = numberOnLine(line) == 1;
    return settings;
}

void writeQuizSettings(std::ostream& out, const QuizSettings& settings) {
    core::TextLineWriter writer(out);
    writer.line(core::printNumber(settings.sound));
    // Off, the file stays the one line every copy of the program has always written.
    if (settings.shuffleAnswers) writer.line(core::printNumber(1));
}

QuizSettings loadQuizSettings(const std::filesystem::path& path) {
    const core::ReadResult<QuizSettings> read = core::readFile<QuizSettings>(
        path,
        [](std::istream& in) -> core::ReadResult<QuizSettings> {
            const std::optional<QuizSettings> settings = readQuizSettings(in);
            if (!settings) return core::FileProblem{1, "no es un ajuste de sonido"};
            return *settings;
        },
        core::FileLimits{kSoundFileMaxBytes});
    return read ? *read : QuizSettings{};
}

int loadSoundSetting(const std::filesystem::path& path) {
    return loadQuizSettings(path).sound;
}

void writeSoundSetting(std::ostream& out, int setting) {
    core::TextLineWriter(out).line(core::printNumber(setting));
}

}  // namespace vendora::quiz
