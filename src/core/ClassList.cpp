// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClassList.h"

#include "core/CsvRecords.h"
#include "core/Trim.h"

#include <algorithm>
#include <set>

namespace vendora::core {

// ASCII only, 1 to 40 bytes; any byte of a multibyte UTF-8 character fails the test.
bool usableStudentId(std::string_view id) {
    return !id.empty() && id.size() <= 40 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

ReadResult<ClassList> parseClassList(std::string_view text) {
    ReadResult<CsvDocument> csv = readCsv(text);
    if (!csv) return csv.problem();
    // readCsv drops blank lines, so a text holding only blank lines ends here too.
    if (csv->records.empty()) return FileProblem{1, "la lista está vacía: falta la línea de encabezado"};
    const CsvRecord& header = csv->records.front();
    const int idColumn = csvColumn(header, "id");
    const int nameColumn = csvColumn(header, "nombre");
    if (idColumn < 0) return FileProblem{header.line, "el encabezado no tiene la columna «id»"};
    if (nameColumn < 0) return FileProblem{header.line, "el encabezado no tiene la columna «nombre»"};
    // The higher of the two column indexes: a record needs more fields than this to hold both.
    const auto needed = static_cast<std::size_t>(std::max(idColumn, nameColumn));

    ClassList list;
    std::set<std::string> seen;
    for (std::size_t r = 1; r < csv->records.size(); ++r) {
        const CsvRecord& record = csv->records[r];
        // The message names whichever of the two columns lies further right, the one a short line
        // fails to reach.
        if (record.fields.size() <= needed)
            return FileProblem{record.line, "faltan campos: la línea no llega a la columna «" +
                                                std::string(idColumn > nameColumn ? "id" : "nombre") + "»"};
        // Fields are trimmed of spaces and tabs before the id check, so " a1 " is taken as "a1";
        // the record's line stays with the student.
        Student student{trimmed(record.fields[static_cast<std::size_t>(idColumn)], " \t"),
                        trimmed(record.fields[static_cast<std::size_t>(nameColumn)], " \t"), record.line};
        if (!usableStudentId(student.id))
            return FileProblem{record.line,
                               "el id «" + quoteExcerpt(student.id) + "» no vale: de 1 a 40 letras, cifras, «-» o «_»"};
        // Ids are compared exactly, so "A1" and "a1" count as two different students.
        if (!seen.insert(student.id).second)
            return FileProblem{record.line, "el id «" + student.id + "» está repetido"};
        list.students.push_back(std::move(student));
    }
    // A header with no student lines under it is refused, naming the header's line.
    if (list.students.empty()) return FileProblem{header.line, "la lista no tiene ningún alumno"};
    return list;
}

ReadResult<ClassList> readClassList(const std::filesystem::path& path) {
    // A file that cannot be read or exceeds kClassListLimits is refused before any parsing.
    ReadResult<std::string> bytes = readFileBytes(path, kClassListLimits);
    if (!bytes) return bytes.problem();
    return parseClassList(*bytes);
}

}  // namespace vendora::core
