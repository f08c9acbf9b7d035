// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Aula.h"

#include "simulator/FilasResultado.h"

#include <algorithm>

namespace vendora::simulator {
namespace {

// W(n, k) of the report: right-aligned in n characters (a longer text whole), then k blanks.
std::string W(const std::string& text, int n, int k) {
    // The pattern is n '@' placeholders for core::formatText, so W("12", 4, 4) gives two blanks,
    // "12", then four blanks: 8 characters in all.
    return core::formatText(text, std::string(std::size_t(n), '@')) + std::string(std::size_t(k), ' ');
}

std::string leftAligned(const std::string& text, std::size_t width) {
    // Widths count characters, not bytes: the firm names and "Sistema" are ASCII.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::vector<std::string> suffixes(const FilaResultado& row) {
    // The units of stocks, purchases and sales: A, B and their total; the average costs: A and B.
    if (row.lecturas.size() == 3) return {" A", " B", " total"};
    if (row.lecturas.size() == 2) return {" A (€)", " B (€)"};
    // A single-reading row keeps its bare table name.
    return {""};
}

core::TableCell cell(const Lectura& reading, double value) {
    // Percentages are held as fractions, so 0.1234 is shown as 12.34, with two decimals.
    if (reading.porcentaje) return core::TableCell::number(value * 100, 2);
    // Only non-indicator readings at scale 1 are shown as whole numbers; indicators and scaled
    // readings keep two decimals.
    const bool whole = reading.tipo != Lectura::Tipo::Indicador && reading.escala == 1;
    return core::TableCell::number(value, whole ? 0 : 2);
}

}  // namespace

std::string jugadaPor(const EstadoSimulacion& state, int f) {
    return state.jugadaPorEquipo(f) ? "Equipo " + std::to_string(f) : "Sistema";
}

core::TextTable tablaTrimestres(const EstadoSimulacion& s) {
    core::TextTable table;
    core::TableRow headings = {"Período",    "Año",         "Trimestre",      "Empresa",
                               "Jugada por", "Índice real", "Índice estimado"};
    // The headings walk filasResultado and suffixes in the same order as the data cells below, so
    // changing one walk without the other misaligns every column.
    for (const FilaResultado& row : filasResultado())
        for (const std::string& suffix : suffixes(row)) headings.push_back(row.nombreTabla + suffix);
    table.rows.push_back(std::move(headings));
    // Period 0 is never listed; each quarter gives kFirms consecutive rows, one per firm.
    for (int p = 1; p <= s.t; ++p)
        for (int f = 1; f <= kFirms; ++f) {
            core::TableRow cells = {core::TableCell::number(p, 0),
                                    core::TableCell::number(anyo(p), 0),
                                    core::TableCell::number(trimestre(p), 0),
                                    nombreEmpresa(f),
                                    jugadaPor(s, f),
                                    core::TableCell::number(s.IA[std::size_t(p)], 4),
                                    core::TableCell::number(s.IE[std::size_t(p)], 4)};
            for (const FilaResultado& row : filasResultado())
                for (const Lectura& reading : row.lecturas) cells.push_back(cell(reading, reading.valor(s, f, p)));
            table.rows.push_back(std::move(cells));
        }
    return table;
}

std::array<int, kFirms> clasificacion(const EstadoSimulacion& s, int p) {
    std::array<int, kFirms> order{kMiEmpresa, kAlfa, kOmega};
    // The ranking key is accumulated revenue times accumulated profit: revenue 100 with profit 20
    // (2000) ranks above revenue 150 with profit 10 (1500).
    const auto product = [&s, p](int f) { return s.RES(f, kIngresosAcumulados, p) * s.RES(f, kBeneficioAcumulado, p); };
    // A stable sort over the seeded order keeps kMiEmpresa, kAlfa, kOmega in that order whenever
    // their products tie.
    std::stable_sort(order.begin(), order.end(), [&product](int a, int b) { return product(a) > product(b); });
    return order;
}

std::vector<std::string> clasificacionLineas(const EstadoSimulacion& s, int p,
                                             const core::NumberSeparators& separators) {
    const std::string rule(85, '_');
    std::vector<std::string> lines = {
        "                   SIMULADOR DE ESTRATEGIA DE MARKETING «SGC-03»",
        "                   =============================================",
        "",
        "CLASIFICACIÓN POR EL ÍNDICE DE EFICACIA",
        "AÑO: " + std::to_string(anyo(p)) + " - TRIMESTRE: " + std::to_string(trimestre(p)),
        rule,
        "",
        "PUESTO  EMPRESA      JUGADA POR   VENTAS x BENEFICIOS    INGRESOS (€)  BENEFICIOS (€)",
        "                                           (en miles)      acumulados      acumulados",
        "------  ----------   ----------   -------------------    ------------  --------------",
    };
    int place = 0;
    // The place counts 1, 2, 3 in league order.
    for (int f : clasificacion(s, p)) {
        ++place;
        // The position column is 4 right-aligned characters plus 4 blanks, and the three figures
        // are right-aligned in 23, 16 and 16 characters.
        lines.push_back(W(std::to_string(place), 4, 4) + leftAligned(nombreEmpresa(f), 13) +
                        leftAligned(jugadaPor(s, f), 10) +
                        W(core::formatNumber(eficaciaAcumulada(s, f, p), "##,###,###,##0 ", separators), 23, 0) +
                        W(core::formatNumber(s.RES(f, kIngresosAcumulados, p) * kEurosPerUnit, "##,###,###,##0 ",
                                             separators),
                          16, 0) +
                        W(core::formatNumber(s.RES(f, kBeneficioAcumulado, p) * kEurosPerUnit, "##,###,###,##0 ",
                                             separators),
                          16, 0));
    }
    lines.push_back(rule);
    return lines;
}

std::string clasificacionTexto(const EstadoSimulacion& s, int p, const core::NumberSeparators& separators) {
    std::string text;
    // Every line, the last one included, ends with CR LF.
    for (const std::string& line : clasificacionLineas(s, p, separators)) text += line + "\r\n";
    return text;
}

}  // namespace vendora::simulator
