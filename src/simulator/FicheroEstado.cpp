// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/FicheroEstado.h"

#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/ValueReader.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace vendora::simulator {
namespace {

std::string number(double value) {
    // The C separators make the file's numbers independent of the user's locale settings.
    return core::plainNumber(value, core::NumberSeparators::c());
}

std::string periodName(int p) {
    return "del período " + std::to_string(p);
}

double readDouble(core::ValueReader& reader, const std::string& what) {
    const std::optional<double> value = reader.numberLine(what);
    // An empty line is reported as a missing value rather than read as zero.
    if (!value) reader.fail(what + " falta (línea vacía)");
    return *value;
}

std::int64_t readWhole(core::ValueReader& reader, const std::string& what, std::int64_t min, std::int64_t max) {
    const double value = readDouble(reader, what);
    // Fractions and out-of-range values are refused, so "3.5" or 0 quarters stops the read with a
    // message naming the value and its range.
    if (value != std::floor(value) || value < double(min) || value > double(max))
        reader.fail(what + " debe ser un número entero de " + std::to_string(min) + " a " + std::to_string(max));
    // The cast happens only after the range check, so it cannot overflow.
    return static_cast<std::int64_t>(value);
}

}  // namespace

void writeState(std::ostream& out, const EstadoSimulacion& s) {
    core::TextLineWriter writer(out);
    // A non-negative quarter count is written with one leading blank.
    writer.line((s.t >= 0 ? " " : "") + number(s.t));
    // Periods run from 0 to t inclusive, so each index takes t + 1 lines.
    for (int p = 0; p <= s.t; ++p) writer.line(number(s.IA[std::size_t(p)]));
    for (int p = 0; p <= s.t; ++p) writer.line(number(s.IE[std::size_t(p)]));
    // The nesting is period, then decision, then firm, and readState walks the same order; a
    // change to one must be made in the other.
    for (int p = 0; p <= s.t; ++p)
        for (int v = 1; v <= kDecisions; ++v)
            for (int f = 1; f <= kFirms; ++f) writer.line(number(s.DEC(f, v, p)));
    for (int p = 0; p <= s.t; ++p)
        for (int v = 1; v <= kResults; ++v)
            for (int f = 1; f <= kFirms; ++f) writer.line(number(s.RES(f, v, p)));
    // A class's game adds its number of teams after the tables, where a reader that does not know
    // it stops reading; an ordinary game's file is exactly as it always was.
    if (s.equipos > 1) writer.line(number(s.equipos));
    // A class's game without explanations says so on one more line, 0.
    if (s.equipos > 1 && !s.explicaciones) writer.line(number(0));
}

core::ReadResult<EstadoSimulacion> readState(std::istream& in) {
    core::ValueReader reader(in);
    EstadoSimulacion s;
    // The count must be between 1 and kLastPeriod; it also bounds every loop below and the IA and
    // IE indices.
    s.t = static_cast<int>(readWhole(reader, "el número de trimestres", 1, kLastPeriod));
    for (int p = 0; p <= s.t; ++p) s.IA[std::size_t(p)] = readDouble(reader, "el índice real " + periodName(p));
    for (int p = 0; p <= s.t; ++p) s.IE[std::size_t(p)] = readDouble(reader, "el índice estimado " + periodName(p));
    for (int p = 0; p <= s.t; ++p)
        for (int v = 1; v <= kDecisions; ++v)
            for (int f = 1; f <= kFirms; ++f) {
                const std::string what =
                    "la decisión " + std::to_string(v) + " de " + nombreEmpresa(f) + " " + periodName(p);
                // Decisions must be whole numbers within the 32-bit range; any other value is
                // refused before the cast.
                s.DEC(f, v, p) = static_cast<std::int32_t>(readWhole(
                    reader, what, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
            }
    for (int p = 0; p <= s.t; ++p)
        for (int v = 1; v <= kResults; ++v)
            for (int f = 1; f <= kFirms; ++f)
                s.RES(f, v, p) = readDouble(
                    reader, "el resultado " + std::to_string(v) + " de " + nombreEmpresa(f) + " " + periodName(p));
    // The trailing lines are optional: a file that ends after the results keeps the default number
    // of teams and the default explanations setting.
    if (!reader.atEnd()) s.equipos = static_cast<int>(readWhole(reader, "el número de equipos", 1, kMaxEquipos));
    // The explanations line is read only for a class game; 1 switches them on and 0 switches them
    // off.
    if (!reader.atEnd() && s.equipos > 1) s.explicaciones = readWhole(reader, "las explicaciones", 0, 1) == 1;
    return s;
}

std::string stateText(const EstadoSimulacion& state) {
    std::ostringstream out;
    writeState(out, state);
    return out.str();
}

core::ReadResult<EstadoSimulacion> stateFromText(const std::string& text) {
    std::istringstream in(text);
    // The text is parsed by the same readState used for files, so stateText output reads back as a
    // file would.
    return core::parse(in, [](std::istream& stream) { return readState(stream); });
}

core::ReadResult<EstadoSimulacion> loadState(const std::filesystem::path& path) {
    return core::readFile<EstadoSimulacion>(path, [](std::istream& in) { return readState(in); });
}

std::string saveState(const std::filesystem::path& path, const EstadoSimulacion& state) {
    // The returned message is the one writeFileAtomically gives for the whole state as written by
    // writeState.
    return core::writeFileAtomically(path, [&state](std::ostream& out) { writeState(out, state); });
}

}  // namespace vendora::simulator
