// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line-oriented text files in code page 1252 with CR LF line ends: one reader and one writer
// that every file format of the program uses.

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace vendora::core {

// Reads lines from a stream of code page 1252 text; a line ends at LF, CR LF or the end of the
// stream, and comes back as UTF-8 without its line end.
class TextLineReader {
public:
    explicit TextLineReader(std::istream& in) : in_(in) {}

    // False at the end of the stream.
    bool next(std::string& utf8Line);
    // 1-based number of the line returned last (0 before the first).
    int lineNumber() const { return lineNumber_; }

private:
    std::istream& in_;
    int lineNumber_ = 0;
};

// Writes UTF-8 text as code page 1252; characters it cannot hold are written as "?".
class TextLineWriter {
public:
    explicit TextLineWriter(std::ostream& out) : out_(out) {}

    // The text followed by CR LF.
    void line(std::string_view utf8 = {});
    // The text as it is (it may hold its own CR LF line ends).
    void text(std::string_view utf8);

private:
    std::ostream& out_;
};

// Writes a file so that the target is replaced only when the whole text is on the disk. The
// writer fills memory first; the bytes then go to a new hidden file beside the target,
// ".NAME.vendora-XXXXXX", created exclusively under a random name and never through a link, which
// is synced and renamed over the target, and the folder is synced so that the new name survives a
// power cut. A target that is a symbolic link is saved through it: the file it names is replaced
// in its own folder and the link stays. A read-only target (no write permission for its user) is
// refused and left as it is; a replaced file keeps its permissions (and its owner, where allowed).
// A temporary left by a save that was killed half-way is removed by the next save of that file.
// Returns an empty string on success, else a Spanish description of the failure; the old target
// is then untouched and no temporary file is left behind (also when the writer throws, whose
// exception goes on to the caller).
std::string writeFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& writer);

// The hidden temporary name a save of `fileName` uses before the random part: ".NAME.vendora-",
// NAME shortened so that the whole name fits the file system's 255 bytes.
std::string temporaryNamePrefix(const std::string& fileName);

// What a failed system call means for the user, in Spanish, from its errno value.
std::string systemErrorText(int errorNumber);

}  // namespace vendora::core
