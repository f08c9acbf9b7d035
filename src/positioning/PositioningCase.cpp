// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PositioningCase.h"
#include "core/Trim.h"

namespace vendora::positioning {

// Rows follow the attributes and columns follow the brands, both in order. The first row
// {"9","3","4","6"} rates "Hidratante" 9 for IDEAL and 6 for TACTO. Ratings are kept as the cell
// texts a user would type.
CasoPosicionamiento casoDemostracion() {
    CasoPosicionamiento demo;
    demo.marcas = {"IDEAL", "HENO DE PRAVIA", "SANEX", "TACTO"};
    demo.atributos = {"Hidratante",  "Natural",  "Dermoprotector", "No detergente",
                      "Piel sueave", "Recambio", "Olor agradable", "Económico"};
    demo.valoraciones = {{"9", "3", "4", "6"}, {"9", "3", "4", "5"}, {"9", "2", "6", "5"}, {"9", "5", "5", "5"},
                         {"9", "5", "5", "6"}, {"6", "3", "1", "2"}, {"8", "5", "2", "5"}, {"7", "2", "1", "1"}};
    return demo;
}

std::string trimmedCell(const std::string& text) {
    // The blank characters are those in core::kSpacesAndTabs.
    return core::trimmed(text, core::kSpacesAndTabs);
}

std::string cabeceraAtributo(int attribute, const std::string& name) {
    // The number is written as given, so cabeceraAtributo(3, "Natural") gives "3. Natural".
    return std::to_string(attribute) + ". " + name;
}

}  // namespace vendora::positioning
