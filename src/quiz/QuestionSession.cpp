// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionSession.h"

#include <algorithm>

namespace vendora::quiz {

// round_ is declared before repeat_, so repeat_ sees the moved-in question list. A non-empty list
// marks a repeat round. The seed makes every answer order reproducible.
QuestionSession::QuestionSession(ChapterTest test, RoundOptions options)
    : test_(std::move(test)),
      round_(std::move(options.questions)),
      repeat_(!round_.empty()),
      shuffle_(options.shuffleAnswers),
      random_(options.seed) {
    // With no list given, the round is questions 1 to 10 in bank order.
    if (round_.empty())
        for (int q = 1; q <= kQuestions; ++q) round_.push_back(q);
    drawOrder();
}

int QuestionSession::question() const {
    return position_ < round_.size() ? round_[position_] : kQuestions + 1;
}

int QuestionSession::rightAnswer() const {
    if (position_ >= round_.size()) return 0;
    // Finds the place at which the bank's right answer is shown. With order {3, 1, 4, 2} and right
    // answer 4, the place is 3.
    const int key = test_.rightAnswer(question());
    const auto at = std::find(order_.begin(), order_.end(), key);
    return at == order_.end() ? 0 : static_cast<int>(at - order_.begin()) + 1;
}

int QuestionSession::gaugePercent() const {
    // Uses integer division: 7 of 10 gives 70, and 2 of 3 gives 66.
    return round_.empty() ? 0 : 100 * rightAnswers_ / static_cast<int>(round_.size());
}

void QuestionSession::drawOrder() {
    order_ = {1, 2, 3, 4};
    if (shuffle_) std::shuffle(order_.begin(), order_.end(), random_);
}

AnswerResult QuestionSession::answer(int place) {
    if (position_ >= round_.size()) return AnswerResult::AfterLastQuestion;
    // A second click on an answered question changes neither the counters nor `given_`.
    if (answered_) return AnswerResult::Ignored;
    answered_ = true;
    const int asked = static_cast<int>(position_) + 1;
    counters_.answered = asked;
    // A place outside 1 to 4 is recorded as answer 0, which cannot equal a right answer of 1 to 4.
    const int chosen = place >= 1 && place <= kAnswers ? answerAt(place) : 0;
    const bool right = chosen == test_.rightAnswer(question());
    given_.push_back({question(), chosen, right});
    if (right) {
        ++rightAnswers_;
        counters_.right = rightAnswers_;
        return AnswerResult::Right;
    }
    // For example, at the 5th question asked with 3 right, FALLOS becomes 2.
    counters_.wrong = asked - rightAnswers_;
    return AnswerResult::Wrong;
}

NextResult QuestionSession::next() {
    if (!answered_) return NextResult::NotAnswered;
    answered_ = false;
    ++position_;
    if (position_ >= round_.size()) return NextResult::Finished;
    // A new order is drawn only on moving on, so the answers stay in place while one question is
    // shown.
    drawOrder();
    return NextResult::NextQuestion;
}

std::vector<int> QuestionSession::wrongQuestions() const {
    std::vector<int> wrong;
    for (const GivenAnswer& given : given_)
        if (!given.right) wrong.push_back(given.question);
    return wrong;
}

Grade QuestionSession::grade() const {
    return repeat_ ? gradeForMark(rightAnswers_, questionsInRound()) : gradeFor(rightAnswers_);
}

std::string QuestionSession::scoreLine() const {
    return repeat_ ? repeatScoreLine(rightAnswers_, questionsInRound()) : quiz::scoreLine(rightAnswers_);
}

}  // namespace vendora::quiz
