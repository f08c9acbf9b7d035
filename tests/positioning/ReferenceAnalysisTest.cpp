// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis and its quality figures against an independent one: the singular value decomposition of the standardised
// residuals (P − r·cᵀ)/√(r·cᵀ), whose squared singular values are the principal inertias and whose
// singular vectors, scaled by the masses, give the principal coordinates of attributes and brands.
//
// The iteration stops once the off-diagonal sum of squares is below 1e-10, so its residual has a
// norm below √(2·1e-10) ≈ 1.4e-5. That bounds the error of every eigenvalue (Weyl), and is far
// below 1e-6 for an eigenvalue set apart from its neighbours; it moves an eigenvector by about
// 1.4e-5 over the gap to the nearest eigenvalue, so an axis whose inertia lies within a few
// thousandths of another is not defined to 2e-3 by that rule. Such cases are compared to the
// bounds the rule gives, and must stay rare.

#include "positioning/CorrespondenceAnalysis.h"

#include <gtest/gtest.h>
#include <Eigen/Dense>

#include <cmath>
#include <random>

namespace vendora::positioning {
namespace {

constexpr double kResidualNorm = 1.5e-5;
constexpr double kInertiaTolerance = 1e-6;
constexpr double kCoordinateTolerance = 2e-3;
// Gaps below which the rule's residual decides the figures, not the table.
constexpr double kCloseInertias = 1e-4;
constexpr double kCloseAxes = 2e-3;

struct Reference {
    std::vector<double> inertias;  // the min(p, q) − 1 non-trivial ones
    std::vector<double> spectrum;  // every eigenvalue of the p × p matrix: 1, the inertias, zeros
    Eigen::MatrixXd brands;        // p × 2
    Eigen::MatrixXd attributes;    // q × 2
};

Reference referenceAnalysis(const Valoraciones& n) {
    const auto q = static_cast<Eigen::Index>(n.size());
    const auto p = static_cast<Eigen::Index>(n.front().size());
    Eigen::MatrixXd P(q, p);
    for (Eigen::Index j = 0; j < q; ++j)
        for (Eigen::Index i = 0; i < p; ++i) P(j, i) = n[j][i];
    P /= P.sum();
    const Eigen::VectorXd r = P.rowwise().sum();
    const Eigen::VectorXd c = P.colwise().sum().transpose();
    const Eigen::MatrixXd expected = r * c.transpose();
    const Eigen::MatrixXd residuals = (P - expected).array() / expected.array().sqrt();
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(residuals, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Eigen::VectorXd sigma = svd.singularValues();

    Reference reference;
    reference.spectrum.push_back(1);
    for (Eigen::Index a = 0; a < std::min(p, q) - 1; ++a) reference.inertias.push_back(sigma(a) * sigma(a));
    reference.spectrum.insert(reference.spectrum.end(), reference.inertias.begin(), reference.inertias.end());
    reference.spectrum.resize(static_cast<std::size_t>(p), 0.0);
    reference.brands = c.array().rsqrt().matrix().asDiagonal() * svd.matrixV().leftCols(2) * sigma.head(2).asDiagonal();
    reference.attributes =
        r.array().rsqrt().matrix().asDiagonal() * svd.matrixU().leftCols(2) * sigma.head(2).asDiagonal();
    return reference;
}

// The distance from eigenvalue k of the spectrum (decreasing) to its nearest neighbour.
double gap(const std::vector<double>& spectrum, std::size_t k) {
    double nearest = INFINITY;
    if (k > 0) nearest = spectrum[k - 1] - spectrum[k];
    if (k + 1 < spectrum.size()) nearest = std::min(nearest, spectrum[k] - spectrum[k + 1]);
    return nearest;
}

TEST(ReferenceAnalysis, RandomTablesAgreeWithTheSingularValueDecomposition) {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> brands(kMinBrands, kMaxBrands), attributes(kMinAttributes, kMaxAttributes),
        rating(1, 9);
    constexpr int kTables = 4000;
    int closeInertias = 0, closeAxes = 0;
    for (int table = 0; table < kTables; ++table) {
        const int p = brands(random), q = attributes(random);
        Valoraciones n(q, std::vector<double>(p));
        for (auto& row : n)
            for (double& value : row) value = rating(random);
        const ResultadoAnalisis result = AnalizarCorrespondencias(n, std::vector<std::string>(p));
        ASSERT_TRUE(result.ok()) << "table " << table;
        const Reference reference = referenceAnalysis(n);

        ASSERT_EQ(result.autovalores.size(), reference.inertias.size()) << "table " << table;
        for (std::size_t a = 0; a < reference.inertias.size(); ++a) {
            const bool close = gap(reference.spectrum, a + 1) < kCloseInertias;
            closeInertias += close;
            ASSERT_NEAR(result.autovalores[a], reference.inertias[a], close ? kResidualNorm : kInertiaTolerance)
                << "table " << table << " axis " << a + 1;
        }

        for (int a = 0; a < 2; ++a) {
            const double axisGap = gap(reference.spectrum, static_cast<std::size_t>(a) + 1);
            const bool close = axisGap < kCloseAxes;
            closeAxes += close;
            const double tolerance = close ? 2 * kResidualNorm / axisGap : kCoordinateTolerance;
            // The sign of the axis: that of the brand farthest from the origin on it.
            Eigen::Index far = 0;
            reference.brands.col(a).cwiseAbs().maxCoeff(&far);
            const double sign = (result.marcas[far][a] * reference.brands(far, a) < 0) ? -1 : 1;
            for (int i = 0; i < p; ++i)
                ASSERT_NEAR(sign * result.marcas[i][a], reference.brands(i, a), tolerance)
                    << "table " << table << " brand " << i + 1 << " axis " << a + 1;
            for (int j = 0; j < q; ++j)
                ASSERT_NEAR(sign * result.atributos[j][a], reference.attributes(j, a), tolerance)
                    << "table " << table << " attribute " << j + 1 << " axis " << a + 1;
        }
    }
    EXPECT_LT(closeInertias, kTables / 50);
    EXPECT_LT(closeAxes, kTables / 50);
    // How many tables lay within the stopping rule's reach of a neighbouring axis.
    RecordProperty("closeInertias", closeInertias);
    RecordProperty("closeAxes", closeAxes);
}

// The quality figures the textbook way, from the same decomposition: a brand's contribution to
// axis a is the square of its element of the right singular vector a; its cos² is its squared
// principal coordinate on a over the sum of its squares on every axis (its squared χ² distance
// from the average profile). Likewise for the attributes with the left singular vectors. The
// share of an axis is its squared singular value over their sum.
struct ReferenceQuality {
    std::vector<double> shares;
    Eigen::MatrixXd brandCos2, brandContribution;          // p × 2
    Eigen::MatrixXd attributeCos2, attributeContribution;  // q × 2
};

ReferenceQuality referenceQuality(const Valoraciones& n) {
    const auto q = static_cast<Eigen::Index>(n.size());
    const auto p = static_cast<Eigen::Index>(n.front().size());
    Eigen::MatrixXd P(q, p);
    for (Eigen::Index j = 0; j < q; ++j)
        for (Eigen::Index i = 0; i < p; ++i) P(j, i) = n[j][i];
    P /= P.sum();
    const Eigen::VectorXd r = P.rowwise().sum();
    const Eigen::VectorXd c = P.colwise().sum().transpose();
    const Eigen::MatrixXd expected = r * c.transpose();
    const Eigen::MatrixXd residuals = (P - expected).array() / expected.array().sqrt();
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(residuals, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Eigen::Index axes = std::min(p, q) - 1;
    const Eigen::VectorXd sigma = svd.singularValues().head(axes);
    const Eigen::MatrixXd brands =
        c.array().rsqrt().matrix().asDiagonal() * svd.matrixV().leftCols(axes) * sigma.asDiagonal();
    const Eigen::MatrixXd attributes =
        r.array().rsqrt().matrix().asDiagonal() * svd.matrixU().leftCols(axes) * sigma.asDiagonal();

    ReferenceQuality reference;
    const double total = sigma.squaredNorm();
    for (Eigen::Index a = 0; a < axes; ++a) reference.shares.push_back(sigma(a) * sigma(a) / total);
    const auto cos2 = [](const Eigen::MatrixXd& coordinates) {
        Eigen::MatrixXd squares = coordinates.array().square();
        const Eigen::VectorXd distances = squares.rowwise().sum();
        for (Eigen::Index k = 0; k < squares.rows(); ++k) squares.row(k) /= distances(k) > 0 ? distances(k) : 1.0;
        return Eigen::MatrixXd(squares.leftCols(2));
    };
    reference.brandCos2 = cos2(brands);
    reference.attributeCos2 = cos2(attributes);
    reference.brandContribution = svd.matrixV().leftCols(2).array().square();
    reference.attributeContribution = svd.matrixU().leftCols(2).array().square();
    return reference;
}

Valoraciones randomTable(std::mt19937& random, int p, int q) {
    std::uniform_int_distribution<int> rating(1, 9);
    Valoraciones n(q, std::vector<double>(p));
    for (auto& row : n)
        for (double& value : row) value = rating(random);
    return n;
}

// Random tables of every size the window takes, and larger ones (10 brands by 20 attributes)
// that the engine takes as well.
TEST(ReferenceAnalysis, QualityAndContributionsAgreeWithTheDecomposition) {
    std::mt19937 random(1213);
    std::uniform_int_distribution<int> brands(kMinBrands, 10), attributes(kMinAttributes, 20);
    constexpr int kTables = 1000;
    double worstCos2 = 0, worstContribution = 0;
    for (int table = 0; table < kTables; ++table) {
        const int p = brands(random), q = attributes(random);
        const Valoraciones n = randomTable(random, p, q);
        const ResultadoAnalisis result = AnalizarCorrespondencias(n, std::vector<std::string>(p));
        ASSERT_TRUE(result.ok()) << "table " << table;
        const Reference reference = referenceAnalysis(n);
        const ReferenceQuality expected = referenceQuality(n);
        const CalidadMapa& quality = result.calidad;

        ASSERT_EQ(quality.proporcionInercia.size(), expected.shares.size()) << "table " << table;
        for (std::size_t a = 0; a < expected.shares.size(); ++a)
            ASSERT_NEAR(quality.proporcionInercia[a], expected.shares[a], 1e-4)
                << "table " << table << " axis " << a + 1;
        ASSERT_EQ(quality.marcas.size(), static_cast<std::size_t>(p));
        ASSERT_EQ(quality.atributos.size(), static_cast<std::size_t>(q));
        for (int a = 0; a < 2; ++a) {
            // The stopping rule moves a unit eigenvector by at most about its residual over the
            // gap to the nearest eigenvalue (Davis and Kahan): dv. A contribution is a squared
            // element of that vector, so it moves by at most 2·dv + dv². A principal coordinate
            // x = v·√(λ/mass) moves by dx = dv·√(λ/mass), and a cos² = x²/d² by (2·d·dx + dx²)/d²,
            // d being the point's distance from the centre: points near the centre have cos² that
            // the stopping rule leaves less exact.
            const double axisGap = gap(reference.spectrum, static_cast<std::size_t>(a) + 1);
            const double dv = 2 * kResidualNorm / axisGap;
            const double lambda = reference.inertias[static_cast<std::size_t>(a)];
            const auto check = [&](const CalidadPunto& point, double cos2, double contribution, double distance,
                                   const char* what, int k) {
                const double dx = dv * std::sqrt(lambda / point.masa);
                const double cos2Tolerance =
                    distance > 0 ? std::min(1.0, (2 * distance * dx + dx * dx) / (distance * distance)) : 1.0;
                ASSERT_NEAR(point.cos2[a], cos2, cos2Tolerance + 1e-9)
                    << "table " << table << " " << what << " " << k + 1 << " axis " << a + 1;
                ASSERT_NEAR(point.contribucion[a], contribution, 2 * dv + dv * dv + 1e-9)
                    << "table " << table << " " << what << " " << k + 1 << " axis " << a + 1;
                worstCos2 = std::max(worstCos2, std::fabs(point.cos2[a] - cos2));
                worstContribution = std::max(worstContribution, std::fabs(point.contribucion[a] - contribution));
            };
            for (int i = 0; i < p; ++i)
                check(quality.marcas[i], expected.brandCos2(i, a), expected.brandContribution(i, a),
                      std::sqrt(quality.marcas[i].inercia / quality.marcas[i].masa), "brand", i);
            for (int j = 0; j < q; ++j)
                check(quality.atributos[j], expected.attributeCos2(j, a), expected.attributeContribution(j, a),
                      std::sqrt(quality.atributos[j].inercia / quality.atributos[j].masa), "attribute", j);
        }
    }
    // Those bounds are loose for most figures: the largest differences found are a few thousandths.
    EXPECT_LT(worstCos2, 1e-2);
    EXPECT_LT(worstContribution, 5e-3);
}

}  // namespace
}  // namespace vendora::positioning
