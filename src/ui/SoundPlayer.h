// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the installed sound files through the sound plugin, loaded with the first sound.
// Playback runs on while the program goes on. Without a sound device or a file nothing is played
// and nothing is said; without the plugin or the General MIDI soundfont (a package the program
// only recommends) nothing is played either, and the first such sound says what is missing.

#include "core/DataFiles.h"
#include "ui/Services.h"

#include <QString>

namespace vendora::ui {

class SoundBackend;

class SoundPlayer {
public:
    explicit SoundPlayer(core::DataLocations locations);
    ~SoundPlayer() { stop(); }

    // What to tell the student, in Spanish, when this sound cannot be played for want of something
    // installed and that has not been told yet; empty otherwise.
    QString play(const QString& bareName, SoundDevice device);
    void stop();

    // Whether the sound plugin has been loaded: only by the first sound that names a file there is.
    bool pluginLoaded() const { return backend_ != nullptr; }

private:
    core::DataLocations locations_;
    SoundBackend* backend_ = nullptr;
    bool triedLoading_ = false;
    QString loadProblem_;
    bool toldNoPlugin_ = false;
    bool toldNoSoundfont_ = false;
};

}  // namespace vendora::ui
