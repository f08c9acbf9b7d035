// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandFile.h"

#include "core/Cp1252.h"
#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/Trim.h"
#include "core/ValueReader.h"

#include <cmath>

namespace vendora::demand {
namespace {

// Width of a print zone: a value written after a comma starts at the next zone.
constexpr std::size_t kPrintZone = 14;

struct Token {
    std::string text;
    std::size_t line = 0;    // 0-based
    std::size_t column = 0;  // 0-based
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Values of a text file read in sequence: blanks and line ends are skipped before a value, a
// value ends at a blank, a comma or the line end, and one comma after it is taken as its end.
class Values {
public:
    explicit Values(const std::vector<std::string>& lines) : lines_(lines) {}

    std::optional<Token> next() {
        while (line_ < lines_.size()) {
            const std::string& text = lines_[line_];
            while (pos_ < text.size() && isBlank(text[pos_])) ++pos_;
            if (pos_ >= text.size()) {
                ++line_;
                pos_ = 0;
                continue;
            }
            Token token{{}, line_, pos_};
            while (pos_ < text.size() && !isBlank(text[pos_]) && text[pos_] != ',') token.text += text[pos_++];
            while (pos_ < text.size() && isBlank(text[pos_])) ++pos_;
            if (pos_ < text.size() && text[pos_] == ',') ++pos_;
            return token;
        }
        return std::nullopt;
    }

    // The rest of the current line when it holds anything, else the whole next line: a text value
    // such as the instrument's name, commas included.
    std::optional<std::string> restOfLineOrNext() {
        if (line_ < lines_.size()) {
            const std::string rest = lines_[line_].substr(std::min(pos_, lines_[line_].size()));
            if (rest.find_first_not_of(" \t") != std::string::npos) {
                ++line_;
                pos_ = 0;
                return rest;
            }
        }
        if (line_ + 1 >= lines_.size()) return std::nullopt;
        const std::string text = lines_[line_ + 1];
        line_ += 2;
        pos_ = 0;
        return text;
    }

    std::size_t line() const { return line_; }

private:
    const std::vector<std::string>& lines_;
    std::size_t line_ = 0;
    std::size_t pos_ = 0;
};

// The case files' one number grammar.
std::optional<double> parseNumber(const std::string& text) {
    return core::strictNumber(text);
}

// A cell as typed, when it is a plain decimal number: an optional minus, digits with at most one
// point, at least one digit.
bool isPlainDecimal(const std::string& text) {
    std::size_t i = text.empty() || text.front() != '-' ? 0 : 1;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digit = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

std::string cellForFile(const std::string& cell) {
    const std::string text = core::trimmed(cell, core::kSpacesAndTabs);
    if (text.empty() || isPlainDecimal(text)) return text;
    return decimalText(core::ValorNumerico(text));
}

// A refusal at a 0-based line.
core::FileProblem failure(std::string error, std::size_t line) {
    return {static_cast<int>(line) + 1, std::move(error)};
}

// A value quoted in a refusal: its first few printable characters, enough to find it in the
// file. A binary file's bytes would only fill the message with noise.
std::string quoted(const std::string& token) {
    constexpr std::size_t kShown = 12;
    const std::string printable = core::trimmed(core::withoutControlCharacters(token), core::kSpacesAndTabs);
    const std::string shown = printable.substr(0, printable.find(' '));
    if (shown.empty()) return "un valor que no es texto";
    return "«" + core::quoteExcerpt(shown, kShown) + (shown.size() < printable.size() ? "…»" : "»");
}

}  // namespace

std::string decimalText(double value) {
    return core::plainNumber(value, core::NumberSeparators::c());
}

core::ReadResult<DemandCase> readDemandFile(std::istream& in) {
    std::vector<std::string> lines;
    {
        core::TextLineReader reader(in);
        std::string line;
        while (reader.next(line)) lines.push_back(line);
    }
    Values values(lines);

    const std::optional<Token> kind = values.next();
    if (!kind) return failure("el fichero está vacío", 0);
    const std::optional<double> kindValue = parseNumber(kind->text);
    if (!kindValue)
        return failure("el tipo de variable explicativa (" + quoted(kind->text) + ") no es un número", kind->line);

    DemandCase result;
    result.instrument = *kindValue != 0;
    if (result.instrument) {
        const std::optional<std::string> name = values.restOfLineOrNext();
        if (!name) return failure("falta el nombre del instrumento comercial", kind->line + 1);
        result.name = core::withoutControlCharacters(*name);
    }

    const std::optional<Token> count = values.next();
    if (!count) return failure("falta el número de observaciones", values.line());
    const std::optional<double> countValue = parseNumber(count->text);
    if (!countValue || *countValue != std::floor(*countValue) || *countValue < 0 || *countValue > kMaxObservations)
        return failure("el número de observaciones (" + quoted(count->text) + ") debe ser un número entero de 0 a 100",
                       count->line);
    const std::size_t n = static_cast<std::size_t>(*countValue);

    // The values the rows need, and no more: what follows them is never read.
    std::vector<Token> rest;
    while (rest.size() < 2 * n)
        if (std::optional<Token> token = values.next())
            rest.push_back(*token);
        else
            break;

    const auto cell = [](const Token& token, std::string& text) -> std::optional<core::FileProblem> {
        if (token.text.empty()) {
            text.clear();
            return std::nullopt;
        }
        const std::optional<double> value = parseNumber(token.text);
        if (!value) return failure(quoted(token.text) + " no es un número", token.line);
        text = decimalText(*value);
        return std::nullopt;
    };

    result.rows.resize(n);
    if (rest.size() >= 2 * n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (auto error = cell(rest[2 * i], result.rows[i].x)) return *error;
            if (auto error = cell(rest[2 * i + 1], result.rows[i].q)) return *error;
        }
    } else {
        // A value that is no number is the fault, whether or not values are missing too.
        std::string unused;
        for (const Token& token : rest)
            if (auto error = cell(token, unused)) return *error;
        // Saved with empty cells: one line per row, each value placed by its column.
        const std::size_t first = count->line + 1;
        // The values end with the file, at its last line.
        if (first + n > lines.size())
            return failure("faltan valores de las observaciones: se esperaban " + std::to_string(2 * n) + " y hay " +
                               std::to_string(rest.size()),
                           lines.empty() ? 0 : lines.size() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            const std::vector<std::string> one{lines[first + i]};
            Values lineValues(one);
            std::vector<Token> tokens;
            while (std::optional<Token> token = lineValues.next())
                tokens.push_back({token->text, first + i, token->column});
            if (tokens.size() > 2)
                return failure("la observación " + std::to_string(i + 1) + " tiene más de dos valores", first + i);
            if (tokens.size() == 2) {
                if (auto error = cell(tokens[0], result.rows[i].x)) return *error;
                if (auto error = cell(tokens[1], result.rows[i].q)) return *error;
            } else if (tokens.size() == 1) {
                std::string& target = tokens[0].column < kPrintZone ? result.rows[i].x : result.rows[i].q;
                if (auto error = cell(tokens[0], target)) return *error;
            }
        }
    }
    return result;
}

core::ReadResult<DemandCase> readDemandFile(const std::filesystem::path& path) {
    return core::readFile<DemandCase>(
        path, [](std::istream& in) { return readDemandFile(in); }, kDemandFileLimits);
}

void writeDemandFile(std::ostream& out, const DemandCase& demandCase) {
    core::TextLineWriter writer(out);
    writer.line(core::printNumber(demandCase.instrument ? 1 : 0));
    if (demandCase.instrument) writer.line(demandCase.name);
    writer.line(core::printNumber(static_cast<double>(demandCase.rows.size())));
    for (const DemandRow& row : demandCase.rows) {
        const std::string x = cellForFile(row.x);
        // Q starts at the first zone that leaves at least one blank after X.
        const std::size_t length = core::utf8Length(x);
        const std::size_t zoneStart = (length / kPrintZone + 1) * kPrintZone;
        writer.line(x + std::string(zoneStart - length, ' ') + cellForFile(row.q));
    }
}

}  // namespace vendora::demand
