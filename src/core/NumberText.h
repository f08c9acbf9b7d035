// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the user types them and as the windows write them.

#include <cstdint>
#include <string>
#include <string_view>

namespace vendora::core {

// The decimal point and digit grouping of the user's locale. Windows pass these in explicitly,
// so the same figure can be written in a Spanish and in the C locale.
struct NumberSeparators {
    std::string decimal = ".";
    std::string group = ",";

    static NumberSeparators c() { return {".", ","}; }
    static NumberSeparators spanish() { return {",", "."}; }
};

// The value of the longest leading decimal number of a text: blanks skipped, an optional sign,
// digits with at most one "." whatever the locale. 0 when there is none (an empty box is 0),
// never a negative zero. A number too large for a double (hundreds of digits) reads as
// ±infinity, one too small as 0.
double ValorNumerico(std::string_view text);

// Writes a number through a pattern such as "###,##0.0#", "#,##0.00" or "##0.00% ":
//  "0" a digit always written, "#" a digit written only when significant, "," digit grouping,
//  "." the decimal point (both written with the locale's separators), a final "%" multiplies
//  by 100 and writes the sign; other characters are copied. The value is rounded half away from
//  zero to the decimals the pattern allows (on the value's 15 significant digits). A zero written
//  with a pattern that has no "0" placeholder gives an empty text, literals included. A negative
//  value that rounds to zero has no minus sign. The minus sign stands right before the digits,
//  after any literal text before them (" #,###,##0" writes -1000 as " -1,000"). The decimal
//  separator is written only before decimals ("0." and "#.##" write 5 as "5"). NaN and infinity
//  never come from a sound engine: a debug build asserts, a release build writes "#¡NUM!" (as
//  for a percentage too large for a double), never a plausible figure.
std::string formatNumber(double value, std::string_view pattern, const NumberSeparators& separators);

// Text patterns: "@" placeholders right-align the text in a field of as many characters (a longer
// text is written whole); a leading "!" left-aligns it instead. Other characters of the pattern
// are copied in place ("@@@@@     " writes "A" as "    A     "). Widths count characters, not
// bytes. A pattern without "@" leaves the text as it is.
std::string formatText(std::string_view utf8Text, std::string_view pattern);

// A number written without a pattern: up to 15 significant digits, no grouping, the locale's
// decimal separator, no leading blank, never an exponent (1e20 is written with its 21 digits, so
// ValorNumerico reads it back), "0" before a fraction's point ("0.5"), a lone "0" for zero.
// NaN and infinity: as formatNumber ("#¡NUM!", which no reader takes for a number).
std::string plainNumber(double value, const NumberSeparators& separators);

// A number as a plain print writes it: a blank (or the minus sign) before it and a blank after,
// the plain number with "." as decimal point whatever the locale (" 1 ", "-3 ", " 0.5 ").
std::string printNumber(double value);

// Conversion of a real number to an integer: nearest, halves to the even neighbour, whatever the
// floating-point rounding mode. NaN gives 0; values beyond the range give its nearest end.
std::int64_t roundHalfEven(double value);

// Rounding half away from zero to a number of decimals (a negative count counts as 0), as the
// patterns do, on the value's 15 significant digits (2.675 gives 2.68). NaN and infinity come
// back unchanged; a negative value that rounds to zero gives 0, not -0.
double roundHalfAwayFromZero(double value, int decimals);

}  // namespace vendora::core
