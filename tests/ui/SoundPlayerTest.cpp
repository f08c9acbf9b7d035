// SPDX-License-Identifier: GPL-3.0-or-later
// The sound plugin loads with the first sound; with no sound device (as here) a song plays
// nothing, says nothing and can be stopped at any moment. What is not installed is said once.
#include "support/TestEnvironment.h"
#include "ui/SoundPlayer.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

TEST(SoundPlayerTest, PlaysAndStopsEveryKindOfSoundWithoutADevice) {
    const auto locations = core::DataLocations::fromEnvironment(test::builtDataDir());
    SoundPlayer player(locations);
    // A missing file loads nothing; the first real sound loads the plugin.
    player.play(QStringLiteral("no-existe.mid"), SoundDevice::Sequencer);
    EXPECT_FALSE(player.pluginLoaded());
    player.play(QStringLiteral("funebre.mid"), SoundDevice::Sequencer);
    EXPECT_TRUE(player.pluginLoaded());
    player.stop();
    player.play(QStringLiteral("auldst1.mid"), SoundDevice::Sequencer);
    QTest::qWait(200);
    player.play(QStringLiteral("bravo.WAV"), SoundDevice::WaveAudio);
    player.play(QStringLiteral("no-existe.mid"), SoundDevice::Sequencer);
    player.play(QStringLiteral("funebre.mid"), SoundDevice::Sequencer);
    // Destroyed while a song may still be starting: nothing may crash or hang.
}

// An environment variable set for one test and restored after it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

TEST(SoundPlayerTest, WithoutTheSoundfontTheSongsSayOnceThatItIsMissingAndTheWavesPlay) {
    const ScopedEnvironment soundfont("VENDORA_SOUNDFONT", "/nonexistent/FluidR3_GM.sf2");
    SoundPlayer player(core::DataLocations::fromEnvironment(test::builtDataDir()));
    const QString told = player.play(QStringLiteral("funebre.mid"), SoundDevice::Sequencer);
    EXPECT_TRUE(told.contains(QStringLiteral("no está instalado (paquete fluid-soundfont-gm)"))) << told.toStdString();
    EXPECT_TRUE(player.play(QStringLiteral("auldst1.mid"), SoundDevice::Sequencer).isEmpty()) << "said once";
    EXPECT_TRUE(player.play(QStringLiteral("bravo.WAV"), SoundDevice::WaveAudio).isEmpty());
}

TEST(SoundPlayerTest, WithoutThePluginTheFirstSoundSaysSoAndTheRestAreSilent) {
    QTemporaryDir noPlugins;
    const ScopedEnvironment plugins("VENDORA_PLUGIN_DIR", noPlugins.path().toLocal8Bit());
    SoundPlayer player(core::DataLocations::fromEnvironment(test::builtDataDir()));
    const QString told = player.play(QStringLiteral("bravo.WAV"), SoundDevice::WaveAudio);
    if (player.pluginLoaded()) GTEST_SKIP() << "the plugin was loaded before in this process, or is installed";
    EXPECT_EQ(told, QStringLiteral("No se pueden reproducir los sonidos (no se encuentra libvendora_sound.so). "
                                   "El programa sigue sin sonido."));
    EXPECT_TRUE(player.play(QStringLiteral("funebre.mid"), SoundDevice::Sequencer).isEmpty()) << "said once";
}

}  // namespace
}  // namespace vendora::ui
