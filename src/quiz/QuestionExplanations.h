// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explanations of the questions, installed beside KUESTA.DAT in a file of their own
// (KUESTA.EXP) so that the bank's fixed records stay as they are. The file is text in code page
// 1252, one line per explained question:
//
//   CHAPTER.QUESTION<tab>explanation
//
// for example "4.2<tab>Porque ...". A question without a line has no explanation. The file is
// optional: when it is missing, unreadable or damaged the questions are shown without
// explanations, never refused.

#include "quiz/QuestionBank.h"

#include <array>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vendora::quiz {

inline constexpr const char* kExplanationsFileName = "KUESTA.EXP";
// The longest explanation, in bytes of code page 1252: two sentences for a student, not an essay.
inline constexpr std::size_t kExplanationBytes = 500;

using ChapterExplanations = std::array<std::string, kQuestions>;

// Writes the explanations of every chapter, in order. Returns "" or the first explanation that
// code page 1252 cannot hold or that is longer than kExplanationBytes.
std::string writeExplanations(std::ostream& out, const std::vector<ChapterTest>& chapters);

// The explanations (UTF-8) of chapter `chapter`; "" for a question the file does not explain.
// Lines that do not follow the form, or name no question of the bank, are passed over.
ChapterExplanations readExplanations(std::istream& in, int chapter);
ChapterExplanations readExplanations(const std::filesystem::path& file, int chapter);

}  // namespace vendora::quiz
