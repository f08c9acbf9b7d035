// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/CaseGenerator.h"

#include "crosstab/Explanation.h"

#include "crosstab/TabFile.h"

#include <sstream>

namespace vendora::crosstab {
namespace {

// One question of the built-in questionnaire: its text and its answer labels in code order, the
// first label being code 1 in the case lines.
struct Question {
    const char* text;
    std::vector<const char*> answers;
};

// Eight questions with 2 to 4 answers each, built once on first call and shared by every case
// drawn.
const std::array<Question, 8>& questionnaire() {
    static const std::array<Question, 8> questions{{
        {"Sexo", {"Hombre", "Mujer"}},
        {"Edad", {"De 18 a 30", "De 31 a 50", "Más de 50"}},
        {"Frecuencia de compra", {"Semanal", "Mensual", "Ocasional"}},
        {"Marca que compra", {"Marca A", "Marca B", "Marca C", "Otra"}},
        {"Satisfacción con el producto", {"Baja", "Media", "Alta"}},
        {"Lugar de compra", {"Tienda", "Supermercado", "Internet"}},
        {"Conoce la campaña", {"Sí", "No"}},
        {"Tamaño del hogar", {"1 persona", "2 personas", "3 o más"}},
    }};
    return questions;
}

// A category drawn from whole weights.
int drawnCategory(core::CaseRandom& random, const std::vector<long long>& weights) {
    // Picks index k with probability weights[k] / total. Example: weights {3, 5, 4} give a total
    // of 12; a draw of 7 fails 7 < 3 and becomes 4, then 4 < 5 returns category 1.
    long long total = 0;
    for (const long long weight : weights) total += weight;
    long long draw = random.between(0, total - 1);
    for (std::size_t k = 0; k < weights.size(); ++k) {
        if (draw < weights[k]) return int(k);
        draw -= weights[k];
    }
    // Reached only when the draw falls outside 0 to total − 1.
    return int(weights.size()) - 1;
}

std::vector<long long> drawnWeights(core::CaseRandom& random, int categories) {
    std::vector<long long> weights;
    // One whole weight from 3 to 8 per category, so before any lean no category is more than 8/3
    // times as likely as another.
    for (int k = 0; k < categories; ++k) weights.push_back(random.between(3, 8));
    return weights;
}

CrosstabCase drawnCase(core::CaseRandom& random, bool associated) {
    const int v = int(random.between(3, 5));
    const int n = int(random.between(150, 600));
    // A permutation of the eight question indices; its first v entries give v distinct questions
    // in random order, so no question appears twice in a case.
    const std::vector<int> chosen = random.permutation(int(questionnaire().size()));
    CrosstabCase c;
    c.associated = associated;
    for (int i = 0; i < v; ++i) {
        const Question& question = questionnaire()[std::size_t(chosen[std::size_t(i)])];
        Variable variable;
        variable.texto = question.text;
        variable.respuestas = int(question.answers.size());
        for (std::size_t k = 0; k < question.answers.size(); ++k) variable.etiquetas[k] = question.answers[k];
        c.base.variables.push_back(variable);
    }
    // The first two entries of a permutation of 0..v−1 always differ, so the row and column
    // variables are never the same; adding 1 makes them the 1-based numbers the tabulation takes.
    const std::vector<int> pair = random.permutation(v);
    c.fila = pair[0] + 1;
    c.columna = pair[1] + 1;

    std::vector<std::vector<long long>> weights;
    for (const Variable& variable : c.base.variables) weights.push_back(drawnWeights(random, variable.respuestas));
    // The association: the column variable leans towards a category that depends on the row's.
    const int columnCategories = c.base.variables[std::size_t(c.columna - 1)].respuestas;
    // Added to one column weight per person. Example: column weights {5, 4, 6} with a lean of 6
    // raise the favoured category from 5 of 15 to 11 of 21.
    const long long lean = random.between(4, 8);
    for (int person = 0; person < n; ++person) {
        std::string line;
        std::vector<int> codes(std::size_t(v), 0);
        // Every variable, the column one included, is first drawn on its own; in an associated
        // case the column code is then drawn again with the lean.
        for (int i = 0; i < v; ++i) codes[std::size_t(i)] = drawnCategory(random, weights[std::size_t(i)]);
        if (associated) {
            std::vector<long long> leaning = weights[std::size_t(c.columna - 1)];
            // The favoured column category is the row's code index modulo the column's count.
            // Example: row index 2 and a 2-answer column give 2 % 2 = 0, the first column answer.
            leaning[std::size_t(codes[std::size_t(c.fila - 1)] % columnCategories)] += lean;
            codes[std::size_t(c.columna - 1)] = drawnCategory(random, leaning);
        }
        // Indices are 0-based and written as digits from '1', one character per variable.
        for (const int code : codes) line += char('1' + code);
        c.base.casos.push_back(line);
    }
    return c;
}

// The report's lines end in CR LF for the results window; the solution file is plain text.
std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace

// A case passes only when the test ran, no expected count is under 5, no row or column was left
// out, and p lies clearly on the aimed side: below 0.01 if associated, above 0.10 if not.
bool goodCase(const CrosstabCase& crosstabCase, const core::ChiSquareTest& test) {
    if (!test.computed || test.expectedUnder5 > 0 || test.rowsLeftOut > 0 || test.columnsLeftOut > 0) return false;
    return crosstabCase.associated ? test.p < 0.01 : test.p > 0.10;
}

CrosstabCase drawCase(core::CaseRandom& random) {
    // The aim is drawn once, before the loop, so a rejected case is redrawn with the same aim;
    // each retry draws a new questionnaire, size, pair and answers.
    const bool associated = random.chance(1, 2);
    for (;;) {
        CrosstabCase c = drawnCase(random, associated);
        const Tabulacion table = tabular(c.base, c.fila, c.columna, core::NumberSeparators::spanish());
        if (goodCase(c, table.prueba)) return c;
    }
}

core::PersonalCase personalCase(core::CaseRandom& random) {
    // drawCase returns only the case, so the table is built again here from the same base and
    // pair.
    const CrosstabCase c = drawCase(random);
    const Tabulacion table = tabular(c.base, c.fila, c.columna, core::NumberSeparators::spanish());
    const core::ChiSquareTest& test = table.prueba;

    core::PersonalCase result;
    std::ostringstream file;
    writeTabFile(file, c.base);
    result.caseFile = file.str();
    result.task = "La base de datos de este caso recoge las respuestas de " + std::to_string(c.base.numeroCasos()) +
                  " personas a un cuestionario de " + std::to_string(c.base.numeroVariables()) +
                  " preguntas. Cruce la variable " + std::to_string(c.fila) + " («" + table.textoFila +
                  "») en filas con la variable " + std::to_string(c.columna) + " («" + table.textoColumna +
                  "») en columnas y contraste su independencia: dé χ², los grados de libertad, p y la V de "
                  "Cramér, y diga si las dos variables están asociadas al nivel del 5 %.";
    // A header row, then one row per variable: its number, question and labels such as "1 Hombre,
    // 2 Mujer".
    result.data.rows.push_back({"Variable", "Pregunta", "Respuestas"});
    for (int i = 1; i <= c.base.numeroVariables(); ++i) {
        const Variable& variable = c.base.variables[std::size_t(i - 1)];
        std::string answers;
        for (int k = 0; k < variable.respuestas; ++k)
            answers += (k ? ", " : "") + std::to_string(k + 1) + " " + variable.etiquetas[std::size_t(k)];
        result.data.rows.push_back({std::to_string(i), variable.texto, answers});
    }

    std::string& s = result.solution;
    s += withoutCarriageReturns(informeTabulacion(table));
    s += "\n";
    // The verdict uses the 5 % level the task asks for, not the limits of goodCase.
    s += test.p < 0.05 ? "Las dos variables están asociadas (p < 0,05): se rechaza la independencia.\n"
                       : "No hay pruebas de asociación (p ≥ 0,05): no se rechaza la independencia.\n";
    result.explanation = caseExplanation(c, table);
    // Six values in the order of kCaseKeyColumns.
    result.key = {double(c.fila), double(c.columna), test.chi2, double(test.df), test.p, test.cramersV};
    return result;
}

// The case argument is not read; the explanation comes from the table alone.
core::Explanation caseExplanation(const CrosstabCase&, const Tabulacion& table) {
    return explicarTabulacion(table, core::NumberSeparators::spanish());
}

}  // namespace vendora::crosstab
