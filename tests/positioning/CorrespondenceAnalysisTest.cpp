// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/PositioningCase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vendora::positioning {
namespace {

// Runs the demonstration case's ratings and brand names through AnalizarTabla, so that the
// expected figures below are all read off one and the same table.
ResultadoAnalisis demonstration() {
    const CasoPosicionamiento demo = casoDemostracion();
    return AnalizarTabla(demo.valoraciones, demo.marcas);
}

TEST(CorrespondenceAnalysis, DemonstrationInertias) {
    const ResultadoAnalisis result = demonstration();
    ASSERT_TRUE(result.ok()) << result.mensaje;
    // min(4, 8) − 1 non-trivial axes, and nothing more.
    ASSERT_EQ(result.autovalores.size(), 3u);
    // The eigenvalues come out largest first, and their sum is the total inertia: 0.035076 +
    // 0.015735 + 0.004486 = 0.055297.
    EXPECT_NEAR(result.autovalores[0], 0.035076, 1e-6);
    EXPECT_NEAR(result.autovalores[1], 0.015735, 1e-6);
    EXPECT_NEAR(result.autovalores[2], 0.004486, 1e-6);
    EXPECT_NEAR(result.autovalores[0] + result.autovalores[1] + result.autovalores[2], 0.055297, 1e-6);
    // The exact rotation count pins down the iteration itself, so any change to its sweep order or
    // its stopping rule shows up here first.
    EXPECT_EQ(result.rotaciones, 14);
}

// The signs follow from the reflections of the iteration: they are part of what is checked.
TEST(CorrespondenceAnalysis, DemonstrationCoordinatesWithTheirSigns) {
    const ResultadoAnalisis result = demonstration();
    ASSERT_TRUE(result.ok());
    // Expected points on axes 1 and 2, given to four decimals; the tolerance of 5e-5 is half a
    // unit in that fourth decimal.
    const Punto brands[] = {{0.1042, -0.1252}, {0.2261, 0.1717}, {-0.3178, -0.0366}, {-0.1231, 0.1280}};
    const Punto attributes[] = {{-0.0956, 0.0036}, {-0.0688, -0.0448}, {-0.2749, -0.1315}, {-0.0303, 0.0627},
                                {-0.0554, 0.1010}, {0.3290, -0.0111},  {0.1903, 0.1689},   {0.3595, -0.3200}};
    ASSERT_EQ(result.marcas.size(), 4u);
    ASSERT_EQ(result.atributos.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i)
        for (int a = 0; a < 2; ++a)
            EXPECT_NEAR(result.marcas[i][a], brands[i][a], 5e-5) << "brand " << i << " axis " << a;
    for (std::size_t j = 0; j < 8; ++j)
        for (int a = 0; a < 2; ++a)
            EXPECT_NEAR(result.atributos[j][a], attributes[j][a], 5e-5) << "attribute " << j << " axis " << a;
}

TEST(CorrespondenceAnalysis, SameProfilesPutEveryPointAtTheOrigin) {
    // Every row is a multiple of {1, 2, 3}, so every profile equals the average profile and the
    // table holds no inertia at all.
    const ResultadoAnalisis result =
        AnalizarTabla({{"2", "4", "6"}, {"1", "2", "3"}, {"3", "6", "9"}}, {"X", "Y", "Z"});
    ASSERT_TRUE(result.ok());
    for (double lambda : result.autovalores) EXPECT_NEAR(lambda, 0, 1e-9);
    // Taking pointers to both vectors lets one loop body check the brands and the attributes
    // alike.
    for (const auto* points : {&result.marcas, &result.atributos})
        for (const Punto& point : *points) {
            EXPECT_NEAR(point[0], 0, 1e-4);
            EXPECT_NEAR(point[1], 0, 1e-4);
        }
}

TEST(CorrespondenceAnalysis, RefusalsLeaveZeroCoordinates) {
    // One refusal per case: the cells given, and the reason, message, title and beep the result
    // must carry.
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> cells;
        Rechazo why;
        std::string message;
        std::string title;
        bool beep;
    };
    // The column totals decide the two column cases: the second brand sums to 0 and the third to
    // -3 - 6 + 0 = -9, and both are refused as a column without data. The last case's second row
    // sums to 2 - 1 - 1 = 0.
    const std::vector<Case> cases = {
        {"blank cell",
         {{"1", "2", "3"}, {"4", "  ", "6"}, {"7", "8", "9"}},
         Rechazo::FaltanDatos,
         "¡Faltan datos en la tabla!",
         "ADVERTENCIA",
         true},
        {"empty cell",
         {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", ""}},
         Rechazo::FaltanDatos,
         "¡Faltan datos en la tabla!",
         "ADVERTENCIA",
         true},
        {"brand without ratings",
         {{"1", "0", "3"}, {"4", "0", "6"}, {"7", "0", "9"}},
         Rechazo::ColumnaSinDatos,
         "La columna 'SEGUNDA' no tiene datos - Recodifique la variable",
         "",
         true},
        {"negative brand total",
         {{"1", "2", "-3"}, {"4", "5", "-6"}, {"7", "8", "0"}},
         Rechazo::ColumnaSinDatos,
         "La columna 'TERCERA' no tiene datos - Recodifique la variable",
         "",
         true},
        // Only a file could bring it: the row total divides, and NaN would never let Jacobi stop.
        {"attribute adding up to 0",
         {{"1", "2", "3"}, {"2", "-1", "-1"}, {"7", "8", "9"}},
         Rechazo::ErrorAritmetico,
         "Se ha producido un error. Defina los atributos de los competidores.",
         "ADVERTENCIA",
         false},
    };
    for (const Case& c : cases) {
        // The column refusal names its brand by the name passed in here, which is why 'SEGUNDA'
        // and 'TERCERA' appear in the messages.
        const ResultadoAnalisis result = AnalizarTabla(c.cells, {"PRIMERA", "SEGUNDA", "TERCERA"});
        EXPECT_EQ(result.rechazo, c.why) << c.name;
        EXPECT_EQ(result.mensaje, c.message) << c.name;
        EXPECT_EQ(result.titulo, c.title) << c.name;
        EXPECT_EQ(result.pitido, c.beep) << c.name;
        EXPECT_TRUE(result.autovalores.empty()) << c.name;
        // Even a refused analysis returns one point per brand and one per attribute, all set to
        // the origin, while its eigenvalue list stays empty.
        ASSERT_EQ(result.marcas.size(), 3u) << c.name;
        ASSERT_EQ(result.atributos.size(), 3u) << c.name;
        for (const auto* points : {&result.marcas, &result.atributos})
            for (const Punto& point : *points) EXPECT_EQ(point, (Punto{0, 0})) << c.name;
    }
}

}  // namespace
}  // namespace vendora::positioning
