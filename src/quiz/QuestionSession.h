// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play of one round of a chapter's test in the question window: the current question, whether
// it has been answered, the right answers so far and the three counters the window shows. Each
// question is answered once; "Pregunta siguiente" moves on only after an answer; after the last
// question of the round the round is finished and graded.
//
// A round is the chapter's ten questions, or a repeat of those answered wrong ("Repetir las
// falladas"). With the answers in random order, the four answers of each question are shown in a
// new order every time the question is asked; the window speaks of the answers by the place they
// are shown at (the button "1" to "4"), the session grades by the answer itself, so the order
// never changes a grade.

#include "quiz/QuestionBank.h"
#include "quiz/Scoring.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace vendora::quiz {

// The counters as the window shows them. Each is set only by the step that names it: an answer
// sets "CONTESTADAS:" to the questions answered in the round, a right one "ACIERTOS:" to the right
// answers, a wrong one "FALLOS:" to the questions answered less the right answers.
struct Counters {
    int answered = 0;  // "CONTESTADAS:"
    int right = 0;     // "ACIERTOS:"
    int wrong = 0;     // "FALLOS:"
};

enum class AnswerResult {
    Ignored,            // the question was answered already
    AfterLastQuestion,  // the round is over: the window moves the focus to "Salir"
    Right,
    Wrong,
};

enum class NextResult {
    NotAnswered,   // nothing happens until the question is answered
    NextQuestion,  // question() is the next one
    Finished,      // all answered: grade() and scoreLine() hold the result
};

struct RoundOptions {
    // The questions asked, in order (1 to 10); empty for the whole chapter. A round given its
    // questions is a repeat of the ones answered wrong and is graded as such (see Scoring.h).
    std::vector<int> questions;
    bool shuffleAnswers = false;
    std::uint32_t seed = 0;  // of the answers' order; the window draws it, a test fixes it
};

// A question as it was answered in a round: the answer chosen, by its number in the bank.
struct GivenAnswer {
    int question = 0;
    int answer = 0;
    bool right = false;
};

class QuestionSession {
public:
    explicit QuestionSession(ChapterTest test, RoundOptions options = {});

    const ChapterTest& test() const { return test_; }
    int question() const;  // the bank's question number, 1 to 10; 11 once finished
    bool answered() const { return answered_; }
    int rightAnswers() const { return rightAnswers_; }
    int questionsInRound() const { return static_cast<int>(round_.size()); }
    bool isRepeat() const { return repeat_; }
    const Counters& counters() const { return counters_; }
    // The place (1 to 4) at which the current question's right answer is shown; 0 once finished.
    int rightAnswer() const;
    // The bank's answer number shown at `place` (1 to 4) for the current question.
    int answerAt(int place) const { return order_.at(static_cast<std::size_t>(place - 1)); }
    // The text shown at `place` for the current question.
    const std::string& answerTextAt(int place) const { return test_.answer(question(), answerAt(place)); }
    // The points gauge: the share of the round answered right, in percent (10 per right answer
    // in a round of ten).
    int gaugePercent() const;

    // Answers the current question with the answer shown at `place` (1 to 4).
    AnswerResult answer(int place);
    NextResult next();

    const std::vector<GivenAnswer>& given() const { return given_; }
    // The questions answered wrong in this round, in the order they were asked.
    std::vector<int> wrongQuestions() const;

    Grade grade() const;
    std::string scoreLine() const;

private:
    void drawOrder();

    ChapterTest test_;
    std::vector<int> round_;
    bool repeat_ = false;
    bool shuffle_ = false;
    std::mt19937 random_;
    std::array<int, kAnswers> order_{1, 2, 3, 4};
    std::size_t position_ = 0;  // in round_
    bool answered_ = false;
    int rightAnswers_ = 0;
    Counters counters_;
    std::vector<GivenAnswer> given_;
};

}  // namespace vendora::quiz
