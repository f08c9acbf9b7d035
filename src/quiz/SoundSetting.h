#pragma once
// MUS.DAT, the sound setting of the review questions: one line with the number 1 (sound on) or
// 0 (off) as a plain print writes it, " 1 " followed by CR LF. Any value other than 1 is off.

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

}  // namespace vendora::quiz
