// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The perceptual map's geometry: the bound that frames every point, where each label goes on the
// map picture (user coordinates 0 to 201 on both axes, y upwards, axes at 100), and the map drawn
// in characters for the printed report.

#include "positioning/CorrespondenceAnalysis.h"

#include <string>
#include <vector>

namespace vendora::positioning {

// The coordinates of the last computation, kept until the next one so that the map can be
// enlarged and printed after the table has changed. Before any computation it holds no points.
struct CoordenadasMapa {
    int p = 0;
    int q = 0;
    std::vector<Punto> marcas;
    std::vector<Punto> atributos;
};

// The stored coordinates of a computation (all zero when it was refused).
CoordenadasMapa coordenadasDe(const ResultadoAnalisis& result);

// m: the largest absolute value among all coordinates of brands and attributes.
double extensionMaxima(const CoordenadasMapa& coordinates);

// B = ⌊(⌊100·m⌋ + 10)/10⌋/10: the first multiple of 0.1 above m (0.1 when m is 0).
double cotaMapa(double extent);

// A label of the map: the text and the top-left corner of where it is written.
struct EtiquetaMapa {
    std::string texto;
    double x = 0;
    double y = 0;
};

// Label offsets: the normal map writes each label 5 units left of and above its point, the
// enlarged one 2, so that the label sits roughly over the point in either font.
inline constexpr double kDesplazamientoNormal = 5;
inline constexpr double kDesplazamientoAmpliado = 2;

// The brands' letters (A for brand 1) then the attributes' numbers, each at
// (101 + 100·x/B − offset, 101 + 100·y/B + offset).
std::vector<EtiquetaMapa> etiquetasMapa(const CoordenadasMapa& coordinates, double offset);

// The letter of brand i (1-based): A to H.
std::string letraMarca(int brand);

// The map in words, for a reader that cannot see it: its axes and range, then each brand (by its
// letter) and each attribute (by its number) with its horizontal and vertical coordinates, with
// two decimals and a decimal comma.
std::string descripcionMapa(const CoordenadasMapa& coordinates);

// The character map: 53 lines of 103 characters, a frame with the axes crossing at line 27,
// column 52; each brand's letter then each attribute's number at (line ⟨27 − 25·y/B⟩, column
// ⟨52 + 50·x/B⟩), a later point overwriting an earlier one. A two-character number that would
// reach the right border starts one column further left, so the frame stays whole.
inline constexpr int kLineasMapa = 53;
inline constexpr int kColumnasMapa = 103;
std::vector<std::string> mapaDeCaracteres(const CoordenadasMapa& coordinates);

}  // namespace vendora::positioning
