// SPDX-License-Identifier: GPL-3.0-or-later
// The question bank KUESTA.DAT: each chapter is read or refused with a message, from a stream and
// from a file; the same bytes read as the explanations file give each question at most one
// explanation of bounded length, never a failure.
#include "FuzzInput.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuestionExplanations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    const std::filesystem::path file = fuzz::inputFile(data, size, quiz::kBankFileName);
    for (int chapter = 1; chapter <= quiz::kChapters; ++chapter) {
        std::istringstream in = fuzz::stream(data, size);
        const quiz::ChapterRead read = quiz::readChapterTest(in, chapter);
        fuzz::require(read.test.has_value() || !read.error.empty(), "a chapter not read has a message");
        if (read.test)
            for (int q = 1; q <= quiz::kQuestions; ++q)
                fuzz::require(read.test->rightAnswer(q) >= 1 && read.test->rightAnswer(q) <= quiz::kAnswers,
                              "a right answer is 1 to 4");
        const quiz::ChapterRead fromFile = quiz::readChapterTest(file, chapter);
        fuzz::require(fromFile.test.has_value() == read.test.has_value(), "the file reads as the stream");
        std::istringstream explanations = fuzz::stream(data, size);
        // A byte of code page 1252 is at most three bytes of UTF-8.
        for (const std::string& text : quiz::readExplanations(explanations, chapter))
            fuzz::require(text.size() <= 3 * quiz::kExplanationBytes, "an explanation is bounded");
    }
    return 0;
}
