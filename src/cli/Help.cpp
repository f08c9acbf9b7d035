// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Help.h"

namespace vendora::cli {

// Prints the program's general usage, with the exit statuses and the synopsis of each command in
// the order commands() returns them. It also prints a single command's help as its synopsis
// followed by its help text.
void printUsage(std::ostream& out) {
    out << "Uso: vendora-cli ORDEN [OPCIONES] [ARGUMENTOS]\n"
           "     vendora-cli ORDEN --help\n\n"
           "Calcula con los mismos motores que el programa MARKETING Vendora.\n"
           "Con --json escribe un único objeto JSON en la salida estándar.\n"
           "Con --csv (demand, breakeven, sampling --table, crosstab, segment, positioning)\n"
           "escribe la tabla que guarda la ventana en CSV: separador «;», coma decimal, sin\n"
           "separador de miles, UTF-8 con marca de orden de bytes.\n"
           "Estado de salida: 0 calculado, 1 caso rechazado, 2 error de uso o de fichero.\n\n"
           "Órdenes:\n";
    // One indented synopsis line per registered command.
    for (const Command& command : commands()) out << "  " << command.synopsis << '\n';
}

void printCommandHelp(std::ostream& out, const Command& command) {
    out << "Uso: vendora-cli " << command.synopsis << "\n\n" << command.help << '\n';
}

}  // namespace vendora::cli
