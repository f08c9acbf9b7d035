// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/SampleSize.h"

#include <algorithm>
#include <cmath>

namespace vendora::sampling {

double infiniteSizeFromError(int k, double pq, double e) {
    return k * k * pq / (e * e);
}

double infiniteErrorFromSize(int k, double pq, double n) {
    return 100.0 * k * std::sqrt(pq / n);
}

double finiteSizeFromError(int k, double pq, double e, double population) {
    return population * k * k * pq / ((population - 1) * e * e + k * k * pq);
}

double finiteErrorFromSize(int k, double pq, double n, double population) {
    return infiniteErrorFromSize(k, pq, n) * std::sqrt((population - n) / (population - 1));
}

BarRange SamplingState::range(Bar which) const {
    switch (which) {
    case Bar::Proportion: return {1, 99};
    case Bar::InfiniteError: return {1, 8700};
    case Bar::InfiniteSize: return {kSmallestSample, kLargestSample};
    case Bar::Population: return {10, 30000};
    case Bar::FiniteError: return {0, 8700};
    case Bar::FiniteSize:
        // The finite error has no value for a sample larger than the population, so this bar's
        // maximum follows N.
        return {kSmallestSample, static_cast<int>(std::min<long>(kLargestSample, population()))};
    }
    return {};
}

namespace {

// The window's change handlers over a state. A bar set from the program runs its handler, as a
// move by the user does, but only when its value changes.
class Handlers {
public:
    explicit Handlers(const SamplingState& state) : s_(state) {}

    SamplingState state() const { return s_; }
    std::optional<double> refusedSize() const { return refused_; }
    SamplingState& edit() { return s_; }

    void set(Bar bar, int value) {
        const BarRange range = s_.range(bar);
        value = std::clamp(value, range.minimum, std::max(range.minimum, range.maximum));
        int& current = s_.bars[static_cast<std::size_t>(bar)];
        if (value == current) return;
        current = value;
        // Every step of the coupling moves a bar to a new value; the error's rounding to
        // hundredths makes the values settle within a few steps. The bound only keeps a
        // pathological case from running away.
        if (depth_ > 200) return;
        ++depth_;
        changed(bar);
        --depth_;
    }

    void changed(Bar bar) {
        switch (bar) {
        case Bar::Proportion: proportionChanged(); break;
        case Bar::InfiniteError: errorChanged(false); break;
        case Bar::InfiniteSize: sizeChanged(false); break;
        case Bar::Population: populationChanged(); break;
        case Bar::FiniteError: errorChanged(true); break;
        case Bar::FiniteSize: sizeChanged(true); break;
        }
    }

    void sizeChanged(bool finite) {
        const int n = s_.bar(finite ? Bar::FiniteSize : Bar::InfiniteSize);
        (finite ? s_.shown.finiteSize : s_.shown.infiniteSize) = n;
        const double error =
            finite ? finiteErrorFromSize(s_.k, pq(), n, s_.population()) : infiniteErrorFromSize(s_.k, pq(), n);
        if (!std::isfinite(error)) return;
        // The error goes back to its bar rounded to hundredths of a percent, halves up.
        if (s_.sizesMoveErrors)
            set(finite ? Bar::FiniteError : Bar::InfiniteError, static_cast<int>(std::floor(100 * error + 0.5)));
        s_.sizesMoveErrors = true;
        (finite ? s_.shown.finiteError : s_.shown.infiniteError) = error;
    }

    void confidenceChosen(int k) {
        s_.k = k;
        sizeChanged(false);
        sizeChanged(true);
    }

private:
    double pq() const {
        const double q = s_.bar(Bar::Proportion) / 100.0;
        return (1 - q) * q;
    }

    void errorChanged(bool finite) {
        const int errorBar = s_.bar(finite ? Bar::FiniteError : Bar::InfiniteError);
        const double e = errorBar / 10000.0;
        const double size =
            finite ? finiteSizeFromError(s_.k, pq(), e, s_.population()) : infiniteSizeFromError(s_.k, pq(), e);
        // Sizes beyond the bars (and beyond any 16-bit integer) are refused silently.
        const bool inRange = std::isfinite(size) && size < 1e9 && core::roundHalfEven(size) >= kSmallestSample &&
                             core::roundHalfEven(size) <= kLargestSample;
        if (!inRange) {
            if (depth_ == 1 && !refused_) refused_ = size;
            return;
        }
        const int n = static_cast<int>(core::roundHalfEven(size));
        (finite ? s_.shown.finiteError : s_.shown.infiniteError) = errorBar / 100.0;
        (finite ? s_.shown.finiteSize : s_.shown.infiniteSize) = n;
        set(finite ? Bar::FiniteSize : Bar::InfiniteSize, n);
    }

    void populationChanged() {
        s_.shown.population = s_.population();
        if (s_.population() < s_.bar(Bar::FiniteSize)) set(Bar::FiniteSize, static_cast<int>(s_.population()));
        sizeChanged(true);
    }

    void proportionChanged() {
        const int v = s_.bar(Bar::Proportion);
        s_.shown.q = v / 100.0;
        s_.shown.p = (100 - v) / 100.0;  // exact hundredths, not 1 − 0.07
        sizeChanged(false);
        if (s_.proportionMovesFinite) sizeChanged(true);
        s_.proportionMovesFinite = true;
    }

    SamplingState s_;
    std::optional<double> refused_;
    int depth_ = 0;
};

}  // namespace

SamplingState openingState() {
    // The bars start at their minimums, as laid out, with k and both flags at 0; the load then
    // sets them one by one, each running its rule.
    SamplingState designed;
    for (int i = 0; i < kBarCount; ++i)
        designed.bars[static_cast<std::size_t>(i)] = designed.range(static_cast<Bar>(i)).minimum;
    Handlers window(designed);
    window.set(Bar::Proportion, 50);
    window.edit().k = 2;
    window.set(Bar::InfiniteError, 1000);
    window.set(Bar::InfiniteSize, 100);
    window.set(Bar::Population, 100);
    window.set(Bar::FiniteError, 1000);
    window.set(Bar::FiniteSize, 100);
    return window.state();
}

SamplingResult moveBar(const SamplingState& state, Bar bar, int value) {
    Handlers window(state);
    window.set(bar, value);
    return {window.state(), window.refusedSize()};
}

SamplingState chooseConfidence(const SamplingState& state, int k) {
    Handlers window(state);
    window.confidenceChosen(k);
    return window.state();
}

FigureTexts figureTexts(const Figures& figures, const core::NumberSeparators& separators) {
    const auto error = [&](double value) { return core::formatNumber(value, "##0.00", separators); };
    const auto size = [&](double value) { return sizeText(value, separators); };
    return {core::plainNumber(figures.p, separators),
            core::plainNumber(figures.q, separators),
            error(figures.infiniteError),
            size(figures.infiniteSize),
            size(static_cast<double>(figures.population)),
            error(figures.finiteError),
            size(figures.finiteSize)};
}

std::string sizeText(double size, const core::NumberSeparators& separators) {
    return core::formatNumber(size, "###,###,###", separators);
}

SizeTable sizeTable(const SamplingState& state) {
    SizeTable table;
    const double q = state.bar(Bar::Proportion) / 100.0;
    const double pq = (1 - q) * q;  // as the bars' rules take it
    table.p = (100 - state.bar(Bar::Proportion)) / 100.0;  // exact hundredths, not 1 − 0.07
    table.q = q;
    table.population = state.population();
    for (int i = 0; i < 10; ++i) {
        SizeTableRow& row = table.rows[static_cast<std::size_t>(i)];
        row.errorPercent = i + 1;
        // The error bar's value for this error, turned into a fraction as the bar's rule turns it.
        const double e = (100 * row.errorPercent) / 10000.0;
        for (std::size_t level = 0; level < 2; ++level) {
            const int k = level == 0 ? 2 : 3;
            row.infinite[level] = static_cast<int>(core::roundHalfEven(infiniteSizeFromError(k, pq, e)));
            row.finite[level] =
                static_cast<int>(core::roundHalfEven(finiteSizeFromError(k, pq, e, double(table.population))));
        }
    }
    return table;
}

core::TextTable sizeTableText(const SizeTable& table) {
    core::TextTable text;
    // The case first: a saved table must say which p, q and N its sizes are for.
    text.rows.push_back({"p", core::TableCell::significant(table.p, 15)});
    text.rows.push_back({"q", core::TableCell::significant(table.q, 15)});
    text.rows.push_back({std::string(kTamanoPoblacion), core::TableCell::number(double(table.population), 0)});
    text.rows.emplace_back();
    text.rows.emplace_back(kSizeTableHeadings.begin(), kSizeTableHeadings.end());
    const auto size = [](int n) { return core::TableCell::number(n, 0); };
    for (const SizeTableRow& row : table.rows)
        text.rows.push_back({size(row.errorPercent), size(row.infinite[0]), size(row.finite[0]), size(row.infinite[1]),
                             size(row.finite[1])});
    return text;
}

core::TextTable sizeTableDisplay(const SizeTable& table, const core::NumberSeparators& separators) {
    core::TextTable text;
    text.rows.emplace_back(kSizeTableHeadings.begin(), kSizeTableHeadings.end());
    const auto size = [&separators](int n) { return sizeText(n, separators); };
    for (const SizeTableRow& row : table.rows)
        text.rows.push_back({std::to_string(row.errorPercent), size(row.infinite[0]), size(row.finite[0]),
                             size(row.infinite[1]), size(row.finite[1])});
    return text;
}

}  // namespace vendora::sampling
