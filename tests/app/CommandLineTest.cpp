// SPDX-License-Identifier: GPL-3.0-or-later
// `vendora --help` and `vendora --version` answer on the terminal: no window, no display needed.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Answer {
    bool finished = false;
    int status = -1;
    QString out;
};

// The program run where no display can be reached: the X platform, with no DISPLAY.
Answer askWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VENDORA_TEST_PROGRAM), arguments);
    Answer answer;
    answer.finished = program.waitForFinished(20000);
    if (!answer.finished) program.kill();
    answer.status = program.exitCode();
    answer.out = QString::fromUtf8(program.readAllStandardOutput());
    return answer;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    const Answer help = askWithoutDisplay({QStringLiteral("--help")});
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("MARKETING Vendora"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--screenshot-tour"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();

    const Answer version = askWithoutDisplay({QStringLiteral("--version")});
    ASSERT_TRUE(version.finished);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("vendora " VENDORA_TEST_VERSION));
}

// The manual page is made from --help at build time: set by groff as `man` would, it holds the
// description and every option line as --help prints them, and names the program by its name.
TEST(CommandLine, TheManualPageSaysWhatHelpSays) {
    if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-P-cbou"),
                                          QStringLiteral(VENDORA_TEST_MANPAGE)});
    ASSERT_TRUE(groff.waitForFinished(20000));
    const QString page = QString::fromUtf8(groff.readAllStandardOutput());
    ASSERT_FALSE(page.isEmpty());
    EXPECT_FALSE(page.contains(QStringLiteral(VENDORA_TEST_PROGRAM))) << "the build tree's path";

    const Answer help = askWithoutDisplay({QStringLiteral("--help")});
    ASSERT_TRUE(help.finished);
    QStringList lines = help.out.split(QLatin1Char('\n'));
    // "Uso: /path/to/vendora [opciones]": the synopsis, with the program by its name.
    const QString usage = lines.takeFirst();
    const QString synopsis = usage.mid(usage.indexOf(QStringLiteral(": ")) + 2)
                                 .replace(QStringLiteral(VENDORA_TEST_PROGRAM), QStringLiteral("vendora"));
    EXPECT_TRUE(page.contains(synopsis)) << synopsis.toStdString() << "\n" << page.toStdString();
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.endsWith(QLatin1Char(':'))) continue;
        EXPECT_TRUE(page.contains(line.trimmed())) << line.toStdString();
    }
}

}  // namespace
