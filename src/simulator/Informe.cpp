// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Informe.h"

#include "simulator/FilasResultado.h"

namespace vendora::simulator {
namespace {

// The closing rule is 83 characters wide, the same width as the section title lines and the full
// decision lines.
const std::string kRule(83, '_');

// W(n, k): the text right-aligned in a field of n characters (a longer text whole), then k blanks.
std::string W(const std::string& text, int n, int k) {
    // An n-character run of '@' serves as the text pattern, and the k blanks are appended after
    // it. For example, W("1,234", 10, 3) gives five blanks, "1,234" and three blanks: 13
    // characters.
    return core::formatText(text, std::string(std::size_t(n), '@')) + std::string(std::size_t(k), ' ');
}

// The report's line of a row: its caption, then each firm's figures in their fields.
std::string rowLine(const FilaResultado& row, const EstadoSimulacion& s, int p,
                    const core::NumberSeparators& separators) {
    // Firms form the outer loop and readings the inner one. A units line therefore runs A, B and
    // TOTAL for Mi empresa, then the same for Alfa and Omega, as its header does. Each row's
    // camposInforme has one field per reading.
    std::string line = row.leyendaInforme;
    for (int f = 1; f <= kFirms; ++f)
        for (std::size_t k = 0; k < row.lecturas.size(); ++k) {
            const CampoInforme& field = row.camposInforme[k];
            line += W(core::formatNumber(row.lecturas[k].valor(s, f, p), field.pattern, separators), field.n,
                      field.k);
        }
    return line;
}

}  // namespace

// Interleaves fixed header lines with each block's rows, in the block order of the window's
// panels. Each header's dashes match the widths of the fields of the rows beneath it, so the two
// must change together.
std::vector<std::string> informeLineas(const EstadoSimulacion& s, int p, const core::NumberSeparators& separators) {
    std::vector<std::string> lines;
    const auto add = [&lines](std::string line) { lines.push_back(std::move(line)); };
    const auto rows = [&](Bloque bloque) {
        for (const FilaResultado* row : filasDe(bloque)) add(rowLine(*row, s, p, separators));
    };

    add("                   SIMULADOR DE ESTRATEGIA DE MARKETING «SGC-03»");
    add("                   =============================================");
    add("");
    add("AÑO: " + std::to_string(anyo(p)) + " - TRIMESTRE: " + std::to_string(trimestre(p)));
    add("INDICE DE ACTIVIDAD DEL MERCADO  " + lineaIndices(s, p, separators));
    add(kRule);
    add("");
    add("---------------------------|  DECISIONES DEL PERÍODO  |----------------------------");
    add("");
    add("                                               Mi empresa     Alfa         Omega   ");
    add("                                               ----------   ----------   ----------");
    rows(Bloque::Decisiones);
    add(kRule);
    add("");
    add("---------------------------|  RESULTADOS DEL PERÍODO  |----------------------------");
    add("");
    add("                          Mi empresa             Alfa                Omega   ");
    add("EXISTENCIAS/COMPRAS/ -------------------- -------------------- --------------------");
    add("VENTAS (unidades)       A      B    TOTAL    A      B    TOTAL    A      B    TOTAL");
    add("                     ------ ------ ------ ------ ------ ------ ------ ------ ------");
    rows(Bloque::Unidades);
    add("");
    add("                           Mi empresa             Alfa                Omega   ");
    add("COSTE DE LOS          -------------------  -------------------  -------------------");
    add("PRODUCTOS (€)             A         B          A         B          A         B    ");
    add("                      --------- ---------  --------- ---------  --------- ---------");
    rows(Bloque::Costes);
    add("");
    add("INGRESOS, COSTES Y BENEFICIOS (€)      Mi empresa         Alfa            Omega   ");
    add("                                     --------------  --------------  --------------");
    rows(Bloque::Dinero);
    add("");
    rows(Bloque::Indicadores);
    add(kRule);
    add("");
    add("----------------------------|  RESULTADOS ACUMULADOS  |----------------------------");
    add("");
    add("CONCEPTOS:                             Mi empresa         Alfa            Omega   ");
    add("                                     --------------  --------------  --------------");
    rows(Bloque::Acumulados);
    add(kRule);
    return lines;
}

std::string informeTexto(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators) {
    std::string text;
    // Every line gets CR LF, the last one included.
    for (const std::string& line : informeLineas(state, p, separators)) text += line + "\r\n";
    return text;
}

// The two leading blanks are part of the entry's text, as in "  AÑO 1 - Trimestre 2".
std::string entradaPeriodo(int p) {
    return "  AÑO " + std::to_string(anyo(p)) + " - Trimestre " + std::to_string(trimestre(p));
}

}  // namespace vendora::simulator
