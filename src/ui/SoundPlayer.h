#pragma once
// Plays the installed sound files through the sound plugin, loaded with the first sound.
// Playback runs on while the program goes on; without the plugin, a sound device, a file or a
// soundfont nothing is played and nothing is said.

#include "core/DataFiles.h"
#include "ui/Services.h"

#include <QString>

namespace vendora::ui {

class SoundBackend;

class SoundPlayer {
public:
    explicit SoundPlayer(core::DataLocations locations);
    ~SoundPlayer() { stop(); }

    void play(const QString& bareName, SoundDevice device);
    void stop();

    // Whether the sound plugin has been loaded: only by the first sound that names a file there is.
    bool pluginLoaded() const { return backend_ != nullptr; }

private:
    core::DataLocations locations_;
    SoundBackend* backend_ = nullptr;
    bool triedLoading_ = false;
};

}  // namespace vendora::ui
