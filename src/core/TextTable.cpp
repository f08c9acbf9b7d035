// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextTable.h"

#include <charconv>
#include <cmath>

namespace vendora::core {
namespace {

// The spreadsheet's Spanish convention; the empty group means no digit grouping is ever written.
const NumberSeparators kTableSeparators{",", ""};

// A negative decimals value marks a significant-digits cell, written by plainNumber. Otherwise a
// pattern is built: 2 gives "0.00" and 0 gives "0".
std::string figure(double value, int decimals, const NumberSeparators& separators) {
    if (!std::isfinite(value)) return {};
    if (decimals < 0) return plainNumber(value, separators);
    const std::string pattern = decimals > 0 ? "0." + std::string(std::size_t(decimals), '0') : "0";
    return formatNumber(value, pattern, separators);
}

}  // namespace

TableCell TableCell::number(double value, int decimals) {
    TableCell cell;
    cell.number_ = true;
    cell.value_ = value;
    // A negative count is clamped to zero, because -1 is the marker for significant-digits cells
    // and must not reach a number cell.
    cell.decimals_ = decimals < 0 ? 0 : decimals;
    return cell;
}

// Rounds by writing the value in scientific form with digits − 1 fraction digits and reading it
// back. For example, 1234.5678 with 3 digits becomes "1.23e+03" and then 1230. A digits value of 1
// or less keeps one digit. Zero and non-finite values are stored as given.
TableCell TableCell::significant(double value, int digits) {
    TableCell cell;
    cell.number_ = true;
    cell.value_ = value;
    cell.decimals_ = -1;
    if (std::isfinite(value) && value != 0) {
        // to_chars and from_chars, unlike printf and strtod, ignore the process locale.
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                           digits > 1 ? digits - 1 : 0);
        double rounded = value;
        // If the reading fails, from_chars leaves rounded at the unrounded value.
        std::from_chars(buffer, written.ptr, rounded);
        cell.value_ = rounded;
    }
    return cell;
}

std::string TableCell::text() const {
    return number_ ? figure(value_, decimals_, kTableSeparators) : text_;
}

std::string TableCell::shown(const NumberSeparators& separators) const {
    // Only the user's decimal separator is taken; grouping is always dropped.
    return number_ ? figure(value_, decimals_, {separators.decimal, ""}) : text_;
}

std::string tableNumber(double value, int decimals) {
    // Clamping keeps this function on fixed decimal places, never the plainNumber form.
    return figure(value, decimals < 0 ? 0 : decimals, kTableSeparators);
}

namespace {

std::string csvCell(const std::string& cell) {
    // A cell with none of these characters is written bare. Otherwise it is quoted with each quote
    // doubled: a"b; becomes "a""b;".
    if (cell.find_first_of(";\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The cell is taken by value and the characters are replaced in place, so the cell keeps its
// length.
std::string tabCell(std::string cell) {
    for (char& c : cell)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return cell;
}

}  // namespace

std::string toCsv(const TextTable& table) {
    // The UTF-8 byte-order mark.
    std::string text = "\xEF\xBB\xBF";
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A separator goes only between cells, so rows of different lengths give lines with
            // different field counts.
            if (i) text += ';';
            text += csvCell(row[i].text());
        }
        text += "\r\n";
    }
    return text;
}

std::string toTabSeparated(const TextTable& table) {
    std::string text;
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += '\t';
            text += tabCell(row[i].text());
        }
        text += '\n';
    }
    return text;
}

}  // namespace vendora::core
