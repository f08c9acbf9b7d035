// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionSession.h"
#include "quiz/Scoring.h"
#include "quiz/WrongAnswersReview.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vendora::quiz {
namespace {

// Right answers 1, 2, 3, 4, 1, 2, ... for questions 1, 2, 3, ...
ChapterTest cyclingTest() {
    ChapterTest test;
    // Question q's key goes to right[q − 1], cycling through 1 to 4, so question 5 gets 1 + 4 % 4
    // = 1 and question 10 gets 1 + 9 % 4 = 2.
    for (int q = 1; q <= 10; ++q)
        test.right[static_cast<std::size_t>(q - 1)] = static_cast<std::int16_t>(1 + (q - 1) % 4);
    return test;
}

// Returns an answer in 1..4 that differs from right: 4 wraps to 1 and anything else moves up one,
// so right 2 gives 3.
int wrongFor(int right) {
    return right == 4 ? 1 : right + 1;
}

// Checks both edges of every band in a round of ten. 0–4 is SUSPENSO and is the only band with a
// MIDI sound; 5–6 is APROBADO, 7–8 NOTABLE and 9–10 SOBRESALIENTE, each with a wave file.
TEST(Scoring, GradeTable) {
    struct Case {
        int right;
        const char* grade;
        const char* sound;
        bool midi;
    };
    const Case cases[] = {
        {0, "S U S P E N S O", "funebre.mid", true},
        {4, "S U S P E N S O", "funebre.mid", true},
        {5, "A P R O B A D O", "RK.WAV", false},
        {6, "A P R O B A D O", "RK.WAV", false},
        {7, "N O T A B L E", "POMPAS.WAV", false},
        {8, "N O T A B L E", "POMPAS.WAV", false},
        {9, "S O B R E S A L I E N T E", "ALEGRIA.WAV", false},
        {10, "S O B R E S A L I E N T E", "ALEGRIA.WAV", false},
    };
    for (const Case& c : cases) {
        // Streaming c.right into each expectation below names the failing score in the message.
        const Grade grade = gradeFor(c.right);
        EXPECT_EQ(grade.text, c.grade) << c.right;
        EXPECT_EQ(grade.soundFile, c.sound) << c.right;
        EXPECT_EQ(grade.midi, c.midi) << c.right;
    }
    // A round of ten gives its score as a whole number of points, with no decimal.
    EXPECT_EQ(scoreLine(7), "LA CALIFICACIÓN OBTENIDA HA SIDO DE 7 PUNTOS");
    EXPECT_EQ(scoreLine(10), "LA CALIFICACIÓN OBTENIDA HA SIDO DE 10 PUNTOS");
}

// Follows the three counters and the gauge through a mix of right and wrong answers, one next()
// after each.
TEST(QuestionSession, CountersAfterRightAndWrongAnswers) {
    QuestionSession session(cyclingTest());
    struct Step {
        bool right;
        AnswerResult result;
        Counters shown;
        int gauge;
    };
    // right, wrong, wrong, right, right
    const Step steps[] = {
        {true, AnswerResult::Right, {1, 1, 0}, 10},
        {false, AnswerResult::Wrong, {2, 1, 1}, 10},
        {false, AnswerResult::Wrong, {3, 1, 2}, 10},
        {true, AnswerResult::Right, {4, 2, 2}, 20},  // "FALLOS:" stays at 2
        {true, AnswerResult::Right, {5, 3, 2}, 30},
    };
    // q is the question number the session should be on; each next() must advance it by exactly
    // one.
    int q = 1;
    for (const Step& s : steps) {
        ASSERT_EQ(session.question(), q);
        const int right = session.rightAnswer();
        // The choice is made from the session's own key, so the step's right flag decides the
        // outcome whatever the key is.
        EXPECT_EQ(session.answer(s.right ? right : wrongFor(right)), s.result) << "question " << q;
        EXPECT_EQ(session.counters().answered, s.shown.answered) << "question " << q;
        EXPECT_EQ(session.counters().right, s.shown.right) << "question " << q;
        EXPECT_EQ(session.counters().wrong, s.shown.wrong) << "question " << q;
        // The gauge counts 10 per right answer and ignores wrong ones, so after right, wrong,
        // wrong it still reads 10.
        EXPECT_EQ(session.gaugePercent(), s.gauge) << "question " << q;
        EXPECT_EQ(session.next(), NextResult::NextQuestion);
        ++q;
    }
}

// Calling next() before any answer is refused and leaves question 1 in place. The first answer is
// final: a later right choice returns Ignored and changes no counter.
TEST(QuestionSession, NextBeforeAnsweringAndASecondAnswerChangeNothing) {
    QuestionSession session(cyclingTest());
    EXPECT_EQ(session.next(), NextResult::NotAnswered);
    EXPECT_EQ(session.question(), 1);
    EXPECT_FALSE(session.answered());

    EXPECT_EQ(session.answer(2), AnswerResult::Wrong);  // question 1's right answer is 1
    EXPECT_EQ(session.answer(1), AnswerResult::Ignored);
    EXPECT_EQ(session.rightAnswers(), 0);
    EXPECT_EQ(session.counters().wrong, 1);
    EXPECT_EQ(session.counters().right, 0);
    EXPECT_TRUE(session.answered());
    EXPECT_EQ(session.next(), NextResult::NextQuestion);
    // Question 2 has not been answered yet, so a second next() is refused just as it was on
    // question 1.
    EXPECT_EQ(session.next(), NextResult::NotAnswered);
    EXPECT_EQ(session.question(), 2);
}

TEST(QuestionSession, TenAnswersFinishTheTestWithItsGrade) {
    struct Case {
        int right;
        const char* grade;
    };
    // One score is taken from each band, including both ends of the range (4 and 10).
    for (const Case c : {Case{4, "S U S P E N S O"}, Case{5, "A P R O B A D O"}, Case{8, "N O T A B L E"},
                         Case{10, "S O B R E S A L I E N T E"}}) {
        QuestionSession session(cyclingTest());
        for (int q = 1; q <= 10; ++q) {
            const int right = session.rightAnswer();
            // The first c.right questions are answered right and the rest wrong, so c.right = 5
            // gives five right and five wrong.
            session.answer(q <= c.right ? right : wrongFor(right));
            // Only the tenth next() reports Finished; the nine before it move on to the next
            // question.
            EXPECT_EQ(session.next(), q < 10 ? NextResult::NextQuestion : NextResult::Finished) << c.right;
        }
        EXPECT_EQ(session.rightAnswers(), c.right);
        EXPECT_EQ(session.gaugePercent(), 10 * c.right);
        EXPECT_EQ(session.counters().answered, 10);
        EXPECT_EQ(session.counters().right, c.right);
        EXPECT_EQ(session.grade().text, c.grade);
        EXPECT_EQ(session.scoreLine(), "LA CALIFICACIÓN OBTENIDA HA SIDO DE " + std::to_string(c.right) + " PUNTOS");
        // After the last question there is no current question, so the key reads 0.
        EXPECT_EQ(session.rightAnswer(), 0);
        // Answers after the tenth question are not counted.
        EXPECT_EQ(session.answer(1), AnswerResult::AfterLastQuestion);
        EXPECT_EQ(session.rightAnswers(), c.right);
    }
}

// Answer a of question q reads "Q<q> A<a>"; the right answers cycle as in cyclingTest().
ChapterTest namedTest() {
    // Starts from cyclingTest() so the keys stay the same, then adds text that shows which
    // question and answer it belongs to.
    ChapterTest test = cyclingTest();
    for (int q = 1; q <= 10; ++q) {
        // questions is indexed from 0, while answer(q, a) takes 1-based numbers.
        test.questions[static_cast<std::size_t>(q - 1)] = "Q" + std::to_string(q);
        for (int a = 1; a <= 4; ++a) test.answer(q, a) = "Q" + std::to_string(q) + " A" + std::to_string(a);
    }
    return test;
}

// The student's choice by text: answer (q mod 4) + 1 of question q, found wherever it is shown.
void playByText(QuestionSession& session) {
    // The loop ends only because question() moves past kQuestions after the tenth next().
    while (session.question() <= kQuestions) {
        const int q = session.question();
        // The chosen answer, q mod 4 + 1, is always the one after the key (question 1 picks A2,
        // whose key is 1). Every question is therefore answered wrong, which still lets the
        // shuffled and unshuffled rounds be compared.
        const std::string wanted = session.test().answer(q, q % 4 + 1);
        // Scans all four places for the wanted text. When each text is shown once, answer() is
        // called exactly once per question.
        for (int place = 1; place <= 4; ++place)
            if (session.answerTextAt(place) == wanted) session.answer(place);
        // Fails if the wanted text was not shown at any place.
        ASSERT_TRUE(session.answered()) << "question " << q;
        session.next();
    }
}

TEST(QuestionSession, ShuffledAnswersKeepTheirKeyAndTheGrade) {
    QuestionSession inOrder(namedTest());
    playByText(inOrder);
    // Counts, over all seeds, the questions whose shown order differs from the bank's order 1, 2,
    // 3, 4.
    int reordered = 0;
    for (std::uint32_t seed : {1u, 2u, 77u, 4096u}) {
        // The options are an empty question list (a full round), the shuffle flag set, and the
        // seed.
        QuestionSession shuffled(namedTest(), RoundOptions{{}, true, seed});
        for (int q = 1; q <= 10; ++q) {
            std::array<int, 4> shown{};
            for (int place = 1; place <= 4; ++place) {
                // answerAt(place) gives the bank's answer number shown at that place; the next
                // check ties the text at that place to the same number.
                shown[static_cast<std::size_t>(place - 1)] = shuffled.answerAt(place);
                EXPECT_EQ(shuffled.answerTextAt(place),
                          "Q" + std::to_string(q) + " A" + std::to_string(shuffled.answerAt(place)));
            }
            if (shown != std::array<int, 4>{1, 2, 3, 4}) ++reordered;
            // After sorting, a true permutation reads 1, 2, 3, 4; a repeated or missing answer
            // would not.
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(shown, (std::array<int, 4>{1, 2, 3, 4})) << "each answer shown once, question " << q;
            // The key follows its text to whatever place it is shown at.
            EXPECT_EQ(shuffled.answerAt(shuffled.rightAnswer()), shuffled.test().rightAnswer(q)) << q;
            // Answering at the session's key must count as right, so the right counter equals q
            // after question q.
            shuffled.answer(shuffled.rightAnswer());
            EXPECT_EQ(shuffled.counters().right, q) << "seed " << seed;
            shuffled.next();
        }
        // A fresh session with the same seed, played by text, must match the unshuffled round's
        // wrong list and score.
        QuestionSession again(namedTest(), RoundOptions{{}, true, seed});
        playByText(again);
        EXPECT_EQ(again.rightAnswers(), inOrder.rightAnswers()) << "seed " << seed;
        EXPECT_EQ(again.wrongQuestions(), inOrder.wrongQuestions()) << "seed " << seed;
        EXPECT_EQ(again.scoreLine(), inOrder.scoreLine()) << "seed " << seed;
    }
    // Four seeds give 40 questions. A uniform draw keeps the bank's order with chance 1/24, so
    // more than 20 reordered shows that a new order is drawn per question.
    EXPECT_GT(reordered, 20) << "the order is drawn again for every question";
    // Without the option the bank's order stands.
    for (int place = 1; place <= 4; ++place) EXPECT_EQ(QuestionSession(namedTest()).answerAt(place), place);
}

TEST(QuestionSession, ARepeatAsksOnlyItsQuestionsAndIsMarkedOutOfTen) {
    QuestionSession first(cyclingTest());
    for (int q = 1; q <= 10; ++q) {
        const int right = first.rightAnswer();
        // Questions 3, 7 and 8 are answered wrong; these become the repeat's question list.
        first.answer(q == 3 || q == 7 || q == 8 ? wrongFor(right) : right);
        first.next();
    }
    EXPECT_EQ(first.wrongQuestions(), (std::vector<int>{3, 7, 8}));
    EXPECT_FALSE(first.isRepeat());

    // A non-empty question list in RoundOptions makes a repeat that asks only those questions, in
    // the list's order.
    QuestionSession repeat(cyclingTest(), RoundOptions{first.wrongQuestions()});
    EXPECT_TRUE(repeat.isRepeat());
    // Each pair is a question number and whether to answer it right.
    const std::pair<int, bool> asked[] = {{3, true}, {7, false}, {8, true}};
    int n = 0;
    for (const auto& [q, right] : asked) {
        ++n;
        ASSERT_EQ(repeat.question(), q);
        const int key = repeat.rightAnswer();
        repeat.answer(right ? key : wrongFor(key));
        // answered counts within the repeat, from 1 to 3, not from the question's place in the
        // chapter.
        EXPECT_EQ(repeat.counters().answered, n) << "counted within the round";
        EXPECT_EQ(repeat.next(), n < 3 ? NextResult::NextQuestion : NextResult::Finished);
    }
    EXPECT_EQ(repeat.counters().wrong, 1);
    // 2 right of 3 gives 100 · 2 / 3 = 66.67, and the gauge shows 66: the fraction is dropped, not
    // rounded up.
    EXPECT_EQ(repeat.gaugePercent(), 66);
    EXPECT_EQ(repeat.wrongQuestions(), (std::vector<int>{7}));
    // 2 of 3 is 6.67: one decimal shown, and the band of the mark itself, not of a rounded 7.
    EXPECT_EQ(repeat.scoreLine(), "EN EL REPASO HA OBTENIDO 6,7 PUNTOS (2 DE 3)");
    // The grade follows the exact mark 6.67, which is still APROBADO.
    EXPECT_EQ(repeat.grade().text, "A P R O B A D O");
}

TEST(Scoring, ARepeatIsMarkedWithOneDecimalAndGradedByTheMarkItself) {
    struct Case {
        int right, asked;
        const char* mark;  // 10 · right / asked by hand, one decimal, halves up
        const char* grade;
    };
    const Case cases[] = {
        {2, 3, "6,7", "A P R O B A D O"},             // 6.67: not NOTABLE
        {6, 7, "8,6", "N O T A B L E"},               // 8.57: not SOBRESALIENTE
        {8, 9, "8,9", "N O T A B L E"},               // 8.89, the highest mark below 9
        {4, 9, "4,4", "S U S P E N S O"},             // 4.44, the highest below 5
        {1, 2, "5,0", "A P R O B A D O"},             // a band's edge belongs to the band above
        {7, 10, "7,0", "N O T A B L E"},              // the same edges as a round of ten
        {9, 10, "9,0", "S O B R E S A L I E N T E"},  //
        {1, 8, "1,3", "S U S P E N S O"},             // 1.25, halves up
        {0, 1, "0,0", "S U S P E N S O"},             // a repeat of one question
        {1, 1, "10,0", "S O B R E S A L I E N T E"},  //
    };
    // Each mark is 10 · right / asked, shown with a decimal comma. For example, 6 of 7 is 8.57,
    // shown as 8,6 but graded NOTABLE by 8.57 itself; 1 of 8 is 1.25, shown as 1,3 because halves
    // round up.
    for (const Case& c : cases) {
        EXPECT_EQ(repeatMarkText(c.right, c.asked), c.mark) << c.right << " of " << c.asked;
        EXPECT_EQ(gradeForMark(c.right, c.asked).text, c.grade) << c.right << " of " << c.asked;
    }
}

TEST(WrongAnswersReview, ListsTheWrongOnesWithTheTermsTheRightAnswerNames) {
    ChapterTest test = namedTest();
    // Question 2's key is 2, so this replaces the text of its right answer.
    test.answer(2, test.rightAnswer(2)) = "La promoción de ventas y el precio";
    // The glossary's capitalisation differs from the answer text ("Precio" against "precio"), so
    // the matching must not depend on case.
    const glossary::TermMatcher terms({"Precio", "Promoción de ventas", "Marketing"});
    QuestionSession session(test);
    for (int q = 1; q <= 10; ++q) {
        const int right = session.rightAnswer();
        // Only questions 2 and 5 are answered wrong, so the review has exactly those two items, in
        // question order.
        session.answer(q == 2 || q == 5 ? wrongFor(right) : right);
        session.next();
    }
    const std::vector<ReviewItem> review = wrongAnswersReview(session, &terms);
    ASSERT_EQ(review.size(), 2u);
    EXPECT_EQ(review[0].question, 2);
    EXPECT_EQ(review[0].questionText, "Q2");
    // wrongFor(2) is 3, so the given answer is "Q2 A3".
    EXPECT_EQ(review[0].givenText, "Q2 A3");
    EXPECT_EQ(review[0].rightText, "La promoción de ventas y el precio");
    // The expected order follows where each term appears in the answer text, not the order of the
    // matcher's list.
    EXPECT_EQ(review[0].terms, (std::vector<std::string>{"Promoción de ventas", "Precio"}));
    EXPECT_EQ(review[1].question, 5);
    // Question 5's key is 1 + 4 % 4 = 1.
    EXPECT_EQ(review[1].rightText, "Q5 A1");
    EXPECT_TRUE(review[1].terms.empty());
    // Without a matcher the review still lists the wrong questions, but every item's terms are
    // empty.
    EXPECT_TRUE(wrongAnswersReview(session, nullptr)[0].terms.empty()) << "no glossary installed";
}

TEST(WrongAnswersReview, CarriesTheExplanationAndLooksInTheQuestionWhenTheAnswerNamesNoTerm) {
    ChapterTest test = namedTest();
    // questions and explanations are indexed from 0, so index 3 is question 4 and index 5 is
    // question 6.
    test.questions[3] = "¿Qué condición NO es necesaria para que exista un intercambio?";
    test.answer(4, test.rightAnswer(4)) = "Que el pago se haga en dinero";
    test.questions[5] = "¿Qué fija el precio de un intercambio?";
    test.answer(6, test.rightAnswer(6)) = "El precio de referencia";
    test.explanations[3] = "El trueque también es un intercambio.";
    // Question 6's right answer contains both "Precio de referencia" and "Precio", yet only the
    // longer term is expected for it.
    const glossary::TermMatcher terms({"Intercambio", "Precio de referencia", "Precio"});
    QuestionSession session(test);
    for (int q = 1; q <= 10; ++q) {
        const int right = session.rightAnswer();
        // Question 4's answer names no glossary term, so its terms must come from the question
        // text; question 6's answer does name one.
        session.answer(q == 4 || q == 6 ? wrongFor(right) : right);
        session.next();
    }
    const std::vector<ReviewItem> review = wrongAnswersReview(session, &terms);
    ASSERT_EQ(review.size(), 2u);
    EXPECT_EQ(review[0].terms, (std::vector<std::string>{"Intercambio"})) << "found in the question";
    EXPECT_EQ(review[0].explanation, "El trueque también es un intercambio.");
    // The answer names a term, so the question's own terms are not added to it.
    EXPECT_EQ(review[1].terms, (std::vector<std::string>{"Precio de referencia"}));
    EXPECT_EQ(review[1].explanation, "") << "a question without an explanation";
}

// One line for the window and the CLI, one separator for both.
TEST(WrongAnswersReview, GlossaryLineJoinsTheTermsOrSaysThereIsNone) {
    // An empty list gives a fixed "no term" line rather than an empty one.
    EXPECT_EQ(glossaryLine({}), "En el glosario: ningún término");
    EXPECT_EQ(glossaryLine({"Intercambio"}), "En el glosario: Intercambio");
    // Several terms are joined by a comma and a space, in the order given.
    EXPECT_EQ(glossaryLine({"Precio", "Precio de referencia"}), "En el glosario: Precio, Precio de referencia");
}

}  // namespace
}  // namespace vendora::quiz
