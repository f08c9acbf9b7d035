// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the program's text case files (.tte, .plm, .pos, .tab, SGC-03.DAT, ...), read in
// sequence. Two ways of reading mix freely:
//  - by value: blanks, commas and line ends separate values; a text may stand in double quotes
//    (the quotes are removed, commas inside kept);
//  - by line: the whole next line is one value, an empty line meaning "unset".
// Numbers follow the one grammar of every case file, strictNumber below. Texts come back without
// control characters (each becomes a blank), so a file's bytes never reach a window or a report as
// anything but printable text. Every failure throws FileFormatError naming the line (for a file
// that ends too early, the line where the missing value was due), so a format's reader is a
// straight list of fields run under parse() or readFile().

#include "core/CaseFile.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace vendora::core {

class ValueReader {
public:
    // Reads the whole stream (code page 1252, any line end) at once.
    explicit ValueReader(std::istream& in);
    explicit ValueReader(std::vector<std::string> utf8Lines);

    // --- By value ---
    // The next number. `what` names the field in the message ("el número de orígenes").
    double number(const std::string& what);
    // The next number, which must be whole and within [min, max].
    std::int64_t wholeNumber(const std::string& what, std::int64_t min, std::int64_t max);
    // The next value as a text: in double quotes (which are removed), or up to a comma or the line end.
    std::string text(const std::string& what);
    // True when only blanks remain.
    bool atEnd();

    // --- By line ---
    // The next whole line as it stands (blanks kept).
    std::string line(const std::string& what);
    // The next whole line exactly as the file holds it, control characters kept: for readers that
    // check every character themselves and quote a bad one in their refusal.
    std::string rawLine(const std::string& what);
    // The next line as one number; an empty (or blank) line is unset.
    std::optional<double> numberLine(const std::string& what);
    // The next line as one whole number within [min, max]; an empty line is `unset`.
    std::int64_t wholeNumberLine(const std::string& what, std::int64_t min, std::int64_t max, std::int64_t unset = 0);

    // 1-based line of the value read last (or of the next one, before any).
    int lineNumber() const;
    // Throws FileFormatError at the current line.
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string nextToken(const std::string& what, bool& quoted);
    int missingLine() const;
    void skipSeparators();
    std::vector<std::string> lines_;
    std::size_t line_ = 0;
    std::size_t pos_ = 0;
    int lastLine_ = 1;
};

// The number grammar of every case file (.dda, .tte, .plm, .pos, .tab, the simulator's state):
// blanks around, an optional sign, digits with at most one "." as the decimal point, at least one
// digit. No exponent, no grouping, no "inf" or "nan": the program writes every number in plain
// positional form (core::plainNumber, core::printNumber), so an exponent never stands in a file
// it wrote, and a value too large for a double is refused. Nothing for anything else.
std::optional<double> strictNumber(std::string_view text);

// The text with each control character (C0, DEL and the C1 range U+0080 to U+009F, tabs
// included) replaced by a blank.
std::string withoutControlCharacters(std::string_view utf8);

}  // namespace vendora::core
