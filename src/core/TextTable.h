#pragma once
// A table of results as text, for taking it out of the program: saved as CSV in the form a
// Spanish spreadsheet opens directly (UTF-8, fields separated by ";", decimal comma), or copied
// to the clipboard as tab-separated lines, which spreadsheets and word processors paste as cells.

#include <string>
#include <vector>

namespace vendora::core {

struct TextTable {
    // Rows of cells in UTF-8; the first row is usually the headings. Rows may differ in length.
    std::vector<std::vector<std::string>> rows;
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
