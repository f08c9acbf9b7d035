// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Template part of CaseFile.h.

#include <sstream>

namespace vendora::core {

template <typename T>
ReadResult<T> readFile(const std::filesystem::path& path, const std::function<ReadResult<T>(std::istream&)>& reader,
                       FileLimits limits) {
    // Size and read failures come back as this file's problem before the reader ever runs.
    ReadResult<std::string> bytes = readFileBytes(path, limits);
    if (!bytes) return bytes.problem();
    std::istringstream in(std::move(*bytes), std::ios::binary);
    try {
        // A FileFormatError thrown by the reader becomes a FileProblem with its line and message,
        // so callers get one error type; other exceptions pass through.
        return reader(in);
    } catch (const FileFormatError& error) {
        return FileProblem{error.line, error.what()};
    }
}

}  // namespace vendora::core
