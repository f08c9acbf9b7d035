// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Cp1252.h"

#include <array>

namespace vendora::core {
namespace {

// Code page 1252 is Latin-1 except for bytes 0x80 to 0x9F, which hold typographic characters.
// The five bytes it leaves undefined keep their number, as C1 controls, so no byte is lost.
// A table of our own, rather than the C library's converters, keeps the files readable on a
// system installed without its character set modules.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t toUnicode(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

// The byte for a character, or -1 when code page 1252 cannot hold it.
int toByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes the UTF-8 sequence at `at`: the character and the number of bytes it takes, or a
// length with the character -1 when the bytes are not valid UTF-8 (overlong forms, surrogates
// and values beyond U+10FFFF included). The length then covers the bytes to skip.
struct Decoded {
    long character;
    std::size_t length;
};

Decoded decodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = utf8SequenceLength(lead);
    if (length == 1) return {-1, 1};
    // The lead byte's payload bits and the smallest character its length may hold.
    long c = lead & (0x7F >> length);
    const long minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    std::size_t i = 1;
    for (; i < length; ++i) {
        if (at + i >= text.size()) return {-1, i};
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {-1, i};
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {-1, length};
    return {c, length};
}

}  // namespace

std::size_t utf8SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) appendUtf8(out, toUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decodeUtf8(utf8, i);
        const int byte = d.character < 0 ? -1 : toByte(static_cast<char32_t>(d.character));
        if (byte < 0) return std::nullopt;
        out += static_cast<char>(byte);
        i += d.length;
    }
    return out;
}

std::string utf8ToCp1252Lossy(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decodeUtf8(utf8, i);
        const int byte = d.character < 0 ? -1 : toByte(static_cast<char32_t>(d.character));
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += d.length;
    }
    return out;
}

std::size_t utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string upperCp1252(std::string bytes) {
    for (char& c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        int upper = b;
        if (b >= 'a' && b <= 'z')
            upper = b - 0x20;
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
            upper = b - 0x20;  // à..þ except ÷
        else if (b == 0x9A || b == 0x9C || b == 0x9E)
            upper = b - 0x10;  // š œ ž
        else if (b == 0xFF)
            upper = 0x9F;  // ÿ
        c = static_cast<char>(upper);
    }
    return bytes;
}

}  // namespace vendora::core
