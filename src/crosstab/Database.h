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

}  // namespace vendora::crosstab
