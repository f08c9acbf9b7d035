#include "quiz/QuizShared.h"

#include "core/TextFile.h"


namespace vendora::quiz {

void QuizShared::play(const char* bareName, ui::SoundDevice device) const {
    if (soundOn()) context.services.playSound(QString::fromLatin1(bareName), device);
}

void QuizShared::stopSound() const {
    if (soundOn()) context.services.stopSound();
}

void QuizShared::loadSoundSetting() {
    soundSetting = quiz::loadSoundSetting(context.locations.userFile(kSoundFileName));
}

void QuizShared::storeSoundSetting(int setting) {
    soundSetting = setting;
    if (!storesSetting) return;
    core::writeFileAtomically(context.locations.userFileForWriting(kSoundFileName),
                              [setting](std::ostream& out) { writeSoundSetting(out, setting); });
}

}  // namespace vendora::quiz
