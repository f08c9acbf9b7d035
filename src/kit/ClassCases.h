// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class's personal cases written into a folder: for each student ID.EXT (the case file, for
// the exercises that have one), ID-enunciado.txt and ID-solucion.txt, and for the teacher
// claves.csv (for a spreadsheet) and claves.json (for scripts). Each file is replaced atomically;
// other files of the folder are left alone.

#include "core/ClassList.h"
#include "core/PersonalCase.h"
#include "core/TextTable.h"
#include "kit/KitExercises.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vendora::kit {

inline constexpr const char* kKeyCsvName = "claves.csv";
inline constexpr const char* kKeyJsonName = "claves.json";

// The statement: the student, the exercise, the task, the case file to open and the data.
std::string statementText(const KitExercise& exercise, const core::Student& student,
                          const core::PersonalCase& personalCase);
// The worked solution: the student, the result lines and the explanation.
std::string solutionFileText(const KitExercise& exercise, const core::Student& student,
                             const core::PersonalCase& personalCase);

// The keys of the students (each `keys[i]` in the exercise's column order): "id", "nombre", then
// the key columns, figures with a decimal comma.
core::TextTable keyTable(const KitExercise& exercise, const std::vector<core::Student>& students,
                         const std::vector<std::vector<double>>& keys);
nlohmann::json keyJson(const KitExercise& exercise, std::uint64_t seed, const std::vector<core::Student>& students,
                       const std::vector<std::vector<double>>& keys);

struct CasesRun {
    std::string error;  // empty on success, else what stopped the writing (files already written stay)
    int students = 0;   // students whose files were written
    int files = 0;
    bool stopped = false;  // the progress callback asked to stop
};

// Writes every student's files (several students at once) and then the keys. `progress(done,
// total)` is called on the calling thread as students are done; returning false stops the run
// before the keys are written. On a failure the files already written stay and no keys are
// written.
CasesRun writeClassCases(const KitExercise& exercise, const core::ClassList& list, const std::filesystem::path& folder,
                         std::uint64_t seed, const std::function<bool(int, int)>& progress = {});

}  // namespace vendora::kit
