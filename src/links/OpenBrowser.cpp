// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/OpenBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#ifndef VENDORA_BROWSER_INSTALL_PATH
#define VENDORA_BROWSER_INSTALL_PATH "/usr/libexec/vendora/vendora-browser"
#endif

namespace vendora::links {
namespace {

const QString kProcessName = QStringLiteral("vendora-browser");
// The browser comes in a package of its own, which the program only recommends.
const QString kNotInstalled = QStringLiteral(
    "El navegador de sitios de mercado no está instalado (paquete vendora-browser). "
    "Los demás ejercicios funcionan sin él.");

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool sameSites(const std::vector<Sitio>& a, const std::vector<Sitio>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Sitio& x, const Sitio& y) {
        return x.nombre == y.nombre && x.direccion == y.direccion;
    });
}

QObject* processParent(const ui::AppContext& context) {
    if (context.owner) return context.owner.data();
    return QCoreApplication::instance();
}

// The browser's process. As the program ends (its startup window goes, and this with it) the
// browser is asked to close by the end of its input, and given a moment to do so before it is
// killed.
class BrowserProcess : public QProcess {
public:
    using QProcess::QProcess;
    ~BrowserProcess() override {
        disconnect();
        if (state() == QProcess::NotRunning) return;
        closeWriteChannel();
        if (!waitForFinished(3000)) kill();
        waitForFinished(1000);
    }
};

void startBrowser(ui::AppContext& context, const QString& startingAddress, const std::vector<Sitio>& sites) {
    if (QProcess* running = browserProcess(context)) {
        running->write("raise\n");
        return;
    }
    const QString program = browserProgram();
    if (!QFileInfo(program).isFile()) {
        context.restaurarMenu(true);
        context.services.message(context.owner, kNotInstalled);
        return;
    }
    auto* process = new BrowserProcess(processParent(context));
    process->setObjectName(kProcessName);
    // Its output is of no use here; its errors go where the program's own go.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [&context, process] {
        // Closed by the student, or ended by a fault of the engine: either way the exercise is over.
        process->setObjectName(QString());
        process->deleteLater();
        context.restaurarMenu(true);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [&context, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the other errors end in finished()
        process->setObjectName(QString());
        process->deleteLater();
        context.restaurarMenu(true);
        context.services.message(context.owner,
                                 QStringLiteral("No se puede abrir el navegador: %1").arg(process->errorString()));
    });
    QStringList arguments = browserArguments(startingAddress, sites);
    arguments.prepend(QStringLiteral("--commands-on-stdin"));
    process->start(program, arguments);
}

}  // namespace

QProcess* browserProcess(const ui::AppContext& context) {
    return processParent(context)->findChild<QProcess*>(kProcessName, Qt::FindDirectChildrenOnly);
}

QString browserProgram() {
    const QString fromEnvironment = qEnvironmentVariable("VENDORA_BROWSER");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {programDir.filePath(kProcessName), programDir.filePath(QStringLiteral("../libexec/vendora/") + kProcessName)}) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable()) return file.canonicalFilePath();
    }
    return QStringLiteral(VENDORA_BROWSER_INSTALL_PATH);
}

QStringList browserArguments(const QString& startingAddress, const std::vector<Sitio>& sites) {
    QStringList arguments;
    if (!sameSites(sites, sitiosMercado())) {
        for (const Sitio& site : sites)
            arguments << QStringLiteral("--site") << fromUtf8(site.nombre) + QLatin1Char('=') + fromUtf8(site.direccion);
    }
    // "--" keeps an address typed with a leading dash from being read as an option.
    if (!startingAddress.isEmpty()) arguments << QStringLiteral("--") << startingAddress;
    return arguments;
}

void openFrmBrowser(ui::AppContext& context) {
    startBrowser(context, QString::fromLatin1(kStartingAddress), sitiosMercado());
}

void openFrmBrowser(ui::AppContext& context, const QString& startingAddress, const std::vector<Sitio>& sites) {
    startBrowser(context, startingAddress, sites);
}

namespace {

// A port of this machine that nobody listens on (for a moment, which is all the tour needs).
int unusedLocalPort() {
    int port = 1;
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0) ::close(probe);
    return port;
}

// The browser process's own picture of its window, shown in a window here for the tour to take.
QWidget* browserShot(const QString& startingAddress, const std::vector<Sitio>& sites) {
    static QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("frmbrowser.png"));
    QFile::remove(picture);
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.start(browserProgram(), QStringList{QStringLiteral("--screenshot"), picture} +
                                        browserArguments(startingAddress, sites));
    if (!browser.waitForFinished(60000)) browser.kill();
    const QPixmap pixmap(picture);
    if (pixmap.isNull()) return nullptr;
    auto* shown = new QLabel;
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setWindowFlag(Qt::FramelessWindowHint);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setPixmap(pixmap);
    shown->resize(pixmap.size());
    shown->show();
    return shown;
}

}  // namespace

std::vector<ui::TourShot> linksTourShots() {
#ifdef VENDORA_SANITIZED
    return {};  // the web engine does not run under the sanitizers
#endif
    return {
        {QStringLiteral("02-frmbrowser.png"),
         [](ui::AppContext&) -> QWidget* {
             // A page of our own on disk stands for the sites.
             static QTemporaryDir folder;
             const QString page = folder.filePath(QStringLiteral("mercado.html"));
             QFile file(page);
             if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                 QTextStream(&file) << "<html><head><meta charset='utf-8'><title>Mercado y entorno</title></head>"
                                       "<body style='font-family:Arial'><h1>Mercado y entorno</h1>"
                                       "<p>Elija un sitio de la lista o escriba una dirección.</p></body></html>";
             }
             const QString address = QUrl::fromLocalFile(page).toString();
             std::vector<Sitio> sites = sitiosMercado();
             sites.front().direccion = address.toStdString();
             return browserShot(address, sites);
         }},
        // Offline, or a site that does not answer: the browser's page of its own.
        {QStringLiteral("02-frmbrowser-sin-conexion.png"),
         [](ui::AppContext&) -> QWidget* {
             std::vector<Sitio> sites = sitiosMercado();
             sites.front().direccion = "http://localhost:" + std::to_string(unusedLocalPort()) + "/";
             return browserShot(QString::fromStdString(sites.front().direccion), sites);
         }},
    };
}

}  // namespace vendora::links
