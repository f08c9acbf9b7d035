// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/TransportFile.h"

#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/ValueReader.h"

namespace vendora::transport {
namespace {

// Takes zero-based indices and gives the one-based "origin:destination" name the window shows, so
// i = 1, j = 3 gives "2:4" in the message of a refused line.
std::string cellName(int i, int j) {
    return std::to_string(i + 1) + ":" + std::to_string(j + 1);
}

// When numberLine gives no number, the value becomes 0 and its flag false, so an unset value reads
// back as unset rather than as a given 0.
void readValue(core::ValueReader& reader, const std::string& what, double& value, bool& set) {
    const std::optional<double> number = reader.numberLine(what);
    value = number.value_or(0);
    set = number.has_value();
}

// The counterpart of readValue: an unset value is written as an empty line, whatever figure it
// holds.
void writeValue(core::TextLineWriter& writer, double value, bool set) {
    writer.line(set ? core::printNumber(value) : std::string());
}

}  // namespace

// The reads follow the file's line order exactly, so reordering any loop here, or in
// writeTransportFile, misreads every file written before.
core::ReadResult<TransportFile> readTransportFile(std::istream& in) {
    return core::parse(in, [](std::istream& stream) {
        core::ValueReader reader(stream);
        // A negative result is refused below as a missing count; a count that passes lies between
        // kMinOrigins and kMaxOrigins.
        const auto m = static_cast<int>(reader.wholeNumberLine("el número de orígenes", kMinOrigins, kMaxOrigins, -1));
        if (m < 0) reader.fail("falta el número de orígenes");
        const auto n =
            static_cast<int>(reader.wholeNumberLine("el número de destinos", kMinDestinations, kMaxDestinations, -1));
        if (n < 0) reader.fail("falta el número de destinos");
        // newCase sizes the case m × n with everything unset and solution number 0, so every value
        // left out of the loops below stays unset.
        TransportFile file{newCase(m, n), 0};
        TransportCase& c = file.transportCase;
        for (int i = 0; i < m; ++i)
            readValue(reader, "la cantidad disponible del origen " + std::to_string(i + 1), c.available[i],
                      c.availableSet[i]);
        for (int j = 0; j < n; ++j)
            readValue(reader, "la cantidad demandada del destino " + std::to_string(j + 1), c.demanded[j],
                      c.demandedSet[j]);
        // The stored total is rounded half to even to a whole number and kept beside the case; it
        // is not checked against the quantities read. A missing total counts as 0.
        file.totalAvailable = core::roundHalfEven(reader.numberLine("el total disponible").value_or(0));
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                readValue(reader, "la asignación de la casilla " + cellName(i, j), c.allocation[i][j],
                          c.allocationSet[i][j]);
        // Costs come after every allocation, in the same origin-by-origin order.
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                readValue(reader, "el coste de la casilla " + cellName(i, j), c.cost[i][j], c.costSet[i][j]);
        return file;
    });
}

// Only rows 1..m and columns 1..n are written, which gives the 3 + m + n + 2·m·n lines the reader
// expects.
void writeTransportFile(std::ostream& out, const TransportCase& c) {
    core::TextLineWriter writer(out);
    writer.line(core::printNumber(c.origins));
    writer.line(core::printNumber(c.destinations));
    for (int i = 0; i < c.origins; ++i) writeValue(writer, c.available[i], c.availableSet[i]);
    for (int j = 0; j < c.destinations; ++j) writeValue(writer, c.demanded[j], c.demandedSet[j]);
    // The total line is always written, and it is worked out afresh from the quantities by
    // wholeTotalAvailable.
    writer.line(core::printNumber(static_cast<double>(wholeTotalAvailable(c))));
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) writeValue(writer, c.allocation[i][j], c.allocationSet[i][j]);
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) writeValue(writer, c.cost[i][j], c.costSet[i][j]);
}

}  // namespace vendora::transport
