// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberText.h"

#include "core/Cp1252.h"

#include <charconv>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace vendora::core {
namespace {

// What a formatter writes in place of a figure that is not a number: visible, and never a
// plausible value (the spreadsheets' sign for a failed figure).
constexpr const char* kUnwritableNumber = "#¡NUM!";

// Every engine refuses a case before it computes a NaN or an infinity, so one reaching a
// formatter is a fault: a debug build stops at it, and a release build writes a text no one can
// take for a figure (a silent "0" would look plausible).
std::string nonFiniteFigure() {
    assert(!"a NaN or an infinity reached a number formatter");
    return kUnwritableNumber;
}


bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A finite, non-zero magnitude as its 15 significant digits: value = d.dddddddddddddd × 10^exponent.
// to_chars is used rather than printf because printf follows the process locale, which the
// window layer sets to the user's (a Spanish locale would write "1,5e+00").
struct SignificantDigits {
    std::string digits;  // exactly 15 digits, the first one non-zero
    int exponent = 0;
};

SignificantDigits significantDigits(double magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    SignificantDigits out;
    const char* p = buffer;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (isDigit(*p)) out.digits += *p;
    if (p != result.ptr) {
        ++p;  // 'e'
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        int exponent = 0;
        std::from_chars(p, result.ptr, exponent);
        out.exponent = negative ? -exponent : exponent;
    }
    return out;
}

// A non-negative value as its decimal digits rounded half away from zero to `decimals`
// decimals. The rounding works on the value's 15 significant digits, the precision the user
// sees, so 2.675 rounds to 2.68 as written rather than to its binary neighbour's 2.67.
struct DecimalDigits {
    std::string integer;   // no leading zeros; empty for 0
    std::string fraction;  // exactly `decimals` digits
};

DecimalDigits roundedDigits(double magnitude, int decimals) {
    DecimalDigits result;
    result.fraction.assign(static_cast<std::size_t>(decimals), '0');
    if (magnitude == 0 || !std::isfinite(magnitude)) return result;

    const SignificantDigits significant = significantDigits(magnitude);
    std::string digits = significant.digits;
    // value = 0.digits × 10^point: `point` digits stand before the decimal point.
    int point = significant.exponent + 1;
    if (point < 0) {
        // Far below the last decimal written: rounds to zero without touching the digits.
        if (-point > decimals + 1) return result;
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (static_cast<int>(digits.size()) < point) digits.append(static_cast<std::size_t>(point) - digits.size(), '0');

    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    if (keep < digits.size()) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            std::size_t i = keep;
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            if (i > 0) {
                ++digits[i - 1];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }
    result.integer = digits.substr(0, static_cast<std::size_t>(point));
    result.fraction = digits.substr(static_cast<std::size_t>(point));
    const auto firstNonZero = result.integer.find_first_not_of('0');
    result.integer = firstNonZero == std::string::npos ? std::string() : result.integer.substr(firstNonZero);
    return result;
}

std::string group(const std::string& digits, const std::string& separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

bool isNumberPlaceholder(char c) {
    return c == '#' || c == '0' || c == ',' || c == '.';
}

// The characters (code points) of a UTF-8 text, each as its bytes.
std::vector<std::string_view> characters(std::string_view utf8) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t j = i + 1;
        while (j < utf8.size() && (static_cast<unsigned char>(utf8[j]) & 0xC0) == 0x80) ++j;
        out.push_back(utf8.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

double ValorNumerico(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string number;
    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroBeforePoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            number += c;
            seenDigit = true;
            if (!seenPoint && c != '0') nonZeroBeforePoint = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    if (number.back() == '.') number.pop_back();
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Hundreds of digits: too large becomes infinite (every range check refuses it), too
        // small becomes 0, as strtod would give.
        value = nonZeroBeforePoint ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (value == 0.0) return 0.0;  // "-0" reads as 0, not as a negative zero
    return negative ? -value : value;
}

std::string formatNumber(double value, std::string_view pattern, const NumberSeparators& separators) {
    // Split the pattern into the literal text before the number, the number's placeholders and
    // the literal text after them ("%" among the literals multiplies by 100).
    const auto begin = pattern.find_first_of("#0");
    if (begin == std::string_view::npos) return std::string(pattern);
    std::size_t start = begin;
    while (start > 0 && isNumberPlaceholder(pattern[start - 1])) --start;
    std::size_t end = begin;
    while (end < pattern.size() && isNumberPlaceholder(pattern[end])) ++end;
    const std::string_view prefix = pattern.substr(0, start);
    const std::string_view number = pattern.substr(start, end - start);
    const std::string_view suffix = pattern.substr(end);

    if (!std::isfinite(value)) return nonFiniteFigure();
    if (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos) {
        value *= 100.0;
        if (!std::isfinite(value)) return kUnwritableNumber;  // a finite figure too large for a percentage
    }

    const auto pointAt = number.find('.');
    const std::string_view integerPart = number.substr(0, pointAt);
    const std::string_view fractionPart =
        pointAt == std::string_view::npos ? std::string_view() : number.substr(pointAt + 1);

    int minIntegerDigits = 0;
    bool grouping = false;
    for (char c : integerPart) {
        if (c == '0') ++minIntegerDigits;
        if (c == ',') grouping = true;
    }
    int minDecimals = 0;
    int maxDecimals = 0;
    for (char c : fractionPart) {
        if (c == '0')
            minDecimals = ++maxDecimals;
        else if (c == '#')
            ++maxDecimals;
    }
    const bool hasZeroPlaceholder = number.find('0') != std::string_view::npos;

    DecimalDigits digits = roundedDigits(std::fabs(value), maxDecimals);
    const bool isZero = digits.integer.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;
    if (isZero && !hasZeroPlaceholder) return {};

    while (static_cast<int>(digits.fraction.size()) > minDecimals && digits.fraction.back() == '0')
        digits.fraction.pop_back();
    std::string integer = digits.integer;
    if (static_cast<int>(integer.size()) < minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(minIntegerDigits) - integer.size(), '0');

    // The sign stands next to the digits, after any literal text before them (" -1,000" for
    // " #,###,##0"), so that a right-aligned column of figures reads as numbers.
    std::string out(prefix);
    if (value < 0 && !isZero) out += '-';
    out += grouping ? group(integer, separators.group) : integer;
    // The decimal point is written only before decimals: a pattern whose decimals are all
    // optional writes 5 as "5", never as "5.".
    if (!digits.fraction.empty()) {
        out += separators.decimal;
        out += digits.fraction;
    }
    out += suffix;
    return out;
}

std::string formatText(std::string_view utf8Text, std::string_view pattern) {
    const bool leftAlign = !pattern.empty() && pattern.front() == '!';
    if (leftAlign) pattern.remove_prefix(1);
    const std::vector<std::string_view> slots = characters(pattern);
    std::size_t placeholders = 0;
    for (std::string_view slot : slots)
        if (slot == "@") ++placeholders;
    if (placeholders == 0) return std::string(utf8Text);

    // Placeholders take the text's characters from the right (or, with "!", from the left);
    // those left without one are blanks, and the characters left over stand beside the first
    // (or last) placeholder, so a longer text is written whole. Other characters are copied.
    const std::vector<std::string_view> text = characters(utf8Text);
    const std::size_t extra = text.size() > placeholders ? text.size() - placeholders : 0;
    const std::size_t blanks = placeholders > text.size() ? placeholders - text.size() : 0;
    std::string out;
    std::size_t placeholder = 0;  // placeholders met so far
    std::size_t next = 0;         // next character of the text to write
    for (std::string_view slot : slots) {
        if (slot != "@") {
            out += slot;
            continue;
        }
        const bool first = placeholder == 0;
        const bool last = placeholder + 1 == placeholders;
        ++placeholder;
        if (!leftAlign && first)
            for (; next < extra; ++next) out += text[next];
        const bool blank = leftAlign ? next >= text.size() : placeholder <= blanks;
        if (blank) {
            out += ' ';
        } else {
            out += text[next++];
        }
        if (leftAlign && last)
            for (; next < text.size(); ++next) out += text[next];
    }
    return out;
}

std::string plainNumber(double value, const NumberSeparators& separators) {
    if (!std::isfinite(value)) return nonFiniteFigure();
    if (value == 0) return "0";
    const SignificantDigits significant = significantDigits(std::fabs(value));
    std::string digits = significant.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // Always positional notation: the readers take no exponent, so "1E+20" would read as 1.
    std::string integer;
    std::string fraction;
    const int exponent = significant.exponent;
    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            integer = digits + std::string(integerDigits - digits.size(), '0');
        } else {
            integer = digits.substr(0, integerDigits);
            fraction = digits.substr(integerDigits);
        }
    } else {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string out = value < 0 ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += separators.decimal + fraction;
    return out;
}

std::string printNumber(double value) {
    const std::string text = plainNumber(value, NumberSeparators::c());
    return (text.front() == '-' ? text : " " + text) + " ";
}

std::int64_t roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double beyond the range; anything at or past either end is clamped.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value < -limit) return std::numeric_limits<std::int64_t>::min();
    double nearest = std::round(value);  // halves away from zero...
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(nearest, 2.0) != 0.0)
        nearest -= std::copysign(1.0, value);  // ...then back to the even neighbour
    if (nearest >= limit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(nearest);
}

double roundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (decimals < 0) decimals = 0;
    const DecimalDigits digits = roundedDigits(std::fabs(value), decimals);
    std::string text = (digits.integer.empty() ? "0" : digits.integer) + "." + digits.fraction + "0";
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

}  // namespace vendora::core
