// SPDX-License-Identifier: GPL-3.0-or-later
// The map's quality figures on a published worked example, on identities every analysis must
// keep, and the table the window shows and exports.
#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/PositioningCase.h"
#include "positioning/QualityTable.h"

#include "support/SpanishCsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace vendora::positioning {
namespace {

// Greenacre's smoking data: five staff groups (rows, here the attributes) by four smoking
// categories (columns, here the brands), and the summary that the R package ca prints for it
// (Nenadić and Greenacre, "Correspondence Analysis in R, with Two- and Three-dimensional
// Graphics: The ca Package", Journal of Statistical Software 20(3), 2007): principal inertias
// 0.074759, 0.010017, 0.000414 (87.76 %, 11.76 %, 0.49 %), and per point, in thousandths, the
// mass, the coordinates on axes 1 and 2 (their signs are the package's choice), cor (cos²) and
// ctr (contribution) on each axis.
const Valoraciones kSmoke = {{4, 2, 3, 2}, {4, 3, 7, 4}, {25, 10, 12, 4}, {18, 24, 33, 13}, {10, 6, 7, 2}};

struct Published {
    const char* name;
    double mass, k1, cor1, ctr1, k2, cor2, ctr2;
};
const Published kStaffGroups[] = {
    {"SM", 57, -66, 92, 3, 194, 800, 214},    {"JM", 93, 259, 526, 84, 243, 465, 551},
    {"SE", 264, -381, 999, 512, 11, 1, 3},    {"JE", 456, 233, 942, 331, -58, 58, 152},
    {"SC", 130, -201, 865, 70, -79, 133, 81},
};
const Published kSmokingCategories[] = {
    {"none", 316, -393, 994, 654, -30, 6, 29},
    {"light", 233, 99, 327, 31, 141, 657, 463},
    {"medium", 321, 196, 982, 166, 7, 1, 2},
    {"heavy", 130, 294, 684, 150, -198, 310, 506},
};

// Printed in thousandths rounded to the unit: within half a unit, and a little for the rounding
// of the published coordinates themselves.
void expectPublished(const Published& published, const Punto& point, const CalidadPunto& quality) {
    constexpr double kHalfUnit = 0.6e-3;
    EXPECT_NEAR(quality.masa, published.mass / 1000, kHalfUnit) << published.name;
    EXPECT_NEAR(std::fabs(point[0]), std::fabs(published.k1) / 1000, kHalfUnit) << published.name;
    EXPECT_NEAR(std::fabs(point[1]), std::fabs(published.k2) / 1000, kHalfUnit) << published.name;
    EXPECT_NEAR(quality.cos2[0], published.cor1 / 1000, kHalfUnit) << published.name;
    EXPECT_NEAR(quality.cos2[1], published.cor2 / 1000, kHalfUnit) << published.name;
    EXPECT_NEAR(quality.contribucion[0], published.ctr1 / 1000, kHalfUnit) << published.name;
    EXPECT_NEAR(quality.contribucion[1], published.ctr2 / 1000, kHalfUnit) << published.name;
}

TEST(MapQuality, PublishedSmokingExample) {
    const ResultadoAnalisis result = AnalizarCorrespondencias(kSmoke, std::vector<std::string>(4));
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.autovalores.size(), 3u);
    EXPECT_NEAR(result.autovalores[0], 0.074759, 1e-6);
    EXPECT_NEAR(result.autovalores[1], 0.010017, 1e-6);
    EXPECT_NEAR(result.autovalores[2], 0.000414, 1e-6);
    const CalidadMapa& quality = result.calidad;
    EXPECT_NEAR(quality.inerciaTotal, 0.074759 + 0.010017 + 0.000414, 2e-6);
    ASSERT_EQ(quality.proporcionInercia.size(), 3u);
    EXPECT_NEAR(quality.proporcionInercia[0], 0.8776, 5e-5);
    EXPECT_NEAR(quality.proporcionInercia[1], 0.1176, 5e-5);
    EXPECT_NEAR(quality.proporcionInercia[2], 0.0049, 5e-5);
    for (std::size_t j = 0; j < 5; ++j) expectPublished(kStaffGroups[j], result.atributos[j], quality.atributos[j]);
    for (std::size_t i = 0; i < 4; ++i) expectPublished(kSmokingCategories[i], result.marcas[i], quality.marcas[i]);
}

TEST(MapQuality, IdentitiesOfEveryAnalysis) {
    const struct {
        const char* name;
        Valoraciones n;
    } cases[] = {
        {"demonstration",
         {{9, 3, 4, 6},
          {9, 3, 4, 5},
          {9, 2, 6, 5},
          {9, 5, 5, 5},
          {9, 5, 5, 6},
          {6, 3, 1, 2},
          {8, 5, 2, 5},
          {7, 2, 1, 1}}},
        {"smoking", kSmoke},
        // Two non-trivial axes hold the whole table: every point is fully shown by the map.
        {"three by three", {{1, 5, 9}, {4, 2, 7}, {8, 8, 1}}},
    };
    for (const auto& c : cases) {
        const ResultadoAnalisis result = AnalizarCorrespondencias(c.n, std::vector<std::string>(c.n.front().size()));
        ASSERT_TRUE(result.ok()) << c.name;
        const CalidadMapa& quality = result.calidad;
        EXPECT_NEAR(std::accumulate(quality.proporcionInercia.begin(), quality.proporcionInercia.end(), 0.0), 1, 1e-5)
            << c.name;
        // Coordinates carry the error the iteration's stopping rule leaves (residual ≈ 1.4e-5).
        constexpr double kStoppingRule = 2e-5;
        for (const std::vector<CalidadPunto>* points : {&quality.marcas, &quality.atributos}) {
            double masses = 0, inertia = 0;
            std::array<double, 2> contributions{};
            for (const CalidadPunto& point : *points) {
                masses += point.masa;
                inertia += point.inercia;
                for (int a = 0; a < 2; ++a) contributions[a] += point.contribucion[a];
                EXPECT_LE(point.calidad(), 1 + kStoppingRule) << c.name;
                if (c.n.size() == 3) {
                    EXPECT_NEAR(point.calidad(), 1, kStoppingRule) << c.name;
                }
            }
            EXPECT_NEAR(masses, 1, 1e-12) << c.name;
            EXPECT_NEAR(inertia, quality.inerciaTotal, 1e-12) << c.name;
            for (int a = 0; a < 2; ++a) EXPECT_NEAR(contributions[a], 1, kStoppingRule) << c.name << " axis " << a + 1;
        }
    }
}

// Every brand with the same profile: no inertia, no axis to contribute to, no point off the
// centre; the figures are 0, never NaN.
TEST(MapQuality, AlikeProfilesGiveZeros) {
    const ResultadoAnalisis result =
        AnalizarCorrespondencias({{2, 4, 6}, {1, 2, 3}, {3, 6, 9}}, std::vector<std::string>(3));
    ASSERT_TRUE(result.ok());
    EXPECT_NEAR(result.calidad.inerciaTotal, 0, 1e-15);
    for (double share : result.calidad.proporcionInercia) EXPECT_EQ(share, 0);
    for (const std::vector<CalidadPunto>* points : {&result.calidad.marcas, &result.calidad.atributos})
        for (const CalidadPunto& point : *points)
            for (int a = 0; a < 2; ++a) {
                EXPECT_EQ(point.cos2[a], 0);
                EXPECT_EQ(point.contribucion[a], 0);
            }
}

TEST(MapQuality, RefusedAnalysisHasNoFigures) {
    const ResultadoAnalisis result = AnalizarCorrespondencias({{0, 1, 2}, {0, 3, 4}, {0, 5, 6}}, {"X", "Y", "Z"});
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.calidad.marcas.empty());
    EXPECT_TRUE(result.calidad.proporcionInercia.empty());
    EXPECT_TRUE(tablaCalidad(result, {}, {}).rows.empty());
    EXPECT_EQ(resumenInercia(result, core::NumberSeparators::spanish()), "Sin mapa: pulse «Obtener mapa».");
}

TEST(QualityTable, DemonstrationRowsAndInertiaLineInAnyLocale) {
    const CasoPosicionamiento demo = casoDemostracion();
    const ResultadoAnalisis result = AnalizarTabla(demo.valoraciones, demo.marcas);
    const core::TextTable table = tablaCalidad(result, {"A IDEAL", "B HENO DE PRAVIA", "C SANEX", "D TACTO"},
                                               {"1. Hidratante", "2. Natural", "3. Dermoprotector", "4. No detergente",
                                                "5. Piel sueave", "6. Recambio", "7. Olor agradable", "8. Económico"});
    test::inCAndSpanishLocales([&] {
        const std::string csv = core::toCsv(table);
        const std::vector<std::vector<std::string>> rows = test::readSpanishCsv(csv).rows;
        // Headings, 4 brands, 8 attributes, an empty row, the axes' headings, 3 axes and the total.
        ASSERT_EQ(rows.size(), 1u + 4 + 8 + 1 + 1 + 3 + 1);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"Punto", "Masa", "Eje 1", "Eje 2", "cos² eje 1", "cos² eje 2",
                                                     "Calidad", "Ctr. eje 1 (%)", "Ctr. eje 2 (%)"}));
        // Brand A: mass 66/157, its coordinates as the coordinates table shows them.
        EXPECT_EQ(rows[1][0], "A IDEAL");
        EXPECT_EQ(rows[1][1], "0,420");
        EXPECT_EQ(rows[1][2], "0,1042");
        EXPECT_EQ(rows[1][3], "-0,1252");
        EXPECT_EQ(rows[12][0], "8. Económico");
        EXPECT_EQ(rows[12][2], "0,3595");
        EXPECT_EQ(rows[13], std::vector<std::string>{""});
        EXPECT_EQ(rows[14], (std::vector<std::string>{"Eje", "Inercia", "% de la inercia"}));
        EXPECT_EQ(rows[15], (std::vector<std::string>{"1", "0,035076", "63,43"}));
        EXPECT_EQ(rows[18], (std::vector<std::string>{"Total", "0,055297", "100,00"}));
        // Every figure of every point and axis is the analysis's own.
        std::vector<test::ExpectedFigure> figures;
        const auto point = [&](std::size_t row, const Punto& at, const CalidadPunto& quality) {
            figures.push_back(test::atDecimals(row, 1, quality.masa, 3));
            figures.push_back(test::atDecimals(row, 2, at[0], 4));
            figures.push_back(test::atDecimals(row, 3, at[1], 4));
            figures.push_back(test::atDecimals(row, 4, quality.cos2[0], 3));
            figures.push_back(test::atDecimals(row, 5, quality.cos2[1], 3));
            figures.push_back(test::atDecimals(row, 6, quality.cos2[0] + quality.cos2[1], 3));
            figures.push_back(test::atDecimals(row, 7, 100 * quality.contribucion[0], 1));
            figures.push_back(test::atDecimals(row, 8, 100 * quality.contribucion[1], 1));
        };
        for (std::size_t i = 0; i < 4; ++i) point(1 + i, result.marcas[i], result.calidad.marcas[i]);
        for (std::size_t j = 0; j < 8; ++j) point(5 + j, result.atributos[j], result.calidad.atributos[j]);
        double inertia = 0;
        for (std::size_t a = 0; a < 3; ++a) {
            figures.push_back(test::atDecimals(15 + a, 1, result.autovalores[a], 6));
            figures.push_back(test::atDecimals(15 + a, 2, 100 * result.calidad.proporcionInercia[a], 2));
            inertia += result.autovalores[a];
        }
        figures.push_back(test::atDecimals(18, 1, inertia, 6));
        test::expectFigures(csv, figures);
    });
    EXPECT_EQ(resumenInercia(result, core::NumberSeparators::spanish()),
              "Ejes 1 y 2: 63,43 % + 28,46 % = 91,89 % de la inercia");
    EXPECT_EQ(resumenInercia(result, core::NumberSeparators::c()),
              "Ejes 1 y 2: 63.43 % + 28.46 % = 91.89 % de la inercia");
}

}  // namespace
}  // namespace vendora::positioning
