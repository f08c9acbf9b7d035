// SPDX-License-Identifier: GPL-3.0-or-later
// The perceptual map explained in words: the shares of inertia, the points that define each axis
// with their sides, and the points shown badly, read back out of the text and checked against a
// published example and against the analysis they explain.
#include "positioning/Explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace vendora::positioning {
namespace {

const core::NumberSeparators kEs = core::NumberSeparators::spanish();

double number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
}

std::vector<std::smatch> matches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return {std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()};
}

const std::string kNum = "(-?[0-9]+(?:,[0-9]+)?)";

struct Case {
    const char* name;
    Valoraciones ratings;  // attributes (rows) by brands (columns)
    std::vector<std::string> brands, attributes;
    std::vector<std::string> phrases;
};

// Every point above the average contribution is named on its axis with its contribution and
// the side of its coordinate, and no other point is.
void checkAxis(const std::string& paragraph, const std::vector<CalidadPunto>& quality, const std::vector<Punto>& points,
               const std::vector<std::string>& names, std::size_t axis) {
    const char* negative = axis == 0 ? "a la izquierda" : "abajo";
    const char* positive = axis == 0 ? "a la derecha" : "arriba";
    for (std::size_t k = 0; k < names.size(); ++k) {
        const bool defines = quality[k].contribucion[axis] > 1.0 / double(names.size());
        const auto named = matches(paragraph, "(?:: |, |; )" + names[k] + " " + kNum + " %([^.;,]*)");
        ASSERT_EQ(named.size(), defines ? 1u : 0u) << names[k];
        if (!defines) continue;
        EXPECT_NEAR(number(named[0][1]), 100 * quality[k].contribucion[axis], 0.051) << names[k];
        // The side follows the point or, when several share it, the last point of that side.
        const std::string rest = paragraph.substr(std::size_t(named[0].position(0)));
        const std::size_t left = rest.find(negative), right = rest.find(positive);
        const bool saysPositive = right != std::string::npos && (left == std::string::npos || right < left);
        EXPECT_EQ(saysPositive, points[k][axis] > 0) << names[k];
    }
}

TEST(PositioningExplanation, FiguresOfTheMapMatchTheAnalysis) {
    const Case cases[] = {
        // Greenacre's smoking data (see the map quality tests): principal inertias 0.074759 and
        // 0.010017 of 0.085190, 87,76 % and 11,76 %, together 99,51 %; axis 1 is defined by SE
        // (512 ‰) and JE (331 ‰) on opposite sides among the groups and by "none" alone (654 ‰)
        // among the smoking categories, axis 2 by JM (551 ‰) and SM (214 ‰) on one side; every
        // point has a quality above 0.89.
        {"smoking",
         {{4, 2, 3, 2}, {4, 3, 7, 4}, {25, 10, 12, 4}, {18, 24, 33, 13}, {10, 6, 7, 2}},
         {"none", "light", "medium", "heavy"},
         {"SM", "JM", "SE", "JE", "SC"},
         {"El eje 1 recoge el 87,76 % y el eje 2 el 11,76 %: el mapa muestra el 99,51 %",
          "Marcas que más contribuyen (más del 25,0 %, la contribución media): none 65,4 %", "JM 55,1 %, SM 21,4 %",
          "con el 70 % o más el mapa es fiable", "Todos los puntos tienen una calidad de al menos 0,5"}},
        // The demonstration case: the quality table shows Hidratante at 0.428 and No detergente at
        // 0.304, both under 0.5.
        {"demonstration",
         {{9, 3, 4, 6},
          {9, 3, 4, 5},
          {9, 2, 6, 5},
          {9, 5, 5, 5},
          {9, 5, 5, 6},
          {6, 3, 1, 2},
          {8, 5, 2, 5},
          {7, 2, 1, 1}},
         {"IDEAL", "HENO DE PRAVIA", "SANEX", "TACTO"},
         {"Hidratante", "Natural", "Dermoprotector", "No detergente", "Piel sueave", "Recambio", "Olor agradable",
          "Económico"},
         {"Puntos mal representados", "Hidratante (calidad 0,428)", "No detergente (calidad 0,304)"}},
    };
    for (const Case& c : cases) {
        const ResultadoAnalisis r = AnalizarCorrespondencias(c.ratings, c.brands);
        ASSERT_TRUE(r.ok()) << c.name;
        const core::Explanation e = explicarMapa(r, c.brands, c.attributes, kEs);
        const std::string text = core::explanationText(e);
        SCOPED_TRACE(std::string(c.name) + "\n" + text);
        ASSERT_GE(e.size(), 5u);

        const auto shares = matches(
            e[0], "El eje 1 recoge el " + kNum + " % y el eje 2 el " + kNum + " %: el mapa muestra el " + kNum + " %");
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_NEAR(number(shares[0][1]), 100 * r.calidad.proporcionInercia[0], 0.005);
        EXPECT_NEAR(number(shares[0][2]), 100 * r.calidad.proporcionInercia[1], 0.005);
        EXPECT_NEAR(number(shares[0][3]), number(shares[0][1]) + number(shares[0][2]), 0.011);

        for (std::size_t axis = 0; axis < 2; ++axis) {
            const std::string& paragraph = e[1 + axis];
            ASSERT_EQ(paragraph.rfind("Eje " + std::to_string(axis + 1), 0), 0u) << paragraph;
            const std::size_t brandsAt = paragraph.find("Marcas que más contribuyen");
            ASSERT_NE(brandsAt, std::string::npos);
            checkAxis(paragraph.substr(0, brandsAt), r.calidad.atributos, r.atributos, c.attributes, axis);
            checkAxis(paragraph.substr(brandsAt), r.calidad.marcas, r.marcas, c.brands, axis);
        }

        // Exactly the points of quality under 0.5, with their quality.
        std::vector<std::string> poor;
        for (std::size_t k = 0; k < c.brands.size(); ++k)
            if (r.calidad.marcas[k].calidad() < 0.5) poor.push_back(c.brands[k]);
        for (std::size_t k = 0; k < c.attributes.size(); ++k)
            if (r.calidad.atributos[k].calidad() < 0.5) poor.push_back(c.attributes[k]);
        const auto listed = matches(e[3], "(?:: |, )([^,:(]+) \\(calidad " + kNum + "\\)");
        ASSERT_EQ(listed.size(), poor.size()) << e[3];
        for (std::size_t k = 0; k < listed.size(); ++k) {
            EXPECT_EQ(listed[k][1], poor[k]);
            EXPECT_LT(number(listed[k][2]), 0.5);
        }
        EXPECT_NE(e.back().find("la distancia entre una marca y un atributo no se puede leer directamente"),
                  std::string::npos);
        for (const std::string& phrase : c.phrases) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
}

}  // namespace
}  // namespace vendora::positioning
