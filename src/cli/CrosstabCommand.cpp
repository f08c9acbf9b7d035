// vendora-cli crosstab: the two-way table of two variables of a .tab database, through the
// window's own file reader and tabulation.
#include "cli/Command.h"
#include "crosstab/TabFile.h"
#include "crosstab/Tabulation.h"

#include <algorithm>

namespace vendora::cli {
namespace {

using namespace vendora::crosstab;

// A variable number as given; whether it exists is the database's to say.
int variableNumber(const std::string& text, const char* what) {
    const long long value = parseWholeNumber(text, what);
    if (value < 1) throw UsageError(std::string(what) + ": «" + text + "» debe ser un número de variable desde 1");
    return static_cast<int>(std::min<long long>(value, kMaxVariables + 1));
}

int run(Invocation& call) {
    const bool report = call.takeFlag("--report");
    const std::vector<std::string> args = call.positionals(3);
    const int row = variableNumber(args[1], "ROW");
    const int col = variableNumber(args[2], "COL");

    const core::ReadResult<BaseDatos> read = readTabFile(args[0]);
    if (!read) throw FileError(args[0], read.problem().line, read.problem().message);
    const BaseDatos& base = *read;

    // The window offers only the variables the database has; a number beyond them is no choice.
    const int v = base.numeroVariables();
    const auto chosen = [v](int number) { return number <= v ? std::optional<int>(number) : std::nullopt; };
    if (std::optional<std::string> refusal = comprobarTabulacion(v, base.numeroCasos(), chosen(row), chosen(col))) {
        if (v > 0 && (row > v || col > v))
            *refusal += ": la base de datos tiene " + std::to_string(v) + (v == 1 ? " variable" : " variables");
        return call.refuse(*refusal);
    }

    if (call.json) {
        const Tabulacion table = tabular(base, row, col, core::NumberSeparators::c());
        call.printJson({{"counts", table.frecuencias},
                        {"row_totals", table.totalesFila},
                        {"column_totals", table.totalesColumna},
                        {"total", table.total},
                        {"report", informeTabulacion(table)}});
        return kComputed;
    }

    const Tabulacion table = tabular(base, row, col, core::NumberSeparators::spanish());
    if (report) {
        call.out << informeTabulacion(table);
        return kComputed;
    }
    call.out << "Variable fila: " << table.textoFila << '\n' << "Variable columna: " << table.textoColumna << '\n';
    for (const std::vector<std::string>& cells : table.celdas) {
        for (std::size_t c = 0; c < cells.size(); ++c) call.out << (c ? "\t" : "") << cells[c];
        call.out << '\n';
    }
    return kComputed;
}

}  // namespace

extern const Command crosstabCommand = {
    "crosstab",
    "crosstab FILE.tab ROW COL [--report]",
    "Tabula la variable ROW (filas) por la variable COL (columnas) de una base de datos de\n"
    "tabulación cruzada (.tab); las variables se cuentan desde 1 y pueden ser la misma.\n"
    "Escribe las dos líneas de cabecera y la tabla de resultados, una fila por línea y sus\n"
    "casillas separadas por tabuladores (con separadores españoles).\n\n"
    "Opciones:\n"
    "  --report   escribe en su lugar el informe de \"Imprimir tabla\"\n"
    "  --json     un objeto JSON: counts (R filas de K frecuencias), row_totals,\n"
    "             column_totals, total y report (el informe, con punto decimal)\n\n"
    "Una tabulación que la ventana rechaza (sin variables, sin datos, una variable que no\n"
    "existe) termina con estado 1 y su mensaje; un fichero que no se puede leer o está mal\n"
    "formado, con estado 2.",
    &run,
};

}  // namespace vendora::cli
