// SPDX-License-Identifier: GPL-3.0-or-later
// A class's folder of personal cases: the same bytes on every run, nobody's files changed by a
// student joining the list, no two students with the same data, the keys readable by a
// spreadsheet and by a script, and a folder's other files left alone.
#include "core/CaseRandom.h"
#include "kit/ClassCases.h"
#include "kit/Grading.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace vendora::kit {
namespace {

namespace fs = std::filesystem;

// Reads each entry of the folder, not descending into subfolders, into a map from file name to
// bytes. Files are opened in binary so line ends compare exactly as written. Because the map is
// ordered by name, two folders can be compared with ==.
std::map<std::string, std::string> folderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// The students appear in the given order, each with the given id, the name "Alumno <id>" and 0 as
// the third field.
core::ClassList classOf(std::initializer_list<const char*> ids) {
    core::ClassList list;
    for (const char* id : ids) list.students.push_back({id, std::string("Alumno ") + id, 0});
    return list;
}

class ClassCasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent test processes apart. Removing the
        // folder first clears whatever an earlier run left behind.
        dir = fs::temp_directory_path() / ("kit_cases_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Folders a and b get the same three students and must match byte for byte. Folder c inserts "zoe"
// second, and every non-key file of a must reappear in c unchanged, so a student's files depend
// neither on their position nor on who else is listed.
TEST_F(ClassCasesTest, SameBytesTwiceAndAJoiningStudentChangesNobodyElse) {
    for (const KitExercise& exercise : kitExercises()) {
        SCOPED_TRACE(exercise.name);
        const core::ClassList three = classOf({"ana", "luis", "eva"});
        const core::ClassList four = classOf({"ana", "zoe", "luis", "eva"});
        ASSERT_EQ(writeClassCases(exercise, three, dir / "a", 5).error, "");
        ASSERT_EQ(writeClassCases(exercise, three, dir / "b", 5).error, "");
        const CasesRun run = writeClassCases(exercise, four, dir / "c", 5);
        ASSERT_EQ(run.error, "");
        EXPECT_EQ(run.students, 4);
        const auto a = folderFiles(dir / "a"), b = folderFiles(dir / "b"), c = folderFiles(dir / "c");
        EXPECT_EQ(a, b);
        // Each student gets two files, or three when the exercise has its own case-file extension,
        // and the folder also gets two class-wide files.
        const std::size_t perStudent = exercise.extension.empty() ? 2 : 3;
        EXPECT_EQ(a.size(), 3 * perStudent + 2);
        EXPECT_EQ(c.size(), 4 * perStudent + 2);
        // The "claves" files list every student, so they differ between a and c. c.at throws,
        // failing the test, if a file of a is missing from c.
        for (const auto& [name, bytes] : a)
            if (name.rfind("claves", 0) != 0) {
                EXPECT_EQ(c.at(name), bytes) << name;
            }
        // No two students share their data.
        std::set<std::string> data;
        for (const auto& [name, bytes] : c)
            if (name.find("-enunciado") != std::string::npos) {
                // Each statement is compared from its first blank line onward, so the header that
                // names the student is skipped and only the data must be unique.
                EXPECT_TRUE(data.insert(bytes.substr(bytes.find("\n\n"))).second) << name;
            }
        // Emptying the folder after each exercise lets the next one write a, b and c from scratch.
        fs::remove_all(dir);
    }
}

TEST_F(ClassCasesTest, KeysAgreeInBothFilesAndGradeThemselvesFull) {
    const KitExercise& exercise = *findKitExercise("crosstab");
    const core::ClassList list = classOf({"a1", "a2"});
    ASSERT_EQ(writeClassCases(exercise, list, dir, 3).error, "");
    const auto files = folderFiles(dir);
    const std::string& csv = files.at(kKeyCsvName);
    // After the three-byte mark, the header runs up to the first CRLF and separates columns with
    // semicolons.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3), "id;nombre;fila;columna;chi2;gl;p;v_cramer");

    const nlohmann::json json = nlohmann::json::parse(files.at(kKeyJsonName));
    EXPECT_EQ(json["exercise"], "crosstab");
    EXPECT_EQ(json["seed"], 3);
    ASSERT_EQ(json["students"].size(), 2u);
    // readKeyTable parses the CSV back into rows whose values follow exercise.columns. This lets
    // each JSON value be matched to the CSV value of the same column name, within 1e-6.
    const core::ReadResult<std::vector<KeyRow>> key = readKeyTable(exercise, csv);
    ASSERT_TRUE(key.ok());
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(json["students"][s]["id"], (*key)[s].id);
        for (std::size_t c = 0; c < exercise.columns.size(); ++c)
            EXPECT_NEAR(json["students"][s]["key"][exercise.columns[c].name].get<double>(), (*key)[s].values[c], 1e-6);
        // Regenerating the case from exercise, seed and id must give exactly the chi2 written in
        // the JSON, which ties both files to the seeded case.
        EXPECT_EQ(studentCase(exercise, 3, (*key)[s].id).key[2], json["students"][s]["key"]["chi2"].get<double>());
    }
    // The key's own figures, handed in as answers, are all right.
    const core::ReadResult<std::vector<AnswerRow>> answers = readAnswers(exercise, csv);
    // gradeAnswers compares each answer row with that student's key row, and a full mark is 10.
    const Grades grades = gradeAnswers(exercise, *key, *answers);
    for (const StudentGrade& grade : grades.students) EXPECT_EQ(grade.mark, 10);
}

// A file the kit does not write must keep its content. A stale file that has a student's file name
// is overwritten with a freshly generated solution.
TEST_F(ClassCasesTest, OtherFilesOfTheFolderStayAndOldOnesAreReplaced) {
    fs::create_directories(dir);
    std::ofstream(dir / "notas.txt") << "mías";
    std::ofstream(dir / "ana-solucion.txt") << "vieja";
    const core::ClassList list = classOf({"ana"});
    // With one student, the expected count of five is notas.txt, ana's two files and the two
    // class-wide files.
    ASSERT_EQ(writeClassCases(*findKitExercise("sampling"), list, dir, 1).error, "");
    const auto files = folderFiles(dir);
    EXPECT_EQ(files.at("notas.txt"), "mías");
    EXPECT_NE(files.at("ana-solucion.txt"), "vieja");
    EXPECT_NE(files.at("ana-solucion.txt").find("Tamaño de la muestra:"), std::string::npos);
    EXPECT_EQ(files.size(), 5u);  // no temporary left behind
}

TEST_F(ClassCasesTest, StatementsNameTheStudentTheFileAndTheData) {
    const core::ClassList list = classOf({"s7"});
    ASSERT_EQ(writeClassCases(*findKitExercise("transport"), list, dir, 1).error, "");
    const std::string statement = folderFiles(dir).at("s7-enunciado.txt");
    // The statement starts with the name and then the id in parentheses, followed by the exercise
    // title, and it names the case file as the id plus the transport extension.
    EXPECT_EQ(statement.rfind("Alumno s7 (s7)\nProblema del transporte: caso personal\n", 0), 0u);
    EXPECT_NE(statement.find("Fichero del caso: s7.tte"), std::string::npos);
    EXPECT_NE(statement.find("Destino 3"), std::string::npos);
}

}  // namespace
}  // namespace vendora::kit
