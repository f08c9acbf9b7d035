// SPDX-License-Identifier: GPL-3.0-or-later
// vendora: the MARKETING Vendora desktop companion.
#include "app/Application.h"
#include "app/ScreenshotTour.h"
#include "ui/Fonts.h"
#include "ui/QtServices.h"
#include "ui/Translations.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
#include <set>
#include <string_view>

#ifndef VENDORA_DATA_INSTALL_PATH
#define VENDORA_DATA_INSTALL_PATH "/usr/share/vendora"
#endif
#ifndef VENDORA_VERSION
#define VENDORA_VERSION "0"
#endif

namespace {

// The installed data: <prefix>/share/vendora beside the program, or the build tree's data
// folder when the program runs from its build directory.
std::filesystem::path installedDataDir() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {programDir.filePath(QStringLiteral("../share/vendora")), programDir.filePath(QStringLiteral("../data"))}) {
        if (QFileInfo(candidate).isDir()) return QDir(candidate).canonicalPath().toStdString();
    }
    return VENDORA_DATA_INSTALL_PATH;
}

void describeProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("vendora"));
    // No display name: Qt would append it to every caption, and the captions are the windows' own.
    QCoreApplication::setApplicationVersion(QStringLiteral(VENDORA_VERSION));
}

// The program's command line.
struct CommandLine {
    QCommandLineParser parser;
    // Qt's own help option describes itself in English whatever the translations.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Muestra esta ayuda y termina.")};
    QCommandLineOption tour{QStringLiteral("screenshot-tour"),
                            QStringLiteral("Guarda una imagen PNG de cada ventana en DIR y termina."),
                            QStringLiteral("DIR")};

    CommandLine() {
        parser.setApplicationDescription(
            QStringLiteral("MARKETING Vendora: preguntas de revisión, glosario y ejercicios de marketing."));
        parser.addOption(help);
        parser.addVersionOption();
        parser.addOption(tour);
    }
};

// --help and --version are answered on the terminal, and the program ends, without a window and
// without a display.
void answerOnTerminalWhenAsked(int argc, char** argv) {
    const std::set<std::string_view> questions = {"-h", "--help", "-v", "--version"};
    if (std::none_of(argv + 1, argv + argc, [&](const char* arg) { return questions.count(arg) > 0; })) return;
    // A core application never connects to the window system.
    QCoreApplication terminal(argc, argv);
    describeProgram();
    vendora::ui::installSpanishTranslations(terminal);
    CommandLine commandLine;
    commandLine.parser.process(terminal);  // answers --version (and a mistaken option) and ends
    commandLine.parser.showHelp(0);
}

}  // namespace

int main(int argc, char** argv) {
    answerOnTerminalWhenAsked(argc, argv);
    // The web engine is not loaded here: the browser exercise runs in a process of its own
    // (vendora-browser), so the program starts without an OpenGL context, the graphics driver or
    // its render threads.
    QApplication application(argc, argv);
    // Qt converts and scales large images (the full-screen backgrounds) on the threads of its
    // global pool, which by default wait 30 seconds for more work. The program's image work comes
    // when a window opens, so they may end at once, and the program rests on its own threads.
    QThreadPool::globalInstance()->setExpiryTimeout(100);
    describeProgram();
    vendora::ui::installSpanishTranslations(application);
    CommandLine commandLine;
    commandLine.parser.process(application);

    vendora::ui::installFontSubstitutions();
    vendora::ui::Twips::initialise(QGuiApplication::primaryScreen());
    if (qEnvironmentVariableIsEmpty("VENDORA_DATA_DIR"))
        qputenv("VENDORA_DATA_DIR", QByteArray::fromStdString(installedDataDir().string()));

    if (commandLine.parser.isSet(commandLine.tour))
        return vendora::app::runScreenshotTour(commandLine.parser.value(commandLine.tour)) == 0 ? 0 : 1;

    const auto locations = vendora::core::DataLocations::fromEnvironment(installedDataDir());
    vendora::ui::QtServices services(locations);
    vendora::app::Application program(services, locations);
    program.startupWindow().showFullScreen();
    return QApplication::exec();
}

