// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the review question windows share while they are open: the program's context, the sound
// setting (read from MUS.DAT when the intro loads) and the windows of the run, so that each can
// find the others and a new opening can bring the right one back to the front.

#include "glossary/TermMatcher.h"
#include "quiz/SoundSetting.h"
#include "ui/AppContext.h"

#include <QPointer>

#include <memory>

namespace vendora::quiz {

class Kuesta00;
class Kuesta0;
class Kuesta;

struct QuizShared {
    explicit QuizShared(ui::AppContext& appContext) : context(appContext) {}

    ui::AppContext& context;
    int soundSetting = kSoundOn;
    // "Orden aleatorio de respuestas", kept in MUS.DAT with the sound.
    bool shuffleAnswers = false;
    // The screenshot tour shows the windows without touching the user's MUS.DAT.
    bool storesSetting = true;

    QPointer<QWidget> intro;     // KUESTA00
    QPointer<QWidget> list;      // Kuesta0
    QPointer<QWidget> question;  // Kuesta
    QPointer<QWidget> grade;     // Kuesta2
    QPointer<QWidget> review;    // Repaso

    bool soundOn() const { return soundSetting == kSoundOn; }
    // With the sound off nothing is played, and nothing is stopped either: no sound call at all.
    void play(const char* bareName, ui::SoundDevice device) const;
    void stopSound() const;

    // MUS.DAT in the user's data directory; missing or unreadable means sound on, answers in
    // the bank's order.
    void loadSoundSetting();
    // Sets the setting and writes MUS.DAT anew; a failed write changes only this run.
    void storeSoundSetting(int setting);
    void storeShuffleAnswers(bool on);

    // The glossary's headwords, read once from glosario.dat when a review first needs them; null
    // when the glossary is not installed or cannot be read (the review then names no entries).
    const glossary::TermMatcher* glossaryTerms();

private:
    void storeSettings();
    std::unique_ptr<glossary::TermMatcher> terms_;
    bool termsRead_ = false;
};

}  // namespace vendora::quiz
