// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ValueReader.h"

#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/Trim.h"

#include <cmath>

namespace vendora::core {
namespace {

// Only space and tab count as blanks; a line end never shows up inside a line.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The whole stream is read up front through TextLineReader, which gives UTF-8 lines without CR.
// After that the reader walks lines_ with line_ as the line index and pos_ as the byte offset.
std::vector<std::string> readLines(std::istream& in) {
    std::vector<std::string> lines;
    TextLineReader reader(in);
    std::string line;
    while (reader.next(line)) lines.push_back(line);
    return lines;
}

}  // namespace

// Accepts only blanks, an optional sign, digits and at most one point, with at least one digit.
// "-.5" passes, while ".", "1e3", "1,5" and "1 000" are refused. The trimmed text is then
// converted by ValorNumerico, and a result that is not finite is refused.
std::optional<double> strictNumber(std::string_view text) {
    std::size_t i = 0, end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;
    std::size_t j = i;
    if (j < end && (text[j] == '+' || text[j] == '-')) ++j;
    bool digit = false, point = false;
    for (; j < end; ++j) {
        if (text[j] >= '0' && text[j] <= '9')
            digit = true;
        else if (text[j] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit) return std::nullopt;
    const double value = ValorNumerico(text.substr(i, end - i));
    if (!std::isfinite(value)) return std::nullopt;
    // The comparison is also true for -0.0, so a negative zero comes back as 0.
    return value == 0 ? 0.0 : value;
}

// Each C0 control character and DEL becomes one space. A two-byte C1 control (C2 80 to C2 9F) also
// becomes one space, so the output is never longer than the input.
std::string withoutControlCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0 &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80) {
            out += ' ';  // a C1 control character, U+0080 to U+009F
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

ValueReader::ValueReader(std::istream& in) : lines_(readLines(in)) {}

ValueReader::ValueReader(std::vector<std::string> utf8Lines) : lines_(std::move(utf8Lines)) {}

// For a file of 12 lines, this gives 13.
int ValueReader::missingLine() const {
    // The value was due on the line after the last one the file holds.
    return static_cast<int>(lines_.size()) + 1;
}

int ValueReader::lineNumber() const {
    return lastLine_;
}

void ValueReader::fail(const std::string& message) const {
    // Callers set lastLine_ before failing, so the error names the line of the value.
    throw FileFormatError(lastLine_, message);
}

// Passes blanks and empty lines. On return, line_ == lines_.size() or text[pos_] is a non-blank
// character.
void ValueReader::skipSeparators() {
    while (line_ < lines_.size()) {
        const std::string& text = lines_[line_];
        while (pos_ < text.size() && isBlank(text[pos_])) ++pos_;
        if (pos_ < text.size()) return;
        ++line_;
        pos_ = 0;
    }
}

bool ValueReader::atEnd() {
    skipSeparators();
    return line_ >= lines_.size();
}

// After skipSeparators, text[pos_] exists and is not a blank. A quoted token runs to the next
// quote, with no doubled-quote escape. An unquoted one stops at a blank or a comma. In "1,,2" the
// second token is empty, because the second comma stops it at once.
std::string ValueReader::nextToken(const std::string& what, bool& quoted) {
    skipSeparators();
    if (line_ >= lines_.size()) {
        lastLine_ = missingLine();
        fail("falta " + what + " (el fichero termina antes)");
    }
    lastLine_ = static_cast<int>(line_) + 1;
    const std::string& text = lines_[line_];
    std::string token;
    // The flag goes back to the caller so that number() refuses a quoted figure such as "12".
    quoted = text[pos_] == '"';
    if (quoted) {
        const std::size_t close = text.find('"', pos_ + 1);
        if (close == std::string::npos) fail("falta la comilla que cierra " + what);
        token = text.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
    } else {
        while (pos_ < text.size() && !isBlank(text[pos_]) && text[pos_] != ',') token += text[pos_++];
    }
    // One comma after a value (and the blanks before it) ends it.
    while (pos_ < text.size() && isBlank(text[pos_])) ++pos_;
    if (pos_ < text.size() && text[pos_] == ',') ++pos_;
    return token;
}

double ValueReader::number(const std::string& what) {
    bool quoted = false;
    const std::string token = nextToken(what, quoted);
    const std::optional<double> value = quoted ? std::nullopt : strictNumber(token);
    if (!value) fail(what + " («" + quoteExcerpt(token) + "») no es un número");
    return *value;
}

std::int64_t ValueReader::wholeNumber(const std::string& what, std::int64_t min, std::int64_t max) {
    const double value = number(what);
    // The integer and range checks run on the double before the cast, so the cast is always in
    // range. With the range 1 to 12, both 2.5 and 13 are refused.
    if (value != std::floor(value) || value < static_cast<double>(min) || value > static_cast<double>(max))
        fail(what + " debe ser un número entero de " + std::to_string(min) + " a " + std::to_string(max));
    return static_cast<std::int64_t>(value);
}

std::string ValueReader::text(const std::string& what) {
    skipSeparators();
    // An unquoted text runs to the next comma, keeping its inner blanks. Control characters become
    // spaces before trimming. At the end of the file, the quoted path is taken, and nextToken
    // reports the missing value.
    if (line_ < lines_.size() && lines_[line_][pos_] != '"') {
        // Unquoted: up to a comma or the line end, blanks inside kept.
        lastLine_ = static_cast<int>(line_) + 1;
        const std::string& text = lines_[line_];
        const std::size_t comma = text.find(',', pos_);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        std::string value = trimmed(withoutControlCharacters(text.substr(pos_, end - pos_)), kSpacesAndTabs);
        pos_ = comma == std::string::npos ? text.size() : comma + 1;
        return value;
    }
    bool quoted = false;
    return withoutControlCharacters(nextToken(what, quoted));
}

std::string ValueReader::line(const std::string& what) {
    return withoutControlCharacters(rawLine(what));
}

std::string ValueReader::rawLine(const std::string& what) {
    // A nonzero pos_ means tokens were taken from this line, so its rest is dropped. This includes
    // a line read to its end, where pos_ equals the line's length.
    if (pos_ != 0) {  // the rest of a line partly read counts as read
        ++line_;
        pos_ = 0;
    }
    if (line_ >= lines_.size()) {
        lastLine_ = missingLine();
        fail("falta " + what + " (el fichero termina antes)");
    }
    lastLine_ = static_cast<int>(line_) + 1;
    return lines_[line_++];
}

std::optional<double> ValueReader::numberLine(const std::string& what) {
    // Read raw, so that a refusal shows a control character for what it is.
    const std::string text = trimmed(rawLine(what), kSpacesAndTabs);
    // An empty or all-blank line means "no value", not an error.
    if (text.empty()) return std::nullopt;
    const std::optional<double> value = strictNumber(text);
    if (!value) fail(what + " («" + quoteExcerpt(text) + "») no es un número");
    return value;
}

std::int64_t ValueReader::wholeNumberLine(const std::string& what, std::int64_t min, std::int64_t max,
                                          std::int64_t unset) {
    const std::optional<double> value = numberLine(what);
    // The unset value is returned without the range check.
    if (!value) return unset;
    if (*value != std::floor(*value) || *value < static_cast<double>(min) || *value > static_cast<double>(max))
        fail(what + " debe ser un número entero de " + std::to_string(min) + " a " + std::to_string(max));
    return static_cast<std::int64_t>(*value);
}

}  // namespace vendora::core
