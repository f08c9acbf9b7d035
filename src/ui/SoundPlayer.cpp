// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SoundPlayer.h"

#include "ui/PluginFolders.h"
#include "ui/SoundBackend.h"

namespace vendora::ui {

SoundPlayer::SoundPlayer(core::DataLocations locations) : locations_(std::move(locations)) {}

namespace {

// Said once a run: the first sound that cannot be played tells, the others are silent.
QString tellOnce(bool& told, const QString& text) {
    // The caller's flag becomes true on the first call, so later calls with the same flag return
    // an empty text.
    if (told) return {};
    told = true;
    return text;
}

}  // namespace

QString SoundPlayer::play(const QString& bareName, SoundDevice device) {
    // The sound already playing stops first, even when the new file turns out to be missing.
    stop();
    const auto path = locations_.findInstalled(bareName.toStdString());
    // A missing file says nothing, and the plugin is not loaded.
    if (!path) return {};
    // The plugin is loaded only once. On failure, the problem text is kept so the message can name
    // it.
    if (!triedLoading_) {
        triedLoading_ = true;
        backend_ = qobject_cast<SoundBackend*>(loadPlugin(QStringLiteral("libvendora_sound.so"), &loadProblem_));
    }
    if (!backend_)
        return tellOnce(toldNoPlugin_, QStringLiteral("No se pueden reproducir los sonidos (%1). "
                                                      "El programa sigue sin sonido.")
                                           .arg(loadProblem_));
    const QString file = QString::fromStdString(path->string());
    if (device == SoundDevice::WaveAudio) {
        backend_->playWave(file);
        return {};
    }
    // playMidi returning false means no soundfont is installed. It is told only once, separately
    // from the missing plugin.
    if (backend_->playMidi(file)) return {};
    return tellOnce(toldNoSoundfont_, QStringLiteral("No se puede reproducir la música: el banco de sonidos "
                                                     "General MIDI no está instalado (paquete fluid-soundfont-gm). "
                                                     "El programa sigue sin música."));
}

void SoundPlayer::stop() {
    if (backend_) backend_->stop();
}

}  // namespace vendora::ui
