// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// glosario.dat: fixed-length records of 800 bytes without header, text in code page 1252,
// each a 60-byte term and a 740-byte definition padded with blanks. Records are numbered from 1
// and stand in the Spanish alphabetical order of their terms (glossary/SpanishOrder.h), the order
// the search relies on.

#include "core/CaseFile.h"
#include "core/Cp1252.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::glossary {

constexpr std::size_t kRecordSize = 800;
constexpr std::size_t kTermSize = 60;
constexpr std::size_t kDefinitionSize = 740;

// One record as stored: code page 1252 bytes, each field padded with blanks to its full size.
struct GlossaryRecord {
    std::string term;        // kTermSize bytes
    std::string definition;  // kDefinitionSize bytes

    // The term as the list shows it: UTF-8, trailing blanks removed.
    std::string termText() const;
    // The definition in UTF-8 with its padding, as the definition box shows it.
    std::string definitionText() const;
    // The definition in UTF-8 without its trailing blanks.
    std::string definitionTrimmed() const;
};

// N for a file of that length: length / 800 rounded to the nearest integer, halves to even, so a
// trailing part of 400 bytes counts as a record only when the rounding says so.
int recordCount(std::uint64_t fileLength);

// Where the search reads its records: the file, or a list in a test.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual int count() const = 0;
    // Record k, 1 <= k <= count().
    virtual GlossaryRecord record(int k) = 0;
};

// glosario.dat on a seekable binary stream, read one record at a time as the window asks for
// them. Bytes missing at the end of a short last record read as blanks.
// glosario.dat is read only when it is a regular file of whole records (a short last record
// allowed) of at most 8 MiB, ten thousand terms: a device, a FIFO or a huge sparse file is refused.
inline constexpr core::FileLimits kGlossaryLimits{8 * 1024 * 1024};
// The installed glossary's bare name.
inline constexpr const char* kGlossaryFileName = "glosario.dat";
// What the command line says when neither place holds it.
inline constexpr const char* kGlossaryNotFound = "el glosario no está instalado: no se encuentra el fichero";
// Why the file cannot be the glossary (Spanish, short), or nothing.
std::optional<std::string> glossaryFileProblem(const std::filesystem::path& path);

class GlossaryFile : public RecordSource {
public:
    explicit GlossaryFile(std::istream& in);
    int count() const override { return count_; }
    GlossaryRecord record(int k) override;

private:
    std::istream& in_;
    int count_ = 0;
};

// An entry as written in the readable source, in UTF-8.
struct GlossaryEntry {
    std::string term;
    std::string definition;
};

// Why an entry cannot be stored in a record (empty term or definition, a field longer than its
// record field in code page 1252, a character code page 1252 cannot hold, a control
// character), or an empty text when it can.
std::string entryProblem(const GlossaryEntry& entry);

// The key the records are sorted on: the collation key of the term's 60-byte field in code page
// 1252. Two terms with the same key (the same but for case or accents) cannot both stand in the
// file: the search could not tell them apart.
std::string sortKey(std::string_view utf8Term);

// Writes the entries as records in ascending order of their keys. Every entry must be storable
// (entryProblem empty) and the keys distinct; otherwise std::invalid_argument is thrown.
void writeGlossary(std::ostream& out, std::vector<GlossaryEntry> entries);

}  // namespace vendora::glossary
