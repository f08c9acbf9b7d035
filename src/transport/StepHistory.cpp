// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/StepHistory.h"

#include "transport/StartingSolution.h"

#include <algorithm>
#include <sstream>

namespace vendora::transport {
namespace {

// Right-aligned in a field of `width` characters (a longer text is written whole); the width is
// counted in characters, not bytes, so "nº" lines up.
std::string padLeft(const std::string& text, std::size_t width) {
    // Counts characters by counting each byte that is not a UTF-8 continuation byte (bit pattern
    // 10xxxxxx). "nº" is three bytes, one of them a continuation byte, so it counts as 2
    // characters and in a field of 9 gets 7 spaces.
    std::size_t characters = 0;
    for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80 ? 1 : 0;
    return characters >= width ? text : std::string(width - characters, ' ') + text;
}

// Cell numbers are already 1-based here, so {2, 3} prints as "2:3".
std::string cellName(Cell cell) {
    return std::to_string(cell.origin) + ":" + std::to_string(cell.destination);
}

// A basic cell that holds no units: the filler a degenerate solution needs to reach m + n − 1
// basic cells.
bool basicZero(const StepResult& step, int i, int j) {
    return step.basis[i][j] && !(step.allocation[i][j] > 0);
}

// The costs of the routes with each origin's units on the right and each destination's demand
// below: the problem the steps solve, so that the printed steps can be checked by hand.
void writeData(std::ostream& out, const TransportCase& c, const core::NumberSeparators& separators) {
    // Each destination column is 9 characters wide. The row label "      O1" takes the 8 leading
    // spaces of the header. The supply column is 12 wide so that "Disponible" fits.
    constexpr std::size_t width = 9;
    out << "  Coste por unidad de cada ruta, unidades disponibles y demandadas:\n" << std::string(8, ' ');
    for (int j = 0; j < c.destinations; ++j) out << padLeft("D" + std::to_string(j + 1), width);
    out << padLeft("Disponible", 12) << '\n';
    for (int i = 0; i < c.origins; ++i) {
        out << "      O" << i + 1;
        for (int j = 0; j < c.destinations; ++j) out << padLeft(core::plainNumber(c.cost[i][j], separators), width);
        out << padLeft(core::plainNumber(c.available[i], separators), 12) << '\n';
    }
    out << " Demanda";
    for (int j = 0; j < c.destinations; ++j) out << padLeft(core::plainNumber(c.demanded[j], separators), width);
    // The bottom right corner gives the total demanded, under the column of what is available.
    out << padLeft(core::plainNumber(c.totalDemanded(), separators), 12) << '\n';
}

void writeAllocation(std::ostream& out, const TransportCase& c, const StepResult& step,
                     const core::NumberSeparators& separators) {
    constexpr std::size_t width = 9;
    out << "  Unidades enviadas por cada ruta:\n" << std::string(8, ' ');
    for (int j = 0; j < c.destinations; ++j) out << padLeft("D" + std::to_string(j + 1), width);
    out << '\n';
    // Set once any shown cell is a basic zero, so the legend line is printed at most once, after
    // the whole table.
    bool degenerate = false;
    for (int i = 0; i < c.origins; ++i) {
        out << "      O" << i + 1;
        for (int j = 0; j < c.destinations; ++j) {
            const std::string units = allocationCaption(step.allocation[i][j], separators);
            degenerate = degenerate || basicZero(step, i, j);
            // A basic zero wins over the caption, so it shows "0*" even when allocationCaption
            // gives nothing. Any other empty caption shows "-".
            out << padLeft(basicZero(step, i, j) ? "0*" : units.empty() ? "-" : units, width);
        }
        out << '\n';
    }
    if (degenerate) out << "  0*: casilla básica con 0 unidades (solución degenerada)\n";
}

void writeIndices(std::ostream& out, const TransportCase& c, const StepResult& step,
                  const core::NumberSeparators& separators) {
    // Only cells that are neither allocated nor basic get an index, in row-major order. Each entry
    // is "i:j" followed by the index right-aligned in 6 characters.
    std::vector<std::string> entries;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j)
            if (!(step.allocation[i][j] > 0) && !step.basis[i][j])
                entries.push_back(cellName({i + 1, j + 1}) + padLeft(core::plainNumber(step.indices[i][j], separators), 6));
    // When every shown cell is basic or allocated, the whole section, heading included, is left
    // out.
    if (entries.empty()) return;
    out << "  Índices de mejora de las casillas vacías:\n";
    // Five entries per printed line. Seven empty cells give a line of 5 and a line of 2.
    for (std::size_t k = 0; k < entries.size(); k += 5) {
        out << "   ";
        for (std::size_t e = k; e < std::min(entries.size(), k + 5); ++e) out << "   " << entries[e];
        out << '\n';
    }
}

void writeLoop(std::ostream& out, const StepResult& step) {
    // A step with an empty loop prints no loop line at all.
    if (step.loop.empty()) return;
    out << "  Circuito de la casilla " << cellName(step.loop.front()) << ":";
    for (std::size_t t = 0; t < step.loop.size(); ++t)
        out << (t > 0 ? "," : "") << ' ' << cellName(step.loop[t]) << (t % 2 == 0 ? " (+)" : " (-)");
    out << '\n';
}

}  // namespace

// With no steps, shown_ = 0 makes both canGoBack and canGoForward false.
void StepHistory::clear() {
    steps_.clear();
    shown_ = 0;
}

void StepHistory::record(StepResult step) {
    steps_.push_back(std::move(step));
    // Recording always jumps the view to the newest step, even if the user had walked back;
    // earlier steps are kept, not cut off. After push_back the size is at least 1, so this cannot
    // underflow.
    shown_ = steps_.size() - 1;
}

void StepHistory::back() {
    // Guarded, so shown_ stays within 0 … size − 1 while the history is not empty.
    if (canGoBack()) --shown_;
}

void StepHistory::forward() {
    if (canGoForward()) ++shown_;
}

std::string stepsReport(const TransportCase& c, const std::vector<StepResult>& steps,
                        const core::NumberSeparators& separators) {
    std::ostringstream out;
    out << "DISTRIBUCIÓN FÍSICA: ABASTECIMIENTO A PUNTOS DE VENTA\n"
        << "Problema del transporte: " << c.origins << " orígenes y " << c.destinations << " destinos\n";
    writeData(out, c, separators);
    for (const StepResult& step : steps) {
        out << '\n' << step.heading << ' ' << core::plainNumber(step.cost, separators) << '\n';
        // Only steps whose startedFrom is set name the first-solution rule.
        if (step.startedFrom) out << "  Primera solución por el método: " << startMethodName(*step.startedFrom) << '\n';
        writeAllocation(out, c, step, separators);
        writeIndices(out, c, step, separators);
        writeLoop(out, step);
        out << "  " << step.message << '\n';
    }
    return out.str();
}

}  // namespace vendora::transport
