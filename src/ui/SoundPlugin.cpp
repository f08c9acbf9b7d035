// SPDX-License-Identifier: GPL-3.0-or-later
// The sound plugin: WAV through Qt Multimedia, MIDI through FluidSynth.
#include "ui/SoundBackend.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <fluidsynth.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace vendora::ui {
namespace {

// Where the General MIDI soundfont is; empty when none is installed. VENDORA_SOUNDFONT, when
// set, is the only place looked at.
QString generalMidiSoundfont() {
    const QString fromEnvironment = qEnvironmentVariable("VENDORA_SOUNDFONT");
    const QStringList candidates = !fromEnvironment.isEmpty()
                                       ? QStringList{fromEnvironment}
                                       : QStringList{QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
                                                     QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
                                                     QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3")};
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate)) return candidate;
    return {};
}

// One song on its own thread, with a synthesiser of its own that lives as long as the song. The
// audio output is opened first: without a device nothing more is done. The soundfont is read
// with dynamic sample loading, so only the instruments the song plays are loaded, and nothing
// of it blocks the window.
class MidiSong {
public:
    MidiSong(QByteArray file, QByteArray soundfont)
        : worker_([this, file = std::move(file), soundfont = std::move(soundfont)] { run(file, soundfont); }) {}

    ~MidiSong() {
        stopRequested_ = true;
        {
            std::lock_guard lock(mutex_);
            if (player_) fluid_player_stop(player_);
        }
        worker_.join();
    }

private:
    void run(const QByteArray& file, const QByteArray& soundfont) {
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_synth_t* synth = new_fluid_synth(settings);
        fluid_audio_driver_t* driver = synth ? new_fluid_audio_driver(settings, synth) : nullptr;
        if (driver && !stopRequested_ && fluid_synth_sfload(synth, soundfont.constData(), 1) != FLUID_FAILED) {
            fluid_player_t* player = nullptr;
            {
                std::lock_guard lock(mutex_);
                if (!stopRequested_) {
                    player_ = player = new_fluid_player(synth);
                    if (player && (fluid_player_add(player, file.constData()) != FLUID_OK ||
                                   fluid_player_play(player) != FLUID_OK))
                        fluid_player_stop(player);
                }
            }
            if (player) {
                fluid_player_join(player);
                std::lock_guard lock(mutex_);
                player_ = nullptr;
                delete_fluid_player(player);
            }
        }
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    std::atomic<bool> stopRequested_ = false;
    std::mutex mutex_;
    fluid_player_t* player_ = nullptr;
    std::thread worker_;  // last: it starts once everything above is ready
};

}  // namespace

class SoundPlugin : public QObject, public SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VendoraSoundBackend_iid)
    Q_INTERFACES(vendora::ui::SoundBackend)
public:
    SoundPlugin() {
        // FluidSynth reports a missing device on the terminal; a missing device says nothing here.
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, nullptr, nullptr);
    }

    void playWave(const QString& path) override {
        stop();
        wave_ = std::make_unique<QSoundEffect>();
        wave_->setSource(QUrl::fromLocalFile(path));
        wave_->play();
    }

    bool playMidi(const QString& path) override {
        stop();
        const QString soundfont = generalMidiSoundfont();
        if (soundfont.isEmpty()) return false;
        midi_ = std::make_unique<MidiSong>(QFile::encodeName(path), QFile::encodeName(soundfont));
        return true;
    }

    void stop() override {
        if (wave_) {
            wave_->stop();
            wave_.reset();
        }
        midi_.reset();
    }

private:
    std::unique_ptr<QSoundEffect> wave_;
    std::unique_ptr<MidiSong> midi_;
};

}  // namespace vendora::ui

#include "SoundPlugin.moc"
