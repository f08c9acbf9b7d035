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

// Shifts of the latent education score by age group and by class (code order). The young
// studied longest (the under-25s are still studying, so they stop short of the 25 to 34 group);
// each step up the class scale adds schooling.
constexpr std::array<double, 6> kEducationShiftByAge{-0.10, 0.45, 0.35, 0.10, -0.30, -0.75};
constexpr std::array<double, 4> kEducationShiftByClass{0.90, 0.30, -0.35, -0.90};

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

}  // namespace

PopulationModel::PopulationModel() {
    std::array<double, 4> regionThousands{};
    for (const Community& community : kCommunities) regionThousands[community.region - 1] += community.thousands;
    regionShares_ = normalised(regionThousands);
    ageShares_ = normalised(kAgeThousands);

    std::vector<Component> classPopulation;
    for (int region = 0; region < 4; ++region)
        classPopulation.push_back({regionShares_[region], kClassShiftByRegion[region]});
    classThresholds_ = solveThresholds(classPopulation, reversed(normalised(kClassPercent)));

    std::vector<Component> educationPopulation;
    for (int region = 1; region <= 4; ++region) {
        const std::array<double, 4> classes = classProbabilities(region);
        for (int age = 0; age < 6; ++age)
            for (int socialClass = 0; socialClass < 4; ++socialClass)
                educationPopulation.push_back({regionShares_[region - 1] * ageShares_[age] * classes[socialClass],
                                               kEducationShiftByAge[age] + kEducationShiftByClass[socialClass]});
    }
    educationThresholds_ = solveThresholds(educationPopulation, normalised(kEducationPercent));
}

std::array<double, 4> PopulationModel::classProbabilities(int region) const {
    return reversed(orderedShares(classThresholds_, kClassShiftByRegion[region - 1]));
}

std::array<double, 4> PopulationModel::educationProbabilities(int age, int socialClass) const {
    return orderedShares(educationThresholds_, kEducationShiftByAge[age - 1] + kEducationShiftByClass[socialClass - 1]);
}

std::vector<Person> PopulationModel::draw(std::uint32_t seed, int size) const {
    Draws draws(seed);

    // Region and age by quota, then shuffled so that the file's order says nothing.
    std::vector<double> cellShares;
    for (int region = 0; region < 4; ++region)
        for (int age = 0; age < 6; ++age) cellShares.push_back(regionShares_[region] * ageShares_[age]);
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
