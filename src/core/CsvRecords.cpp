// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CsvRecords.h"

#include "core/Cp1252.h"
#include "core/Trim.h"

#include <algorithm>
#include <cctype>

namespace vendora::core {
namespace {

// Checks lead bytes and the count of continuation bytes: leads 0x80–0xC1 and 0xF5 up fail, and
// each lead needs enough 10xxxxxx bytes after it; e.g. C3 A9 passes, a lone C3 at the end fails.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0x80) {
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4;
            else
                return false;
            if (i + length > text.size()) return false;
            for (std::size_t k = 1; k < length; ++k)
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// The separator of the header line: ";" when it holds one outside quotes, else ",".
char separatorOf(std::string_view text) {
    // The quote state is tracked so a ";" or newline inside a quoted header cell does not count; a
    // doubled quote toggles twice and leaves the state as it was.
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        else if (!quoted && c == ';')
            return ';';
    }
    // A header with no ";" outside quotes, an empty text included, gives ",".
    return ',';
}

// A record whose fields are all spaces or tabs, e.g. ";;" or " ", counts as a blank line.
bool blankRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return trimmed(field, " \t").empty(); });
}

}  // namespace

ReadResult<CsvDocument> readCsv(std::string_view text) {
    // The byte-order mark is dropped before the separator is chosen, so it never sticks to the
    // first header name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    CsvDocument document;
    document.separator = separatorOf(text);
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord record;
        // The record keeps the line where it starts; line then advances for each newline inside a
        // quoted field, so later records still get their true line.
        record.line = line;
        std::string field;
        bool quoted = false;
        bool wasQuoted = false;  // the field opened with a quote
        bool ended = false;
        while (i < text.size() && !ended) {
            const char c = text[i++];
            if (quoted) {
                // Inside quotes a doubled quote is one literal quote; a single quote closes the
                // quoting, and what follows unquoted is appended to the same field.
                if (c == '"' && i < text.size() && text[i] == '"') {
                    field += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n') ++line;
                    field += c;
                }
            } else if (c == '"' && field.empty() && !wasQuoted) {
                // Only a quote that opens a field quotes it; elsewhere it is a character.
                quoted = wasQuoted = true;
            } else if (c == document.separator) {
                // The moved-from string is cleared before reuse, and wasQuoted is reset so the
                // next field may open with a quote.
                record.fields.push_back(std::move(field));
                field.clear();
                wasQuoted = false;
            } else if (c == '\n') {
                ended = true;
            } else if (c != '\r' || (i < text.size() && text[i] != '\n')) {
                field += c;
            }
        }
        // Reaching the end of the text still inside quotes fails, naming the line where the record
        // began.
        if (quoted) return FileProblem{record.line, "comillas sin cerrar"};
        // The last field is pushed even when empty, so "a;" gives two fields and an empty line
        // gives one.
        record.fields.push_back(std::move(field));
        for (const std::string& value : record.fields)
            if (!validUtf8(value)) return FileProblem{record.line, "la línea no está en UTF-8"};
        // Blank records are skipped but still advance the line count, keeping later line numbers
        // true to the file.
        if (!blankRecord(record)) document.records.push_back(std::move(record));
        ++line;
    }
    return document;
}

int csvColumn(const CsvRecord& header, std::string_view name) {
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        std::string cell = trimmed(header.fields[i], " \t");
        // Each header cell is trimmed and lower-cased before comparing, so " ID " matches "id";
        // the first match wins.
        std::transform(cell.begin(), cell.end(), cell.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (cell == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace vendora::core
