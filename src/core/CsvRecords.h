// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the CSV files teachers bring: a spreadsheet's class list or its answers, saved as CSV by
// whatever program they use. UTF-8 (a byte-order mark allowed), fields separated by ";" (Spanish
// spreadsheets) or "," (the others), chosen from the header line; fields may be quoted, with
// their quotes doubled; lines end in LF or CR LF; blank lines are skipped.

#include "core/CaseFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace vendora::core {

struct CsvRecord {
    int line = 0;  // 1-based line where the record starts
    std::vector<std::string> fields;
};

struct CsvDocument {
    char separator = ';';
    std::vector<CsvRecord> records;  // the header first
};

// The records of `text`; a text that is not UTF-8 or a quote left open is refused naming its line.
ReadResult<CsvDocument> readCsv(std::string_view text);

// The column of the header whose name, without blanks around and in small letters, is `name`;
// -1 when there is none.
int csvColumn(const CsvRecord& header, std::string_view name);

}  // namespace vendora::core
