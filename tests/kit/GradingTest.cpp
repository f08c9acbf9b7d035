// SPDX-License-Identifier: GPL-3.0-or-later
// Marking answers as teachers collect them.
#include "kit/Grading.h"

#include "core/TextTable.h"

#include <gtest/gtest.h>

namespace vendora::kit {
namespace {

// Decimal comma or point are both read, and a thousands separator of the other kind is dropped:
// "1.234,5" and "1,234.5" both give 1234.5. Surrounding spaces and a leading sign are accepted.
// Empty text, letters, "nan" and a figure too large for a double ("1e400") give no value.
TEST(Grading, ReadsFiguresAsSpreadsheetsWriteThem) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {" 1.234,5 ", 1234.5},
        {"1,234.5", 1234.5},
        {"-0,25", -0.25},
        {"+3", 3},
        {"7", 7},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,x", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
    };
    // Streaming the text after the check names the failing case in the report.
    for (const auto& c : cases) EXPECT_EQ(answerNumber(c.text), c.value) << c.text;
}

// Worked bounds: Relative 0.01 against key 100 allows a difference of 1, so 101 is right (the
// bound is inclusive) and 101.01 is wrong. Against -1, 0.01 of the key's size accepts -0.99. An
// override of 0.05 replaces the relative fraction, so 104 passes. Absolute 0.005 around 0.05 takes
// 0.054 but not 0.056. The override leaves absolute kinds unchanged.
TEST(Grading, ToleranceOfEachKindAndTheOverride) {
    const struct {
        double answer, key;
        Tolerance tolerance;
        std::optional<double> override;
        bool right;
    } cases[] = {
        {1200, 1200, {Tolerance::Exact, 0}, std::nullopt, true},
        {1201, 1200, {Tolerance::Exact, 0}, std::nullopt, false},
        {101, 100, {Tolerance::Relative, 0.01}, std::nullopt, true},
        {101.01, 100, {Tolerance::Relative, 0.01}, std::nullopt, false},
        {-0.99, -1, {Tolerance::Relative, 0.01}, std::nullopt, true},
        {104, 100, {Tolerance::Relative, 0.01}, 0.05, true},
        {0.054, 0.05, {Tolerance::Absolute, 0.005}, std::nullopt, true},
        {0.056, 0.05, {Tolerance::Absolute, 0.005}, std::nullopt, false},
        {0.056, 0.05, {Tolerance::Absolute, 0.005}, 0.5, false},  // the override is for relative ones
        {42.15, 42.1, {Tolerance::Absolute, 0.1}, std::nullopt, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withinTolerance(c.answer, c.key, c.tolerance, c.override), c.right) << c.answer << " vs " << c.key;
}

// The key uses a byte-order mark, semicolons, CRLF and decimal commas. The answers use commas, an
// upper-case "ID", a quoted "10,4" and an unused "extra" column. Row "zz" is not in the key, and
// Bea's second row is ignored.
TEST(Grading, MarksPresentedMissingAndUnknownStudents) {
    const KitExercise& crosstab = *findKitExercise("crosstab");
    const auto key = readKeyTable(crosstab,
                                  "\xEF\xBB\xBFid;nombre;fila;columna;chi2;gl;p;v_cramer\r\n"
                                  "a;Ana;1;2;10,5;2;0,0052;0,2\r\n"
                                  "b;Bea;2;3;1,2;4;0,88;0,05\r\n"
                                  "c;Carlos;1;3;3;1;0,08;0,1\r\n");
    ASSERT_TRUE(key.ok()) << key.problem().message;
    // Commas and points; a column missing from the file is "falta" for all; a student twice
    // keeps the first row.
    const auto answers = readAnswers(crosstab,
                                     "ID,chi2,gl,p,extra\n"
                                     "b,1.21,4,0.884,x\n"
                                     "a,\"10,4\",3,0.001,\n"
                                     "zz,1,1,1,\n"
                                     "b,0,0,0,\n");
    ASSERT_TRUE(answers.ok()) << answers.problem().message;
    const Grades grades = gradeAnswers(crosstab, *key, *answers);
    // Graded columns come from the key after id and nombre, in key order, not from the answers'
    // header.
    EXPECT_EQ(grades.gradedColumns, (std::vector<std::string>{"chi2", "gl", "p", "v_cramer"}));
    // Only the key's students are listed, in the key's order; "zz" goes to unknown instead.
    ASSERT_EQ(grades.students.size(), 3u);
    const StudentGrade& ana = grades.students[0];
    EXPECT_TRUE(ana.presented);
    EXPECT_EQ(ana.columns, (std::vector<Verdict>{Verdict::Right, Verdict::Wrong, Verdict::Right, Verdict::Missing}));
    // The mark is right columns over graded columns, out of 10: Ana has 2 of 4 right, so 5. Bea
    // has 3 of 4, so 7.5.
    EXPECT_DOUBLE_EQ(ana.mark, 5);
    EXPECT_EQ(grades.students[1].columns,
              (std::vector<Verdict>{Verdict::Right, Verdict::Right, Verdict::Right, Verdict::Missing}));
    EXPECT_DOUBLE_EQ(grades.students[1].mark, 7.5);
    EXPECT_FALSE(grades.students[2].presented);
    EXPECT_EQ(grades.unknown, (std::vector<std::string>{"zz"}));

    // The table mirrors the key's format: byte-order mark, semicolons, CRLF, the mark with one
    // decimal and a comma, and verdicts as "bien", "mal" or "falta". A student who did not
    // present, and an unknown id, get one text where the mark would be.
    EXPECT_EQ(core::toCsv(gradesTable(grades)),
              "\xEF\xBB\xBFid;nombre;nota;chi2;gl;p;v_cramer\r\n"
              "a;Ana;5,0;bien;mal;bien;falta\r\n"
              "b;Bea;7,5;bien;bien;bien;falta\r\n"
              "c;Carlos;no presentado\r\n"
              "zz;;no está en la clave\r\n");
}

TEST(Grading, RefusesKeysAndAnswersItCannotUse) {
    const KitExercise& transport = *findKitExercise("transport");
    const struct {
        const char* text;
        bool key;
        int line;
        const char* says;
    } cases[] = {
        {"id;nombre\na;Ana\n", true, 1, "coste_optimo"},
        {"id;nombre;coste_optimo\na;Ana;mucho\n", true, 2, "no es un número"},
        {"nombre;coste_optimo\nAna;3\n", true, 1, "«id»"},
        {"nombre;coste_optimo\nAna;3\n", false, 1, "«id»"},
        {"id;coste_optimo\n;3\n", false, 2, "falta el id"},
        {"id;coste_optimo\na;\"3\n", false, 2, "comillas"},
    };
    for (const auto& c : cases) {
        const core::FileProblem problem =
            c.key ? readKeyTable(transport, c.text).problem() : readAnswers(transport, c.text).problem();
        EXPECT_EQ(problem.line, c.line) << c.text;
        EXPECT_NE(problem.message.find(c.says), std::string::npos) << problem.message;
    }
}

}  // namespace
}  // namespace vendora::kit
