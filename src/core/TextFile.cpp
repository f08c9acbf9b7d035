#include "core/TextFile.h"

#include "core/Cp1252.h"

#include <fcntl.h>
#include <unistd.h>
#include <fstream>
#include <system_error>

namespace vendora::core {
namespace {

// Removes the temporary file unless it has been renamed over the target, also when the
// writer throws.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!kept_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

// Puts the written bytes on the disk before the rename, so that a crash cannot leave the
// target replaced by an empty file.
bool flushToDisk(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool TextLineReader::next(std::string& utf8Line) {
    std::string raw;
    if (!std::getline(in_, raw)) return false;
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

std::string writeFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& writer) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(target, ec)) return "No se puede escribir el fichero " + target.string() + ": es una carpeta";

    TemporaryFile temporary(target.string() + ".tmp" + std::to_string(::getpid()));
    {
        std::ofstream out(temporary.path(), std::ios::binary | std::ios::trunc);
        if (!out) return "No se puede crear el fichero " + target.string();
        writer(out);
        out.close();  // a full disk may show only when the last buffer is written
        if (!out) return "No se puede escribir el fichero " + target.string();
    }
    if (!flushToDisk(temporary.path())) return "No se puede escribir el fichero " + target.string();

    // A file that is replaced keeps its permissions.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old)) fs::permissions(temporary.path(), old.permissions(), ec);

    fs::rename(temporary.path(), target, ec);
    if (ec) return "No se puede escribir el fichero " + target.string() + ": " + ec.message();
    temporary.keep();
    return {};
}

}  // namespace vendora::core
