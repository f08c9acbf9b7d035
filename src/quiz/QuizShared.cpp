#include "quiz/QuizShared.h"

#include "core/TextFile.h"

#include <fstream>

namespace vendora::quiz {

void QuizShared::play(const char* bareName, ui::SoundDevice device) const {
    if (soundOn()) context.services.playSound(QString::fromLatin1(bareName), device);
}

void QuizShared::stopSound() const {
    if (soundOn()) context.services.stopSound();
}

void QuizShared::loadSoundSetting() {
    std::ifstream in(context.locations.userFile(kSoundFileName), std::ios::binary);
    const std::optional<int> stored = in ? readSoundSetting(in) : std::nullopt;
    soundSetting = stored.value_or(kSoundOn);
}

void QuizShared::storeSoundSetting(int setting) {
    soundSetting = setting;
    if (!storesSetting) return;
    core::writeFileAtomically(context.locations.userFileForWriting(kSoundFileName),
                              [setting](std::ostream& out) { writeSoundSetting(out, setting); });
}

}  // namespace vendora::quiz
