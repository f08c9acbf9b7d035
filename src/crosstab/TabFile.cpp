// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/TabFile.h"

#include "core/Cp1252.h"
#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/ValueReader.h"

#include <algorithm>
#include <string>

namespace vendora::crosstab {
namespace {

// The first line: V in print style padded to 14 characters, then N in print style.
constexpr std::size_t kCountField = 14;

// A text in double quotes. Texts cannot hold a double quote (the entry fields turn it into a
// single quote); one that came in another way gets the same treatment, so the file stays readable.
std::string quoted(std::string text) {
    // Every double quote, wherever it sits, becomes a single quote, so no text can end its own
    // quoting early: di "sí" is written as "di 'sí'".
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + text + "\"";
}

// Labels the item being read, so a refusal can name it: numbered("el caso", 3) gives "el caso 3".
std::string numbered(const std::string& what, int i) {
    return what + " " + std::to_string(i);
}

// Reads in the exact order writeTabFile writes: the two counts, all V question texts, all V answer
// counts, the answer texts variable by variable, then the N case lines. Each item is named as it
// is read, so a refusal points at the item that broke the format.
BaseDatos readBase(std::istream& in) {
    core::ValueReader reader(in);
    // Both counts may be zero. A zero V leaves no texts, counts or labels to read, and a zero N
    // leaves no case lines.
    const int v = static_cast<int>(reader.wholeNumber("el número de variables", 0, kMaxVariables));
    const int n = static_cast<int>(reader.wholeNumber("el número de casos", 0, kMaxCases));

    BaseDatos base;
    // The variables are sized before any text is read, so the loops below can index every one of
    // them.
    base.variables.resize(static_cast<std::size_t>(v));
    for (int i = 0; i < v; ++i)
        base.variables[std::size_t(i)].texto = reader.text(numbered("el texto de la variable", i + 1));
    for (int i = 0; i < v; ++i)
        base.variables[std::size_t(i)].respuestas = static_cast<int>(
            reader.wholeNumber(numbered("el número de respuestas de la variable", i + 1), kMinAnswers, kMaxAnswers));
    for (int i = 0; i < v; ++i) {
        Variable& variable = base.variables[std::size_t(i)];
        // The answer count just read, already held between kMinAnswers and kMaxAnswers, decides
        // how many label lines belong to this variable before the next variable's labels start.
        for (int j = 0; j < variable.respuestas; ++j)
            variable.etiquetas[std::size_t(j)] = reader.text("el texto de la respuesta " + std::to_string(j + 1) +
                                                             " de la variable " + std::to_string(i + 1));
    }

    base.casos.reserve(static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c) {
        // The line is taken raw so that blanks survive, because a blank is a valid position in a
        // case.
        std::string line = reader.rawLine(numbered("el caso", c));
        // Each character is the answer to one variable. With V = 3, "1 2" passes and "12" is
        // refused.
        if (line.size() != static_cast<std::size_t>(v))
            reader.fail(numbered("el caso", c) + " debe tener " + std::to_string(v) +
                        " caracteres, uno por variable, y tiene " + std::to_string(core::utf8Length(line)));
        // Any character that is neither a blank nor accepted by esCodigo refuses the whole case.
        const auto bad = std::find_if(line.begin(), line.end(), [](char ch) { return ch != ' ' && !esCodigo(ch); });
        if (bad != line.end())
            reader.fail(numbered("el caso", c) + " tiene un código que no es de 1 a 9 («" + core::quoteExcerpt(line) +
                        "»)");
        base.casos.push_back(std::move(line));
    }
    return base;
}

}  // namespace

core::ReadResult<BaseDatos> readTabFile(std::istream& in) {
    return core::parse(in, readBase);
}

core::ReadResult<BaseDatos> readTabFile(const std::filesystem::path& path) {
    return core::readFile<BaseDatos>(path, [](std::istream& in) { return readTabFile(in); });
}

void writeTabFile(std::ostream& out, const BaseDatos& base) {
    core::TextLineWriter writer(out);
    // With V = 12, the field is "12" plus 12 blanks, 14 characters in all, followed by N. A number
    // longer than the field is kept whole rather than cut.
    std::string first = core::printNumber(base.numeroVariables());
    first.resize(std::max(first.size(), kCountField), ' ');
    writer.line(first + core::printNumber(base.numeroCasos()));
    for (const Variable& variable : base.variables) writer.line(quoted(variable.texto));
    for (const Variable& variable : base.variables) writer.line(core::printNumber(variable.respuestas));
    for (const Variable& variable : base.variables)
        for (int j = 0; j < variable.respuestas; ++j) writer.line(quoted(variable.etiquetas[std::size_t(j)]));
    // Each line is a copy, so padding never touches the base. A short case is filled with blanks
    // and a long one is cut to V characters, which is the length readBase demands.
    for (std::string line : base.casos) {
        line.resize(base.variables.size(), ' ');
        writer.line(line);
    }
}

}  // namespace vendora::crosstab
