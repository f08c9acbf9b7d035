// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the exercises' title windows (the demand analysis, transport, positioning, media
// planning and simulator titles): a gradient or plain background, the "MARKETING" and "Vendora"
// title labels, and one of the two ways on to the work window:
//  - continueOnAnyKey(): the line "Pulse cualquier tecla para seguir" and any key (a click, a
//    time where given) continues;
//  - addContinuar() / addSalir(): "CONTINUAR" as the default button with the focus, "&Salir" as
//    the cancel button that restores the exercise menu and closes the window.
// A close by the window's frame only closes it (the menu stays without its buttons until the
// student clicks its background), as the title windows have always done.

#include "ui/AppContext.h"
#include "ui/Form.h"

#include <QColor>

#include <functional>

class QLabel;
class QPushButton;

namespace vendora::ui {

class TitleScreenContinuation;

class TitleWindow : public Form {
    Q_OBJECT
public:
    // The design size is the classic 1024 × 768 screen for a full-screen title (see fillScreen()).
    TitleWindow(AppContext& context, QWidget* parent, const QString& objectName, const QString& caption,
                QSizeF designTwips);

    // The two ways a title window is framed: the whole screen without a frame, or its design
    // size with a fixed border and no minimise or maximise button; both centred.
    void showFullScreenFrameless();
    void showFixedCentred();

    // A label of the title: text in a colour and font, transparent background.
    QLabel* addTitleLabel(const QString& name, const QString& text, const FontSpec& font, const QColor& colour,
                          const QRectF& twips, Qt::Alignment alignment = Qt::AlignCenter);
    // "MARKETING" (Label1) and "Vendora" (Label2), left-aligned at the places given: 24-point and
    // 12-point Arial bold unless other fonts are given.
    void addBrandTitles(const QColor& marketingColour, const QRectF& marketingPlace, const QColor& vendoraColour,
                        const QRectF& vendoraPlace, const FontSpec& marketingFont = {QStringLiteral("Arial"), 24, true},
                        const FontSpec& vendoraFont = {QStringLiteral("Arial"), 12, true});

    // "Pulse cualquier tecla para seguir", named `name`, at `place`; any key (and a click when `onClick`, and the
    // end of `timeoutMs` when not 0) runs `onContinue` once.
    QLabel* continueOnAnyKey(const QString& name, const QRectF& place, const FontSpec& font, const QColor& colour,
                             bool onClick, int timeoutMs, std::function<void()> onContinue);
    // After continueOnAnyKey() only.
    TitleScreenContinuation& continuation() const { return *continuation_; }

    // "CONTINUAR": the default button, with the focus when the window opens.
    QPushButton* addContinuar(const QString& name, const QRectF& place, const FontSpec& font,
                              std::function<void()> onClick, const QString& caption = QStringLiteral("CONTINUAR"));
    // "&Salir": the cancel button (Esc); restores the exercise menu and closes the window.
    QPushButton* addSalir(const QString& name, const QRectF& place, const FontSpec& font);

    AppContext& context() const { return context_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& context_;
    TitleScreenContinuation* continuation_ = nullptr;
    QPushButton* continuar_ = nullptr;
};

}  // namespace vendora::ui
