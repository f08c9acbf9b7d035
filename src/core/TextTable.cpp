#include "core/TextTable.h"

#include <cmath>
#include <cstdio>

namespace vendora::core {

std::string tableNumber(double value, int decimals) {
    if (!std::isfinite(value)) return {};
    if (decimals < 0) decimals = 0;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // A negative value that rounds to zero is shown as zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

namespace {

std::string csvCell(const std::string& cell) {
    if (cell.find_first_of(";\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string tabCell(std::string cell) {
    for (char& c : cell)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return cell;
}

}  // namespace

std::string toCsv(const TextTable& table) {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += ';';
            text += csvCell(row[i]);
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
            text += tabCell(row[i]);
        }
        text += '\n';
    }
    return text;
}

}  // namespace vendora::core
