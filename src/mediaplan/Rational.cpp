// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/Rational.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace vendora::mediaplan {

// The fixed text of the double is turned into an exact fraction: the sign is taken off, the
// decimal point is removed while its decimals are counted, and the digits are put over
// 10^decimals. For example, 0.25 gives "0.25", 2 decimals and 25/100, which becomes 1/4.
Rational exactDecimal(double value) {
    // Fixed notation of the shortest round trip: at most 309 integer digits or 324 decimals.
    char buffer[400];
    // With no precision argument, `to_chars` writes the shortest digits that read back as the same
    // double, which is what makes 0.1 come out as 1/10.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) throw std::invalid_argument("not a finite number");
    std::string text(buffer, end);
    const bool negative = !text.empty() && text.front() == '-';
    // Only digits may reach the `Whole` parser; the sign is put back on the result at the end.
    if (negative) text.erase(0, 1);
    std::size_t decimals = 0;
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        decimals = text.size() - point - 1;
        text.erase(point, 1);
    }
    Whole denominator;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10, decimals);
    Rational result(Whole(text, 10), denominator);
    // A num/den pair built this way is not reduced, and GMP's rational arithmetic expects
    // canonical form, so 25/100 must become 1/4 here.
    result.canonicalize();
    return negative ? Rational(-result) : result;
}

Whole floorOf(const Rational& value) {
    Whole result;
    // `fdiv` rounds toward minus infinity: −7/2 gives −4, not −3.
    mpz_fdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

Whole ceilOf(const Rational& value) {
    Whole result;
    // `cdiv` rounds toward plus infinity: −7/2 gives −3 and 7/2 gives 4.
    mpz_cdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

Rational fractionalPart(const Rational& value) {
    // Because the floor rounds down, the result is never negative: −7/2 − (−4) = 1/2.
    return value - Rational(floorOf(value));
}

bool isWhole(const Rational& value) {
    // Values are kept canonical, so the denominator is 1 exactly when the value is an integer.
    return value.get_den() == 1;
}

}  // namespace vendora::mediaplan
