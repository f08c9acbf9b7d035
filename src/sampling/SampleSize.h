// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sampling error and sample size for estimating a proportion, for an infinite and for a finite
// population, at a confidence of k standard deviations (k = 2 for 95,5 %, k = 3 for 99,7 %).
//
// The sample-size window sets every figure with a scroll bar and couples them: an error bar
// gives the sample size, which moves the sample-size bar, whose rule writes the error back to
// the error bar rounded to hundredths, and so on until a bar is set to the value it already
// has. The state here is the window's: the bars' values, k, the two flags that are off when
// the window starts loading, and the figures its boxes show. Each user action takes a state and
// returns the settled one.

#include "core/NumberText.h"
#include "core/TextTable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vendora::sampling {

// The formulas; e is the error as a fraction, E the error in percent, pq = p · q.
double infiniteSizeFromError(int k, double pq, double e);                   // k² p q / e²
double infiniteErrorFromSize(int k, double pq, double n);                   // 100 k √(p q / n)
double finiteSizeFromError(int k, double pq, double e, double population);  // N k² p q / ((N − 1) e² + k² p q)
double finiteErrorFromSize(int k, double pq, double n, double population);  // infinite E · √((N − n) / (N − 1))

enum class Bar {
    Proportion,     // VScroll1: v, 1..99; q = v / 100, p = 1 − v / 100
    InfiniteError,  // HScroll1(0): error in hundredths of a percent, 1..8700
    InfiniteSize,   // HScroll1(1): sample size, 3..30000
    Population,     // HScroll3: N / 10, 10..30000
    FiniteError,    // HScroll2(0): error in hundredths of a percent, 0..8700
    FiniteSize,     // HScroll2(1): sample size, 3..min(30000, N)
};
constexpr int kBarCount = 6;

struct BarRange {
    int minimum = 0;
    int maximum = 0;
};

// A computed sample size outside these bounds is refused: the figures stay as they were.
constexpr int kSmallestSample = 3;
constexpr int kLargestSample = 30000;

// What the boxes show.
struct Figures {
    double p = 0;
    double q = 0;
    double infiniteError = 0;  // percent
    int infiniteSize = 0;
    long population = 0;     // N
    double finiteError = 0;  // percent
    int finiteSize = 0;
};

struct SamplingState {
    int k = 0;
    std::array<int, kBarCount> bars{};
    bool sizesMoveErrors = false;        // lets the sample-size bars move the error bars
    bool proportionMovesFinite = false;  // lets a change of p recompute the finite error
    Figures shown;

    int bar(Bar which) const { return bars[static_cast<std::size_t>(which)]; }
    long population() const { return 10L * bar(Bar::Population); }
    // The range of a bar in this state; the finite sample size never goes above N.
    BarRange range(Bar which) const;
};

struct SamplingResult {
    SamplingState state;
    // The sample size computed from the error the user set, when it was refused (the bar keeps
    // its new position and no figure changes). Unrounded; it may be infinite.
    std::optional<double> refusedSize;
};

// The window as it opens: p = q = 0.5, k = 2, infinite error 10.00 % and sample size 100,
// N = 1,000 with error 9.49 % and sample size 100.
SamplingState openingState();

// A bar moved by the user to `value` (held within the bar's range, as a scroll bar holds it).
SamplingResult moveBar(const SamplingState& state, Bar bar, int value);

// The confidence option chosen: k = 2 ("95,5%") or k = 3 ("99,7%").
SamplingState chooseConfidence(const SamplingState& state, int k);

// The boxes' texts with the user's separators: p and q in general number format, errors with
// "##0.00", sizes and N with "###,###,###".
struct FigureTexts {
    std::string p, q, infiniteError, infiniteSize, population, finiteError, finiteSize;
};
FigureTexts figureTexts(const Figures& figures, const core::NumberSeparators& separators);
// A size or N as the boxes, the size table and the CLI show it: "###,###,###".
std::string sizeText(double size, const core::NumberSeparators& separators);

// The sample sizes of errors of 1 % to 10 % at both confidence levels, for an infinite and for
// the finite population, at the state's p and N: what the error bars would give at 100, 200, ...
// 1000 hundredths, by the same formulas and the same rounding (nearest, halves to even). Every
// one of them lies within the bars' 3 to 30,000 (the largest, 22,500, is k = 3 at 1 % with p = 0.5).
struct SizeTableRow {
    int errorPercent = 0;
    std::array<int, 2> infinite{};  // k = 2, k = 3
    std::array<int, 2> finite{};    // k = 2, k = 3
};
struct SizeTable {
    double p = 0;
    double q = 0;
    long population = 0;
    std::array<SizeTableRow, 10> rows{};
};
SizeTable sizeTable(const SamplingState& state);

// The table's headings; the table for the clipboard and CSV (its p, q and N, an empty row, then
// the headings and the sizes, all of them number cells), and as the window and the CLI show it
// (the headings and the sizes by sizeText).
inline constexpr std::array<std::string_view, 5> kSizeTableHeadings{"Error (%)", "Infinita 95,5%", "Finita 95,5%",
                                                                    "Infinita 99,7%", "Finita 99,7%"};
inline constexpr std::string_view kTamanoPoblacion = "Tamaño de la población";
core::TextTable sizeTableText(const SizeTable& table);
core::TextTable sizeTableDisplay(const SizeTable& table, const core::NumberSeparators& separators);

}  // namespace vendora::sampling
