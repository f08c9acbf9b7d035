// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CaseRandom.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace vendora::core {

// One byte at a time: XOR the byte into the hash, then multiply by the 64-bit FNV prime, wrapping
// modulo 2^64. An empty text returns `hash` unchanged, so chained calls continue one single hash.
std::uint64_t fnv1a64(std::string_view text, std::uint64_t hash) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t personalSeed(std::string_view exercise, std::uint64_t seed, std::string_view id) {
    // A one-byte view over this array is the zero terminator hashed after each part; `seed` is
    // hashed as its decimal text, so 42 adds the bytes "42".
    static constexpr char kEnd[1] = {'\0'};
    const std::string seedText = std::to_string(seed);
    std::uint64_t hash = fnv1a64(exercise);
    hash = fnv1a64({kEnd, 1}, hash);
    hash = fnv1a64(seedText, hash);
    hash = fnv1a64({kEnd, 1}, hash);
    hash = fnv1a64(id, hash);
    return fnv1a64({kEnd, 1}, hash);
}

std::uint64_t CaseRandom::next() {
    // SplitMix64: the state moves on by a fixed odd increment and the result is a mix of the new
    // state, so the whole sequence follows from the seed alone.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

long long CaseRandom::between(long long low, long long high) {
    if (high < low) throw std::invalid_argument("CaseRandom::between: empty range");
    // Worked in unsigned arithmetic so the difference cannot overflow; e.g. low = -3, high = 2
    // gives span 6. A span of 0 means the range wrapped round to all 2^64 values.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    if (span == 0) return static_cast<long long>(next());  // the whole 64-bit range
    // Draws above the largest multiple of span would favour the small remainders: drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    // The offset is added in unsigned form and cast back, which wraps correctly for a negative
    // low: low = -3 with draw % 6 = 4 gives 1.
    return static_cast<long long>(static_cast<std::uint64_t>(low) + draw % span);
}

double CaseRandom::unit() {
    // The top 53 bits of a draw times 2^-53 give a multiple of 2^-53 in [0, 1), held exactly by a
    // double's 53-bit mantissa.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

bool CaseRandom::chance(long long numerator, long long denominator) {
    // Exactly `numerator` of the `denominator` equally likely draws are true; e.g. chance(1, 4) is
    // true only for a draw of 0. A denominator below 1 makes between throw.
    return between(0, denominator - 1) < numerator;
}

std::vector<long long> CaseRandom::distinct(int count, long long low, long long high) {
    // Refused up front because the loop below could never gather enough different values.
    if (count > high - low + 1) throw std::invalid_argument("CaseRandom::distinct: range too small");
    std::vector<long long> chosen;
    // Repeats are drawn again; each new value is inserted at its sorted place, which keeps the
    // result increasing and lets lower_bound spot duplicates.
    while (static_cast<int>(chosen.size()) < count) {
        const long long value = between(low, high);
        const auto place = std::lower_bound(chosen.begin(), chosen.end(), value);
        if (place == chosen.end() || *place != value) chosen.insert(place, value);
    }
    return chosen;
}

std::vector<int> CaseRandom::permutation(int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Fisher–Yates from the back: position i swaps with a uniform position in 0 .. i, so every
    // order is equally likely; a count of 0 or 1 leaves the order as it is.
    for (int i = count - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(between(0, i))]);
    return order;
}

}  // namespace vendora::core
