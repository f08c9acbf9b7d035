// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Database.h"

#include <algorithm>
#include <stdexcept>

namespace vendora::crosstab {

bool esCodigo(char c) {
    return c >= '1' && c <= '9';
}

std::string lineaCaso(const std::vector<std::string>& celdas) {
    // One blank per cell, so an empty or non-code cell stays unanswered. Example: {" 3", "x", ""}
    // gives "3  ".
    std::string line(celdas.size(), ' ');
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        const std::size_t first = celdas[i].find_first_not_of(" \t");
        // The grid's key filter lets only the digits 1 to 9 in; anything else (a text set by code)
        // is no code, and is saved as unanswered so that every file written reads back.
        if (first != std::string::npos && esCodigo(celdas[i][first])) line[i] = celdas[i][first];
    }
    return line;
}

namespace {

// A case holds one character for each of the 20 variables, so codes past V survive while V is
// lowered.
const std::string kEmptyCase(std::size_t(kMaxVariables), ' ');

}  // namespace

BaseEditable::BaseEditable() = default;

void BaseEditable::fijarNumeroVariables(int v) {
    v = std::clamp(v, 0, kMaxVariables);
    // Each setter marks a change only when the value differs, so re-entering the same value leaves
    // modificada() false.
    if (v != v_) cambio();
    v_ = v;
}

void BaseEditable::fijarTexto(int i, const std::string& texto) {
    Variable& target = variables_.at(std::size_t(i - 1));
    if (target.texto != texto) cambio();
    target.texto = texto;
}

void BaseEditable::fijarEtiqueta(int i, int j, const std::string& texto) {
    std::string& target = variables_.at(std::size_t(i - 1)).etiquetas.at(std::size_t(j - 1));
    if (target != texto) cambio();
    target = texto;
}

void BaseEditable::fijarRespuestas(int i, int respuestas) {
    Variable& target = variables_.at(std::size_t(i - 1));
    // Out-of-range counts are clamped: 12 becomes 9 and 1 becomes 2.
    respuestas = std::clamp(respuestas, kMinAnswers, kMaxAnswers);
    if (target.respuestas != respuestas) cambio();
    target.respuestas = respuestas;
}

void BaseEditable::fijarNumeroCasos(int n) {
    n = std::clamp(n, 0, kMaxCases);
    if (n != numeroCasos()) cambio();
    // Shrinking erases the dropped cases; growing appends lines of 20 blanks, so a case dropped
    // and added back returns empty.
    casos_.resize(std::size_t(n), kEmptyCase);
}

char BaseEditable::codigo(int c, int i) const {
    // at() throws std::out_of_range for a case outside 1..N or a variable outside 1..20.
    return casos_.at(std::size_t(c - 1)).at(std::size_t(i - 1));
}

void BaseEditable::fijarCodigo(int c, int i, const std::string& celda) {
    char& target = casos_.at(std::size_t(c - 1)).at(std::size_t(i - 1));
    // The cell alone goes through lineaCaso: its first non-blank character becomes the code when
    // it is 1 to 9, else a blank.
    const char code = lineaCaso({celda})[0];
    if (target != code) cambio();
    target = code;
}

BaseDatos BaseEditable::baseDatos() const {
    BaseDatos base;
    base.variables.assign(variables_.begin(), variables_.begin() + v_);
    base.casos.reserve(casos_.size());
    // Each 20-character line is cut down to its first V codes.
    for (const std::string& line : casos_) base.casos.push_back(line.substr(0, std::size_t(v_)));
    return base;
}

void BaseEditable::cargar(const BaseDatos& base) {
    if (base.numeroVariables() > kMaxVariables || base.numeroCasos() > kMaxCases)
        throw std::invalid_argument("base de datos mayor que sus límites");
    // All 20 variables are reset first, so texts of the previous database past the new V do not
    // linger.
    variables_.fill(Variable{});
    std::copy(base.variables.begin(), base.variables.end(), variables_.begin());
    v_ = base.numeroVariables();
    casos_.assign(base.casos.size(), kEmptyCase);
    for (std::size_t c = 0; c < base.casos.size(); ++c)
        for (std::size_t i = 0; i < base.casos[c].size() && i < std::size_t(v_); ++i)
            casos_[c][i] = esCodigo(base.casos[c][i]) ? base.casos[c][i] : ' ';
    modificada_ = false;
}

void BaseEditable::vaciar() {
    // An empty database: V = 0, N = 0, and nothing to save.
    cargar(BaseDatos{});
}

}  // namespace vendora::crosstab
