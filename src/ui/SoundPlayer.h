#pragma once
// Plays the installed sound files: WAV through Qt Multimedia and MIDI through FluidSynth with a
// General MIDI soundfont. Playback runs on while the program goes on; without a sound device, a
// file or a soundfont nothing is played and nothing is said.

#include "shell/DataFiles.h"
#include "ui/Services.h"

#include <QString>

#include <memory>

class QSoundEffect;

namespace vendora::ui {

class MidiSynth;

class SoundPlayer {
public:
    explicit SoundPlayer(shell::DataLocations locations);
    ~SoundPlayer();

    void play(const QString& bareName, SoundDevice device);
    void stop();

private:
    shell::DataLocations locations_;
    std::unique_ptr<QSoundEffect> wave_;
    std::unique_ptr<MidiSynth> midi_;
};

// Where the General MIDI soundfont is (VENDORA_SOUNDFONT overrides); empty when none is installed.
QString generalMidiSoundfont();

}  // namespace vendora::ui
