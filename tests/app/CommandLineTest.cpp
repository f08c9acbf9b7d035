// `vendora --help` and `vendora --version` answer on the terminal: no window, no display needed.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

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

}  // namespace
