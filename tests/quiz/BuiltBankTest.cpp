// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the KUESTA.DAT the build wrote from the question sources.
#include "quiz/ChapterList.h"
#include "quiz/QuestionBank.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace vendora::quiz {
namespace {

TEST(BuiltBank, EveryChapterHasTenCompleteQuestions) {
    const std::filesystem::path path = test::builtDataDir() / kBankFileName;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    // The bank holds 22 records of 10020 bytes each, 220440 bytes in all. The size is checked
    // before any record is read.
    EXPECT_EQ(std::filesystem::file_size(path), 22u * 10020u);

    // One binary stream serves every chapter, and readChapterTest finds each record by its chapter
    // number.
    std::ifstream bank(path, std::ios::binary);
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        const ChapterRead read = readChapterTest(bank, chapter);
        ASSERT_TRUE(read.test) << read.error;
        const ChapterTest& test = *read.test;
        std::set<int> rightPositions;
        for (int q = 1; q <= kQuestions; ++q) {
            EXPECT_FALSE(withoutPadding(test.question(q)).empty()) << "chapter " << chapter << " question " << q;
            std::set<std::string> answers;
            for (int a = 1; a <= kAnswers; ++a) {
                const std::string answer = withoutPadding(test.answer(q, a));
                EXPECT_FALSE(answer.empty()) << "chapter " << chapter << " question " << q << " answer " << a;
                answers.insert(answer);
            }
            // The set drops duplicates, so fewer than 4 entries means two answers have the same
            // text once their padding is removed.
            EXPECT_EQ(answers.size(), 4u) << "chapter " << chapter << " question " << q << ": repeated answer";
            EXPECT_GE(test.rightAnswer(q), 1) << "chapter " << chapter << " question " << q;
            EXPECT_LE(test.rightAnswer(q), 4) << "chapter " << chapter << " question " << q;
            rightPositions.insert(test.rightAnswer(q));
        }
        // This only catches a chapter whose ten keys all sit at one position. How the positions
        // are spread is not checked here.
        EXPECT_GT(rightPositions.size(), 1u) << "chapter " << chapter << ": the right answer is always in one place";
    }
}

// The review of wrong answers and the CLI show each question's explanation, and a student who
// reads two of them must not find the same words twice.
TEST(BuiltBank, EveryQuestionHasAnExplanationOfItsOwn) {
    // Keyed by the explanation's text, so emplace fails on a repeat, and the returned iterator
    // then points to where the text was first seen.
    std::map<std::string, std::string> seen;  // explanation -> where it was first found
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        // The bank is read here by path, which is the form that also loads the explanations kept
        // beside it.
        const ChapterRead read = readChapterTest(test::builtDataDir() / kBankFileName, chapter);
        ASSERT_TRUE(read.test) << read.error;
        for (int q = 1; q <= kQuestions; ++q) {
            const std::string where = std::to_string(chapter) + "." + std::to_string(q);
            const std::string& explanation = read.test->explanation(q);
            // size() counts UTF-8 bytes, so the floor of 60 is in bytes, not letters.
            EXPECT_GE(explanation.size(), 60u) << where << ": " << explanation;
            const auto [at, fresh] = seen.emplace(explanation, where);
            EXPECT_TRUE(fresh) << where << " repeats the explanation of " << at->second;
        }
    }
}

}  // namespace
}  // namespace vendora::quiz
