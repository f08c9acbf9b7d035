// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kuesta: the question window. The chapter's ten questions one by one, answered by the buttons
// or the keys 1 to 4, with the counters, the result line, the blinking right answer and the
// points gauge; after the tenth question the grade window.

#include "quiz/QuestionSession.h"
#include "quiz/QuizShared.h"
#include "ui/Form.h"

#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vendora::quiz {

class PointsGauge;

class Kuesta : public ui::Form {
public:
    // `repeatQuestions`: the questions of a repeat of the ones answered wrong; empty for all ten.
    // The answers come in random order when the option says so.
    Kuesta(std::shared_ptr<QuizShared> shared, int chapter, const QString& chapterTitle, ChapterTest test,
           QWidget* parent, std::vector<int> repeatQuestions = {});

    void answer(int number);
    void nextQuestion();  // "Pregunta siguiente"
    void exit();          // "Salir"
    // After the grade of a round with wrong answers: the review window in place of this one.
    // False (nothing done) when every answer was right.
    bool showReview();

    const QuestionSession& session() const { return session_; }
    QTimer& blinkTimer() { return blink_; }

private:
    void showQuestion();
    void blinkTick();
    void stopBlinking();
    void finish();

    std::shared_ptr<QuizShared> shared_;
    int chapter_;
    QString chapterTitle_;
    QuestionSession session_;
    bool blinkWhite_ = false;
    int blinkingAnswer_ = 0;  // the label blinking, 1 to 4; 0 none

    QGroupBox* chapterFrame_;
    QGroupBox* questionFrame_;
    QLabel* questionText_;
    std::array<QPushButton*, 4> answerButtons_{};
    std::array<QLabel*, 4> answerTexts_{};
    QWidget* counters_;
    std::array<QLabel*, 3> counterBoxes_{};  // CONTESTADAS, ACIERTOS, FALLOS
    QLabel* bravo_;
    QLabel* pity_;
    PointsGauge* gauge_;
    QPushButton* next_;
    QPushButton* exit_;
    QLabel* prompt_;      // "Pulse el número de la respuesta correcta"
    QLabel* nextPrompt_;  // " Pulse sobre "Pregunta siguiente""
    QTimer blink_;
};

}  // namespace vendora::quiz
