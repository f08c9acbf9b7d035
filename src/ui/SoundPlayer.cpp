#include "ui/SoundPlayer.h"

#include "ui/PluginFolders.h"
#include "ui/SoundBackend.h"

namespace vendora::ui {

SoundPlayer::SoundPlayer(core::DataLocations locations) : locations_(std::move(locations)) {}

void SoundPlayer::play(const QString& bareName, SoundDevice device) {
    stop();
    const auto path = locations_.findInstalled(bareName.toStdString());
    if (!path) return;
    if (!triedLoading_) {
        triedLoading_ = true;
        backend_ = qobject_cast<SoundBackend*>(loadPlugin(QStringLiteral("libvendora_sound.so")));
    }
    if (!backend_) return;
    const QString file = QString::fromStdString(path->string());
    if (device == SoundDevice::Sequencer)
        backend_->playMidi(file);
    else
        backend_->playWave(file);
}

void SoundPlayer::stop() {
    if (backend_) backend_->stop();
}

}  // namespace vendora::ui
