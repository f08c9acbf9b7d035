#pragma once
// The play of one chapter's test in the question window: the current question, whether it has
// been answered, the right answers so far and the three counters the window shows. Each question
// is answered once; "Pregunta siguiente" moves on only after an answer; after the tenth question
// the test is finished and graded.

#include "quiz/QuestionBank.h"
#include "quiz/Scoring.h"

namespace vendora::quiz {

// The counters as the window shows them. Each is set only by the step that names it: an answer
// sets "CONTESTADAS:" to the question number, a right one "ACIERTOS:" to the right answers, a
// wrong one "FALLOS:" to the question number less the right answers.
struct Counters {
    int answered = 0;  // "CONTESTADAS:"
    int right = 0;     // "ACIERTOS:"
    int wrong = 0;     // "FALLOS:"
};

enum class AnswerResult {
    Ignored,            // the question was answered already
    AfterLastQuestion,  // the test is over: the window moves the focus to "Salir"
    Right,
    Wrong,
};

enum class NextResult {
    NotAnswered,   // nothing happens until the question is answered
    NextQuestion,  // question() is the next one
    Finished,      // all ten answered: grade() and scoreLine() hold the result
};

class QuestionSession {
public:
    explicit QuestionSession(ChapterTest test) : test_(std::move(test)) {}

    const ChapterTest& test() const { return test_; }
    int question() const { return question_; }  // 1 to 10, 11 once finished
    bool answered() const { return answered_; }
    int rightAnswers() const { return rightAnswers_; }
    const Counters& counters() const { return counters_; }
    // The right answer number of the current question (1 to 4); 0 once the test is finished.
    int rightAnswer() const { return question_ <= kQuestions ? test_.rightAnswer(question_) : 0; }
    // The points gauge: 10 percent per right answer.
    int gaugePercent() const { return 10 * rightAnswers_; }

    AnswerResult answer(int number);
    NextResult next();

    Grade grade() const { return gradeFor(rightAnswers_); }
    std::string scoreLine() const { return quiz::scoreLine(rightAnswers_); }

private:
    ChapterTest test_;
    int question_ = 1;
    bool answered_ = false;
    int rightAnswers_ = 0;
    Counters counters_;
};

}  // namespace vendora::quiz
