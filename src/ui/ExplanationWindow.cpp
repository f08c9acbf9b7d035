// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExplanationWindow.h"

#include "ui/Form.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace vendora::ui {
namespace {

// Esc closes the window wherever the focus is inside it.
class ExplanationFrame : public QWidget {
public:
    // The Window flag makes it a separate top-level window that is still a child of the owner, so
    // it is deleted with the owner.
    explicit ExplanationFrame(QWidget* owner) : QWidget(owner, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Only a bare Esc closes; other keys, and Esc with modifiers, go on to the base class.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

}  // namespace

// The window is built lazily by the first show(); until then window_ and browser_ are null, which
// isOpen() and text() allow for.
ExplanationWindow::ExplanationWindow(QWidget* owner) : owner_(owner) {}

ExplanationWindow::~ExplanationWindow() {
    // If the owner has already deleted the window, the QPointer is null and deleting it does
    // nothing.
    delete window_;
}

bool ExplanationWindow::isOpen() const {
    return window_ && window_->isVisible();
}

QString ExplanationWindow::text() const {
    return browser_ ? browser_->toPlainText() : QString();
}

// Each paragraph is HTML-escaped and wrapped in its own paragraph, so text with "<" or "&" shows
// literally. An empty explanation gives a single paragraph of emptyText_. browser_ must exist, so
// this runs only after show() has built it.
void ExplanationWindow::setParagraphs(const core::Explanation& explanation) {
    QString html;
    if (explanation.empty()) html = QStringLiteral("<p>%1</p>").arg(emptyText_.toHtmlEscaped());
    for (const std::string& paragraph : explanation)
        html += QStringLiteral("<p>%1</p>").arg(QString::fromStdString(paragraph).toHtmlEscaped());
    browser_->setHtml(html);
}

void ExplanationWindow::show(const QString& title, const core::Explanation& explanation, const QString& emptyText) {
    if (!window_) {
        window_ = new ExplanationFrame(owner_);
        window_->setObjectName(QStringLiteral("Explicacion"));
        // Closing only hides the window, so the same window and browser serve every later show()
        // and refresh().
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        browser_ = new QTextBrowser(window_);
        browser_->setObjectName(QStringLiteral("ExplicacionTexto"));
        browser_->setAccessibleName(QStringLiteral("Explicación"));
        // A link in the text is not followed inside the browser, so clicking it cannot replace the
        // explanation.
        browser_->setOpenLinks(false);
        // Tab leaves the text for the button instead of being typed into it.
        browser_->setTabChangesFocus(true);
        auto* close = new QPushButton(QStringLiteral("&Cerrar"), window_);
        close->setObjectName(QStringLiteral("Cerrar"));
        close->setAccessibleName(QStringLiteral("Cerrar"));
        QObject::connect(close, &QPushButton::clicked, window_, &QWidget::close);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(Twips::toPixels(90), Twips::toPixels(90), Twips::toPixels(90), Twips::toPixels(90));
        layout->addWidget(browser_);
        layout->addWidget(close, 0, Qt::AlignHCenter);
        // 7200 × 6000 twips, centred on the primary screen's available area; with no screen it
        // stays at the origin. This runs only once, so later shows keep wherever the user moved
        // the window.
        QRect placed(QPoint(), Twips::rect(0, 0, 7200, 6000).size());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            placed.moveCenter(screen->availableGeometry().center());
        window_->setGeometry(placed);
    }
    // Stored before setParagraphs(), which reads it for an empty explanation.
    emptyText_ = emptyText;
    window_->setWindowTitle(title);
    window_->setAccessibleName(title);
    setParagraphs(explanation);
    showInFront(window_);
    browser_->setFocus(Qt::OtherFocusReason);
}

void ExplanationWindow::refresh(const core::Explanation& explanation) {
    // Open means visible. A hidden window is left alone; the next show() replaces its paragraphs
    // anyway.
    if (isOpen()) setParagraphs(explanation);
}

QPushButton* addExplanationButton(Form& form, QWidget* holder, const QRectF& twips, const FontSpec& font,
                                  ExplanationWindow& window, const QString& title,
                                  std::function<core::Explanation()> build, const QString& caption) {
    QPushButton* button = form.addButton(holder, QStringLiteral("Explicacion"), -1, caption, twips, font,
                                         [&window, title, build = std::move(build)] { window.show(title, build()); });
    button->setAccessibleName(QStringLiteral("Explicación"));
    return button;
}

}  // namespace vendora::ui
