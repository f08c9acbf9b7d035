// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The survey database of the cross-tabulation exercise: a questionnaire of up to 20 variables
// (questions) with 2 to 9 coded answers each, and the one-digit answers of up to 2,000 cases.

#include <array>
#include <string>
#include <vector>

namespace vendora::crosstab {

constexpr int kMaxVariables = 20;
constexpr int kMaxCases = 2000;
constexpr int kMinAnswers = 2;
constexpr int kMaxAnswers = 9;

struct Variable {
    std::string texto;                               // T(i), the question
    int respuestas = kMinAnswers;                    // A(i), 2 to 9
    std::array<std::string, kMaxAnswers> etiquetas;  // L(1..9, i); only the first A(i) count
};

// What is saved and tabulated: the V variables and the N cases. Each case is a line of exactly V
// characters, character i being the code of variable i ("1" to "9") or a blank when unanswered.
struct BaseDatos {
    std::vector<Variable> variables;
    std::vector<std::string> casos;

    int numeroVariables() const { return static_cast<int>(variables.size()); }
    int numeroCasos() const { return static_cast<int>(casos.size()); }
};

// "1" to "9": the characters a case line holds besides blanks.
bool esCodigo(char c);

// A case line from the texts of its V cells: V blanks in which position i receives the first
// character of the trimmed text of cell i, if any.
std::string lineaCaso(const std::vector<std::string>& celdas);

// The database as the window holds it while the student works: the texts and answer counts of
// all 20 variables and the codes of all 20 variables of every case, of which only V variables and
// N cases are saved and tabulated. What lies beyond V stays, so that raising V again shows it;
// lowering N empties the cases dropped. The window's pages are views of this model: they write
// every change into it and never read the data back from their controls. It also knows whether
// anything changed since the database was last opened, saved or emptied.
class BaseEditable {
public:
    BaseEditable();

    int numeroVariables() const { return v_; }
    int numeroCasos() const { return static_cast<int>(casos_.size()); }
    const Variable& variable(int i) const { return variables_.at(std::size_t(i - 1)); }

    void fijarNumeroVariables(int v);  // 0 to 20
    void fijarTexto(int i, const std::string& texto);
    void fijarEtiqueta(int i, int j, const std::string& texto);
    void fijarRespuestas(int i, int respuestas);  // 2 to 9
    // Lowering N empties the cases dropped; raising it adds empty cases.
    void fijarNumeroCasos(int n);  // 0 to 2000
    // The code of case c (1 to N) for variable i (1 to 20): "1" to "9", or ' ' when unanswered.
    char codigo(int c, int i) const;
    // A cell's text as an edit leaves it: its first character when that is a code, else unanswered.
    void fijarCodigo(int c, int i, const std::string& celda);

    // What is saved and tabulated: variables 1 to V, cases 1 to N.
    BaseDatos baseDatos() const;
    // "&Abrir" and "&Nueva": the database replaced, and nothing to save.
    void cargar(const BaseDatos& base);
    void vaciar();

    bool modificada() const { return modificada_; }
    void guardada() { modificada_ = false; }

private:
    void cambio() { modificada_ = true; }

    std::array<Variable, kMaxVariables> variables_{};
    int v_ = 0;
    std::vector<std::string> casos_;  // kMaxVariables characters each
    bool modificada_ = false;
};

}  // namespace vendora::crosstab
