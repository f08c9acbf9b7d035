#include "ui/SoundPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <fluidsynth.h>

namespace vendora::ui {

QString generalMidiSoundfont() {
    const QByteArray fromEnvironment = qgetenv("VENDORA_SOUNDFONT");
    const QStringList candidates = {
        QString::fromLocal8Bit(fromEnvironment), QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"), QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3")};
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && QFileInfo::exists(candidate)) return candidate;
    return {};
}

// One FluidSynth synthesiser with its audio driver, made on the first MIDI file played.
class MidiSynth {
public:
    MidiSynth() {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, nullptr, nullptr);
        const QString soundfont = generalMidiSoundfont();
        if (soundfont.isEmpty()) return;
        settings_ = new_fluid_settings();
        synth_ = new_fluid_synth(settings_);
        if (!synth_ || fluid_synth_sfload(synth_, soundfont.toLocal8Bit().constData(), 1) == FLUID_FAILED) return;
        driver_ = new_fluid_audio_driver(settings_, synth_);
    }
    ~MidiSynth() {
        stop();
        if (driver_) delete_fluid_audio_driver(driver_);
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    void play(const QString& file) {
        stop();
        if (!driver_) return;
        player_ = new_fluid_player(synth_);
        if (!player_) return;
        if (fluid_player_add(player_, file.toLocal8Bit().constData()) != FLUID_OK) {
            stop();
            return;
        }
        fluid_player_play(player_);
    }

    void stop() {
        if (!player_) return;
        fluid_player_stop(player_);
        fluid_player_join(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
        if (synth_) fluid_synth_all_notes_off(synth_, -1);
    }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
};

SoundPlayer::SoundPlayer(shell::DataLocations locations) : locations_(std::move(locations)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& bareName, SoundDevice device) {
    stop();
    const auto path = locations_.findInstalled(bareName.toStdString());
    if (!path) return;
    const QString file = QString::fromStdString(path->string());
    if (device == SoundDevice::Sequencer) {
        if (!midi_) midi_ = std::make_unique<MidiSynth>();
        midi_->play(file);
        return;
    }
    wave_ = std::make_unique<QSoundEffect>();
    wave_->setSource(QUrl::fromLocalFile(file));
    wave_->play();
}

void SoundPlayer::stop() {
    if (wave_) {
        wave_->stop();
        wave_.reset();
    }
    if (midi_) midi_->stop();
}

}  // namespace vendora::ui
