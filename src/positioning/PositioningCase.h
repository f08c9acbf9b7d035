// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One positioning case as the work window holds it: the counts, the names and the ratings table's
// cell texts, and the demonstration case the exercise opens with.

#include <string>
#include <vector>

namespace vendora::positioning {

struct CasoPosicionamiento {
    std::vector<std::string> marcas;                     // names of brands 1..p
    std::vector<std::string> atributos;                  // names of attributes 1..q
    std::vector<std::vector<std::string>> valoraciones;  // q rows of p cell texts ("" when not typed)

    int p() const { return static_cast<int>(marcas.size()); }
    int q() const { return static_cast<int>(atributos.size()); }
};

// 4 brands, 8 attributes: three shower gels against the ideal one.
CasoPosicionamiento casoDemostracion();

// A cell's text without the blanks around it; empty for a cell left blank.
std::string trimmedCell(const std::string& text);

// The row header of attribute j (1-based): "1. Hidratante".
std::string cabeceraAtributo(int attribute, const std::string& name);

}  // namespace vendora::positioning
