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

#include <unistd.h>

#ifndef VENDORA_DATA_INSTALL_PATH
#define VENDORA_DATA_INSTALL_PATH "/usr/local/share/vendora"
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

}  // namespace

int main(int argc, char** argv) {
    // The browser's engine refuses to run as root inside its sandbox.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The browser's engine, loaded later from its plugin, shares the program's OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vendora"));
    // No display name: Qt would append it to every caption, and the captions are the windows' own.
    vendora::ui::installSpanishTranslations(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("MARKETING Vendora: preguntas de revisión, glosario y ejercicios de marketing."));
    parser.addHelpOption();
    const QCommandLineOption tour(QStringLiteral("screenshot-tour"),
                                  QStringLiteral("Guarda una imagen PNG de cada ventana en DIR y termina."),
                                  QStringLiteral("DIR"));
    parser.addOption(tour);
    parser.process(application);

    vendora::ui::installFontSubstitutions();
    vendora::ui::Twips::initialise(QGuiApplication::primaryScreen());
    if (qEnvironmentVariableIsEmpty("VENDORA_DATA_DIR"))
        qputenv("VENDORA_DATA_DIR", QByteArray::fromStdString(installedDataDir().string()));

    if (parser.isSet(tour)) return vendora::app::runScreenshotTour(parser.value(tour)) == 0 ? 0 : 1;

    const auto locations = vendora::core::DataLocations::fromEnvironment(installedDataDir());
    vendora::ui::QtServices services(locations);
    vendora::app::Application program(services, locations);
    program.startupWindow().showFullScreen();
    return QApplication::exec();
}
