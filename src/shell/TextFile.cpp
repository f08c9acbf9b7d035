/*
 * Reads and writes line-oriented text files kept in Windows-1252 with CR LF line ends, converting
 * each line to and from UTF-8 at the boundary. Whole files are written to a temporary sibling
 * first and renamed over the target only after every byte was written. Failures come back as
 * Spanish messages, and an empty string means success.
 */
#include "shell/TextFile.h"

#include "shell/Cp1252.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace vendora::shell {

bool TextLineReader::next(std::string& utf8Line) {
    std::string raw;
    if (!std::getline(in_, raw)) return false;
    // Dropping a final CR makes CR LF and bare LF files read alike; the line number counts only
    // lines actually returned.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    utf8Line = cp1252ToUtf8(raw);
    ++lineNumber_;
    return true;
}

void TextLineWriter::line(std::string_view utf8) {
    text(utf8);
    out_ << "\r\n";
}

void TextLineWriter::text(std::string_view utf8) {
    out_ << utf8ToCp1252Lossy(utf8);
}

std::string writeFileAtomically(const std::filesystem::path& target,
                                const std::function<void(std::ostream&)>& writer) {
    namespace fs = std::filesystem;
    // The process id in the temporary name keeps two running copies from writing into the same
    // temporary file.
    const fs::path temporary = target.string() + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return "No se puede crear el fichero " + target.string();
        writer(out);
        // Flushing before the check makes buffered write failures show up here, before the rename
        // can replace a good file.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return "No se puede escribir el fichero " + target.string();
        }
    }
    std::error_code ec;
    // A failed rename leaves the previous target untouched; only the temporary is removed.
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return "No se puede escribir el fichero " + target.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace vendora::shell
