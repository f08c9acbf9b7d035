// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TitleWindow.h"

#include "ui/Colours.h"
#include "ui/TitleScreen.h"
#include "ui/WindowRoutines.h"

#include <QLabel>
#include <QPushButton>

namespace vendora::ui {

TitleWindow::TitleWindow(AppContext& context, QWidget* parent, const QString& objectName, const QString& caption,
                         QSizeF designTwips)
    : Form(parent, objectName, caption, designTwips), context_(context) {
    // The window is deleted when closed. The continuation and the buttons are its children and go
    // with it.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TitleWindow::showFullScreenFrameless() {
    // The flags are set before the window is sized and centred, because changing a widget's flags
    // hides it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    fillScreen();
    CentrarVentana(this);
}

void TitleWindow::showFixedCentred() {
    setFixedBorder(this);
    fixAtDesignSize();
}

QLabel* TitleWindow::addTitleLabel(const QString& name, const QString& text, const FontSpec& font, const QColor& colour,
                                   const QRectF& twips, Qt::Alignment alignment) {
    auto* label = add<QLabel>(this, name, -1, text, twips, font);
    setTextColour(label, colour);
    // Each label gets its colour and alignment right after it is added, so it is never shown with
    // default ones.
    label->setAlignment(alignment);
    return label;
}

void TitleWindow::addBrandTitles(const QColor& marketingColour, const QRectF& marketingPlace,
                                 const QColor& vendoraColour, const QRectF& vendoraPlace, const FontSpec& marketingFont,
                                 const FontSpec& vendoraFont) {
    // Both brand labels are left-aligned and centred vertically. They are named "Label1" and
    // "Label2".
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    addTitleLabel(QStringLiteral("Label1"), QStringLiteral("MARKETING"), marketingFont, marketingColour, marketingPlace,
                  left);
    addTitleLabel(QStringLiteral("Label2"), QStringLiteral("Vendora"), vendoraFont, vendoraColour, vendoraPlace, left);
}

QLabel* TitleWindow::continueOnAnyKey(const QString& name, const QRectF& place, const FontSpec& font,
                                      const QColor& colour, bool onClick, int timeoutMs,
                                      std::function<void()> onContinue) {
    QLabel* line = addTitleLabel(name, QStringLiteral("Pulse cualquier tecla para seguir"), font, colour, place);
    // The continuation's parent is this window, so it lives as long as the window and watches only
    // this window's widgets.
    continuation_ = new TitleScreenContinuation(this, onClick, timeoutMs, std::move(onContinue));
    return line;
}

QPushButton* TitleWindow::addContinuar(const QString& name, const QRectF& place, const FontSpec& font,
                                       std::function<void()> onClick, const QString& caption) {
    continuar_ = add<QPushButton>(this, name, -1, caption, place, font);
    // As the window's default button, with auto-default on, Continuar is pressed by Enter.
    continuar_->setAutoDefault(true);
    setDefaultButton(continuar_);
    // The window is the connection's context, so the handler is never called after the window is
    // gone.
    connect(continuar_, &QPushButton::clicked, this, std::move(onClick));
    return continuar_;
}

QPushButton* TitleWindow::addSalir(const QString& name, const QRectF& place, const FontSpec& font) {
    auto* salir = add<QPushButton>(this, name, -1, QStringLiteral("&Salir"), place, font);
    setCancelButton(salir);
    connect(salir, &QPushButton::clicked, this, [this] {
        // The menu is restored before the window closes. Closing deletes the window, so nothing of
        // it may be used after closeFromCode().
        context_.restaurarMenu(false);
        closeFromCode();
    });
    return salir;
}

void TitleWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Runs after Form's own show handling, so Continuar holds the focus each time the window
    // appears and Enter or Space press it.
    if (continuar_) continuar_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vendora::ui
