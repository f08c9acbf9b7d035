// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopulationModel.h"

#include "PublishedFigures.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>

namespace vendora::tools::segmentation {
namespace {

// Shifts of the latent class score by region (code order), as household incomes by region and
// the barometers' self-placement by community suggest: "Oeste", which holds Madrid (10.5 % place
// themselves at the top), places itself highest, then the Mediterranean "Este" and the "Norte",
// where the Basque Country and Navarre offset Galicia; the south places itself lowest.
constexpr std::array<double, 4> kClassShiftByRegion{0.05, 0.10, 0.20, -0.30};

// Shifts of the latent education score by class (code order): each step up the class scale adds
// schooling. Age needs no shift: each age group's thresholds give it its published levels.
constexpr std::array<double, 4> kEducationShiftByClass{0.90, 0.30, -0.35, -0.90};

// The age that stands for each age group when regions are made older or younger: the middle of
// the closed groups, and for "65 o más años" an age a decade past its start (a modelling choice,
// not a published figure).
constexpr std::array<double, 6> kRepresentativeAge{21, 29.5, 39.5, 49.5, 59.5, 76};

// Among those with upper-level education, the odds of holding a higher degree rather than a
// secondary one: the same in every age group but the under-25s, many of whom are still at
// university, whose odds are a third of the others' (a modelling choice, not a published figure).
// The common odds are then solved so that higher education holds its census share overall.
constexpr std::array<double, 6> kHigherOddsRatioByAge{1.0 / 3, 1, 1, 1, 1, 1};

// Logistic models of the three products: intercept and effects of class, education and age
// (code order). A (a financial service) follows class and education and peaks before
// retirement; B (a durable good) is the most widespread and is owned most by households in
// their middle years; C (real estate beyond the home) follows class most and grows with age.
struct ProductModel {
    double intercept;
    std::array<double, 4> byClass;
    std::array<double, 4> byEducation;
    std::array<double, 6> byAge;
};
constexpr std::array<ProductModel, 3> kProducts{{
    {-0.9, {1.4, 0.4, -0.4, -1.1}, {-0.9, -0.3, 0.2, 0.7}, {-1.0, -0.3, 0.1, 0.35, 0.45, 0.2}},
    {0.3, {1.1, 0.4, -0.3, -0.9}, {-0.7, -0.2, 0.2, 0.5}, {-0.8, -0.1, 0.45, 0.5, 0.3, -0.5}},
    {-1.5, {1.7, 0.5, -0.4, -1.2}, {-0.4, -0.1, 0.1, 0.4}, {-1.6, -0.8, -0.1, 0.4, 0.7, 0.6}},
}};

template <std::size_t N>
std::array<double, N> normalised(const std::array<double, N>& values) {
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    std::array<double, N> shares{};
    for (std::size_t i = 0; i < N; ++i) shares[i] = values[i] / total;
    return shares;
}

double normalCdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// One part of a population: its weight and the mean of its latent score.
struct Component {
    double weight;
    double shift;
};

// Thresholds t(1) < ... < t(K-1) such that the population's share at or below category j equals
// the target: sum of weight * Phi(t(j) - shift) = cumulative share j. The left side grows with
// t(j), so bisection finds it.
template <std::size_t K>
std::array<double, K - 1> solveThresholds(const std::vector<Component>& population,
                                          const std::array<double, K>& sharesLowToHigh) {
    double total = 0;
    for (const Component& c : population) total += c.weight;
    std::array<double, K - 1> thresholds{};
    double cumulative = 0;
    for (std::size_t j = 0; j + 1 < K; ++j) {
        cumulative += sharesLowToHigh[j];
        double low = -12, high = 12;
        for (int step = 0; step < 200; ++step) {
            const double middle = (low + high) / 2;
            double below = 0;
            for (const Component& c : population) below += c.weight * normalCdf(middle - c.shift);
            (below / total < cumulative ? low : high) = middle;
        }
        thresholds[j] = (low + high) / 2;
    }
    return thresholds;
}

// Shares of an ordered variable's categories, low to high, for one latent shift.
template <std::size_t M>
std::array<double, M + 1> orderedShares(const std::array<double, M>& thresholds, double shift) {
    std::array<double, M + 1> shares{};
    double previous = 0;
    for (std::size_t j = 0; j < M; ++j) {
        const double atOrBelow = normalCdf(thresholds[j] - shift);
        shares[j] = atOrBelow - previous;
        previous = atOrBelow;
    }
    shares[M] = 1 - previous;
    return shares;
}

template <std::size_t N>
std::array<double, N> reversed(std::array<double, N> values) {
    std::reverse(values.begin(), values.end());
    return values;
}

// Draws from the generator's raw 32-bit output only, so the sample is the same everywhere.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : engine_(seed) {}

    // Uniform on [0, 1) with 53 random bits.
    double uniform() {
        const std::uint64_t high = engine_() >> 5, low = engine_() >> 6;
        return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) / 9007199254740992.0;
    }
    // Uniform on 0 .. n-1.
    std::size_t index(std::size_t n) { return static_cast<std::size_t>(uniform() * static_cast<double>(n)); }
    bool chance(double probability) { return uniform() < probability; }
    // A 1-based code drawn with the given shares.
    template <std::size_t N>
    int code(const std::array<double, N>& shares) {
        const double u = uniform();
        double cumulative = 0;
        for (std::size_t i = 0; i + 1 < N; ++i) {
            cumulative += shares[i];
            if (u < cumulative) return static_cast<int>(i) + 1;
        }
        return static_cast<int>(N);
    }

private:
    std::mt19937 engine_;
};

// Whole counts for shares of a total, by largest remainder: they add up to the total exactly.
std::vector<int> quotas(const std::vector<double>& shares, int total) {
    std::vector<int> counts(shares.size());
    std::vector<std::pair<double, std::size_t>> remainders;
    int given = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const double exact = shares[i] * total;
        counts[i] = static_cast<int>(std::floor(exact));
        given += counts[i];
        remainders.emplace_back(exact - counts[i], i);
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; given < total; ++i, ++given) ++counts[remainders[i].second];
    return counts;
}

double logistic(double x) {
    return 1 / (1 + std::exp(-x));
}

using RegionByAge = std::array<std::array<double, 6>, 4>;

// The table whose margins are the published region and age shares and whose cells follow the seed
// exp(slope * region's age gap * (age - mean age)): iterative proportional fitting.
RegionByAge fitted(const std::array<double, 4>& regions, const std::array<double, 6>& ages,
                   const std::array<double, 4>& ageGap, double slope) {
    double meanAge = 0;
    for (int a = 0; a < 6; ++a) meanAge += ages[a] * kRepresentativeAge[a];
    RegionByAge cells{};
    for (int r = 0; r < 4; ++r)
        for (int a = 0; a < 6; ++a) cells[r][a] = std::exp(slope * ageGap[r] * (kRepresentativeAge[a] - meanAge));
    for (int round = 0; round < 500; ++round) {
        for (int r = 0; r < 4; ++r) {
            const double sum = std::accumulate(cells[r].begin(), cells[r].end(), 0.0);
            for (double& cell : cells[r]) cell *= regions[r] / sum;
        }
        for (int a = 0; a < 6; ++a) {
            double sum = 0;
            for (int r = 0; r < 4; ++r) sum += cells[r][a];
            for (int r = 0; r < 4; ++r) cells[r][a] *= ages[a] / sum;
        }
    }
    return cells;
}

// Region by age with the published margins, where each region's mean adult age departs from the
// whole sample's by its published gap in mean age (least squares over the regions): the slope of
// the seed is found by bisection, the fitted gaps growing with it.
RegionByAge regionByAge(const std::array<double, 4>& regions, const std::array<double, 6>& ages,
                        const std::array<double, 4>& ageGap) {
    const auto misfit = [&](double slope) {
        const RegionByAge cells = fitted(regions, ages, ageGap, slope);
        double overall = 0;
        for (int a = 0; a < 6; ++a) overall += ages[a] * kRepresentativeAge[a];
        double sum = 0;
        for (int r = 0; r < 4; ++r) {
            double mean = 0;
            for (int a = 0; a < 6; ++a) mean += cells[r][a] * kRepresentativeAge[a];
            mean /= regions[r];
            sum += regions[r] * ageGap[r] * ((mean - overall) - ageGap[r]);
        }
        return sum;
    };
    double low = 0, high = 0.1;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (misfit(middle) < 0 ? low : high) = middle;
    }
    return fitted(regions, ages, ageGap, (low + high) / 2);
}

}  // namespace

PopulationModel::PopulationModel() {
    std::array<double, 4> regionThousands{}, regionYears{};
    double thousands = 0, years = 0;
    for (const Community& community : kCommunities) {
        regionThousands[community.region - 1] += community.thousands;
        regionYears[community.region - 1] += community.thousands * community.meanAge;
        thousands += community.thousands;
        years += community.thousands * community.meanAge;
    }
    std::array<double, 4> ageGap{};
    for (int r = 0; r < 4; ++r) ageGap[r] = regionYears[r] / regionThousands[r] - years / thousands;
    const std::array<double, 4> regionShares = normalised(regionThousands);
    cellShares_ = regionByAge(regionShares, normalised(kAgeThousands), ageGap);

    std::vector<Component> classPopulation;
    for (int region = 0; region < 4; ++region)
        classPopulation.push_back({regionShares[region], kClassShiftByRegion[region]});
    classThresholds_ = solveThresholds(classPopulation, reversed(normalised(kClassPercent)));

    // Each age group's four levels: its published lowest, basic and upper shares, the upper split
    // with common odds found by bisection (the overall higher share grows with them).
    std::array<double, 6> ageShares{};
    for (int age = 0; age < 6; ++age)
        for (int region = 0; region < 4; ++region) ageShares[age] += cellShares_[region][age];
    const auto higherShare = [&](int age, double odds) {
        const double o = odds * kHigherOddsRatioByAge[age];
        return educationPercentOfAge(kEducationByAge[age])[2] * o / (1 + o);
    };
    double low = 0, high = 100;
    for (int step = 0; step < 100; ++step) {
        const double middle = (low + high) / 2;
        double higher = 0;
        for (int age = 0; age < 6; ++age) higher += ageShares[age] * higherShare(age, middle);
        (higher < kCensusHigherEducationPercent ? low : high) = middle;
    }
    const double odds = (low + high) / 2;

    for (int age = 0; age < 6; ++age) {
        const std::array<double, 3> published = educationPercentOfAge(kEducationByAge[age]);
        const double higher = higherShare(age, odds);
        const std::array<double, 4> levels{published[0], published[1], published[2] - higher, higher};
        std::vector<Component> educationPopulation;
        for (int region = 1; region <= 4; ++region) {
            const std::array<double, 4> classes = classProbabilities(region);
            for (int socialClass = 0; socialClass < 4; ++socialClass)
                educationPopulation.push_back(
                    {cellShares_[region - 1][age] * classes[socialClass], kEducationShiftByClass[socialClass]});
        }
        educationThresholds_[age] = solveThresholds(educationPopulation, normalised(levels));
    }
}

std::array<double, 4> PopulationModel::classProbabilities(int region) const {
    return reversed(orderedShares(classThresholds_, kClassShiftByRegion[region - 1]));
}

std::array<double, 4> PopulationModel::educationProbabilities(int age, int socialClass) const {
    return orderedShares(educationThresholds_[age - 1], kEducationShiftByClass[socialClass - 1]);
}

std::vector<Person> PopulationModel::draw(std::uint32_t seed, int size) const {
    Draws draws(seed);

    // Region and age by quota, then shuffled so that the file's order says nothing.
    std::vector<double> cellShares;
    for (int region = 0; region < 4; ++region)
        for (int age = 0; age < 6; ++age) cellShares.push_back(cellShares_[region][age]);
    const std::vector<int> counts = quotas(cellShares, size);
    std::vector<Person> people;
    for (std::size_t cell = 0; cell < counts.size(); ++cell)
        for (int i = 0; i < counts[cell]; ++i)
            people.push_back({static_cast<int>(cell / 6) + 1, static_cast<int>(cell % 6) + 1});
    for (std::size_t i = people.size(); i > 1; --i) std::swap(people[i - 1], people[draws.index(i)]);

    for (Person& person : people) {
        const int region = person[0], age = person[1];
        person[2] = draws.chance(kWomenShareByAge[age - 1]) ? 2 : 1;
        person[3] = draws.code(classProbabilities(region));
        person[4] = draws.code(educationProbabilities(age, person[3]));
        for (std::size_t product = 0; product < kProducts.size(); ++product) {
            const ProductModel& model = kProducts[product];
            const double score = model.intercept + model.byClass[person[3] - 1] + model.byEducation[person[4] - 1] +
                                 model.byAge[age - 1];
            person[5 + product] = draws.chance(logistic(score)) ? 1 : 2;
        }
    }
    return people;
}

}  // namespace vendora::tools::segmentation
