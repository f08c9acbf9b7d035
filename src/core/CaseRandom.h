// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random numbers behind the teacher's personal cases. A student's case must come out the
// same, byte for byte, on any machine and with any standard library, and must not change when
// another student joins the list: so the generator's seed is a fixed hash of the exercise, the
// class seed and the student's id alone, the engine is SplitMix64 (fully specified), and the
// distributions are our own (the standard library's distributions differ between vendors).

#include <cstdint>
#include <string_view>
#include <vector>

namespace vendora::core {

// FNV-1a, 64 bits, over the bytes of `text`, continuing from `hash`.
inline constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
std::uint64_t fnv1a64(std::string_view text, std::uint64_t hash = kFnvOffset);

// The seed of one student's case: the hash of exercise, seed and id, each ended by a zero byte so
// that ("ab", "c") and ("a", "bc") differ.
std::uint64_t personalSeed(std::string_view exercise, std::uint64_t seed, std::string_view id);

class CaseRandom {
public:
    explicit CaseRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // A whole number uniformly drawn from [low, high] (low <= high), without modulo bias.
    long long between(long long low, long long high);
    // A fraction uniformly drawn from [0, 1), 53 random bits.
    double unit();
    // True with probability `numerator` / `denominator`.
    bool chance(long long numerator, long long denominator);
    // `count` different whole numbers of [low, high], in increasing order.
    std::vector<long long> distinct(int count, long long low, long long high);
    // A random order of 0 .. count − 1 (Fisher-Yates on our own draws).
    std::vector<int> permutation(int count);

private:
    std::uint64_t state_;
};

}  // namespace vendora::core
