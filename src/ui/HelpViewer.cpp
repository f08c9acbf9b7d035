// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpViewer.h"

#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace vendora::ui {
namespace {

// Esc closes the viewer wherever the focus is inside it (the text passes the key on).
class HelpWindow : public QWidget {
public:
    // A top-level window with no parent, so HelpViewer must delete it itself.
    HelpWindow() : QWidget(nullptr, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Only a bare Esc closes the window. Keys that the browser passes on reach this handler;
        // everything else goes to QWidget.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

}  // namespace

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer() {
    // Deleting the window also takes the browser and button with it, since they are its children.
    delete window_;
}

QWidget* HelpViewer::window() const {
    return window_;
}

void HelpViewer::open(const QString& path, const QString& bareName) {
    // The window is built on the first open only. Later calls reuse it and just load new text.
    if (!window_) {
        window_ = new HelpWindow;
        window_->setObjectName(QStringLiteral("HelpViewer"));
        window_->setWindowTitle(QStringLiteral("Ayuda"));
        browser_ = new QTextBrowser(window_);
        browser_->setObjectName(QStringLiteral("HelpText"));
        browser_->setOpenExternalLinks(false);
        auto* close = new QPushButton(QStringLiteral("Cerrar"), window_);
        close->setObjectName(QStringLiteral("Cerrar"));
        QObject::connect(close, &QPushButton::clicked, window_, &QWidget::close);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, Twips::toPixels(90));
        layout->addWidget(browser_);
        layout->addWidget(close, 0, Qt::AlignHCenter);
        // 8600 × 7200 twips are converted to pixels and centred on the primary screen's available
        // area. Without a screen, the window stays at the origin.
        const QRect size = Twips::rect(0, 0, 8600, 7200);
        QRect placed(QPoint(), size.size());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            placed.moveCenter(screen->availableGeometry().center());
        window_->setGeometry(placed);
    }
    QFile file(path);
    // An empty path or an unreadable file shows a message naming bareName, escaped for HTML.
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // The file's folder becomes the search path, so relative images and links in the help
        // resolve.
        browser_->setSearchPaths({QFileInfo(path).absolutePath()});
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        browser_->scrollToAnchor(QStringLiteral("contenido"));
    } else {
        browser_->setHtml(QStringLiteral("<p>No se encuentra el fichero de ayuda <b>%1</b>. "
                                         "Vuelva a instalar el programa.</p>")
                              .arg(bareName.toHtmlEscaped()));
    }
    showInFront(window_);
}

}  // namespace vendora::ui
