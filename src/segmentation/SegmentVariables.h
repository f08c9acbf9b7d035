// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight variables that describe every person of the segmentation sample, in file order, with
// their categories in code order (code 1 first). These texts are the window's labels and list
// items, the CLI's headings and the question and answer texts of the example database SEG.TAB.

#include <array>
#include <string_view>

namespace vendora::segmentation {

inline constexpr int kVariableCount = 8;
inline constexpr int kMaxCategories = 6;
inline constexpr int kSampleSize = 2000;

struct SegmentVariable {
    std::string_view name;
    int categoryCount = 0;
    std::array<std::string_view, kMaxCategories> categories{};
};

inline constexpr std::array<SegmentVariable, kVariableCount> kVariables{{
    {"Región", 4, {"Norte", "Este", "Oeste", "Sur"}},
    {"Edad",
     6,
     {"Menos de 25 años", "De 25 a 34 años", "De 35 a 44 años", "De 45 a 54 años", "De 55 a 64 años", "65 o más años"}},
    {"Sexo", 2, {"Hombre", "Mujer"}},
    {"Clase Social", 4, {"Alta/media alta", "Media media", "Media baja", "Baja"}},
    {"Estudios", 4, {"Primarios incompletos", "Primarios/básicos", "Medios", "Universitarios"}},
    {"Usa A", 2, {"Sí", "No"}},
    {"Posee B", 2, {"Sí", "No"}},
    {"Posee C", 2, {"Sí", "No"}},
}};

// The 26 categories shown, one table row each, variable by variable.
inline constexpr int kCategoryRows = [] {
    int rows = 0;
    for (const SegmentVariable& variable : kVariables) rows += variable.categoryCount;
    return rows;
}();

}  // namespace vendora::segmentation
