// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts cut and padded by characters (not bytes) for the fixed-width report, and the upper case
// of the headings.

#include <string>
#include <string_view>

namespace vendora::crosstab {

// The characters first to first + count − 1 (counting from 1) of a UTF-8 text; fewer at its end.
std::string characters(std::string_view utf8, std::size_t first, std::size_t count);
// The text left-aligned in `width` characters: cut, or padded with blanks.
std::string leftField(std::string_view utf8, std::size_t width);
// The text right-aligned in `width` characters; a longer text keeps its first `width` characters.
std::string rightField(std::string_view utf8, std::size_t width);
// Upper case of the letters code page 1252 holds (a to z, the accented letters, ñ, ç, ...).
std::string upperCase(std::string_view utf8);

}  // namespace vendora::crosstab
