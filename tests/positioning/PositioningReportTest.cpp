// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PositioningReport.h"

#include "positioning/PositioningCase.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::positioning {
namespace {

// Builds report data from the demonstration case. Coordinates are filled only when computed is
// true, so passing false gives a report that has nothing to draw a map from.
DatosInforme demonstrationReport(bool computed) {
    const CasoPosicionamiento demo = casoDemostracion();
    DatosInforme data;
    data.marcas = demo.marcas;
    // cabeceraAtributo takes the attribute's number counted from 1, so j runs from 1 to q and the
    // attribute itself is read at j - 1.
    for (int j = 1; j <= demo.q(); ++j) data.cabecerasAtributos.push_back(cabeceraAtributo(j, demo.atributos[j - 1]));
    data.valoraciones = demo.valoraciones;
    if (computed) data.coordenadas = coordenadasDe(AnalizarTabla(demo.valoraciones, demo.marcas));
    return data;
}

std::string blanks(int count) {
    return std::string(count, ' ');
}

// A printed line as text, with the style of its words (its last run; an empty line's own).
struct Line {
    std::string texto;
    double puntos;
    bool negrita, cursiva, subrayado;
};

// Pairs each report line, in order, with the next line of the plain text. The pairing holds only
// if plainText() gives one newline-separated line per entry of lines(). If the text runs out
// first, getline leaves texto empty and the comparisons fail there. Every line must also be in
// Courier New, the fixed-width face that keeps the table columns aligned.
std::vector<Line> printedLines(core::StyledReport report) {
    std::vector<Line> lines;
    std::istringstream text(report.plainText());
    for (const core::ReportLine& line : report.lines()) {
        // An empty line has no runs, so its end style is what gives it a size.
        const core::ReportStyle& style = line.runs.empty() ? line.endStyle : line.runs.back().style;
        EXPECT_EQ(style.family, "Courier New");
        std::string texto;
        std::getline(text, texto);
        lines.push_back({texto, style.points, style.bold, style.italic, style.underline});
    }
    return lines;
}

TEST(PositioningReport, DemonstrationText) {
    const std::vector<Line> lines = printedLines(InformePosicionamiento(demonstrationReport(true)));
    const std::vector<std::string> head = {
        "",
        "       MARKETING: VENDORA",
        kLineaCredito,
        "",
        "",
        "        POSICIONAMIENTO DE PRODUCTOS Y MARCAS",
        "",
        "",
        blanks(29) + "    A         B         C         D     ",
        blanks(29) + "  IDEAL   HENO DE P   SANEX     TACTO   ",
        "           ATRIBUTOS" + blanks(9) + blanks(10) + "RAVIA     " + blanks(10) + blanks(10),
        "    -----------------------  --------- --------- --------- --------- ",
        "    1. Hidratante" + blanks(15) + " 9         3         4         6        ",
        "    2. Natural" + blanks(18) + " 9         3         4         5        ",
        "    3. Dermoprotector" + blanks(11) + " 9         2         6         5        ",
        "    4. No detergente" + blanks(12) + " 9         5         5         5        ",
        "    5. Piel sueave" + blanks(14) + " 9         5         5         6        ",
        "    6. Recambio" + blanks(17) + " 6         3         1         2        ",
        "    7. Olor agradable" + blanks(11) + " 8         5         2         5        ",
        "    8. Económico" + blanks(16) + " 7         2         1         1        ",
        "",
        "",
        "",
        "",
        blanks(79) + "EJE 2",
    };
    // Expected length: the head lines, the 53 lines of the character map, then one trailing empty
    // line.
    ASSERT_EQ(lines.size(), head.size() + 53 + 1);
    for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(lines[k].texto, head[k]) << "line " << k + 1;

    // The expected map is drawn again from a fresh computation on the same demonstration data. The
    // report's map must match it character for character.
    const std::vector<std::string> map = mapaDeCaracteres(demonstrationReport(true).coordenadas);
    for (std::size_t k = 0; k < 53; ++k)
        EXPECT_EQ(lines[head.size() + k].texto, blanks(30) + map[k] + (k == 26 ? "EJE 1" : "")) << "map line " << k + 1;
    EXPECT_EQ(lines.back().texto, "");

    // Styles: the title block, the tables at 10 points with up to 6 brands, the map at 6.
    EXPECT_EQ(lines[1].puntos, 20);
    EXPECT_TRUE(lines[1].negrita && lines[1].cursiva);
    EXPECT_EQ(lines[2].puntos, 10);
    EXPECT_FALSE(lines[2].cursiva);
    EXPECT_TRUE(lines[5].subrayado);
    EXPECT_EQ(lines[5].puntos, 18);
    EXPECT_TRUE(lines[6].negrita);
    EXPECT_FALSE(lines[6].subrayado);
    EXPECT_EQ(lines[6].puntos, 18);
    EXPECT_FALSE(lines[8].negrita);
    EXPECT_EQ(lines[8].puntos, 10);
    // head.size() + 10 is the eleventh map line, which checks that the map is printed at 6 points.
    EXPECT_EQ(lines[head.size() + 10].puntos, 6);
}

TEST(PositioningReport, SevenBrandsPrintAtEightPointsAndNoMapBeforeAComputation) {
    DatosInforme data = demonstrationReport(false);
    data.marcas = {"UNO", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE"};
    // Each rating row is widened with "1" so that it covers all seven brands.
    for (auto& row : data.valoraciones) row.resize(7, "1");
    const std::vector<Line> lines = printedLines(InformePosicionamiento(data));
    EXPECT_EQ(lines[8].puntos, 8);
    EXPECT_EQ(lines[12].puntos, 8);
    // Tables end with one empty line, then two more stand for the map.
    ASSERT_EQ(lines.size(), 8u + 4u + 8u + 1u + 2u);
    EXPECT_EQ(lines.back().texto, "");
}

}  // namespace
}  // namespace vendora::positioning
