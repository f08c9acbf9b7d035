// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli crosstab: the two-way table of two variables of a .tab database, through the
// window's own file reader and tabulation.
#include "cli/Command.h"
#include "crosstab/Explanation.h"
#include "crosstab/TabFile.h"
#include "crosstab/Tabulation.h"

#include <algorithm>
#include <cmath>

namespace vendora::cli {
namespace {

using namespace vendora::crosstab;

// A variable number as given; whether it exists is the database's to say.
int variableNumber(const std::string& text, const char* what) {
    // Numbers are checked before the file is read, so "0" or "x" is a usage error even when the
    // file is missing.
    const long long value = parseWholeNumber(text, what);
    if (value < 1) throw UsageError(std::string(what) + ": «" + text + "» debe ser un número de variable desde 1");
    // Clamping to kMaxVariables + 1 keeps a huge number such as 9999999999 within int range for
    // the cast, while leaving it above kMaxVariables.
    return static_cast<int>(std::min<long long>(value, kMaxVariables + 1));
}

// "column", "row" or "total": what the table's percentages are shares of.
Porcentajes percentages(const std::optional<std::string>& given) {
    // An absent --percent means column shares, the same as "column".
    if (!given || *given == "column") return Porcentajes::Columna;
    if (*given == "row") return Porcentajes::Fila;
    if (*given == "total") return Porcentajes::Total;
    throw UsageError("--percent: «" + *given + "» debe ser column, row o total");
}

// Expected counts or residuals, R rows of K; the cells left out of the test are null.
nlohmann::json cellsJson(const std::vector<std::vector<double>>& values) {
    nlohmann::json rows = nlohmann::json::array();
    for (const std::vector<double>& row : values) {
        nlohmann::json cells = nlohmann::json::array();
        // Non-finite values, which are the cells left out of the test, become JSON null instead of
        // a number.
        for (double value : row) cells.push_back(std::isfinite(value) ? nlohmann::json(value) : nlohmann::json());
        rows.push_back(std::move(cells));
    }
    return rows;
}

nlohmann::json testJson(const Tabulacion& table) {
    const core::ChiSquareTest& test = table.prueba;
    // When no test was computed, chi2, p and Cramér's V are null rather than whatever values the
    // struct holds.
    const auto figure = [&test](double value) { return test.computed ? nlohmann::json(value) : nlohmann::json(); };
    nlohmann::json out = {{"chi2", figure(test.chi2)},
                          {"df", test.computed ? nlohmann::json(test.df) : nlohmann::json()},
                          {"p", figure(test.p)},
                          {"cramers_v", figure(test.cramersV)},
                          {"expected", cellsJson(test.expected)},
                          {"adjusted_residuals", cellsJson(test.adjustedResiduals)},
                          {"test", table.textoPrueba.front()}};
    // The notes the window shows under the test's line: cells left out, small expected counts,
    // or why there is no test.
    std::string note;
    // With a computed test, textoPrueba[0] is the test line and the later lines are notes. Without
    // one, every line, including the first, goes into the note. For example, lines [test, a, b]
    // give the note "a b".
    for (std::size_t i = test.computed ? 1 : 0; i < table.textoPrueba.size(); ++i)
        note += (note.empty() ? "" : " ") + table.textoPrueba[i];
    // test_note is present only when there is some note text, which matches the help's "cuando hay
    // notas".
    if (!note.empty()) out["test_note"] = note;
    return out;
}

int run(Invocation& call) {
    // All flags and options are taken before positionals(3), which refuses leftover options. The
    // conflicts among --csv, --report and --explain are settled before any file is read.
    const bool report = call.takeFlag("--report");
    const bool csv = call.takeCsv();
    const bool residuals = call.takeFlag("--residuals");
    if (csv && report) throw UsageError("--csv escribe la tabla, --report el informe: elija uno de los dos");
    const bool explain = call.takeFlag("--explain");
    if (csv && explain) throw UsageError("--explain no va con --csv: la tabla se guarda sin la explicación");
    const Porcentajes shares = percentages(call.takeOption("--percent"));
    // The three positionals are FILE, ROW and COL, in that order.
    const std::vector<std::string> args = call.positionals(3);
    const int row = variableNumber(args[1], "ROW");
    const int col = variableNumber(args[2], "COL");

    const core::ReadResult<BaseDatos> read = readTabFile(args[0]);
    if (!read) throw FileError(args[0], read.problem().line, read.problem().message);
    const BaseDatos& base = *read;

    // The window offers only the variables the database has; a number beyond them is no choice.
    const int v = base.numeroVariables();
    // A number beyond the database's variables is passed as "not chosen", so comprobarTabulacion
    // decides the refusal message as it does for the window.
    const auto chosen = [v](int number) { return number <= v ? std::optional<int>(number) : std::nullopt; };
    if (std::optional<std::string> refusal = comprobarTabulacion(v, base.numeroCasos(), chosen(row), chosen(col))) {
        // The variable count is added only when the database has variables and a number was out of
        // range. For example, v = 3 and ROW 5 appends ": la base de datos tiene 3 variables", and
        // v = 1 uses the singular.
        if (v > 0 && (row > v || col > v))
            *refusal += ": la base de datos tiene " + std::to_string(v) + (v == 1 ? " variable" : " variables");
        return call.refuse(*refusal);
    }

    // One table and one report for every output, in the window's Spanish figures.
    const Tabulacion table = tabular(base, row, col, core::NumberSeparators::spanish(), shares);
    // JSON is checked first. --csv with --json was already refused by takeCsv, while --report with
    // --json still gives JSON, which carries the report text anyway. --residuals changes nothing
    // here because expected counts and residuals are always included.
    if (call.json) {
        nlohmann::json out = {{"counts", table.frecuencias},
                              {"row_totals", table.totalesFila},
                              {"column_totals", table.totalesColumna},
                              {"total", table.total},
                              {"report", informeTabulacion(table)}};
        // update merges the test's keys into the top-level object rather than nesting them.
        out.update(testJson(table));
        if (explain) out["explanation"] = explicarTabulacion(table, core::NumberSeparators::spanish());
        call.printJson(out);
        return kComputed;
    }

    if (csv) {
        // --residuals selects which table is saved, matching the window's choice between counts
        // and residuals.
        call.printCsv(tablaResultados(table, residuals));
        return kComputed;
    }
    // The explanation follows both the report and the plain table, and only when --explain was
    // given.
    const auto explainAfter = [&] {
        if (explain) call.printExplanation(explicarTabulacion(table, core::NumberSeparators::spanish()));
    };
    if (report) {
        call.out << informeTabulacion(table);
        explainAfter();
        return kComputed;
    }
    call.out << "Variable fila: " << table.textoFila << '\n' << "Variable columna: " << table.textoColumna << '\n';
    // --residuals swaps the counts-and-percentages cells for the expected counts and adjusted
    // residuals.
    for (const std::vector<std::string>& cells : residuals ? table.celdasResiduos : table.celdas) {
        for (std::size_t c = 0; c < cells.size(); ++c) call.out << (c ? "\t" : "") << cells[c];
        call.out << '\n';
    }
    // Prints the test line and every note line, one per line, below the table.
    for (const std::string& line : table.textoPrueba) call.out << line << '\n';
    explainAfter();
    return kComputed;
}

}  // namespace

extern const Command crosstabCommand = {
    "crosstab",
    "crosstab FILE.tab ROW COL [--report] [--percent column|row|total] [--residuals] [--csv] [--explain]",
    "Tabula la variable ROW (filas) por la variable COL (columnas) de una base de datos de\n"
    "tabulación cruzada (.tab); las variables se cuentan desde 1 y pueden ser la misma.\n"
    "Escribe las dos líneas de cabecera y la tabla de resultados, una fila por línea y sus\n"
    "casillas separadas por tabuladores (con separadores españoles), y debajo la prueba de\n"
    "independencia ji cuadrado con sus notas (filas o columnas sin casos, que quedan fuera\n"
    "de la prueba; frecuencias esperadas pequeñas).\n\n"
    "Opciones:\n"
    "  --report   escribe en su lugar el informe de \"Imprimir tabla\"\n"
    "  --percent  porcentajes de la columna (column, por omisión), de la fila (row) o del\n"
    "             total (total)\n"
    "  --residuals en lugar de frecuencias y porcentajes, las frecuencias esperadas y los\n"
    "             residuos tipificados ajustados («Esperadas y residuos ajustados» de la ventana)\n"
    "  --csv      la tabla de resultados y la prueba en CSV, byte a byte el fichero que guarda\n"
    "             «Guardar CSV» de la ventana con la misma elección (separador «;», coma\n"
    "             decimal, sin separador de miles, UTF-8 con marca de orden de bytes)\n"
    "  --explain  explica después el resultado en palabras: si las variables están\n"
    "             asociadas al 5 %, con qué fuerza (V de Cramér), qué casillas pesan más y\n"
    "             si la prueba es fiable\n"
    "  --json     un objeto JSON: counts (R filas de K frecuencias), row_totals,\n"
    "             column_totals, total, report (el informe, como en la ventana), chi2, df,\n"
    "             p, cramers_v (null sin prueba), expected y adjusted_residuals (R x K,\n"
    "             null en las casillas fuera de la prueba), test (la línea de la prueba) y,\n"
    "             cuando hay notas, test_note; con --explain, explanation (lista de\n"
    "             párrafos)\n\n"
    "Una tabulación que la ventana rechaza (sin variables, sin datos, una variable que no\n"
    "existe) termina con estado 1 y su mensaje; un fichero que no se puede leer o está mal\n"
    "formado, con estado 2.",
    &run,
};

}  // namespace vendora::cli
