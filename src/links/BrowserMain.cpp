// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-browser: the market-and-environment exercise's window, frmBrowser, in a process of its
// own. vendora starts it when the exercise opens. The web engine (Chromium, with its OpenGL or
// software renderer and its threads) thus never loads into the program itself, which starts
// small, and a fault in the engine ends this window only, not the student's other windows.
//
//   vendora-browser [--site NAME=ADDRESS]... [--commands-on-stdin] [--screenshot FILE] [ADDRESS]
//
// ADDRESS is the starting address; the sites replace the list of market sites (tests, the
// screenshot tour). With --commands-on-stdin, standard input carries vendora's requests, one a
// line: "raise" brings the window to the front, "close" closes it, and the end of the input
// (vendora has ended) closes it too. With --screenshot the window is saved as a PNG file once its
// page is drawn, and the program ends. The process ends when its window closes.
#include "links/FrmBrowser.h"
#include "ui/Fonts.h"
#include "ui/Translations.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebEngineView>

#include <unistd.h>

namespace {

using vendora::links::BrowserSetup;
using vendora::links::FrmBrowser;
using vendora::links::Sitio;

// "raise", "close" and the end of input from vendora, read as they come.
void followCommands(FrmBrowser* window) {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, window);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier, pending] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            notifier->setEnabled(false);
            window->close();
            return;
        }
        pending->append(buffer, count);
        for (qsizetype end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
            const QByteArray command = pending->left(end).trimmed();
            pending->remove(0, end + 1);
            if (command == "raise") {
                window->showMaximized();
                window->raise();
                window->activateWindow();
            } else if (command == "close") {
                window->close();
            }
        }
    });
}

// Saves the window once its first page has finished loading and has been drawn (at most
// 30 seconds), then ends the program: 0 when saved.
void saveWhenDrawn(FrmBrowser* window, const QString& file) {
    auto save = [window, file] {
        QTimer::singleShot(800, window, [window, file] {
            QApplication::exit(window->grab().save(file) ? 0 : 1);
        });
    };
    QObject::connect(window->view(), &QWebEngineView::loadFinished, window, save, Qt::SingleShotConnection);
    QTimer::singleShot(30000, window, [window, file] { QApplication::exit(window->grab().save(file) ? 0 : 1); });
}

}  // namespace

int main(int argc, char** argv) {
    // The engine refuses to run as root inside its sandbox.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine draws its pages with the OpenGL contexts it shares with the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vendora-browser"));
    vendora::ui::installSpanishTranslations(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("El navegador del ejercicio «Mercado y entorno» de MARKETING Vendora."));
    parser.addHelpOption();
    const QCommandLineOption site(QStringLiteral("site"), QStringLiteral("Un sitio de la lista: NOMBRE=DIRECCIÓN."),
                                  QStringLiteral("NOMBRE=DIRECCIÓN"));
    const QCommandLineOption commands(QStringLiteral("commands-on-stdin"),
                                      QStringLiteral("Atiende las órdenes de vendora en la entrada estándar."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Guarda la ventana en FICHERO (PNG) y termina."),
                                        QStringLiteral("FICHERO"));
    parser.addOptions({site, commands, screenshot});
    parser.addPositionalArgument(QStringLiteral("DIRECCIÓN"), QStringLiteral("La dirección de partida."));
    parser.process(application);

    vendora::ui::installFontSubstitutions();
    vendora::ui::Twips::initialise(QGuiApplication::primaryScreen());

    BrowserSetup setup;
    if (!parser.positionalArguments().isEmpty()) setup.startingAddress = parser.positionalArguments().constFirst();
    if (parser.isSet(site)) {
        setup.sites.clear();
        for (const QString& entry : parser.values(site)) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            if (equals <= 0) continue;
            setup.sites.push_back(Sitio{entry.left(equals).toStdString(), entry.mid(equals + 1).toStdString()});
        }
    }
    setup.pixelsPerTwip = vendora::ui::Twips::toPixels(14400) / 14400.0;

    auto* window = new FrmBrowser(setup);
    // Maximised: without a window manager (or where it ignores the hint) the window still takes
    // the screen's free area rather than the size of its toolbar.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    window->raise();
    window->activateWindow();

    if (parser.isSet(commands)) followCommands(window);
    if (parser.isSet(screenshot)) saveWhenDrawn(window, parser.value(screenshot));
    const QPointer<FrmBrowser> open(window);
    const int status = QApplication::exec();
    delete open.data();  // the engine's pages go before the application
    return status;
}
