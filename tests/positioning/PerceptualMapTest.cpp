// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PerceptualMap.h"
#include "positioning/PositioningCase.h"

#include <gtest/gtest.h>

namespace vendora::positioning {
namespace {

// The demonstration case's analysis, reduced to the map coordinates that the label and
// character-map functions take.
CoordenadasMapa demonstrationMap() {
    const CasoPosicionamiento demo = casoDemostracion();
    return coordenadasDe(AnalizarTabla(demo.valoraciones, demo.marcas));
}

TEST(PerceptualMap, BoundIsTheFirstTenthAboveTheExtent) {
    const struct {
        double extent, bound;
    } cases[] = {{0.3595, 0.4}, {0.4, 0.5}, {0.0, 0.1}, {0.09, 0.1}, {0.1, 0.2}, {0.99, 1.0}, {1.234, 1.3}};
    for (const auto& c : cases) EXPECT_NEAR(cotaMapa(c.extent), c.bound, 1e-12) << c.extent;
}

TEST(PerceptualMap, DemonstrationLabels) {
    const CoordenadasMapa map = demonstrationMap();
    // The extent matches attribute 8's first coordinate, 0.3595, the largest absolute value among
    // the demonstration points, so the bound is 0.4.
    EXPECT_NEAR(extensionMaxima(map), 0.3595, 5e-5);
    const std::vector<EtiquetaMapa> labels = etiquetasMapa(map, kDesplazamientoNormal);
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels[0].texto, "A");
    EXPECT_NEAR(labels[0].x, 122.05, 0.01);
    EXPECT_NEAR(labels[0].y, 74.70, 0.01);
    EXPECT_EQ(labels[11].texto, "8");
    EXPECT_NEAR(labels[11].x, 185.87, 0.01);
    EXPECT_NEAR(labels[11].y, 25.99, 0.01);
    // The enlarged offset shifts every label by +3 in x and -3 in y, the same shift the scene test
    // shows.
    const std::vector<EtiquetaMapa> enlarged = etiquetasMapa(map, kDesplazamientoAmpliado);
    EXPECT_NEAR(enlarged[0].x, 125.05, 0.01);
    EXPECT_NEAR(enlarged[0].y, 71.70, 0.01);
}

TEST(PerceptualMap, DemonstrationCharacterMap) {
    const std::vector<std::string> lines = mapaDeCaracteres(demonstrationMap());
    // 53 lines in all: a top border, 51 inner lines and a bottom border. Each border is 103
    // characters wide: two corner dots around 101 dashes.
    ASSERT_EQ(lines.size(), 53u);
    std::string border = "•";
    for (int k = 0; k < 101; ++k) border += "—";
    border += "•";
    EXPECT_EQ(lines[0], border);
    EXPECT_EQ(lines[52], border);
    // The second line is blank except for the frame edges and the vertical axis, which sits in the
    // middle column, column 52.
    EXPECT_EQ(lines[1], "|" + std::string(50, ' ') + "|" + std::string(50, ' ') + "|");
    const struct {
        const char* label;
        int line, column;
    } places[] = {{"A", 35, 65}, {"B", 16, 80}, {"C", 29, 12}, {"D", 19, 37}, {"1", 27, 40}, {"8", 47, 97}};
    for (const auto& place : places)
        EXPECT_EQ(lines[place.line - 1].substr(place.column - 1, 1), place.label) << place.label;
    EXPECT_EQ(lines[26].size(), 103u);
    EXPECT_EQ(lines[26][51], '+');
}

// Attribute 10 on the right edge would start at column 102 and overwrite the border.
TEST(PerceptualMap, TwoDigitLabelStaysInsideTheFrame) {
    // Every point sits at the origin except attribute 10, which is placed near the right edge of a
    // map bounded at 0.4.
    CoordenadasMapa map;
    map.p = 3;
    map.q = 10;
    map.marcas.assign(3, Punto{0, 0});
    map.atributos.assign(10, Punto{0, 0});
    map.atributos[9] = {0.399, 0.0};  // B = 0.4: column ⟨52 + 49.875⟩ = 102
    const std::vector<std::string> lines = mapaDeCaracteres(map);
    EXPECT_EQ(lines[26].size(), 103u);
    // The two-digit label takes columns 101 and 102, and the axis character at column 103 is kept.
    EXPECT_EQ(lines[26].substr(100, 3), "10-");
    for (int line = 2; line <= 52; ++line) EXPECT_TRUE(lines[line - 1].back() == '|' || line == 27) << line;
}

}  // namespace
}  // namespace vendora::positioning
