#pragma once
// Numbers as the user types them and as the windows write them.

#include <cstdint>
#include <string>
#include <string_view>

namespace vendora::shell {

// The decimal point and digit grouping of the user's locale. Windows pass these in explicitly,
// so the same figure can be written in a Spanish and in the C locale.
struct NumberSeparators {
    std::string decimal = ".";
    std::string group = ",";

    static NumberSeparators c() { return {".", ","}; }
    static NumberSeparators spanish() { return {",", "."}; }
};

// The value of the longest leading decimal number of a text: blanks skipped, an optional sign,
// digits with at most one "." whatever the locale. 0 when there is none (an empty box is 0).
double ValorNumerico(std::string_view text);

// Writes a number through a pattern such as "###,##0.0#", "#,##0.00" or "##0.00% ":
//  "0" a digit always written, "#" a digit written only when significant, "," digit grouping,
//  "." the decimal point (both written with the locale's separators), a final "%" multiplies
//  by 100 and writes the sign; other characters are copied. The value is rounded half away from
//  zero to the decimals the pattern allows. A zero written with a pattern that has no "0"
//  placeholder gives an empty text. A negative value that rounds to zero has no minus sign.
std::string formatNumber(double value, std::string_view pattern, const NumberSeparators& separators);

// Text patterns: "@" placeholders right-align the text in a field of as many characters (a longer
// text is written whole); a leading "!" left-aligns it instead. Widths count characters, not bytes.
std::string formatText(std::string_view utf8Text, std::string_view pattern);

// A number written without a pattern: up to 15 significant digits, no grouping, the locale's
// decimal separator, no leading blank.
std::string plainNumber(double value, const NumberSeparators& separators);

// A number as a plain print writes it: a blank (or the minus sign) before it and a blank after.
std::string printNumber(double value);

// Conversion of a real number to an integer: nearest, halves to the even neighbour.
std::int64_t roundHalfEven(double value);

// Rounding half away from zero to a number of decimals, as the patterns do.
double roundHalfAwayFromZero(double value, int decimals);

}  // namespace vendora::shell
