// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that the form of the answers in the built KUESTA.DAT does not give the right one away:
// the right answer may be the longest of the four only about as often as chance would have it,
// words such as "siempre", "nunca" or "solo" must not mark the wrong answers, and the positions
// of the keys must not follow a pattern a student can learn from the answers shown after each
// question.
#include "quiz/QuestionBank.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vendora::quiz {
namespace {

struct Question {
    std::array<std::string, kAnswers> answers;
    int right = 0;
};

std::vector<Question> builtQuestions() {
    std::ifstream bank(test::builtDataDir() / kBankFileName, std::ios::binary);
    std::vector<Question> questions;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        const ChapterRead read = readChapterTest(bank, chapter);
        if (!read.test) continue;
        for (int q = 1; q <= kQuestions; ++q) {
            Question question;
            for (int a = 1; a <= kAnswers; ++a)
                question.answers[static_cast<std::size_t>(a - 1)] = withoutPadding(read.test->answer(q, a));
            question.right = read.test->rightAnswer(q);
            questions.push_back(question);
        }
    }
    return questions;
}

std::size_t characters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Answers that are figures (a computed result) carry no length cue worth counting.
bool isFigure(const Question& question) {
    return std::all_of(question.answers.begin(), question.answers.end(), [](const std::string& answer) {
        return std::any_of(answer.begin(), answer.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    });
}

// Words of a UTF-8 text, ASCII letters lowered; bytes of accented letters stay inside the word.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::string word;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) || byte >= 0x80) {
            word += static_cast<char>(std::tolower(byte));
        } else if (!word.empty()) {
            result.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) result.push_back(word);
    return result;
}

int absoluteWords(const std::string& text) {
    static const std::set<std::string> absolute = {
        "siempre", "nunca",   "jamás",   "solo", "sólo",  "solamente", "únicamente", "exclusivamente",
        "ningún",  "ninguno", "ninguna", "nada", "todos", "todas",     "todo",       "toda"};
    const std::vector<std::string> list = words(text);
    int count = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const bool sobreTodo = list[i] == "todo" && i > 0 && list[i - 1] == "sobre";  // "especially"
        if (absolute.count(list[i]) && !sobreTodo) ++count;
    }
    return count;
}

TEST(BankCues, TheRightAnswerIsTheLongestAboutAsOftenAsChanceWouldHaveIt) {
    const std::vector<Question> questions = builtQuestions();
    ASSERT_EQ(questions.size(), static_cast<std::size_t>(kChapters * kQuestions));
    int worded = 0;
    int longest = 0;
    int shortest = 0;
    for (const Question& question : questions) {
        if (isFigure(question)) continue;
        ++worded;
        const std::size_t right = characters(question.answers[static_cast<std::size_t>(question.right - 1)]);
        std::size_t longestOther = 0;
        std::size_t shortestOther = SIZE_MAX;
        for (int a = 1; a <= kAnswers; ++a) {
            if (a == question.right) continue;
            const std::size_t length = characters(question.answers[static_cast<std::size_t>(a - 1)]);
            longestOther = std::max(longestOther, length);
            shortestOther = std::min(shortestOther, length);
        }
        longest += right > longestOther ? 1 : 0;
        shortest += right < shortestOther ? 1 : 0;
    }
    ASSERT_GT(worded, 0);
    // Chance is one in four; too rarely is as much a cue as too often.
    const double longestShare = static_cast<double>(longest) / worded;
    const double shortestShare = static_cast<double>(shortest) / worded;
    EXPECT_LE(longestShare, 0.30) << longest << " of " << worded;
    EXPECT_GE(longestShare, 0.15) << longest << " of " << worded;
    EXPECT_LE(shortestShare, 0.30) << shortest << " of " << worded;
}

TEST(BankCues, AbsoluteWordsAreAsCommonInRightAnswersAsInWrongOnes) {
    const std::vector<Question> questions = builtQuestions();
    ASSERT_EQ(questions.size(), static_cast<std::size_t>(kChapters * kQuestions));
    int inRight = 0;
    int inWrong = 0;
    for (const Question& question : questions) {
        for (int a = 1; a <= kAnswers; ++a)
            (a == question.right ? inRight : inWrong) +=
                absoluteWords(question.answers[static_cast<std::size_t>(a - 1)]);
    }
    EXPECT_LE(inWrong, inRight + 5) << "right " << inRight << ", wrong " << inWrong;
    EXPECT_LE(inRight, inWrong + 5) << "right " << inRight << ", wrong " << inWrong;
}

// The keys of each chapter, in question order.
std::vector<std::vector<int>> builtKeys() {
    const std::vector<Question> questions = builtQuestions();
    std::vector<std::vector<int>> chapters(questions.size() / kQuestions);
    for (std::size_t i = 0; i < questions.size(); ++i) chapters[i / kQuestions].push_back(questions[i].right);
    return chapters;
}

// A student who knows nothing but the keys of the earlier questions of the chapter (the program
// shows each right answer) and picks a position from them.
using Guess = std::function<int(const std::vector<int>& earlier)>;

// Among the allowed positions, the one used least (or most) often so far; ties to the lowest
// position, or to the highest.
int byUse(const std::vector<int>& earlier, const std::vector<int>& allowed, bool least, bool tieHigh) {
    int best = 0;
    long bestUse = 0;
    for (int k = 0; k < static_cast<int>(allowed.size()); ++k) {
        const int p = allowed[static_cast<std::size_t>(tieHigh ? static_cast<int>(allowed.size()) - 1 - k : k)];
        const long use = std::count(earlier.begin(), earlier.end(), p);
        if (best == 0 || (least ? use < bestUse : use > bestUse)) {
            best = p;
            bestUse = use;
        }
    }
    return best;
}

std::vector<int> positionsBut(const std::vector<int>& earlier, std::size_t lastCount) {
    std::vector<int> allowed;
    for (int p = 1; p <= kAnswers; ++p) {
        const auto from = earlier.end() - static_cast<std::ptrdiff_t>(std::min(lastCount, earlier.size()));
        if (std::find(from, earlier.end(), p) == earlier.end()) allowed.push_back(p);
    }
    return allowed;
}

TEST(BankCues, NoStrategyOnTheKeysPositionsPassesMoreThanTwoChapters) {
    const std::vector<std::vector<int>> chapters = builtKeys();
    ASSERT_EQ(chapters.size(), static_cast<std::size_t>(kChapters));
    struct Strategy {
        std::string name;
        Guess guess;
    };
    std::vector<Strategy> strategies;
    for (int p = 1; p <= kAnswers; ++p)
        strategies.push_back({"always " + std::to_string(p), [p](const std::vector<int>&) { return p; }});
    for (const bool tieHigh : {false, true}) {
        const std::string tie = tieHigh ? " (ties high)" : " (ties low)";
        for (const bool least : {true, false}) {
            const std::string use = least ? "least used" : "most used";
            for (const std::size_t avoided : {std::size_t{0}, std::size_t{1}, std::size_t{2}})
                strategies.push_back({use + " avoiding the last " + std::to_string(avoided) + tie,
                                      [=](const std::vector<int>& earlier) {
                                          return byUse(earlier, positionsBut(earlier, avoided), least, tieHigh);
                                      }});
        }
    }
    for (int shift = 0; shift < kAnswers; ++shift)
        strategies.push_back({"previous + " + std::to_string(shift), [shift](const std::vector<int>& earlier) {
                                  return earlier.empty() ? 1 : (earlier.back() - 1 + shift) % kAnswers + 1;
                              }});

    for (const Strategy& strategy : strategies) {
        int passed = 0;
        for (const std::vector<int>& keys : chapters) {
            int score = 0;
            for (std::size_t q = 0; q < keys.size(); ++q)
                score += strategy.guess(std::vector<int>(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(q))) ==
                                 keys[q]
                             ? 1
                             : 0;
            passed += 2 * score >= static_cast<int>(keys.size()) ? 1 : 0;
        }
        EXPECT_LE(passed, 2) << strategy.name;
    }
}

TEST(BankCues, ConsecutiveKeysRepeatTheirPositionAsOftenAsChanceGives) {
    int pairs = 0;
    int repeats = 0;
    for (const std::vector<int>& keys : builtKeys())
        for (std::size_t q = 1; q < keys.size(); ++q) {
            ++pairs;
            repeats += keys[q] == keys[q - 1] ? 1 : 0;
        }
    ASSERT_EQ(pairs, kChapters * (kQuestions - 1));
    // Independent positions repeat with probability 1/4: 198 pairs give 49.5 repeats, standard
    // deviation sqrt(198 * 1/4 * 3/4) = 6.09. Keys placed to look random repeat far less often.
    const double expected = pairs / 4.0;
    const double deviation = std::sqrt(pairs * 0.25 * 0.75);
    EXPECT_LE(std::abs(repeats - expected), 2 * deviation) << repeats << " repeats in " << pairs << " pairs";
}

}  // namespace
}  // namespace vendora::quiz
