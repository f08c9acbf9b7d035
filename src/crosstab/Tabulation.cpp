// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Tabulation.h"

#include "crosstab/TextFields.h"

#include <cmath>

namespace vendora::crosstab {
namespace {

// The format pattern of every percentage in the grid and the report.
constexpr const char* kPercent = "##0.0";
// The indent of the report's column headings: 22 for the row labels plus 13 for the total column
// (5 + 1 + 5 + 2), giving 35.
constexpr std::size_t kLabelColumn = 35;
// Every report line, blank lines included, ends with this.
constexpr const char* kCrLf = "\r\n";

// The code of a cell for a variable with `answers` categories, or 0 when it is not counted.
int codeOf(const std::string& caseLine, int variable, int answers) {
    // A case line holds one character per variable, with variable v at index v-1. A line too short
    // to reach the variable does not count the case.
    if (variable < 1 || static_cast<std::size_t>(variable) > caseLine.size()) return 0;
    const int code = caseLine[std::size_t(variable - 1)] - '0';
    // For example, with answers = 2 the character '3' gives 3, which is out of range and so 0, as
    // are '0' and any non-digit below '1'.
    return code >= 1 && code <= answers ? code : 0;
}

double share(int part, int whole) {
    // An empty whole gives 0 instead of a division by zero; 3 of 12 gives 25.
    return whole == 0 ? 0.0 : 100.0 * part / whole;
}

// The percentage of row a and column b (0-based; a = R is the total row, b = K the total column)
// under the table's choice of percentages.
double percentage(const Tabulacion& t, int a, int b) {
    const int R = t.categoriasFila(), K = t.categoriasColumna();
    // A table of no cases is 0 % throughout, its TOTAL row included, not 100 %.
    if (a == R && b == K) return t.total > 0 ? 100.0 : 0.0;
    if (a == R)
        return t.porcentajes == Porcentajes::Columna && t.total > 0 ? 100.0
                                                                   : share(t.totalesColumna[std::size_t(b)], t.total);
    const int rowTotal = t.totalesFila[std::size_t(a)];
    // Under Fila the total column is 100 for any row with cases, while an empty row gets 0 from
    // share.
    if (b == K) return share(rowTotal, t.porcentajes == Porcentajes::Fila ? rowTotal : t.total);
    const int whole = t.porcentajes == Porcentajes::Columna ? t.totalesColumna[std::size_t(b)]
                      : t.porcentajes == Porcentajes::Fila  ? rowTotal
                                                            : t.total;
    return share(t.frecuencias[std::size_t(a)][std::size_t(b)], whole);
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::string plural(int count, const char* one, const char* many) {
    // Only a count of exactly 1 takes the singular: "1 fila", "0 filas", "2 filas".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The test's lines: the figures, then what the student must know to read them.
std::vector<std::string> testLines(const core::ChiSquareTest& test, const core::NumberSeparators& separators) {
    std::vector<std::string> lines;
    // A single line with no figures, so callers taking the first line still get the reason.
    if (!test.computed) {
        lines.push_back("Sin prueba de independencia: hacen falta al menos dos filas y dos columnas con casos.");
        return lines;
    }
    const std::string p = textoP(test.p, separators);
    lines.push_back("Prueba de independencia: ji cuadrado = " + core::formatNumber(test.chi2, "#,##0.00", separators) +
                    "   g.l. = " + std::to_string(test.df) + "   " + p +
                    "   V de Cramér = " + core::formatNumber(test.cramersV, "0.000", separators));
    // With one row and two columns left out the note reads "Se excluyen de la prueba 1 fila y 2
    // columnas sin casos."
    if (test.rowsLeftOut > 0 || test.columnsLeftOut > 0) {
        std::string left;
        if (test.rowsLeftOut > 0) left = plural(test.rowsLeftOut, "fila", "filas");
        if (test.columnsLeftOut > 0)
            left += (left.empty() ? "" : " y ") + plural(test.columnsLeftOut, "columna", "columnas");
        lines.push_back("Se excluyen de la prueba " + left + " sin casos.");
    }
    if (test.approximationDoubtful()) lines.push_back(core::approximationWarning(test, separators));
    return lines;
}

}  // namespace

std::string textoP(double p, const core::NumberSeparators& separators) {
    // Values under 0.0001 are shown as a bound, so a tiny p never rounds to 0.0000.
    return p < 0.0001 ? "p < " + core::formatNumber(0.0001, "0.0000", separators)
                      : "p = " + core::formatNumber(p, "0.0000", separators);
}

// Indexed by a Porcentajes value, both by the combo and by the report's footnote, so the order
// must name the same kinds as the casts expect.
const std::vector<std::string>& nombresPorcentajes() {
    static const std::vector<std::string> names{"Porcentajes de la columna", "Porcentajes de la fila",
                                                "Porcentajes del total"};
    return names;
}

bool residuoSenalado(double residuo) {
    // Non-finite residuals, those of cells left out of the test, are never marked, whatever their
    // sign.
    return std::isfinite(residuo) && std::abs(residuo) > core::kResidualBound;
}

// The checks run in this order, and only the first failure is reported: no variables, no cases, no
// row variable, no column variable.
std::optional<std::string> comprobarTabulacion(int v, int n, std::optional<int> fila, std::optional<int> columna) {
    if (v == 0) return "No hay variables definidas";
    if (n == 0) return "No hay datos entrados";
    if (!fila) return "Tiene que seleccionar una variable fila";
    if (!columna) return "Tiene que seleccionar una variable columna";
    return std::nullopt;
}

// fila and columna are 1-based; at() throws for a number beyond the variables. Each variable needs
// at least as many labels as answers. A case whose code for either variable is 0 is not counted,
// so total can be lower than the number of cases.
Tabulacion tabular(const BaseDatos& base, int fila, int columna, const core::NumberSeparators& separators,
                   Porcentajes porcentajes) {
    const Variable& row = base.variables.at(std::size_t(fila - 1));
    const Variable& col = base.variables.at(std::size_t(columna - 1));
    const int R = row.respuestas, K = col.respuestas;

    Tabulacion t;
    t.fila = fila;
    t.columna = columna;
    t.porcentajes = porcentajes;
    t.textoFila = row.texto;
    t.textoColumna = col.texto;
    t.etiquetasFila.assign(row.etiquetas.begin(), row.etiquetas.begin() + R);
    t.etiquetasColumna.assign(col.etiquetas.begin(), col.etiquetas.begin() + K);
    t.frecuencias.assign(std::size_t(R), std::vector<int>(std::size_t(K), 0));
    for (const std::string& line : base.casos) {
        const int a = codeOf(line, fila, R), b = codeOf(line, columna, K);
        if (a && b) ++t.frecuencias[std::size_t(a - 1)][std::size_t(b - 1)];
    }
    t.totalesFila.assign(std::size_t(R), 0);
    t.totalesColumna.assign(std::size_t(K), 0);
    for (int a = 0; a < R; ++a)
        for (int b = 0; b < K; ++b) {
            t.totalesFila[std::size_t(a)] += t.frecuencias[std::size_t(a)][std::size_t(b)];
            t.totalesColumna[std::size_t(b)] += t.frecuencias[std::size_t(a)][std::size_t(b)];
        }
    // The sum of the column totals, which equals the sum of the row totals.
    for (int total : t.totalesColumna) t.total += total;

    // The grid's texts.
    auto& cells = t.celdas;
    // Rows 0 to 2 hold the variable heading, the category labels and the figure names; rows 3 to
    // R+2 the categories; and row R+3 the totals. The columns are laid out as in the window's
    // grid: labels, the total pair, then one pair per category.
    cells.assign(std::size_t(R + 4), std::vector<std::string>(std::size_t(2 * K + 3)));
    const auto cell = [&cells](int r, int c) -> std::string& { return cells[std::size_t(r)][std::size_t(c)]; };
    const std::string rowHeading = upperCase(row.texto), colHeading = upperCase(col.texto);
    for (int r = 0; r <= 2; ++r) cell(r, 0) = rowHeading;
    for (int a = 1; a <= R; ++a) cell(a + 2, 0) = t.etiquetasFila[std::size_t(a - 1)];
    cell(R + 3, 0) = "          TOTAL";
    // The two cells above the TOTAL pair hold identical blanks, so they merge like the heading
    // pairs.
    cell(0, 1) = cell(0, 2) = "     ";
    cell(1, 1) = cell(1, 2) = "TOTAL";
    for (int b = 1; b <= K; ++b) {
        cell(0, 2 * b + 1) = cell(0, 2 * b + 2) = colHeading;
        cell(1, 2 * b + 1) = cell(1, 2 * b + 2) = t.etiquetasColumna[std::size_t(b - 1)];
    }
    for (int c = 1; c <= 2 * K + 2; ++c) cell(2, c) = c % 2 == 1 ? "Frecuencia" : "%";
    // percentage takes 0-based indices, with R and K standing for the totals; hence the a-1 and
    // b-1 below.
    const auto percent = [&](int a, int b) { return core::formatNumber(percentage(t, a, b), kPercent, separators); };
    for (int a = 1; a <= R; ++a) {
        for (int b = 1; b <= K; ++b) {
            cell(a + 2, 2 * b + 1) = std::to_string(t.frecuencias[std::size_t(a - 1)][std::size_t(b - 1)]);
            cell(a + 2, 2 * b + 2) = percent(a - 1, b - 1);
        }
        cell(a + 2, 1) = std::to_string(t.totalesFila[std::size_t(a - 1)]);
        cell(a + 2, 2) = percent(a - 1, K);
    }
    for (int b = 1; b <= K; ++b) {
        cell(R + 3, 2 * b + 1) = std::to_string(t.totalesColumna[std::size_t(b - 1)]);
        cell(R + 3, 2 * b + 2) = percent(R, b - 1);
    }
    cell(R + 3, 1) = std::to_string(t.total);
    cell(R + 3, 2) = percent(R, K);

    // Where the expected count is not finite, the cell was left out of the test, and its expected
    // and residual texts stay empty.
    t.prueba = core::chiSquareTest(t.frecuencias);
    t.textoPrueba = testLines(t.prueba, separators);
    t.textoEsperadas.assign(std::size_t(R), std::vector<std::string>(std::size_t(K)));
    // Copied only for its shape: R by K empty strings.
    t.textoResiduos = t.textoEsperadas;
    for (std::size_t a = 0; a < std::size_t(R); ++a)
        for (std::size_t b = 0; b < std::size_t(K); ++b) {
            const double expected = t.prueba.expected[a][b], residual = t.prueba.adjustedResiduals[a][b];
            if (!std::isfinite(expected)) continue;
            t.textoEsperadas[a][b] = core::formatNumber(expected, "##0.00", separators);
            t.textoResiduos[a][b] =
                core::formatNumber(residual, "##0.00", separators) + (residuoSenalado(residual) ? "*" : "");
        }

    // The residuals view keeps the headings, labels and frequency totals. It clears the
    // percentages of the total column and the total row, renames the figure row, and puts the
    // expected count and residual in each body pair.
    t.celdasResiduos = t.celdas;
    auto& residuals = t.celdasResiduos;
    for (int c = 1; c <= 2 * K + 2; ++c) residuals[2][std::size_t(c)] = c % 2 == 1 ? "Esperada" : "Residuo";
    for (int r = 3; r <= R + 3; ++r) residuals[std::size_t(r)][2].clear();
    for (int b = 1; b <= K; ++b) residuals[std::size_t(R + 3)][std::size_t(2 * b + 2)].clear();
    for (std::size_t a = 0; a < std::size_t(R); ++a)
        for (std::size_t b = 0; b < std::size_t(K); ++b) {
            residuals[a + 3][2 * b + 3] = t.textoEsperadas[a][b];
            residuals[a + 3][2 * b + 4] = t.textoResiduos[a][b];
        }
    return t;
}

// The texts are copied first for the headings and labels, then every figure is overwritten as a
// numeric cell taken from the counts and the test. Percentages get 1 decimal, while expected
// counts and residuals get 2.
core::TextTable tablaResultados(const Tabulacion& t, bool residuos) {
    const int R = t.categoriasFila(), K = t.categoriasColumna();
    const std::vector<std::vector<std::string>>& shown = residuos ? t.celdasResiduos : t.celdas;
    core::TextTable table;
    // The window's headings and labels; every figure from the counts and the test themselves.
    for (const std::vector<std::string>& row : shown) table.rows.emplace_back(row.begin(), row.end());
    const auto put = [&table](int r, int c, core::TableCell cell) {
        table.rows[std::size_t(r)][std::size_t(c)] = std::move(cell);
    };
    const auto count = [](int n) { return core::TableCell::number(n, 0); };
    for (int a = 0; a <= R; ++a) {
        const bool totalRow = a == R;
        put(a + 3, 1, count(totalRow ? t.total : t.totalesFila[std::size_t(a)]));
        // Empty in the residuals view, matching the cleared grid cell.
        put(a + 3, 2, residuos ? core::TableCell() : core::TableCell::number(percentage(t, a, K), 1));
        for (int b = 0; b < K; ++b) {
            if (totalRow) {
                put(a + 3, 2 * b + 3, count(t.totalesColumna[std::size_t(b)]));
                put(a + 3, 2 * b + 4, residuos ? core::TableCell() : core::TableCell::number(percentage(t, a, b), 1));
            } else if (!residuos) {
                put(a + 3, 2 * b + 3, count(t.frecuencias[std::size_t(a)][std::size_t(b)]));
                put(a + 3, 2 * b + 4, core::TableCell::number(percentage(t, a, b), 1));
            } else {
                // A cell of a row or column left out of the test has no expected count: empty.
                const double expected = t.prueba.expected[std::size_t(a)][std::size_t(b)];
                const bool tested = std::isfinite(expected);
                put(a + 3, 2 * b + 3, tested ? core::TableCell::number(expected, 2) : core::TableCell());
                put(a + 3, 2 * b + 4,
                    tested ? core::TableCell::number(t.prueba.adjustedResiduals[std::size_t(a)][std::size_t(b)], 2)
                           : core::TableCell());
            }
        }
    }
    // A footnote row: the residuals legend, or the kind of percentage when it is not the column
    // percentages.
    if (residuos)
        table.rows.push_back(
            {"Frecuencias esperadas y residuos tipificados ajustados (un residuo más allá de ±1,96 "
             "señala una diferencia significativa al 5 %)"});
    else if (t.porcentajes != Porcentajes::Columna)
        table.rows.push_back({nombresPorcentajes()[std::size_t(t.porcentajes)]});
    // The test's figures as cells, its notes as the window words them.
    std::vector<std::string> lines = testLines(t.prueba, core::NumberSeparators::spanish());
    if (t.prueba.computed) {
        // The figures line gives way to a heading row and a row of numeric cells; the remaining
        // notes follow as one-cell rows.
        lines.erase(lines.begin());
        table.rows.push_back({"Prueba de independencia", "Ji cuadrado", "g.l.", "p", "V de Cramér"});
        table.rows.push_back({"", core::TableCell::number(t.prueba.chi2, 2), count(t.prueba.df),
                              core::TableCell::significant(t.prueba.p, 4),
                              core::TableCell::number(t.prueba.cramersV, 3)});
    }
    for (const std::string& line : lines) table.rows.push_back({line});
    return table;
}

// A fixed-width text report of the percentage cells (never the residuals view). Each category
// takes 12 characters, a 5-wide frequency and a 5-wide percentage with spaces.
std::string informeTabulacion(const Tabulacion& t) {
    const int R = t.categoriasFila(), K = t.categoriasColumna();
    const auto cell = [&t](int r, int c) -> const std::string& { return t.celdas[std::size_t(r)][std::size_t(c)]; };
    const std::string b22(22, ' '), b35(kLabelColumn, ' ');
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + kCrLf; };
    // One row of figures: the total column, then each category's frequency and percentage.
    const auto figures = [&](int r) {
        std::string text = rightField(cell(r, 1), 5) + " " + rightField(cell(r, 2), 5) + "  ";
        for (int b = 1; b <= K; ++b)
            text += rightField(cell(r, 2 * b + 1), 5) + " " + rightField(cell(r, 2 * b + 2), 5) + " ";
        return text;
    };

    line("TABULACIÓN CRUZADA DE DATOS");
    line("===========================");
    line("");
    line("Variable fila:    " + upperCase(t.textoFila));
    line("Variable columna: " + upperCase(t.textoColumna));
    line("");
    // Indented 5 characters per category past the label and total columns; for K=2, 35 + 10
    // spaces.
    line(b35 + std::string(std::size_t(5 * K), ' ') + t.textoColumna);
    // 12K-1 dashes span the category columns, which are 12 characters each, without the last
    // trailing space.
    line(b35 + std::string(std::size_t(12 * K - 1), '-'));
    std::string labels1 = b22 + "             ", labels2 = b22 + "   TOTAL     ";
    // Each column label is laid over two lines padded to 11 characters: the piece from position 1,
    // then the piece from position 12.
    for (const std::string& label : t.etiquetasColumna) {
        labels1 += leftField(characters(label, 1, 11), 11) + " ";
        labels2 += leftField(characters(label, 12, 11), 11) + " ";
    }
    line(labels1);
    line(labels2);
    line(b22 + "----------- " + repeat(" -----------", K));
    line(leftField(characters(t.textoFila, 1, 22), 22) + "Frec.   %   " + repeat(" Frec.   %  ", K));
    line("--------------------- ----- ----- " + repeat(" ----- -----", K));
    for (int a = 1; a <= R; ++a)
        line(leftField(characters(t.etiquetasFila[std::size_t(a - 1)], 1, 21), 21) + " " + figures(a + 2));
    line(b22 + "----- ----- " + repeat(" ----- -----", K));
    line("              TOTAL   " + figures(R + 3));
    line("");
    if (t.porcentajes != Porcentajes::Columna) line(nombresPorcentajes()[std::size_t(t.porcentajes)]);
    // All the test's lines follow, including the figures line that tablaResultados turns into
    // cells.
    for (const std::string& text : t.textoPrueba) line(text);
    return out;
}

}  // namespace vendora::crosstab
