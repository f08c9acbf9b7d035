// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code page 1252, the encoding of every text file and record file the program reads or writes.
// Inside the program all text is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace vendora::core {

// Every byte of code page 1252 has a character, except 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which are
// read as the C1 control of the same number so that no byte is lost.
std::string cp1252ToUtf8(std::string_view bytes);

// Empty when the text holds a character that code page 1252 cannot hold (or is not valid UTF-8).
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// As above, with each character that cannot be held written as "?".
std::string utf8ToCp1252Lossy(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view utf8);

// Byte length of the UTF-8 sequence that starts with the byte `lead`: 1 to 4. A byte that cannot
// start a sequence (a continuation byte, 0xF8 and above) counts as a character of one byte, so
// that walking a damaged text always moves on.
std::size_t utf8SequenceLength(unsigned char lead);

// Appends the UTF-8 form of the character `c`.
void appendUtf8(std::string& out, char32_t c);

// Upper case of code page 1252 text, byte by byte: a-z and the accented small letters, including
// š, œ, ž and ÿ, whose capitals stand among 0x80-0x9F. ß and µ have no capital here.
std::string upperCp1252(std::string bytes);

}  // namespace vendora::core
