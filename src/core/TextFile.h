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

// Writes a file so that the target is replaced only when the whole text has been written:
// the writer fills a temporary file beside the target, which is then renamed over it.
// Returns an empty string on success, else a description of the failure; the old target is then
// untouched and no temporary file is left behind (also when the writer throws, whose exception
// goes on to the caller). A replaced file keeps its permissions.
std::string writeFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& writer);

}  // namespace vendora::core
