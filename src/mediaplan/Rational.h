// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact numbers for the media planning solver. The simplex and the cutting planes decide on signs,
// smallest ratios and fractional parts; in floating point a rounding error there silently turns an
// optimal insertion into none, so every entry of the tableaux is a GMP rational.

#include <gmpxx.h>

namespace vendora::mediaplan {

using Rational = mpq_class;
using Whole = mpz_class;

// The shortest decimal that reads back as the double (0.1 is 1/10, not 3602879701896397/2^55):
// the number the user typed. The value must be finite.
Rational exactDecimal(double value);

Whole floorOf(const Rational& value);
Whole ceilOf(const Rational& value);
// v − ⌊v⌋, in [0, 1).
Rational fractionalPart(const Rational& value);
bool isWhole(const Rational& value);

}  // namespace vendora::mediaplan
