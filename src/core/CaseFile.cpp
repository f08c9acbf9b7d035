#include "core/CaseFile.h"

#include "core/Cp1252.h"

#include <cstdio>
#include <system_error>

namespace vendora::core {

std::optional<FileProblem> checkReadable(const std::filesystem::path& path, const FileLimits& limits) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return FileProblem{0, "el fichero no existe"};
    if (!std::filesystem::is_regular_file(status)) return FileProblem{0, "no es un fichero normal"};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return FileProblem{0, "no se puede leer el fichero"};
    if (size > limits.maxBytes)
        return FileProblem{0, "el fichero es demasiado grande (" + std::to_string(size) + " bytes; máximo " +
                                  std::to_string(limits.maxBytes) + ")"};
    return std::nullopt;
}

std::string quoteExcerpt(std::string_view text, std::size_t maxCharacters) {
    const std::string_view utf8 = text;
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::size_t length = utf8SequenceLength(c);
        length = std::min(length, utf8.size() - i);
        if (characters == maxCharacters) {
            out += "…";
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            char escaped[8];  // a C1 control character, U+0080 to U+009F
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(utf8[i + 1]));
            out += escaped;
        } else {
            out.append(utf8.substr(i, length));
        }
        ++characters;
        i += length;
    }
    return out;
}

std::string describeProblem(const std::filesystem::path& path, const FileProblem& problem) {
    std::string text = "«" + quoteExcerpt(path.filename().string(), 80) + "»";
    if (problem.line > 0) text += ", línea " + std::to_string(problem.line);
    text += ": " + problem.message;
    // One line, whatever the message holds.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace vendora::core
