// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextFile.h"

#include "core/Cp1252.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <cerrno>
#include <random>
#include <sstream>
#include <vector>

namespace vendora::core {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kNameMax = 255;      // bytes of one name on Linux file systems
constexpr std::size_t kRandomLetters = 6;  // as mkstemp's XXXXXX
constexpr const char* kTemporaryMark = ".vendora-";

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and says whether the close succeeded (a full disk may show only here).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }
    void reset(int fd = -1) {
        close();
        fd_ = fd;
    }

private:
    int fd_;
};

// The temporary file, removed unless it was renamed over the target, also when a step fails.
class TemporaryName {
public:
    TemporaryName(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
    ~TemporaryName() {
        if (!kept_) ::unlinkat(folder_, name_.c_str(), 0);
    }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    const std::string& name() const { return name_; }
    void keep() { kept_ = true; }

private:
    int folder_;
    std::string name_;
    bool kept_ = false;
};

std::string randomLetters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i) letters += kLetters[pick(device)];
    return letters;
}

// The file a target names: the target itself, or the end of its chain of symbolic links (which
// may not exist yet: a link to a file still to be made). Nothing, with errno set, on a loop or an
// unreadable link.
std::optional<fs::path> resolvedTarget(const fs::path& target) {
    fs::path path = target;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return path;
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode)) return path;
        std::error_code error;
        const fs::path link = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    errno = ELOOP;
    return std::nullopt;
}

// Whether the user may write the file, from its mode bits alone: the superuser, who may write
// anything, is still held to a file nobody may write, as a text editor does.
bool writableByUser(const struct stat& status) {
    const uid_t user = ::geteuid();
    if (user == 0) return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (status.st_uid == user) return (status.st_mode & S_IWUSR) != 0;
    if (status.st_gid == ::getegid()) return (status.st_mode & S_IWGRP) != 0;
    return (status.st_mode & S_IWOTH) != 0;
}

// Removes the temporaries an earlier save of this file left when it was killed half-way: names of
// our own pattern only, never followed when they are links.
void removeStaleTemporaries(int folder, const std::string& prefix) {
    const int copy = ::dup(folder);
    if (copy < 0) return;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + kRandomLetters && name.compare(0, prefix.size(), prefix) == 0)
            stale.push_back(name);
    }
    ::closedir(listing);
    for (const std::string& name : stale) ::unlinkat(folder, name.c_str(), 0);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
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

std::string systemErrorText(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return "no tiene permiso para escribir en esa carpeta";
    case EROFS:
        return "el disco es de sólo lectura";
    case ENOSPC:
        return "no queda espacio en el disco";
    case EDQUOT:
        return "se ha llegado a la cuota de disco del usuario";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    case ENOENT:
        return "la carpeta no existe";
    case ENOTDIR:
        return "una parte de la ruta no es una carpeta";
    case ELOOP:
        return "hay demasiados enlaces simbólicos en la ruta";
    case EISDIR:
        return "es una carpeta";
    case EIO:
        return "error de entrada y salida en el disco";
    case EMFILE:
    case ENFILE:
        return "hay demasiados ficheros abiertos";
    case EBUSY:
    case ETXTBSY:
        return "el fichero está en uso";
    case EXDEV:
        return "el fichero está en otro disco";
    default:
        return "error del sistema (código " + std::to_string(errorNumber) + ")";
    }
}

std::string temporaryNamePrefix(const std::string& fileName) {
    const std::size_t room = kNameMax - 1 - std::char_traits<char>::length(kTemporaryMark) - kRandomLetters;
    std::size_t keep = std::min(fileName.size(), room);
    // Never cut a UTF-8 character in two.
    while (keep > 0 && keep < fileName.size() && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80) --keep;
    return "." + fileName.substr(0, keep) + kTemporaryMark;
}

std::string writeFileAtomically(const fs::path& target, const std::function<void(std::ostream&)>& writer) {
    const std::string shown = target.string();
    const auto refused = [&shown](const std::string& reason) {
        return "No se puede escribir el fichero " + shown + ": " + reason;
    };

    const std::optional<fs::path> file = resolvedTarget(target);
    if (!file) return refused(systemErrorText(errno));
    const std::string fileName = file->filename().string();
    if (fileName.empty() || fileName == "." || fileName == "..") return refused("falta el nombre del fichero");
    if (fileName.size() > kNameMax) return refused(systemErrorText(ENAMETOOLONG));
    const fs::path folderPath = file->has_parent_path() ? file->parent_path() : fs::path(".");

    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return refused(systemErrorText(errno));

    struct stat old {};
    const bool replacing = ::fstatat(folder.get(), fileName.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT) return refused(systemErrorText(errno));
    if (replacing && S_ISDIR(old.st_mode)) return refused("es una carpeta");
    if (replacing && !S_ISREG(old.st_mode)) return refused("no es un fichero normal");
    if (replacing && !writableByUser(old)) return refused("el fichero es de sólo lectura");

    // The whole text first: a writer that throws leaves nothing on the disk.
    std::ostringstream text(std::ios::binary);
    writer(text);
    if (!text) return refused("no se ha podido componer el contenido");
    const std::string bytes = std::move(text).str();

    const std::string prefix = temporaryNamePrefix(fileName);
    removeStaleTemporaries(folder.get(), prefix);

    // A new random name each try: O_EXCL refuses any name that exists, a planted link included,
    // and O_NOFOLLOW makes sure no link is ever opened.
    Descriptor out;
    std::string temporaryName;
    for (int attempt = 0; attempt < 100 && !out; ++attempt) {
        temporaryName = prefix + randomLetters();
        out.reset(::openat(folder.get(), temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           0666));
        if (!out && errno != EEXIST) return refused(systemErrorText(errno));
    }
    if (!out) return refused("no se ha podido crear un fichero temporal");
    TemporaryName temporary(folder.get(), temporaryName);

    if (replacing) {
        ::fchmod(out.get(), old.st_mode & 07777);
        if (::geteuid() == 0) {
            // Saved by the superuser, a user's file stays the user's.
            if (::fchown(out.get(), old.st_uid, old.st_gid) != 0) ::fchmod(out.get(), old.st_mode & 0777);
        }
    }
    if (!writeAll(out.get(), bytes)) return refused(systemErrorText(errno));
    // The bytes reach the disk before the name does, so a crash cannot leave an empty file.
    if (::fsync(out.get()) != 0) return refused(systemErrorText(errno));
    if (!out.close()) return refused(systemErrorText(errno));

    if (::renameat(folder.get(), temporary.name().c_str(), folder.get(), fileName.c_str()) != 0)
        return refused(systemErrorText(errno));
    temporary.keep();
    // The new name itself is on the disk only once the folder is synced.
    ::fsync(folder.get());
    return {};
}

}  // namespace vendora::core
