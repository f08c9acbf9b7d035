// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven exercises the teacher's kit makes personal cases of: each one's name on the command
// line, its case file's extension, its key columns with the tolerance each is graded with, and
// its generator (which lives in the exercise's own engine).

#include "core/CaseRandom.h"
#include "core/PersonalCase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::kit {

struct Tolerance {
    enum Kind {
        NotGraded,  // told to the student, not marked (the pair the statement asks to cross)
        Exact,
        Relative,  // a fraction of the key's value; --tolerance replaces it
        Absolute,  // in the column's own units
    };
    Kind kind = Exact;
    double amount = 0;
};

struct KeyColumn {
    std::string name;
    Tolerance tolerance;
    int decimals = 6;  // in claves.csv
};

struct KitExercise {
    std::string name;       // "transport"
    std::string title;      // "Problema del transporte", for statements and Moodle
    std::string extension;  // ".tte"; empty when the case has no file
    std::vector<KeyColumn> columns;
    core::PersonalCase (*generate)(core::CaseRandom& random);
};

// In the order the teacher's help lists them.
const std::vector<KitExercise>& kitExercises();
const KitExercise* findKitExercise(std::string_view name);
// "demand, breakeven, sampling, crosstab, positioning, transport o mediaplan".
std::string kitExerciseNames();

// One student's case: drawn from the seed of (exercise, seed, id) alone.
core::PersonalCase studentCase(const KitExercise& exercise, std::uint64_t seed, std::string_view id);

}  // namespace vendora::kit
