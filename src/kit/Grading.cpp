// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Grading.h"

#include "core/CsvRecords.h"
#include "core/NumberText.h"
#include "core/Trim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace vendora::kit {
namespace {

// A negative or out-of-range column yields an empty cell, which is how readKeyTable gets an empty
// name when the header lacks «nombre».
std::string cell(const core::CsvRecord& record, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= record.fields.size()) return {};
    return core::trimmed(record.fields[static_cast<std::size_t>(column)], " \t");
}

}  // namespace

// Only the last "." or "," is a decimal point; the others are dropped. "1.234,5" gives "1234.5";
// "1,5" gives "1.5"; "1.234" alone stays 1.234, not a thousand.
std::optional<double> answerNumber(std::string_view text) {
    std::string number = core::trimmed(text, " \t");
    const std::size_t point = number.find_last_of(".,");
    if (point != std::string::npos) {
        std::string whole = number.substr(0, point);
        std::erase(whole, '.');
        std::erase(whole, ',');
        number = whole + "." + number.substr(point + 1);
    }
    // from_chars does not accept a leading '+', so it is removed here; a '-' is left for
    // from_chars.
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    if (number.empty()) return std::nullopt;
    // from_chars reads the same whatever the locale (the windows run under the user's).
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Trailing text such as "12 €" leaves end short of the string and is refused; isfinite refuses
    // the "inf" and "nan" that from_chars would read.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// «nombre» is optional, but every exercise column is required, graded or not; the first bad line
// stops the whole read and is named by its line number.
core::ReadResult<std::vector<KeyRow>> readKeyTable(const KitExercise& exercise, std::string_view csvText) {
    core::ReadResult<core::CsvDocument> csv = core::readCsv(csvText);
    if (!csv) return csv.problem();
    if (csv->records.empty()) return core::FileProblem{1, "la clave está vacía"};
    const core::CsvRecord& header = csv->records.front();
    const int idColumn = core::csvColumn(header, "id");
    const int nameColumn = core::csvColumn(header, "nombre");
    if (idColumn < 0) return core::FileProblem{header.line, "el encabezado no tiene la columna «id»"};
    std::vector<int> columns;
    for (const KeyColumn& column : exercise.columns) {
        columns.push_back(core::csvColumn(header, column.name));
        if (columns.back() < 0)
            return core::FileProblem{header.line,
                                     "el encabezado no tiene la columna «" + column.name + "» de " + exercise.name};
    }
    std::vector<KeyRow> rows;
    // Record 0 is the header.
    for (std::size_t r = 1; r < csv->records.size(); ++r) {
        const core::CsvRecord& record = csv->records[r];
        KeyRow row{cell(record, idColumn), cell(record, nameColumn), {}};
        if (row.id.empty()) return core::FileProblem{record.line, "falta el id"};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::optional<double> value = answerNumber(cell(record, columns[c]));
            if (!value)
                return core::FileProblem{record.line, "«" + exercise.columns[c].name + "» no es un número: «" +
                                                          core::quoteExcerpt(cell(record, columns[c])) + "»"};
            row.values.push_back(*value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Unlike the key, missing exercise columns are allowed and cells are not parsed here, so a bad
// figure becomes a wrong answer in gradeAnswers instead of refusing the file; every row still gets
// one cell per exercise column.
core::ReadResult<std::vector<AnswerRow>> readAnswers(const KitExercise& exercise, std::string_view csvText) {
    core::ReadResult<core::CsvDocument> csv = core::readCsv(csvText);
    if (!csv) return csv.problem();
    if (csv->records.empty()) return core::FileProblem{1, "el fichero de respuestas está vacío"};
    const core::CsvRecord& header = csv->records.front();
    const int idColumn = core::csvColumn(header, "id");
    if (idColumn < 0) return core::FileProblem{header.line, "el encabezado no tiene la columna «id»"};
    std::vector<int> columns;
    for (const KeyColumn& column : exercise.columns) columns.push_back(core::csvColumn(header, column.name));
    std::vector<AnswerRow> rows;
    for (std::size_t r = 1; r < csv->records.size(); ++r) {
        const core::CsvRecord& record = csv->records[r];
        AnswerRow row{cell(record, idColumn), record.line, {}};
        if (row.id.empty()) return core::FileProblem{record.line, "falta el id"};
        for (const int column : columns)
            row.cells.push_back(column < 0 ? std::nullopt : std::optional<std::string>(cell(record, column)));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Exact allows 1e-9 × max(1, |key|): 2.5e-7 for key 250. Relative 0.01 on key 1200 allows 12, so
// 1211 is right and 1213 wrong; key 0 accepts only near-zero answers. Absolute 0.1 takes 4.35 for
// 4.3. The 1e-12 keeps a difference lying exactly on the limit from failing through rounding.
bool withinTolerance(double answer, double key, const Tolerance& tolerance, std::optional<double> relativeOverride) {
    const double difference = std::fabs(answer - key);
    switch (tolerance.kind) {
    case Tolerance::Exact: return difference <= 1e-9 * std::max(1.0, std::fabs(key));
    case Tolerance::Relative: return difference <= relativeOverride.value_or(tolerance.amount) * std::fabs(key) + 1e-12;
    case Tolerance::Absolute: return difference <= tolerance.amount + 1e-12;
    case Tolerance::NotGraded: return true;
    }
    return false;
}

// c indexes both an answer row's cells and a key row's values; both hold one entry per exercise
// column, as readAnswers and readKeyTable build them.
Grades gradeAnswers(const KitExercise& exercise, const std::vector<KeyRow>& key, const std::vector<AnswerRow>& answers,
                    std::optional<double> relativeOverride) {
    Grades grades;
    std::vector<std::size_t> graded;
    for (std::size_t c = 0; c < exercise.columns.size(); ++c)
        if (exercise.columns[c].tolerance.kind != Tolerance::NotGraded) {
            graded.push_back(c);
            grades.gradedColumns.push_back(exercise.columns[c].name);
        }
    // A repeated id in the answers: its first row counts (a student who sent twice).
    std::map<std::string, const AnswerRow*> byId;
    // emplace does not overwrite, so the first row of a repeated id is kept.
    for (const AnswerRow& row : answers) byId.emplace(row.id, &row);
    std::map<std::string, bool> onKey;
    for (const KeyRow& row : key) onKey[row.id] = true;

    // Students follow the key's order; one without answers keeps presented false, mark 0 and no
    // verdicts.
    for (const KeyRow& row : key) {
        StudentGrade grade{row.id, row.name, false, 0, {}};
        const auto found = byId.find(row.id);
        if (found != byId.end()) {
            grade.presented = true;
            int right = 0;
            for (const std::size_t c : graded) {
                const std::optional<std::string>& text = found->second->cells[c];
                Verdict verdict = Verdict::Missing;
                // An absent column or empty cell is "falta"; text that answerNumber cannot read
                // counts as wrong.
                if (text && !text->empty()) {
                    const std::optional<double> value = answerNumber(*text);
                    verdict =
                        value && withinTolerance(*value, row.values[c], exercise.columns[c].tolerance, relativeOverride)
                            ? Verdict::Right
                            : Verdict::Wrong;
                }
                right += verdict == Verdict::Right;
                grade.columns.push_back(verdict);
            }
            // 2 right of 3 graded: round(66.67) = 67, then /10 gives 6.7. With no graded column
            // the mark is 0.
            grade.mark = graded.empty() ? 0 : std::round(100.0 * right / double(graded.size())) / 10;
        }
        grades.students.push_back(std::move(grade));
    }
    // Ids not on the key are listed once each, in the order they first appear in the answers.
    for (const AnswerRow& row : answers)
        if (!onKey.count(row.id) &&
            std::find(grades.unknown.begin(), grades.unknown.end(), row.id) == grades.unknown.end())
            grades.unknown.push_back(row.id);
    return grades;
}

// A student who did not present has no verdicts, so the row ends after "no presentado".
core::TextTable gradesTable(const Grades& grades) {
    core::TextTable table;
    core::TableRow header{"id", "nombre", "nota"};
    header.insert(header.end(), grades.gradedColumns.begin(), grades.gradedColumns.end());
    table.rows.push_back(header);
    for (const StudentGrade& grade : grades.students) {
        core::TableRow row{grade.id, grade.name,
                           grade.presented ? core::TableCell::number(grade.mark, 1) : core::TableCell(kNotPresented)};
        // kVerdictTexts is indexed by the enum value, so its order must stay Right, Wrong,
        // Missing.
        for (const Verdict verdict : grade.columns) row.push_back(kVerdictTexts[static_cast<std::size_t>(verdict)]);
        table.rows.push_back(row);
    }
    // The note goes in the "nota" column with an empty name.
    for (const std::string& id : grades.unknown) table.rows.push_back({id, "", kNotOnKey});
    return table;
}

}  // namespace vendora::kit
