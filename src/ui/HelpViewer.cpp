#include "ui/HelpViewer.h"

#include "ui/Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace vendora::ui {

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer() {
    delete window_;
}

QWidget* HelpViewer::window() const {
    return window_;
}

void HelpViewer::open(const QString& path, const QString& bareName) {
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("HelpViewer"));
        window_->setWindowTitle(QStringLiteral("Ayuda"));
        browser_ = new QTextBrowser(window_);
        browser_->setObjectName(QStringLiteral("HelpText"));
        browser_->setOpenExternalLinks(false);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        window_->resize(Twips::toPixels(8600), Twips::toPixels(7200));
    }
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        browser_->setSearchPaths({QFileInfo(path).absolutePath()});
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        browser_->scrollToAnchor(QStringLiteral("contenido"));
    } else {
        browser_->setHtml(QStringLiteral("<p>No se encuentra el fichero de ayuda <b>%1</b>. "
                                         "Vuelva a instalar el programa.</p>")
                              .arg(bareName.toHtmlEscaped()));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace vendora::ui
