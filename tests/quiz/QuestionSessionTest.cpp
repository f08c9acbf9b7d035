#include "quiz/QuestionSession.h"
#include "quiz/Scoring.h"

#include <gtest/gtest.h>

namespace vendora::quiz {
namespace {

// Right answers 1, 2, 3, 4, 1, 2, ... for questions 1, 2, 3, ...
ChapterTest cyclingTest() {
    ChapterTest test;
    for (int q = 1; q <= 10; ++q)
        test.right[static_cast<std::size_t>(q - 1)] = static_cast<std::int16_t>(1 + (q - 1) % 4);
    return test;
}

int wrongFor(int right) {
    return right == 4 ? 1 : right + 1;
}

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
        const Grade grade = gradeFor(c.right);
        EXPECT_EQ(grade.text, c.grade) << c.right;
        EXPECT_EQ(grade.soundFile, c.sound) << c.right;
        EXPECT_EQ(grade.midi, c.midi) << c.right;
    }
    EXPECT_EQ(scoreLine(7), "LA CALIFICACIÓN OBTENIDA HA SIDO DE 7 PUNTOS");
    EXPECT_EQ(scoreLine(10), "LA CALIFICACIÓN OBTENIDA HA SIDO DE 10 PUNTOS");
}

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
    int q = 1;
    for (const Step& s : steps) {
        ASSERT_EQ(session.question(), q);
        const int right = session.rightAnswer();
        EXPECT_EQ(session.answer(s.right ? right : wrongFor(right)), s.result) << "question " << q;
        EXPECT_EQ(session.counters().answered, s.shown.answered) << "question " << q;
        EXPECT_EQ(session.counters().right, s.shown.right) << "question " << q;
        EXPECT_EQ(session.counters().wrong, s.shown.wrong) << "question " << q;
        EXPECT_EQ(session.gaugePercent(), s.gauge) << "question " << q;
        EXPECT_EQ(session.next(), NextResult::NextQuestion);
        ++q;
    }
}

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
    EXPECT_EQ(session.next(), NextResult::NotAnswered);
    EXPECT_EQ(session.question(), 2);
}

TEST(QuestionSession, TenAnswersFinishTheTestWithItsGrade) {
    struct Case {
        int right;
        const char* grade;
    };
    for (const Case c : {Case{4, "S U S P E N S O"}, Case{5, "A P R O B A D O"}, Case{8, "N O T A B L E"},
                         Case{10, "S O B R E S A L I E N T E"}}) {
        QuestionSession session(cyclingTest());
        for (int q = 1; q <= 10; ++q) {
            const int right = session.rightAnswer();
            session.answer(q <= c.right ? right : wrongFor(right));
            EXPECT_EQ(session.next(), q < 10 ? NextResult::NextQuestion : NextResult::Finished) << c.right;
        }
        EXPECT_EQ(session.rightAnswers(), c.right);
        EXPECT_EQ(session.gaugePercent(), 10 * c.right);
        EXPECT_EQ(session.counters().answered, 10);
        EXPECT_EQ(session.counters().right, c.right);
        EXPECT_EQ(session.grade().text, c.grade);
        EXPECT_EQ(session.scoreLine(), "LA CALIFICACIÓN OBTENIDA HA SIDO DE " + std::to_string(c.right) + " PUNTOS");
        EXPECT_EQ(session.rightAnswer(), 0);
        // Answers after the tenth question are not counted.
        EXPECT_EQ(session.answer(1), AnswerResult::AfterLastQuestion);
        EXPECT_EQ(session.rightAnswers(), c.right);
    }
}

}  // namespace
}  // namespace vendora::quiz
