// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Explanation.h"

#include <algorithm>
#include <cmath>

namespace vendora::crosstab {
namespace {

// The rows (or columns) kept in the test: those whose expected counts are numbers.
int keptRows(const core::ChiSquareTest& prueba) {
    // A row whose expected counts are all NaN was left out of the test; any number in it counts
    // the row as kept.
    int kept = 0;
    for (const std::vector<double>& row : prueba.expected)
        kept += std::any_of(row.begin(), row.end(), [](double e) { return !std::isnan(e); }) ? 1 : 0;
    return kept;
}

int keptColumns(const core::ChiSquareTest& prueba) {
    if (prueba.expected.empty()) return 0;
    int kept = 0;
    // Columns are counted by index across all rows, taking the first row's width as the column
    // count.
    for (std::size_t b = 0; b < prueba.expected[0].size(); ++b)
        kept += std::any_of(prueba.expected.begin(), prueba.expected.end(),
                            [b](const std::vector<double>& row) { return !std::isnan(row[b]); })
                    ? 1
                    : 0;
    return kept;
}

// A cell with a flagged residual: row index a and column index b, both 0-based into the table's
// labels and counts.
struct Celda {
    int a = 0, b = 0;
    double residuo = 0;
};

}  // namespace

UmbralesCramer umbralesCramer(const core::ChiSquareTest& prueba) {
    UmbralesCramer u;
    // k is the smaller kept dimension minus 1, never below 1. Example: 3 kept rows by 4 kept
    // columns give k = 2, so 0.1, 0.3 and 0.5 become 0.071, 0.212 and 0.354.
    u.k = std::max(1, std::min(keptRows(prueba), keptColumns(prueba)) - 1);
    const double root = std::sqrt(double(u.k));
    u.pequena = 0.1 / root;
    u.media = 0.3 / root;
    u.grande = 0.5 / root;
    return u;
}

core::Explanation explicarTabulacion(const Tabulacion& t, const core::NumberSeparators& separators) {
    core::Explanation out;
    const core::ChiSquareTest& prueba = t.prueba;
    // Every number in the text is formatted with the given separators.
    const auto f = [&separators](double value, const char* pattern) {
        return core::formatNumber(value, pattern, separators);
    };
    // Without a computed test this single paragraph is the whole explanation.
    if (!prueba.computed) {
        out.push_back("No se puede decir si " + t.textoFila + " y " + t.textoColumna +
                      " están asociadas: la prueba chi-cuadrado necesita al menos dos filas y dos columnas con casos.");
        return out;
    }

    // The 5 % level decides the wording of each paragraph below.
    const bool significativa = prueba.p < 0.05;
    std::string asociacion =
        "La prueba chi-cuadrado de independencia compara cada frecuencia observada con la esperada, la que habría si " +
        t.textoFila + " y " + t.textoColumna + " fueran independientes. Chi-cuadrado = " + f(prueba.chi2, "#,##0.00") +
        " con " + std::to_string(prueba.df) + (prueba.df == 1 ? " grado" : " grados") + " de libertad, " +
        textoP(prueba.p, separators) + ". ";
    if (significativa)
        asociacion += "Como p es menor que " + f(0.05, "0.00") +
                      ", las variables están asociadas al nivel del 5 %: si fueran "
                      "independientes, diferencias tan grandes entre observadas y esperadas se darían menos de 5 veces "
                      "de cada 100.";
    else
        asociacion += "Como p no es menor que " + f(0.05, "0.00") +
                      ", no hay pruebas de asociación al nivel del 5 %: aun siendo "
                      "independientes, el azar daría diferencias como estas entre observadas y esperadas 5 o más veces "
                      "de cada 100. Eso no demuestra que sean independientes; solo que estos datos no muestran "
                      "asociación.";
    out.push_back(asociacion);

    const UmbralesCramer u = umbralesCramer(prueba);
    const double v = prueba.cramersV;
    // Checked from the largest threshold down. Example: V = 0.25 with k = 2 is "media", since
    // 0.212 ≤ 0.25 < 0.354.
    const char* grado = v >= u.grande ? "grande" : v >= u.media ? "media" : v >= u.pequena ? "pequeña" : "despreciable";
    std::string fuerza =
        "La V de Cramér mide la fuerza de la asociación de 0 (ninguna) a 1 (completa): V = " + f(v, "0.000") +
        ". Como regla orientativa (Cohen), con k = " + std::to_string(u.k) +
        " (el menor entre el número de filas y el de columnas, menos 1), la asociación es pequeña desde " +
        f(u.pequena, "0.000") + ", media desde " + f(u.media, "0.000") + " y grande desde " + f(u.grande, "0.000") +
        ": aquí es " + grado + ".";
    if (!significativa) fuerza += " Al no ser significativa, incluso esa fuerza podría deberse al azar.";
    out.push_back(fuerza);

    std::vector<Celda> marcadas;
    // Left-out cells carry NaN residuals and are skipped; the rest are kept only when
    // residuoSenalado flags them.
    for (int a = 0; a < t.categoriasFila(); ++a)
        for (int b = 0; b < t.categoriasColumna(); ++b) {
            const double r = prueba.adjustedResiduals[std::size_t(a)][std::size_t(b)];
            if (!std::isnan(r) && residuoSenalado(r)) marcadas.push_back({a, b, r});
        }
    // The largest absolute residual comes first; the stable sort keeps ties in row-major order, so
    // the same table always gives the same text.
    std::stable_sort(marcadas.begin(), marcadas.end(),
                     [](const Celda& x, const Celda& y) { return std::fabs(x.residuo) > std::fabs(y.residuo); });
    // The three residual paragraphs exclude each other: significant with no flagged cell,
    // significant with flagged cells, or not significant with some flagged; a non-significant
    // table with none adds nothing.
    if (significativa && marcadas.empty())
        out.push_back("Ninguna casilla se aparta por sí sola de lo esperado (ningún residuo ajustado pasa de ±" +
                      f(core::kResidualBound, "0.00") +
                      "): "
                      "la asociación se reparte entre muchas casillas.");
    if (significativa && !marcadas.empty()) {
        std::string celdas = "Las casillas que más pesan son las de residuo ajustado más allá de ±" +
                             f(core::kResidualBound, "0.00") +
                             " (marcadas con *), "
                             "de mayor a menor.";
        // At most four cells are described in words; the rest are only counted and left to the
        // residuals table.
        const std::size_t shown = std::min<std::size_t>(marcadas.size(), 4);
        for (std::size_t k = 0; k < shown; ++k) {
            const Celda& c = marcadas[k];
            const std::size_t a = std::size_t(c.a), b = std::size_t(c.b);
            celdas += " Entre los casos con «" + t.etiquetasFila[a] + "» en " + t.textoFila + " hay " +
                      (c.residuo > 0 ? "más" : "menos") + " con «" + t.etiquetasColumna[b] + "» en " + t.textoColumna +
                      " de los que habría si fueran independientes: " + std::to_string(t.frecuencias[a][b]) +
                      " frente a " + f(prueba.expected[a][b], "##0.00") + " esperados (residuo " +
                      f(c.residuo, "##0.00") + ").";
        }
        if (marcadas.size() > shown)
            celdas +=
                " Hay " + std::to_string(marcadas.size() - shown) + " casillas marcadas más en la tabla de residuos.";
        out.push_back(celdas);
    }
    if (!significativa && !marcadas.empty())
        out.push_back(
            "Alguna casilla tiene el residuo marcado con *, pero cuando la prueba de conjunto no es "
            "significativa una casilla suelta no basta para hablar de asociación.");

    // Example: one empty row and two empty columns read "1 fila y 2 columnas".
    if (prueba.rowsLeftOut > 0 || prueba.columnsLeftOut > 0) {
        const auto count = [](int n, const char* one, const char* many) {
            return std::to_string(n) + " " + (n == 1 ? one : many);
        };
        std::string left;
        if (prueba.rowsLeftOut > 0) left = count(prueba.rowsLeftOut, "fila", "filas");
        if (prueba.columnsLeftOut > 0)
            left += (left.empty() ? "" : " y ") + count(prueba.columnsLeftOut, "columna", "columnas");
        out.push_back(
            "Las filas y columnas sin ningún caso no dicen nada sobre la asociación y quedan fuera de la "
            "prueba: aquí, " +
            left + ".");
    }
    // The percentage is taken over the cells tested. Example: 3 of 12 cells under 5 give 25.0 %.
    if (prueba.approximationDoubtful()) {
        std::string aviso = "Cuidado con el resultado: " + std::to_string(prueba.expectedUnder5) + " de las " +
                            std::to_string(prueba.cellsTested) + " casillas (" +
                            f(100.0 * prueba.expectedUnder5 / prueba.cellsTested, "##0.0") +
                            " %) tienen una frecuencia esperada menor que 5";
        if (prueba.expectedUnder1 > 0) aviso += ", y " + std::to_string(prueba.expectedUnder1) + " menor que 1";
        aviso +=
            ". Como regla, la prueba chi-cuadrado es fiable cuando no pasan del 20 % y ninguna es menor que 1; "
            "aquí no se cumple, así que el valor de p es dudoso. Conviene reunir más casos o agrupar categorías con "
            "pocos casos.";
        out.push_back(aviso);
    }
    return out;
}

}  // namespace vendora::crosstab
