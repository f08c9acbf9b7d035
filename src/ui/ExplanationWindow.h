// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Explicación" of an exercise window: a window of its own beside the exercise that shows,
// in words, why the result on screen is what it is. The paragraphs come from the exercise's
// engine (core::Explanation); this window only shows them, scrollable and readable by keyboard
// and by a screen reader, until its "Cerrar" button or Esc. It belongs to the exercise window
// and ends with it.

#include "core/Explanation.h"
#include "ui/FontSpec.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

class QPushButton;
class QTextBrowser;
class QWidget;

namespace vendora::ui {

class Form;

class ExplanationWindow {
public:
    explicit ExplanationWindow(QWidget* owner);
    ~ExplanationWindow();
    ExplanationWindow(const ExplanationWindow&) = delete;
    ExplanationWindow& operator=(const ExplanationWindow&) = delete;

    // Shows the paragraphs (replacing what was shown) and brings the window to the front with
    // the text focused. An empty explanation shows `emptyText`.
    void show(const QString& title, const core::Explanation& explanation,
              const QString& emptyText = QStringLiteral("Todavía no hay ningún resultado que explicar."));
    // When the window is open, shows the new paragraphs without taking the focus (the result
    // on screen changed); when it is closed, does nothing.
    void refresh(const core::Explanation& explanation);

    bool isOpen() const;
    QWidget* window() const { return window_; }
    // The text as shown, one paragraph a line (for tests).
    QString text() const;

private:
    void setParagraphs(const core::Explanation& explanation);

    QPointer<QWidget> owner_;
    QPointer<QWidget> window_;
    QPointer<QTextBrowser> browser_;
    QString emptyText_;
};

// The "Explicación" button of an exercise window, made by Form::addButton: a click builds the
// explanation of the result on screen (`build`) and shows it in `window`. The caption carries the
// button's mnemonic ("E&xplicación" unless that letter is taken in the window).
QPushButton* addExplanationButton(Form& form, QWidget* holder, const QRectF& twips, const FontSpec& font,
                                  ExplanationWindow& window, const QString& title,
                                  std::function<core::Explanation()> build,
                                  const QString& caption = QStringLiteral("E&xplicación"));

}  // namespace vendora::ui
