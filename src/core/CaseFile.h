// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a case file is read: the whole file is parsed first into a value, or into a problem
// naming the line at fault, and only then applied. The window layer adds the dialogs around it
// (ui/CaseFileDialogs.h); the CLI reports the problem on standard error.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vendora::core {

// Why a file was refused: a short Spanish message and the 1-based line at fault (0: none applies).
struct FileProblem {
    int line = 0;
    std::string message;
};

// A reader's way out of the middle of a file: ValueReader throws it, parse() catches it.
struct FileFormatError : std::runtime_error {
    FileFormatError(int atLine, const std::string& message) : std::runtime_error(message), line(atLine) {}
    int line;
};

// The value read, or the problem that stopped the reading.
template <typename T>
class ReadResult {
public:
    ReadResult(T value) : value_(std::move(value)) {}
    ReadResult(FileProblem problem) : problem_(std::move(problem)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const FileProblem& problem() const { return problem_; }

private:
    std::optional<T> value_;
    FileProblem problem_;
};

template <typename T>
struct ReadResultOf {
    using type = ReadResult<T>;
};
template <typename T>
struct ReadResultOf<ReadResult<T>> {
    using type = ReadResult<T>;
};

// Runs a reader (returning T or ReadResult<T>, and free to throw FileFormatError) on a stream,
// turning the throw into a problem.
template <typename Reader>
auto parse(std::istream& in, Reader&& reader) -> typename ReadResultOf<decltype(reader(in))>::type {
    try {
        return reader(in);
    } catch (const FileFormatError& error) {
        return FileProblem{error.line, error.what()};
    }
}

// The limits a file is read under: anything but a regular file is refused before a byte is read
// (a FIFO or /dev/zero would never end), and no more than `maxBytes` bytes are ever read: the
// bound is on the bytes actually read, so a file that grows while it is read, or a /proc file
// that says it is empty, is refused when it passes the limit.
struct FileLimits {
    std::uintmax_t maxBytes = 1 << 20;
};

// The whole content of `path`, read under the limits, or the problem.
ReadResult<std::string> readFileBytes(const std::filesystem::path& path, const FileLimits& limits);

// Reads `path` under the limits (readFileBytes) and hands its content to the reader as a stream.
// A reader returns ReadResult<T> (or a T, and may throw FileFormatError).
template <typename T>
ReadResult<T> readFile(const std::filesystem::path& path, const std::function<ReadResult<T>(std::istream&)>& reader,
                       FileLimits limits = {});

// The problem of a file that cannot be opened for reading (missing, not a regular file, larger
// than the limit by its size), or nothing when it can; nothing is read.
std::optional<FileProblem> checkReadable(const std::filesystem::path& path, const FileLimits& limits);

// One line that tells the user what went wrong: "«NAME», línea 3: el número de orígenes …".
std::string describeProblem(const std::filesystem::path& path, const FileProblem& problem);

// A piece of a file's text fit to quote in a message: at most `maxCharacters` characters of
// UTF-8, control characters shown as \xNN, longer texts cut with "…".
std::string quoteExcerpt(std::string_view text, std::size_t maxCharacters = 40);

}  // namespace vendora::core

#include "core/CaseFileImpl.h"
