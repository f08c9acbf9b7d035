#include "crosstab/Database.h"

namespace vendora::crosstab {

bool esCodigo(char c) {
    return c >= '1' && c <= '9';
}

std::string lineaCaso(const std::vector<std::string>& celdas) {
    std::string line(celdas.size(), ' ');
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        const std::size_t first = celdas[i].find_first_not_of(" \t");
        // The grid's key filter lets only the digits 1 to 9 in; anything else (a text set by code)
        // is no code, and is saved as unanswered so that every file written reads back.
        if (first != std::string::npos && esCodigo(celdas[i][first])) line[i] = celdas[i][first];
    }
    return line;
}

}  // namespace vendora::crosstab
