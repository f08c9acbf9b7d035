// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question bank KUESTA.DAT: one fixed-length record of 10,020 bytes per chapter, no header.
// A record holds the ten question texts, the forty answer texts (first the answers number 1 of
// the ten questions, then the answers number 2, ...) as 200-byte code page 1252 fields padded
// with blanks, and the ten right answer numbers as 16-bit little-endian integers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::quiz {

inline constexpr int kChapters = 22;
inline constexpr int kQuestions = 10;
inline constexpr int kAnswers = 4;
inline constexpr std::size_t kTextBytes = 200;
inline constexpr std::size_t kRecordBytes = 10020;
inline constexpr const char* kBankFileName = "KUESTA.DAT";

// Byte offsets inside a record; q is 1 to 10, a is 1 to 4.
constexpr std::size_t questionOffset(int q) {
    return kTextBytes * static_cast<std::size_t>(q - 1);
}
constexpr std::size_t answerOffset(int q, int a) {
    return 2000 + kTextBytes * static_cast<std::size_t>(10 * (a - 1) + (q - 1));
}
constexpr std::size_t rightAnswerOffset(int q) {
    return 10000 + 2 * static_cast<std::size_t>(q - 1);
}

// The test of one chapter. Texts are UTF-8; read from the bank they keep their padding blanks.
// The explanations are not in the bank's records: they come from the file beside it
// (QuestionExplanations.h), and are "" where there is none.
struct ChapterTest {
    std::array<std::string, kQuestions> questions;
    std::array<std::string, kQuestions * kAnswers> answers;  // answer a of question q at 10(a−1) + (q−1)
    std::array<std::int16_t, kQuestions> right{};
    std::array<std::string, kQuestions> explanations{};

    const std::string& question(int q) const { return questions.at(static_cast<std::size_t>(q - 1)); }
    const std::string& answer(int q, int a) const {
        return answers.at(static_cast<std::size_t>(10 * (a - 1) + (q - 1)));
    }
    std::string& answer(int q, int a) { return answers.at(static_cast<std::size_t>(10 * (a - 1) + (q - 1))); }
    int rightAnswer(int q) const { return right.at(static_cast<std::size_t>(q - 1)); }
    const std::string& explanation(int q) const { return explanations.at(static_cast<std::size_t>(q - 1)); }
};

// The record of a test: each text in code page 1252, padded with blanks to 200 bytes. Empty with
// `error` set when a text is longer than 200 bytes or holds a character code page 1252 lacks.
struct EncodedRecord {
    std::string bytes;
    std::string error;
};
EncodedRecord encodeRecord(const ChapterTest& test);

// The test held by a record of exactly 10,020 bytes (texts with their padding).
ChapterTest decodeRecord(std::string_view record);

struct ChapterRead {
    std::optional<ChapterTest> test;
    std::string error;  // the message for the user when there is no test
};

// Reads the test of chapter n (1 to 22) from the bank. A record that is missing or short, or a
// right answer outside 1 to 4, gives no test and a message naming the chapter.
ChapterRead readChapterTest(std::istream& bank, int chapter);
// The same from the bank's file, which must be a regular file no larger than the 22 records: a
// FIFO, a device or a huge file is refused with the chapter's message, never read. The chapter's
// explanations are read from the explanations file beside the bank (none when it is missing).
ChapterRead readChapterTest(const std::filesystem::path& bank, int chapter);

// Writes the whole bank: one record per chapter in order. Returns "" or the first encoding error.
std::string writeQuestionBank(std::ostream& out, const std::vector<ChapterTest>& chapters);

// A text without its padding blanks.
std::string withoutPadding(std::string_view text);

// The messages shown when a chapter cannot be read.
std::string missingBankMessage();
std::string unreadableChapterMessage(int chapter);
std::string damagedChapterMessage(int chapter, int question);

}  // namespace vendora::quiz
