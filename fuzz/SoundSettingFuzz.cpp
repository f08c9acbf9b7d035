// SPDX-License-Identifier: GPL-3.0-or-later
// The sound setting MUS.DAT (and the answers' order on its second line): any bytes give a setting
// or "none", from a stream and from a file.
#include "FuzzInput.h"
#include "quiz/SoundSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    (void)quiz::readSoundSetting(in);
    std::istringstream again = fuzz::stream(data, size);
    (void)quiz::readQuizSettings(again);
    const std::filesystem::path file = fuzz::inputFile(data, size, quiz::kSoundFileName);
    const int setting = quiz::loadSoundSetting(file);
    fuzz::require(setting == quiz::kSoundOn || setting == quiz::kSoundOff, "the sound is on or off");
    const quiz::QuizSettings settings = quiz::loadQuizSettings(file);
    fuzz::require(settings.sound == setting, "both readers agree on the sound");
    return 0;
}
