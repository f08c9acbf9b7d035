// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course in Moodle: the question bank as Moodle XML or GIFT, the glossary in Moodle's glossary
// format, and versions of an exercise as embedded-answer (cloze) questions. Every character a
// format treats specially is escaped as that format's documentation says, so that an import never
// breaks on an accent, a colon, a tilde, an equals sign or a brace.

#include "glossary/GlossaryFile.h"
#include "kit/KitExercises.h"
#include "quiz/QuestionBank.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::kit {

struct BankChapter {
    int number = 0;
    std::string title;  // "LA DEMANDA", as the chapter list names it
    quiz::ChapterTest test;
};

// The chapters of the bank file, in the order asked, each with its title as the chapter list
// names it; a chapter that cannot be read gives the bank's message in `error` and no chapters.
std::vector<BankChapter> readBankChapters(const std::filesystem::path& bank, const std::vector<int>& chapters,
                                          std::string& error);

// Every entry of the glossary file (glosario.dat), terms and definitions without their padding;
// a file that is not a glossary gives the reason in `error` and no entries.
std::vector<glossary::GlossaryEntry> readGlossaryEntries(const std::filesystem::path& path, std::string& error);

// "1,3-5" as the chapters 1, 3, 4 and 5, in increasing order without repeats; nothing when the
// list is malformed or names a chapter outside 1..22.
std::optional<std::vector<int>> chapterSelection(std::string_view list);

// "$course$/Vendora/Capítulo 04. LA DEMANDA" (a "/" inside the title doubled, as Moodle reads it).
std::string chapterCategory(int chapter, std::string_view title);

// The escapes.
std::string xmlEscaped(std::string_view text);    // & < > " '
std::string htmlEscaped(std::string_view text);   // & < >
std::string giftEscaped(std::string_view text);   // \ ~ = # { } : with a backslash; a line break as \n
std::string clozeEscaped(std::string_view text);  // \ } # ~ / " with a backslash

std::string questionsXml(const std::vector<BankChapter>& chapters);
std::string questionsGift(const std::vector<BankChapter>& chapters);

// Entries whose whole definition is a cross-reference ("Véase Punto muerto.") are not entries of
// their own: their headword becomes an alias of the entry they name, so that Moodle's automatic
// linking takes the reader to the definition.
std::string glossaryXml(const std::vector<glossary::GlossaryEntry>& entries);

// N versions of the exercise: version k (0-based) is the personal case of the seed `seed` + k for
// the id "moodle", as a cloze question with the data as a table, one numerical answer per graded
// key column with its tolerance, and the worked solution as general feedback.
std::string casesCloze(const KitExercise& exercise, int versions, std::uint64_t seed);

// A figure for a numerical answer: shortest round-trip form, "." as the decimal point.
std::string answerFigure(double value);

// The absolute tolerance of a numerical answer for `key` under the column's tolerance.
double answerTolerance(double key, const Tolerance& tolerance);

}  // namespace vendora::kit
