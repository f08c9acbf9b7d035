// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of results as text, for taking it out of the program: saved as CSV in the form a
// Spanish spreadsheet opens directly (UTF-8, fields separated by ";", decimal comma), or copied
// to the clipboard as tab-separated lines, which spreadsheets and word processors paste as cells.
//
// A figure is kept as a number cell, never as the text a window shows: a window writes with the
// user's separators ("4.7" under the C locale, "139.762" for 139,762 with digit grouping), which a
// Spanish spreadsheet reads as text or as another number. The writers below give every number
// cell a decimal comma and no grouping, whatever the process locale.

#include "core/NumberText.h"

#include <string>
#include <vector>

namespace vendora::core {

class TableCell {
public:
    TableCell() = default;
    TableCell(std::string text) : text_(std::move(text)) {}  // NOLINT: a text cell is written as text
    TableCell(const char* text) : text_(text) {}             // NOLINT
    TableCell(std::string_view text) : text_(text) {}        // NOLINT

    // A figure written with `decimals` places (rounded half away from zero, as the windows round).
    static TableCell number(double value, int decimals);
    // A figure rounded to `digits` significant digits, written without trailing zeros.
    static TableCell significant(double value, int digits);

    bool isNumber() const { return number_; }
    // A number cell's value as the engine gave it (before the rounding of its writing).
    double value() const { return value_; }
    // The cell as a CSV or the clipboard holds it: a text cell's text, a number cell's figure with
    // a decimal comma and no grouping ("-1234,50"); empty for a figure that is not finite.
    std::string text() const;
    // The cell as a window's grid shows it: figures with the user's decimal separator, no grouping.
    std::string shown(const NumberSeparators& separators) const;

    bool operator==(const TableCell&) const = default;

private:
    std::string text_;
    double value_ = 0;
    int decimals_ = -1;  // -1: every significant digit kept (after the rounding of `significant`)
    bool number_ = false;
};

using TableRow = std::vector<TableCell>;

struct TextTable {
    // The first rows are usually the headings. Rows may differ in length.
    std::vector<TableRow> rows;
};

// A figure for a table cell: `decimals` places, decimal comma, no thousands separator, a minus
// sign for negatives (never "-0"). A value that is not finite gives an empty cell.
std::string tableNumber(double value, int decimals);

// The CSV text: a byte-order mark (without it, spreadsheets read UTF-8 as the ANSI code page),
// cells joined by ";", lines ended by CR LF; a cell holding ";", a quote or a line break is quoted
// with its quotes doubled.
std::string toCsv(const TextTable& table);

// Tab-separated lines for the clipboard; tabs and line breaks inside a cell become spaces.
std::string toTabSeparated(const TextTable& table);

}  // namespace vendora::core
