// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review at the end of a round: each question answered wrong with the answer the student
// chose, the right one, why it is right, and the glossary entries to read again before "Repetir
// las falladas": those the right answer names or, when it names none, those the question names.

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
    std::string explanation;    // why it is right; "" when the bank has none
    std::vector<std::string> terms;  // glossary headwords the right answer (or else the question) names
};

// The review's captions, the window's and `vendora-cli quiz`'s alike.
inline constexpr const char* kRightAnswerCaption = "Respuesta correcta: ";
inline constexpr const char* kGlossaryCaption = "En el glosario: ";
inline constexpr const char* kNoTerm = "ningún término";
inline constexpr const char* kTermSeparator = ", ";

// "En el glosario: " and the terms joined by kTermSeparator, or kNoTerm.
std::string glossaryLine(const std::vector<std::string>& terms);

// The glossary headwords to read again for question q: those its right answer names or, when it
// names none, those the question itself names.
std::vector<std::string> termsToReview(const glossary::TermMatcher& terms, const ChapterTest& test, int q);

// The questions answered wrong in the session's round, in the order they were asked. Without a
// glossary (`terms` null) no entries are named.
std::vector<ReviewItem> wrongAnswersReview(const QuestionSession& session, const glossary::TermMatcher* terms);

}  // namespace vendora::quiz
