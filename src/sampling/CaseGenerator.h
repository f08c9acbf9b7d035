// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Personal sample-size cases for the teacher's kit: a confidence level, a proportion, an error in
// the window's steps and, for half of the students, a finite population; the sample size is the
// one the window shows once its bars have settled.

#include "core/CaseRandom.h"
#include "core/PersonalCase.h"
#include "sampling/SampleSize.h"

#include <array>
#include <optional>

namespace vendora::sampling {

inline constexpr std::array<const char*, 1> kCaseKeyColumns{"n"};

struct SamplingCase {
    int k = 2;                       // 2 (95,5 %) or 3 (99,7 %)
    int proportionHundredths = 50;   // p
    int errorHundredths = 500;       // the error in hundredths of a percent
    std::optional<long> population;  // N, a multiple of 10; none for an infinite population
};

// The window's figures after setting the confidence, p, N and the error, in that order, as a
// user moves the bars (and as `vendora-cli sampling` does).
SamplingResult settledFigures(const SamplingCase& samplingCase);

SamplingCase drawCase(core::CaseRandom& random);

core::PersonalCase personalCase(core::CaseRandom& random);

core::Explanation caseExplanation(const SamplingCase& samplingCase, const Figures& figures);

}  // namespace vendora::sampling
