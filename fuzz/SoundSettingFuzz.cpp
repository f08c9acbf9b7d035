// The sound setting MUS.DAT: any bytes give a setting or "none", from a stream and from a file.
#include "FuzzInput.h"
#include "quiz/SoundSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    (void)quiz::readSoundSetting(in);
    const std::filesystem::path file = fuzz::inputFile(data, size, quiz::kSoundFileName);
    const int setting = quiz::loadSoundSetting(file);
    fuzz::require(setting == quiz::kSoundOn || setting == quiz::kSoundOff, "the sound is on or off");
    return 0;
}
