// The sound plugin loads with the first sound; with no sound device (as here) a song plays
// nothing, says nothing and can be stopped at any moment.
#include "support/TestEnvironment.h"
#include "ui/SoundPlayer.h"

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

}  // namespace
}  // namespace vendora::ui
