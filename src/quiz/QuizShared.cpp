// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuizShared.h"

#include "core/TextFile.h"

namespace vendora::quiz {

// Sound plays only while soundOn() holds. The bare name is converted as Latin-1.
void QuizShared::play(const char* bareName, ui::SoundDevice device) const {
    if (soundOn()) context.services.playSound(QString::fromLatin1(bareName), device);
}

void QuizShared::stopSound() const {
    if (soundOn()) context.services.stopSound();
}

// Sound and shuffle come from the same user file and are loaded together.
void QuizShared::loadSoundSetting() {
    const QuizSettings settings = loadQuizSettings(context.locations.userFile(kSoundFileName));
    soundSetting = settings.sound;
    shuffleAnswers = settings.shuffleAnswers;
}

void QuizShared::storeSoundSetting(int setting) {
    soundSetting = setting;
    storeSettings();
}

void QuizShared::storeShuffleAnswers(bool on) {
    shuffleAnswers = on;
    storeSettings();
}

void QuizShared::storeSettings() {
    // Without storesSetting, changes live only in memory for this run.
    if (!storesSetting) return;
    // Any sound setting other than kSoundOn is stored as kSoundOff. Both settings are written
    // together, so changing one keeps the other.
    const QuizSettings settings{soundSetting == kSoundOn ? kSoundOn : kSoundOff, shuffleAnswers};
    core::writeFileAtomically(context.locations.userFileForWriting(kSoundFileName),
                              [settings](std::ostream& out) { writeQuizSettings(out, settings); });
}

const glossary::TermMatcher* QuizShared::glossaryTerms() {
    // The glossary is looked up only once; if it was not found, later calls return null without
    // retrying.
    if (!termsRead_) {
        termsRead_ = true;
        glossary::InstalledTermMatcher installed = glossary::installedTermMatcher(context.locations);
        if (installed.matcher) terms_ = std::make_unique<glossary::TermMatcher>(std::move(*installed.matcher));
    }
    return terms_.get();
}

}  // namespace vendora::quiz
