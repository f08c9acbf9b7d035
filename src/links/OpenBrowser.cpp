#include "links/OpenBrowser.h"

#include "links/BrowserFactory.h"
#include "ui/PluginFolders.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUrl>

namespace vendora::links {
namespace {

BrowserSetup setupFor(ui::AppContext& context, QString startingAddress) {
    BrowserSetup setup;
    setup.startingAddress = std::move(startingAddress);
    setup.pixelsPerTwip = ui::Twips::toPixels(14400) / 14400.0;
    setup.onClose = [&context] { context.restaurarMenu(true); };
    return setup;
}

QWidget* showBrowser(ui::AppContext& context, const BrowserSetup& setup) {
    if (QWidget* open = context.windows.find(QStringLiteral("frmBrowser"))) {
        open->showMaximized();
        open->raise();
        open->activateWindow();
        return open;
    }
    QString error;
    BrowserFactory* factory = browserFactory(&error);
    if (!factory) {
        context.restaurarMenu(true);
        context.services.message(context.owner, QStringLiteral("No se puede abrir el navegador: %1").arg(error));
        return nullptr;
    }
    QWidget* window = factory->createBrowser(setup, context.owner);
    context.windows.add(window);
    window->showMaximized();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

BrowserFactory* browserFactory(QString* error) {
    return qobject_cast<BrowserFactory*>(ui::loadPlugin(QStringLiteral("libvendora_browser.so"), error));
}

void openFrmBrowser(ui::AppContext& context) {
    showBrowser(context, setupFor(context, QString::fromLatin1(kStartingAddress)));
}

void openFrmBrowser(ui::AppContext& context, const QString& startingAddress, const std::vector<Sitio>& sites) {
    BrowserSetup setup = setupFor(context, startingAddress);
    setup.sites = sites;
    showBrowser(context, setup);
}

std::vector<ui::TourShot> linksTourShots() {
#ifdef VENDORA_SANITIZED
    return {};  // the web engine does not run under the sanitizers
#endif
    return {{QStringLiteral("02-frmbrowser.png"), [](ui::AppContext& context) -> QWidget* {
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
                 openFrmBrowser(context, address, sites);
                 QWidget* window = context.windows.find(QStringLiteral("frmBrowser"));
                 // Until the page is drawn (a few seconds at most).
                 for (int i = 0; window && i < 250 && window->windowTitle() != QLatin1String("Mercado y entorno");
                      ++i) {
                     QCoreApplication::processEvents();
                     QThread::msleep(20);
                 }
                 for (int i = 0; window && i < 50; ++i) {
                     QCoreApplication::processEvents();
                     QThread::msleep(20);
                 }
                 return window;
             }}};
}

}  // namespace vendora::links
