#pragma once
// The review at the end of a round: each question answered wrong with the answer the student
// chose, the right one, and the glossary entries the right answer names, so the student knows
// what to read again before "Repetir las falladas".

#include "glossary/TermMatcher.h"
#include "quiz/QuestionSession.h"

#include <string>
#include <vector>

namespace vendora::quiz {

struct ReviewItem {
    int question = 0;           // the bank's number, 1 to 10
    std::string questionText;   // without padding
    std::string givenText;      // the answer chosen
    std::string rightText;      // the right answer
    std::vector<std::string> terms;  // glossary headwords the right answer names
};

// The questions answered wrong in the session's round, in the order they were asked. Without a
// glossary (`terms` null) no entries are named.
std::vector<ReviewItem> wrongAnswersReview(const QuestionSession& session, const glossary::TermMatcher* terms);

}  // namespace vendora::quiz
