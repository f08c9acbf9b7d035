#include "quiz/QuestionSession.h"

namespace vendora::quiz {

AnswerResult QuestionSession::answer(int number) {
    if (question_ > kQuestions) return AnswerResult::AfterLastQuestion;
    if (answered_) return AnswerResult::Ignored;
    answered_ = true;
    counters_.answered = question_;
    if (number == rightAnswer()) {
        ++rightAnswers_;
        counters_.right = rightAnswers_;
        return AnswerResult::Right;
    }
    counters_.wrong = question_ - rightAnswers_;
    return AnswerResult::Wrong;
}

NextResult QuestionSession::next() {
    if (!answered_) return NextResult::NotAnswered;
    answered_ = false;
    ++question_;
    return question_ <= kQuestions ? NextResult::NextQuestion : NextResult::Finished;
}

}  // namespace vendora::quiz
