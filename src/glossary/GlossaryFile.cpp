// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/GlossaryFile.h"

#include "core/Cp1252.h"
#include "core/NumberText.h"
#include "glossary/SpanishOrder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vendora::glossary {
namespace {

// An all-blank or empty text has no non-blank byte, so find_last_not_of gives npos, npos + 1 wraps
// to 0 and everything is erased. Only blanks count as padding, not tabs.
std::string trimRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Pads with blanks or cuts to exactly `size` bytes. sortKey relies on the cut for lossy text
// longer than a term field.
std::string padded(std::string bytes, std::size_t size) {
    bytes.resize(size, ' ');
    return bytes;
}

}  // namespace

std::string GlossaryRecord::termText() const {
    return core::cp1252ToUtf8(trimRight(term));
}

std::string GlossaryRecord::definitionText() const {
    return core::cp1252ToUtf8(definition);
}

std::string GlossaryRecord::definitionTrimmed() const {
    return core::cp1252ToUtf8(trimRight(definition));
}

// Halves round to even. 1200 bytes give 1.5, so 2 records; 2000 bytes give 2.5, so 2; 400 bytes
// give 0.5, so 0.
int recordCount(std::uint64_t fileLength) {
    return static_cast<int>(core::roundHalfEven(static_cast<double>(fileLength) / kRecordSize));
}

// The whole file is read under kGlossaryLimits, so the size and file-kind checks come from
// readFileBytes, and its message is returned unchanged.
std::optional<std::string> glossaryFileProblem(const std::filesystem::path& path) {
    core::ReadResult<std::string> bytes = core::readFileBytes(path, kGlossaryLimits);
    if (!bytes) return bytes.problem().message;
    // Records hold blank-padded text: a control character (the NULs of a sparse file, binary
    // data) means the file is no glossary, and its bytes must never reach the definition box.
    std::istringstream in(std::move(*bytes), std::ios::binary);
    // The buffer is reused for every record. Only the `got` bytes of the current read are checked,
    // so a short last record is never judged by bytes left over from the record before it.
    std::string record(kRecordSize, ' ');
    for (int k = 1; in; ++k) {
        in.read(record.data(), static_cast<std::streamsize>(kRecordSize));
        const auto got = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < got; ++i)
            if (static_cast<unsigned char>(record[i]) < 0x20 || record[i] == 0x7F)
                return "el registro " + std::to_string(k) + " no es un registro del glosario";
    }
    if (in.bad()) return "no se puede leer el fichero";
    return std::nullopt;
}

// The length is measured by seeking to the end. tellg gives -1 when that fails, and the `length >
// 0` test turns that into 0 records.
GlossaryFile::GlossaryFile(std::istream& in) : in_(in) {
    in_.clear();
    in_.seekg(0, std::ios::end);
    const std::streamoff length = in_.tellg();
    count_ = length > 0 ? recordCount(static_cast<std::uint64_t>(length)) : 0;
    // A file that grew after it was checked is read no further than the limit.
    count_ = std::min<int>(count_, static_cast<int>(kGlossaryLimits.maxBytes / kRecordSize));
}

// Record k starts at (k - 1) * 800: record 1 at 0, record 3 at 1600. Bytes the read did not
// deliver become blanks. The state is cleared after the read so that hitting the end does not
// spoil the next call. The first 60 bytes are the term, the other 740 the definition.
GlossaryRecord GlossaryFile::record(int k) {
    std::string bytes(kRecordSize, ' ');
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(k - 1) * static_cast<std::streamoff>(kRecordSize));
    if (in_) in_.read(bytes.data(), static_cast<std::streamsize>(kRecordSize));
    const auto got = static_cast<std::size_t>(std::max<std::streamsize>(0, in_.gcount()));
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(got, kRecordSize)), bytes.end(), ' ');
    in_.clear();
    return {bytes.substr(0, kTermSize), bytes.substr(kTermSize)};
}

// Each field is first checked for control bytes and for code page 1252 conversion, so the
// dereferences below cannot meet an empty optional. Lengths are counted after conversion: "Ñandú"
// is 7 UTF-8 bytes but 5 of the 60 allowed.
std::string entryProblem(const GlossaryEntry& entry) {
    for (const std::string* field : {&entry.term, &entry.definition}) {
        for (const char c : *field)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return "hay un carácter de control (código " + std::to_string(static_cast<unsigned char>(c)) + ")";
        if (!core::utf8ToCp1252(*field)) return "hay un carácter que la página de códigos 1252 no puede guardar";
    }
    const std::string term = *core::utf8ToCp1252(entry.term);
    const std::string definition = *core::utf8ToCp1252(entry.definition);
    if (term.find_first_not_of(' ') == std::string::npos) return "el término está vacío";
    if (definition.find_first_not_of(' ') == std::string::npos)
        return "el término «" + entry.term + "» no tiene definición";
    if (term.size() > kTermSize)
        return "el término «" + entry.term + "» ocupa " + std::to_string(term.size()) +
               " bytes en la página de códigos 1252 y caben " + std::to_string(kTermSize);
    if (definition.size() > kDefinitionSize)
        return "la definición de «" + entry.term + "» ocupa " + std::to_string(definition.size()) +
               " bytes en la página de códigos 1252 y caben " + std::to_string(kDefinitionSize);
    return {};
}

// The term is padded to its full 60-byte field, blanks included, so the key matches what the
// search reads from a record's term.
std::string sortKey(std::string_view utf8Term) {
    return collationKey(padded(core::utf8ToCp1252Lossy(utf8Term), kTermSize));
}

// Every entry is validated before anything is written, so a bad entry leaves `out` untouched.
void writeGlossary(std::ostream& out, std::vector<GlossaryEntry> entries) {
    for (const GlossaryEntry& entry : entries)
        if (const std::string problem = entryProblem(entry); !problem.empty()) throw std::invalid_argument(problem);
    // std::string compares its bytes as unsigned char, the order of collation keys.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const GlossaryEntry& a, const GlossaryEntry& b) { return sortKey(a.term) < sortKey(b.term); });
    // After sorting, equal keys are neighbours, so one pass over adjacent pairs finds every
    // duplicate: "Área" and "area" fold to the same key.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (sortKey(entries[i - 1].term) == sortKey(entries[i].term))
            throw std::invalid_argument("el término «" + entries[i].term + "» está repetido");
    // Each record is 60 + 740 = 800 bytes, with no separator between records.
    for (const GlossaryEntry& entry : entries) {
        out << padded(*core::utf8ToCp1252(entry.term), kTermSize)
            << padded(*core::utf8ToCp1252(entry.definition), kDefinitionSize);
    }
}

}  // namespace vendora::glossary
