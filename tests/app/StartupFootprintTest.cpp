// What the program loads before the user asks for anything: the browser's engine waits for its
// exercise, the sound libraries for the first sound.
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The libraries mapped by a running process.
QString mappedLibraries(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(maps.readAll());
}

TEST(StartupFootprint, IdleOnTheStartupWindowNeitherBrowserNorSoundLibrariesAreLoaded) {
    QProcess program;
    program.start(QStringLiteral(VENDORA_TEST_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Once the Qt platform is up the program sits on its startup window.
    QString libraries;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            libraries = mappedLibraries(program.processId());
            return libraries.contains(QLatin1String("libQt6Widgets"));
        },
        20000));
    QTest::qWait(1000);
    libraries = mappedLibraries(program.processId());
    program.kill();
    program.waitForFinished(5000);
    for (const char* library :
         {"WebEngine", "libQt6Multimedia", "libQt6Network", "libfluidsynth", "libpulse", "libSDL2", "libjack"})
        EXPECT_FALSE(libraries.contains(QLatin1String(library))) << library;
}

}  // namespace
