// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a CSV back as a spreadsheet set to Spanish opens it: a UTF-8 byte-order mark, ";" between
// fields, quoted fields with doubled quotes, lines ended by CR LF. A field is a number only in the
// Spanish form: an optional minus, digits with "." grouping them by thousands, an optional ","
// and decimals. So "4.7" is text and "139.762" is the number 139762, as the spreadsheet takes them.

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vendora::test {

struct SpanishCsv {
    bool byteOrderMark = false;
    std::vector<std::vector<std::string>> rows;

    // The field, or empty when the row or the field is missing.
    std::string field(std::size_t row, std::size_t col) const {
        return row < rows.size() && col < rows[row].size() ? rows[row][col] : std::string();
    }
};

inline SpanishCsv readSpanishCsv(std::string text) {
    SpanishCsv csv;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        csv.byteOrderMark = true;
        text.erase(0, 3);
    }
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(std::move(field));
            field.clear();
            csv.rows.push_back(std::move(row));
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        csv.rows.push_back(std::move(row));
    }
    return csv;
}

// The number a Spanish spreadsheet reads from a field, or nothing when it reads text.
inline std::optional<double> spanishNumber(const std::string& field) {
    std::size_t i = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (negative) i = 1;
    const std::size_t comma = field.find(',', i);
    const std::string integer = field.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
    const std::string fraction = comma == std::string::npos ? std::string() : field.substr(comma + 1);
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (comma != std::string::npos && !digits(fraction)) return std::nullopt;
    std::string plain;
    // Thousands groups: 1 to 3 digits, then groups of exactly 3 after each ".".
    std::size_t start = 0;
    for (std::size_t dot = integer.find('.');; dot = integer.find('.', start)) {
        const std::string group = integer.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!digits(group)) return std::nullopt;
        if (start > 0 && group.size() != 3) return std::nullopt;
        if (start == 0 && dot != std::string::npos && group.size() > 3) return std::nullopt;
        plain += group;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // from_chars, unlike stod, reads the same under every process locale.
    const std::string decimal = plain + (fraction.empty() ? "" : "." + fraction);
    double value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return negative ? -value : value;
}

// One figure the engine computed, where the table must hold it: `tolerance` is the rounding its
// writing allows (half a unit of its last decimal, or a relative part for significant digits).
struct ExpectedFigure {
    std::size_t row = 0, col = 0;
    double value = 0;
    double tolerance = 0;
};

inline ExpectedFigure atDecimals(std::size_t row, std::size_t col, double value, int decimals) {
    return {row, col, value, 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-12};
}
inline ExpectedFigure atSignificant(std::size_t row, std::size_t col, double value, int digits) {
    return {row, col, value, std::fabs(value) * 0.5 * std::pow(10.0, 1 - digits) + 1e-300};
}

// Every expected figure is a number cell of the CSV holding the engine's value.
inline void expectFigures(const std::string& csvText, const std::vector<ExpectedFigure>& figures) {
    const SpanishCsv csv = readSpanishCsv(csvText);
    EXPECT_TRUE(csv.byteOrderMark);
    for (const ExpectedFigure& figure : figures) {
        const std::string field = csv.field(figure.row, figure.col);
        const std::optional<double> read = spanishNumber(field);
        ASSERT_TRUE(read) << "row " << figure.row << ", column " << figure.col << ": «" << field
                          << "» is not a number for a Spanish spreadsheet";
        EXPECT_NEAR(*read, figure.value, figure.tolerance) << "row " << figure.row << ", column " << figure.col;
    }
}

// Runs `check` under the C locale and under the Spanish one (when installed): exports must not
// depend on the process locale.
inline void inCAndSpanishLocales(const std::function<void()>& check) {
    {
        ScopedLocale c("C");
        SCOPED_TRACE("C locale");
        check();
    }
    ScopedLocale spanish(kSpanishLocale);
    if (!spanish.active()) return;
    SCOPED_TRACE("Spanish locale");
    check();
}

}  // namespace vendora::test
