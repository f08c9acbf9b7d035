// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/MapQuality.h"

#include <cstddef>

namespace vendora::positioning {
namespace {

// Below these an axis has no inertia and a point no deviation: their ratios are noise.
constexpr double kNoInertia = 1e-12;
constexpr double kNoDistance = 1e-14;

// One set of points (the brands, or the attributes) against the masses of the other set.
// `profile(k, l)` is point k's profile value on element l of the other set, `others` the other
// set's masses: d²(k) = Σ_l (profile(k, l) − others(l))² / others(l).
template <typename Profile>
std::vector<CalidadPunto> points(std::size_t count, const std::vector<double>& masses,
                                 const std::vector<double>& others, Profile profile,
                                 const std::vector<std::array<double, 2>>& coordinates,
                                 const std::vector<double>& inertias) {
    std::vector<CalidadPunto> result(count);
    for (std::size_t k = 0; k < count; ++k) {
        CalidadPunto& point = result[k];
        double distance = 0;
        for (std::size_t l = 0; l < others.size(); ++l) {
            const double deviation = profile(k, l) - others[l];
            distance += deviation * deviation / others[l];
        }
        point.masa = masses[k];
        point.inercia = masses[k] * distance;
        for (std::size_t a = 0; a < 2; ++a) {
            const double x = k < coordinates.size() ? coordinates[k][a] : 0.0;
            if (distance > kNoDistance) point.cos2[a] = x * x / distance;
            if (a < inertias.size() && inertias[a] > kNoInertia)
                point.contribucion[a] = masses[k] * x * x / inertias[a];
        }
    }
    return result;
}

}  // namespace

CalidadMapa calidadMapa(const std::vector<std::vector<double>>& n, const std::vector<std::array<double, 2>>& marcas,
                        const std::vector<std::array<double, 2>>& atributos, const std::vector<double>& autovalores) {
    CalidadMapa quality;
    const std::size_t q = n.size();
    const std::size_t p = q == 0 ? 0 : n.front().size();
    std::vector<double> r(q, 0.0), c(p, 0.0);
    double N = 0;
    for (std::size_t j = 0; j < q; ++j)
        for (std::size_t i = 0; i < p; ++i) {
            r[j] += n[j][i];
            c[i] += n[j][i];
            N += n[j][i];
        }
    if (N <= 0) return quality;
    std::vector<double> rowMass(q), columnMass(p);
    for (std::size_t j = 0; j < q; ++j) rowMass[j] = r[j] / N;
    for (std::size_t i = 0; i < p; ++i) columnMass[i] = c[i] / N;

    // A brand's profile is its column divided by its total; an attribute's, its row by its total.
    quality.marcas = points(
        p, columnMass, rowMass, [&](std::size_t i, std::size_t j) { return n[j][i] / c[i]; }, marcas, autovalores);
    quality.atributos = points(
        q, rowMass, columnMass, [&](std::size_t j, std::size_t i) { return n[j][i] / r[j]; }, atributos, autovalores);

    // The total inertia from the profiles themselves, not from the eigenvalues: the shares then
    // rest on the table, and the eigenvalues found are checked against it by the shares' sum.
    for (const CalidadPunto& brand : quality.marcas) quality.inerciaTotal += brand.inercia;
    for (double inertia : autovalores)
        quality.proporcionInercia.push_back(quality.inerciaTotal > kNoInertia ? inertia / quality.inerciaTotal : 0.0);
    return quality;
}

}  // namespace vendora::positioning
