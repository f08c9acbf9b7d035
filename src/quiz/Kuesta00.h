// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KUESTA00: the title screen of the review questions, which is also their farewell screen. It
// stays loaded, hidden, while the chapter list and the tests run.

#include "quiz/QuizShared.h"
#include "ui/Form.h"

#include <QTimer>

#include <memory>

class QLabel;

namespace vendora::ui {
class TitleScreenContinuation;
}

namespace vendora::quiz {

class Kuesta0;

class Kuesta00 : public ui::Form {
public:
    Kuesta00(std::shared_ptr<QuizShared> shared, QWidget* parent);
    ~Kuesta00() override;

    // The farewell: "¡Hasta pronto!" blinking, and the next key or click ends the review questions.
    void farewell();
    bool farewellRequested() const { return tag_ == QLatin1String("SI"); }

    // Brings the window the user was at back to the front; false when none is left to show.
    bool bringBack();

    Kuesta0* chapterList() const;
    ui::TitleScreenContinuation& continuation() { return *continuation_; }
    QTimer& introTimer() { return introTimer_; }
    QTimer& farewellTimer() { return farewellTimer_; }

protected:
    // The opening music starts when the title is on screen: the first sound loads the sound
    // libraries, which takes longer than drawing the window.
    void paintEvent(QPaintEvent* event) override;

private:
    void introTick();
    void continueOn();

    std::shared_ptr<QuizShared> shared_;
    QString tag_;  // "SI" once the farewell has been requested
    int ticks_ = 0;
    bool openingDue_ = true;
    QLabel* line1_;    // "Compruebe sus conocimientos"
    QLabel* line2_;    // "¡Demuestre lo que sabe!"
    QLabel* goodbye_;  // "¡Hasta pronto!"
    QLabel* bottom_;   // "Pulse cualquier tecla para seguir"
    QTimer introTimer_;
    QTimer farewellTimer_;
    ui::TitleScreenContinuation* continuation_;
};

}  // namespace vendora::quiz
