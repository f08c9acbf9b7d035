// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/WrongAnswersReview.h"

namespace vendora::quiz {

// The right answer's text is searched first, and the question is searched only when that finds
// nothing, so the two lists are never merged.
std::vector<std::string> termsToReview(const glossary::TermMatcher& terms, const ChapterTest& test, int q) {
    std::vector<std::string> found = terms.findTerms(withoutPadding(test.answer(q, test.rightAnswer(q))));
    // An answer such as "Que el pago se haga en dinero" names no entry, but the question it
    // answers ("...para que exista un intercambio?") does.
    if (found.empty()) found = terms.findTerms(withoutPadding(test.question(q)));
    return found;
}

std::vector<ReviewItem> wrongAnswersReview(const QuestionSession& session, const glossary::TermMatcher* terms) {
    std::vector<ReviewItem> items;
    const ChapterTest& test = session.test();
    for (const GivenAnswer& given : session.given()) {
        // Right answers are skipped; the rest keep the order in which session.given() lists them.
        if (given.right) continue;
        ReviewItem item;
        item.question = given.question;
        item.questionText = withoutPadding(test.question(given.question));
        // An answer outside 1 to kAnswers (none chosen) leaves givenText empty, which reviewHtml
        // shows as "(ninguna)".
        if (given.answer >= 1 && given.answer <= kAnswers)
            item.givenText = withoutPadding(test.answer(given.question, given.answer));
        item.rightText = withoutPadding(test.answer(given.question, test.rightAnswer(given.question)));
        item.explanation = test.explanation(given.question);
        if (terms) item.terms = termsToReview(*terms, test, given.question);
        items.push_back(std::move(item));
    }
    return items;
}

std::string glossaryLine(const std::vector<std::string>& terms) {
    std::string names;
    // The separator goes only between names: {"A", "B"} gives "A, B". An empty list gives kNoTerm
    // after the caption.
    for (const std::string& term : terms) names += (names.empty() ? "" : kTermSeparator) + term;
    return kGlossaryCaption + (names.empty() ? std::string(kNoTerm) : names);
}

}  // namespace vendora::quiz
