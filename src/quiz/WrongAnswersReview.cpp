#include "quiz/WrongAnswersReview.h"

namespace vendora::quiz {

std::vector<ReviewItem> wrongAnswersReview(const QuestionSession& session, const glossary::TermMatcher* terms) {
    std::vector<ReviewItem> items;
    const ChapterTest& test = session.test();
    for (const GivenAnswer& given : session.given()) {
        if (given.right) continue;
        ReviewItem item;
        item.question = given.question;
        item.questionText = withoutPadding(test.question(given.question));
        if (given.answer >= 1 && given.answer <= kAnswers)
            item.givenText = withoutPadding(test.answer(given.question, given.answer));
        item.rightText = withoutPadding(test.answer(given.question, test.rightAnswer(given.question)));
        if (terms) item.terms = terms->findTerms(item.rightText);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace vendora::quiz
