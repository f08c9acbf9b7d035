// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marking a class's answers against the keys of its personal cases. The answers come as a teacher
// collects them: a spreadsheet saved as CSV with an `id` column and any of the key columns, ";"
// or ",", decimal comma or point. Each graded key column is right within its tolerance; the mark
// is 10 × right / graded to one decimal; a student of the key without a row of answers is "no
// presentado"; ids that are not on the key are reported, never dropped.

#include "core/CaseFile.h"
#include "core/TextTable.h"
#include "kit/KitExercises.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::kit {

struct KeyRow {
    std::string id;
    std::string name;
    std::vector<double> values;  // in the exercise's column order
};

// claves.csv as `cases` wrote it (or a teacher kept it): `id`, `nombre` and every key column of
// the exercise. Refused naming the line: a missing column, a figure that is not a number.
core::ReadResult<std::vector<KeyRow>> readKeyTable(const KitExercise& exercise, std::string_view csvText);

struct AnswerRow {
    std::string id;
    int line = 0;
    // Per key column of the exercise: the cell's text, or nothing when the file has no such column.
    std::vector<std::optional<std::string>> cells;
};

// The answers: a header with `id`; refused naming the line when there is none or a line cannot be
// read.
core::ReadResult<std::vector<AnswerRow>> readAnswers(const KitExercise& exercise, std::string_view csvText);

// A figure as a spreadsheet writes it: decimal comma or point; with both, the last one is the
// decimal separator and the others group thousands. Nothing when it is not a number.
std::optional<double> answerNumber(std::string_view text);

enum class Verdict { Right, Wrong, Missing };
inline constexpr std::array<const char*, 3> kVerdictTexts{"bien", "mal", "falta"};

// Whether `answer` is right for `key` under the tolerance; `relativeOverride` (a fraction)
// replaces the column's relative tolerance when given.
bool withinTolerance(double answer, double key, const Tolerance& tolerance, std::optional<double> relativeOverride);

struct StudentGrade {
    std::string id;
    std::string name;
    bool presented = false;
    double mark = 0;               // 0 to 10, to one decimal
    std::vector<Verdict> columns;  // per graded column
};

struct Grades {
    std::vector<std::string> gradedColumns;
    std::vector<StudentGrade> students;  // in the key's order
    std::vector<std::string> unknown;    // ids of answers not on the key, in the answers' order
};

inline constexpr const char* kNotPresented = "no presentado";
inline constexpr const char* kNotOnKey = "no está en la clave";

Grades gradeAnswers(const KitExercise& exercise, const std::vector<KeyRow>& key, const std::vector<AnswerRow>& answers,
                    std::optional<double> relativeOverride = std::nullopt);

// The marks as the CSV for the spreadsheet: "id", "nombre", "nota", then a column per graded key
// column; the unknown ids at the end with "no está en la clave".
core::TextTable gradesTable(const Grades& grades);

}  // namespace vendora::kit
