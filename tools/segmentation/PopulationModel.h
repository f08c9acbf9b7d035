// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a person of the segmentation sample is drawn. Region and age follow the published shares
// exactly (a quota for each region and age group, older regions holding more of the old); sex
// depends on age; social class on region; education on age (each age group's published levels)
// and on class; the three products on class, education and age.
//
// Class and education are ordered: each is a latent score, shift + standard normal noise, cut at
// thresholds into categories. The shifts carry the dependencies (older people studied less,
// higher classes studied more); the thresholds are then solved so that the population's shares
// equal the published ones, whatever the shifts. The products are drawn from logistic models:
// P(yes) = 1 / (1 + exp(-(intercept + class effect + education effect + age effect))).

#include <array>
#include <cstdint>
#include <vector>

namespace vendora::tools::segmentation {

// One person: the codes of the eight variables, 1-based, in file order.
using Person = std::array<int, 8>;

class PopulationModel {
public:
    PopulationModel();

    // `size` people drawn with a generator seeded by `seed`: the same seed gives the same people
    // on every platform (only the generator's raw output is used, never a library distribution).
    std::vector<Person> draw(std::uint32_t seed, int size) const;

private:
    std::array<double, 4> classProbabilities(int region) const;                    // code order
    std::array<double, 4> educationProbabilities(int age, int socialClass) const;  // code order

    std::array<std::array<double, 6>, 4> cellShares_{};           // region by age, adding up to 1
    std::array<double, 3> classThresholds_{};                     // low to high: Baja | Media baja | Media media | Alta
    std::array<std::array<double, 3>, 6> educationThresholds_{};  // by age, low to high in code order
};

}  // namespace vendora::tools::segmentation
