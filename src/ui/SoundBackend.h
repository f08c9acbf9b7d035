// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound plugin offers: playback of a sound file by its path. WAV files go through Qt
// Multimedia and MIDI files through FluidSynth with a General MIDI soundfont; the plugin carries
// those libraries so the program maps none of them until the first sound.

#include <QString>
#include <QtPlugin>

namespace vendora::ui {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void playWave(const QString& path) = 0;
    // False, playing nothing, when no General MIDI soundfont is installed.
    virtual bool playMidi(const QString& path) = 0;
    virtual void stop() = 0;
};

}  // namespace vendora::ui

#define VendoraSoundBackend_iid "es.vendora.SoundBackend/2"
Q_DECLARE_INTERFACE(vendora::ui::SoundBackend, VendoraSoundBackend_iid)
