/*
 * Turns typed text into numbers and numbers into text for the windows. ValorNumerico parses the
 * leading decimal of a text. formatNumber splits a pattern into literal prefix, placeholders and
 * literal suffix, then rounds through roundedDigits and inserts separators through group.
 * roundHalfAwayFromZero reuses roundedDigits and parses its digits back into a double, so it
 * rounds exactly as the patterns do. roundedDigits rounds on the decimal digit string that "%.14e"
 * prints, so rounding is decimal rather than binary.
 */
#include "shell/NumberText.h"

#include "shell/Cp1252.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace vendora::shell {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A non-negative value as its decimal digits rounded half away from zero to `decimals`
// decimals. The rounding works on the value's 15 significant digits, the precision the user
// sees, so 2.675 rounds to 2.68 as written rather than to its binary neighbour's 2.67.
struct DecimalDigits {
    std::string integer;   // no leading zeros; empty for 0
    std::string fraction;  // exactly `decimals` digits
};

// Example: 2.675 to 2 decimals prints as "2.67500000000000e+00". That gives digits
// "267500000000000" and point 1, so keep is 3. digits[3] is '5', so "267" rounds up to "268",
// giving integer "2" and fraction "68".
DecimalDigits roundedDigits(double magnitude, int decimals) {
    DecimalDigits result;
    // Zero and non-finite input return here with exactly `decimals` zeros in the fraction.
    result.fraction.assign(static_cast<std::size_t>(decimals), '0');
    if (magnitude == 0 || !std::isfinite(magnitude)) return result;

    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    // buffer: d.dddddddddddddde[+-]XX
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    const int exponent = std::atoi(p + 1);
    // value = 0.digits × 10^(exponent + 1): `point` digits stand before the decimal point.
    int point = exponent + 1;
    // A value below 0.1 gets leading zeros instead of a negative point. For 0.004: exponent −3,
    // point −2, two zeros prepended, point 0.
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    // A large value such as 1e20 has 15 printed digits but point 21, so zeros fill the integer
    // part.
    if (static_cast<int>(digits.size()) < point) digits.append(static_cast<std::size_t>(point) - digits.size(), '0');

    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    if (keep < digits.size()) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            int i = static_cast<int>(keep) - 1;
            // The carry turns trailing 9s into 0s. For 9.995 to 2 decimals, "999" becomes "000"
            // with no digit left to raise, so a '1' is prepended and point grows to 2, giving "10"
            // and "00".
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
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
    // Strips the zeros that padding or a value below 1 leave in front, so a zero integer part is
    // the empty string.
    result.integer = firstNonZero == std::string::npos ? std::string() : result.integer.substr(firstNonZero);
    return result;
}

// A separator goes before each digit whose count of remaining digits is a multiple of three.
// "1234567" becomes "1,234,567".
std::string group(const std::string& digits, const std::string& separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// ',' and '.' extend a run of placeholders but cannot start it: the run begins at the first '#' or
// '0'.
bool isPlaceholder(char c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

}  // namespace

// Examples: "  -12.5kg" gives −12.5, "1.2.3" gives 1.2, and "-" or "." gives 0. The sign is
// removed before from_chars and applied afterwards. A magnitude beyond double's range stays 0,
// because from_chars writes nothing on failure.
double ValorNumerico(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            number += c;
            seenDigit = true;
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
    const char* first = number.data();
    if (*first == '-') ++first;
    std::from_chars(first, number.data() + number.size(), value);
    if (number.front() == '-') value = -value;
    // Turns a parsed −0 into +0.
    return value == 0.0 ? 0.0 : value;
}

// Example: 1234.567 with "#,##0.0#" and Spanish separators. The prefix and suffix are empty,
// minIntegerDigits is 1, grouping is on, and the fraction allows 1 to 2 decimals. roundedDigits
// gives "1234" and "57", and the result is "1.234,57".
std::string formatNumber(double value, std::string_view pattern, const NumberSeparators& separators) {
    // Split the pattern into the literal text before the number, the number's placeholders and
    // the literal text after them ("%" among it multiplies by 100).
    const auto begin = pattern.find_first_of("#0");
    if (begin == std::string_view::npos) return std::string(pattern);
    std::size_t start = begin;
    while (start > 0 && isPlaceholder(pattern[start - 1])) --start;
    std::size_t end = begin;
    while (end < pattern.size() && isPlaceholder(pattern[end])) ++end;
    const std::string_view prefix = pattern.substr(0, start);
    const std::string_view number = pattern.substr(start, end - start);
    const std::string_view suffix = pattern.substr(end);

    if (suffix.find('%') != std::string_view::npos) value *= 100.0;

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
        // minDecimals counts up to the last '0' in the fraction: "0#0" gives 3 for both the
        // minimum and the maximum.
        if (c == '0') minDecimals = ++maxDecimals;
        else if (c == '#') ++maxDecimals;
    }
    const bool hasZeroPlaceholder = number.find('0') != std::string_view::npos;

    DecimalDigits digits = roundedDigits(std::fabs(value), maxDecimals);
    const bool isZero = digits.integer.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;
    // A value that rounds to zero, such as 0.004 with "#.##", gives an empty text unless a '0'
    // placeholder forces digits.
    if (isZero && !hasZeroPlaceholder) return {};

    // Trailing zeros are dropped down to the minimum: 1.5 with "0.0#" rounds to "50" and is
    // written "1,5" or "1.5".
    while (static_cast<int>(digits.fraction.size()) > minDecimals && digits.fraction.back() == '0')
        digits.fraction.pop_back();
    std::string integer = digits.integer;
    if (static_cast<int>(integer.size()) < minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(minIntegerDigits) - integer.size(), '0');

    std::string out;
    // The minus sign goes before the literal prefix.
    if (value < 0 && !isZero) out += '-';
    out += prefix;
    out += grouping ? group(integer, separators.group) : integer;
    // The point is left out when optional decimals were all trimmed (2 with "0.##" gives "2"). It
    // is still written when the pattern has a point but no decimal placeholders ("0." gives "3.").
    if (pointAt != std::string_view::npos && (!digits.fraction.empty() || maxDecimals == 0)) {
        out += separators.decimal;
        out += digits.fraction;
    }
    out += suffix;
    return out;
}

// Examples: "ab" with "@@@@" gives "  ab", and with "!@@@@" gives "ab  ". Each '@' anywhere in the
// pattern adds one to the width.
std::string formatText(std::string_view utf8Text, std::string_view pattern) {
    const bool leftAlign = !pattern.empty() && pattern.front() == '!';
    std::size_t width = 0;
    for (char c : pattern)
        if (c == '@') ++width;
    const std::size_t length = utf8Length(utf8Text);
    if (length >= width) return std::string(utf8Text);
    const std::string padding(width - length, ' ');
    return leftAlign ? std::string(utf8Text) + padding : padding + std::string(utf8Text);
}

// "%.15G" switches to an exponent from 1e15 upward. Trailing zeros are cut from the mantissa only,
// so 1e20 gives "1E+20" and 0.1 + 0.2 gives "0.3".
std::string plainNumber(double value, const NumberSeparators& separators) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    const auto e = text.find('E');
    std::string mantissa = text.substr(0, e);
    const std::string exponent = e == std::string::npos ? std::string() : text.substr(e);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    if (const auto point = mantissa.find('.'); point != std::string::npos)
        mantissa.replace(point, 1, separators.decimal);
    return mantissa + exponent;
}

// 5 gives " 5 " and −5 gives "-5 ".
std::string printNumber(double value) {
    const std::string text = plainNumber(value, NumberSeparators::c());
    return (text.front() == '-' ? text : " " + text) + " ";
}

// Under the default rounding mode, nearbyint sends halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
std::int64_t roundHalfEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// The extra "0" keeps the text parseable when decimals is 0: 3.4 becomes "3.0" rather than "3.".
// Example: −2.675 to 2 decimals parses "2.680" and returns −2.68.
double roundHalfAwayFromZero(double value, int decimals) {
    const DecimalDigits digits = roundedDigits(std::fabs(value), decimals);
    std::string text = (digits.integer.empty() ? "0" : digits.integer) + "." + digits.fraction + "0";
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace vendora::shell
