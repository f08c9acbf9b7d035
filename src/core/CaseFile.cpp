// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CaseFile.h"

#include "core/Cp1252.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace vendora::core {

namespace {

// A descriptor closed when it goes out of scope.
struct OpenFile {
    // -1 means no descriptor is held, so nothing is closed.
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// The size is given when fstat reported it; it is nullopt when the overrun is only found while
// reading, and the message then says "more than maxBytes".
FileProblem tooLarge(const FileLimits& limits, std::optional<std::uintmax_t> size) {
    return FileProblem{0, "el fichero es demasiado grande (" +
                              (size ? std::to_string(*size) + " bytes" : "más de " + std::to_string(limits.maxBytes) + " bytes") +
                              "; máximo " + std::to_string(limits.maxBytes) + ")"};
}

// Opens a regular file for reading. O_NONBLOCK keeps the open itself from waiting for a FIFO's
// writer; the type is then checked on the open file, so a name swapped after a check cannot
// slip a device in.
std::optional<FileProblem> openRegular(const std::filesystem::path& path, const FileLimits& limits, OpenFile& file,
                                       struct stat& status) {
    // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of child processes.
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileProblem{0, "el fichero no existe"};
        if (errno == EACCES || errno == EPERM) return FileProblem{0, "no tiene permiso para leer el fichero"};
        return FileProblem{0, "no se puede abrir el fichero"};
    }
    if (::fstat(file.fd, &status) != 0) return FileProblem{0, "no se puede leer el fichero"};
    if (S_ISDIR(status.st_mode)) return FileProblem{0, "es una carpeta"};
    if (!S_ISREG(status.st_mode)) return FileProblem{0, "no es un fichero normal"};
    // This checks only the reported size; readFileBytes checks again against the bytes actually
    // read.
    if (static_cast<std::uintmax_t>(status.st_size) > limits.maxBytes)
        return tooLarge(limits, static_cast<std::uintmax_t>(status.st_size));
    return std::nullopt;
}

}  // namespace

// Only opens and checks the file; OpenFile closes it on return.
std::optional<FileProblem> checkReadable(const std::filesystem::path& path, const FileLimits& limits) {
    OpenFile file;
    struct stat status {};
    return openRegular(path, limits, file, status);
}

ReadResult<std::string> readFileBytes(const std::filesystem::path& path, const FileLimits& limits) {
    OpenFile file;
    struct stat status {};
    if (std::optional<FileProblem> problem = openRegular(path, limits, file, status)) return *problem;
    const int flags = ::fcntl(file.fd, F_GETFL);
    // Reads must block normally again once the file is known to be regular; if F_GETFL fails, the
    // flags are left unchanged.
    if (flags >= 0) ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
    // One byte past the limit tells a file that is too large from one that fills it exactly.
    const std::size_t bound = static_cast<std::size_t>(std::min<std::uintmax_t>(limits.maxBytes, SIZE_MAX - 1)) + 1;
    std::string bytes;
    // The first buffer is the reported size plus 4096 spare bytes, capped at bound. With the
    // default limit 1048576, bound is 1048577, and a 100-byte file gets 4196 bytes: one read of
    // 100, then 0 ends the loop.
    bytes.resize(std::min<std::size_t>(bound, static_cast<std::size_t>(status.st_size) + 4096));
    std::size_t done = 0;
    for (;;) {
        // A full buffer doubles until it reaches bound; once it is full at bound, reading stops,
        // and that many bytes means the limit was passed.
        if (done == bytes.size()) {
            if (bytes.size() >= bound) break;
            bytes.resize(std::min(bound, bytes.size() * 2));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileProblem{0, "error de lectura del fichero"};
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    if (done > limits.maxBytes) return tooLarge(limits, std::nullopt);
    bytes.resize(done);
    return bytes;
}

// Counts characters by UTF-8 sequence length and escapes C0, DEL and C1 controls; the ellipsis is
// added only when text remains after maxCharacters, so a text of exactly that length is not cut.
std::string quoteExcerpt(std::string_view text, std::size_t maxCharacters) {
    const std::string_view utf8 = text;
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::size_t length = utf8SequenceLength(c);
        // A sequence cut short at the end of the text is clamped, so no byte past the end is read.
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
    // Only the file name is quoted, capped at 80 characters; a line of 0 adds no line part.
    std::string text = "«" + quoteExcerpt(path.filename().string(), 80) + "»";
    if (problem.line > 0) text += ", línea " + std::to_string(problem.line);
    text += ": " + problem.message;
    // One line, whatever the message holds.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace vendora::core
