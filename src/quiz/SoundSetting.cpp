#include "quiz/SoundSetting.h"

#include "core/CaseFile.h"
#include "core/NumberText.h"
#include "core/TextFile.h"

#include <cctype>
#include <limits>
#include <string>

namespace vendora::quiz {

std::optional<int> readSoundSetting(std::istream& in) {
    core::TextLineReader reader(in);
    std::string line;
    if (!reader.next(line)) return std::nullopt;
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

int loadSoundSetting(const std::filesystem::path& path) {
    const core::ReadResult<int> read = core::readFile<int>(
        path,
        [](std::istream& in) -> core::ReadResult<int> {
            const std::optional<int> setting = readSoundSetting(in);
            if (!setting) return core::FileProblem{1, "no es un ajuste de sonido"};
            return *setting;
        },
        core::FileLimits{kSoundFileMaxBytes});
    return read ? (*read == kSoundOn ? kSoundOn : kSoundOff) : kSoundOn;
}

void writeSoundSetting(std::ostream& out, int setting) {
    core::TextLineWriter(out).line(core::printNumber(setting));
}

}  // namespace vendora::quiz
