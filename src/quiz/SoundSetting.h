// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MUS.DAT, the sound setting of the review questions: one line with the number 1 (sound on) or
// 0 (off) as a plain print writes it, " 1 " followed by CR LF. Any value other than 1 is off.
// A second line, written the same way, keeps the option "Orden aleatorio de respuestas": 1 on,
// anything else off; it is written only when the option is on. A file of one line (as older
// copies of the program wrote it) or with a damaged second line leaves the option off and the
// sound as its first line says.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

namespace vendora::quiz {

inline constexpr const char* kSoundFileName = "MUS.DAT";
inline constexpr int kSoundOn = 1;
inline constexpr int kSoundOff = 0;

// The number on the file's first line, blanks ignored; nothing when the line holds no number.
std::optional<int> readSoundSetting(std::istream& in);

void writeSoundSetting(std::ostream& out, int setting);

// MUS.DAT holds one short line: anything beyond a few bytes is not a sound setting.
inline constexpr std::uintmax_t kSoundFileMaxBytes = 64;

// The setting stored at `path`, read through the bounded case-file flow: a missing, special,
// oversized or damaged file means sound on (the next change writes a sound one over it).
int loadSoundSetting(const std::filesystem::path& path);

struct QuizSettings {
    int sound = kSoundOn;
    bool shuffleAnswers = false;
};

// Both lines; nothing when the first holds no number (the second is optional).
std::optional<QuizSettings> readQuizSettings(std::istream& in);
void writeQuizSettings(std::ostream& out, const QuizSettings& settings);
// Through the same bounded flow as loadSoundSetting: a damaged file means sound on, option off.
QuizSettings loadQuizSettings(const std::filesystem::path& path);

}  // namespace vendora::quiz
