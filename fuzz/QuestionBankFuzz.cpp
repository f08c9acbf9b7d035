// The question bank KUESTA.DAT: each chapter is read or refused with a message, from a stream and
// from a file.
#include "FuzzInput.h"
#include "quiz/QuestionBank.h"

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
    }
    return 0;
}
