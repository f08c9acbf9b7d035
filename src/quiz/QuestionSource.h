// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable source of one chapter's questions (UTF-8, one file per chapter), from which the
// build writes KUESTA.DAT:
//
//   # a comment
//   P: the question
//   1: first answer
//   2: second answer
//   3: third answer
//   4: fourth answer
//   R: number of the right answer (1 to 4)
//   E: why the right answer is right, for the student (optional)
//
// with a blank line between questions and exactly ten questions a chapter. Every text must fit
// its 200-byte field once written in code page 1252; an explanation, which goes to the
// explanations file beside the bank, kExplanationBytes.

#include "quiz/QuestionBank.h"

#include <istream>
#include <optional>
#include <string>

namespace vendora::quiz {

struct SourceError {
    int line = 0;  // 1-based line of the source where the fault shows
    std::string message;
};

struct SourceParse {
    ChapterTest test;  // texts without padding
    std::optional<SourceError> error;
};

SourceParse parseQuestionSource(std::istream& utf8Source);

}  // namespace vendora::quiz
