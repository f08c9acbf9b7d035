/*
 * Converts text between Windows code page 1252 and UTF-8 through iconv, and counts the characters
 * of UTF-8 text. Each of the three converters opens its own descriptor and runs the shared convert
 * loop. A callback passed to that loop decides what happens at input iconv rejects: decoding turns
 * the undefined bytes into C1 controls, the strict encoder turns those controls back and fails on
 * anything else, and the lossy encoder writes '?' and skips one sequence. So a byte that code page
 * 1252 leaves undefined survives a decode followed by a strict encode.
 */
#include "shell/Cp1252.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace vendora::shell {
namespace {

// One conversion descriptor per call keeps the functions free of shared state.
struct Converter {
    // Holds (iconv_t)-1 when iconv_open fails; the destructor and convert both test for that value
    // before using it.
    iconv_t handle;
    Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
    ~Converter() {
        if (handle != reinterpret_cast<iconv_t>(-1)) iconv_close(handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
};

// Writes at most three bytes, which covers code points below 0x10000; the callers here only pass
// single byte values, e.g. 0x81 becomes C2 81.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A continuation byte or an invalid lead counts as length 1, so a skip based on this value always
// moves at least one byte.
std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Converts as far as iconv goes; at a sequence it cannot convert, calls onInvalid with the
// offending position and expects the number of input bytes to skip.
template <typename OnInvalid>
bool convert(Converter& conv, std::string_view in, std::string& out, OnInvalid onInvalid) {
    if (conv.handle == reinterpret_cast<iconv_t>(-1)) return false;
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    // Output goes through this fixed 1 KiB buffer; when iconv reports E2BIG the buffer was full,
    // so its part has already been appended and the loop simply goes on.
    char buffer[1024];
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t rc = iconv(conv.handle, &src, &srcLeft, &dst, &dstLeft);
        // Appended before the error is looked at, so whatever iconv wrote ahead of a bad sequence
        // is kept.
        out.append(buffer, dst);
        if (rc == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            // After a failed call, src and srcLeft point at the sequence iconv could not take, so
            // the callback sees it at rest.front().
            const std::size_t skip = onInvalid(std::string_view(src, srcLeft));
            // A skip of 0 stops the conversion with false; out keeps what was converted so far.
            if (skip == 0) return false;
            src += skip;
            srcLeft -= skip;
            // Resets the descriptor's shift state so the bytes after the skipped ones start from a
            // clean state.
            iconv(conv.handle, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return true;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    Converter conv("UTF-8", "WINDOWS-1252");
    std::string out;
    out.reserve(bytes.size());
    // The result of convert is ignored: this callback always skips one byte, so the loop can only
    // fail when the descriptor did not open, and the output is then empty.
    convert(conv, bytes, out, [&out](std::string_view rest) -> std::size_t {
        // The five bytes code page 1252 leaves undefined keep their number as C1 controls.
        appendUtf8(out, static_cast<unsigned char>(rest.front()));
        return 1;
    });
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    Converter conv("WINDOWS-1252", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    bool ok = convert(conv, utf8, out, [&out](std::string_view rest) -> std::size_t {
        const auto c0 = static_cast<unsigned char>(rest.front());
        // The C1 controls that stand for the undefined bytes go back to those bytes.
        if (rest.size() >= 2 && c0 == 0xC2) {
            const auto c1 = static_cast<unsigned char>(rest[1]);
            // These five are the second bytes of the two-byte UTF-8 forms of those C1 controls,
            // and each equals the 1252 byte it stands for.
            if (c1 == 0x81 || c1 == 0x8D || c1 == 0x8F || c1 == 0x90 || c1 == 0x9D) {
                out += static_cast<char>(c1);
                return 2;
            }
        }
        // Any other character without a 1252 byte makes the whole call return nullopt.
        return 0;
    });
    if (!ok) return std::nullopt;
    return out;
}

std::string utf8ToCp1252Lossy(std::string_view utf8) {
    Converter conv("WINDOWS-1252", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    convert(conv, utf8, out, [&out](std::string_view rest) -> std::size_t {
        out += '?';
        // A character with no 1252 byte, e.g. the three bytes E4 B8 AD, becomes a single '?' and
        // all three are skipped; min keeps a truncated sequence at the end from skipping past the
        // input.
        return std::min(rest.size(), utf8SequenceLength(static_cast<unsigned char>(rest.front())));
    });
    return out;
}

// Counts every byte that is not a continuation byte (10xxxxxx), so "ñ", bytes C3 B1, counts as
// one; the bytes are not checked for validity.
std::size_t utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace vendora::shell
