// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/KitExercises.h"

#include "breakeven/CaseGenerator.h"
#include "crosstab/CaseGenerator.h"
#include "demand/CaseGenerator.h"
#include "mediaplan/CaseGenerator.h"
#include "positioning/CaseGenerator.h"
#include "sampling/CaseGenerator.h"
#include "transport/CaseGenerator.h"

namespace vendora::kit {
namespace {

// How a key column is graded and how many decimals claves.csv keeps of it.
struct ColumnRule {
    Tolerance tolerance;
    int decimals;
};

// Whole figures graded exactly, for counts and integers; Exact still allows a tiny relative slack
// in withinTolerance.
constexpr ColumnRule kWhole{{Tolerance::Exact, 0}, 0};
// Written to the key files with no decimals, but gradeAnswers skips it and gradesTable shows no
// column for it.
constexpr ColumnRule kNotGraded{{Tolerance::NotGraded, 0}, 0};

// A fraction of the key: 0.01 means 1 %; six decimals in claves.csv keep the key precise enough
// for that comparison.
constexpr ColumnRule relative(double fraction) {
    return {{Tolerance::Relative, fraction}, 6};
}

// The generator's key columns, in its order, with their rules.
template <std::size_t N>
std::vector<KeyColumn> columns(const std::array<const char*, N>& names, const std::array<ColumnRule, N>& rules) {
    std::vector<KeyColumn> result;
    // Both arrays share N, so a rule count that differs from the generator's key columns fails to
    // compile.
    for (std::size_t i = 0; i < N; ++i) result.push_back({names[i], rules[i].tolerance, rules[i].decimals});
    return result;
}

}  // namespace

const std::vector<KitExercise>& kitExercises() {
    // Built once on first call; findKitExercise hands out pointers into it that stay valid for the
    // whole run. This order is also the order kitExerciseNames lists.
    static const std::vector<KitExercise> exercises = {
        {"demand", "Análisis de la demanda", ".dda",
         columns<4>(demand::kCaseKeyColumns, {kWhole, relative(0.01), relative(0.01), relative(0.01)}),
         &demand::personalCase},
        {"breakeven", "Punto muerto", "",
         columns<3>(breakeven::kCaseKeyColumns, {relative(0.005), relative(0.005), relative(0.005)}),
         &breakeven::personalCase},
        {"sampling", "Tamaño de la muestra", "", columns<1>(sampling::kCaseKeyColumns, {kWhole}),
         &sampling::personalCase},
        {"crosstab", "Tabulación cruzada", ".tab",
         columns<6>(crosstab::kCaseKeyColumns, {kNotGraded, kNotGraded, relative(0.01), kWhole,
                                                ColumnRule{{Tolerance::Absolute, 0.005}, 6}, relative(0.01)}),
         &crosstab::personalCase},
        {"positioning", "Posicionamiento de productos y marcas", ".pos",
         columns<2>(positioning::kCaseKeyColumns,
                    {ColumnRule{{Tolerance::Absolute, 0.1}, 4}, ColumnRule{{Tolerance::Absolute, 0.1}, 4}}),
         &positioning::personalCase},
        {"transport", "Problema del transporte", ".tte", columns<1>(transport::kCaseKeyColumns, {kWhole}),
         &transport::personalCase},
        {"mediaplan", "Planificación de medios", ".plm", columns<2>(mediaplan::kCaseKeyColumns, {kWhole, kWhole}),
         &mediaplan::personalCase},
    };
    return exercises;
}

const KitExercise* findKitExercise(std::string_view name) {
    for (const KitExercise& exercise : kitExercises())
        if (exercise.name == name) return &exercise;
    return nullptr;
}

std::string kitExerciseNames() {
    std::string names;
    const std::vector<KitExercise>& all = kitExercises();
    for (std::size_t i = 0; i < all.size(); ++i)
        names += (i == 0 ? "" : i + 1 == all.size() ? " o " : ", ") + all[i].name;
    return names;
}

// The case depends only on the exercise name, the seed and the id, so writeClassCases can write
// students in any order, on any thread, and get the same bytes.
core::PersonalCase studentCase(const KitExercise& exercise, std::uint64_t seed, std::string_view id) {
    core::CaseRandom random(core::personalSeed(exercise.name, seed, id));
    return exercise.generate(random);
}

}  // namespace vendora::kit
