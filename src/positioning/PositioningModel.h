// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The positioning exercise's case as the work window POSICI_2 holds it, and what it computed: the
// counts, the names of all 8 brands and 10 attributes (a name outlives a count lowered and raised
// again), the ratings table's cell texts, and the last analysis, which "Obtener mapa" stores
// until the next one. The window shows this model and writes every edit into it; the files, the
// analysis, the report and the command line read it from here, never from the window's controls.

#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/PerceptualMap.h"
#include "positioning/PositioningCase.h"
#include "positioning/PositioningReport.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vendora::positioning {

inline constexpr std::string_view kUnDigito = "Sólo se pueden entrar códigos de un dígito (De 1 a 9)";

// What a key typed into a rating cell does: only "1" to "9" and control keys (code 32 or below:
// backspace, Enter, Esc, blank) go in; and no key goes into a cell already holding more than one
// character, which the user is told about.
enum class TeclaValoracion { Aceptar, Descartar, DescartarConAviso };
TeclaValoracion teclaValoracion(int key, std::size_t charactersInCell);

class PositioningModel {
public:
    // A new case: 3 brands, 3 attributes, no names, no ratings, nothing computed.
    PositioningModel();

    int p() const { return p_; }
    int q() const { return q_; }
    // Counts are held within 3..8 brands and 3..10 attributes. The ratings of the columns or rows
    // a lower count cuts off are gone; the names stay.
    void setBrandCount(int p);
    void setAttributeCount(int q);

    // Brands count from 0 to 7, attributes from 0 to 9, whatever the counts.
    const std::string& brandName(int brand) const;
    const std::string& attributeName(int attribute) const;
    void setBrandName(int brand, std::string name);
    void setAttributeName(int attribute, std::string name);

    // The text of the rating cell of `attribute` (row) and `brand` (column), as typed; cells
    // outside the counts read as empty and ignore writes.
    const std::string& rating(int attribute, int brand) const;
    void setRating(int attribute, int brand, std::string text);
    // A cell keeps one character only: every rating of more is cut to its first, but for the cell
    // (`editedAttribute`, `editedBrand`) being typed into, if any. Returns the cells cut, as
    // (attribute, brand).
    std::vector<std::pair<int, int>> shortenRatings(int editedAttribute = -1, int editedBrand = -1);

    // The ratings table's headers: "A", a line break and the brand's name; "1. Hidratante".
    std::string brandHeader(int brand) const;
    std::string attributeHeader(int attribute) const;
    // The points as the quality table names them, for all 8 brands and 10 attributes (a map may
    // have been computed for other counts): "A IDEAL", and the attribute's header.
    std::vector<std::string> brandLabels() const;
    std::vector<std::string> attributeLabels() const;

    // The case within the counts: what the file holds and the analysis reads.
    CasoPosicionamiento caso() const;
    // Replaces the case (the names beyond its counts emptied); it counts as saved. The last
    // analysis stays: opening a file does not compute its map.
    void load(const CasoPosicionamiento& positioningCase);
    // "Nuevo": an empty 3 × 3 case, saved as far as leaving goes.
    void clear();

    // True when the case differs from the one last loaded, saved or emptied, and has something
    // in it to lose (a blank table with no names has nothing, whatever its counts).
    bool unsavedChanges() const;
    void markSaved();

    // "Obtener mapa": analyses the case and stores the result, a refusal included (whose
    // coordinates are all 0 for the counts it started with).
    const ResultadoAnalisis& obtenerMapa();
    const ResultadoAnalisis& analisis() const { return analysis_; }
    // The stored coordinates; no points before the first analysis.
    CoordenadasMapa coordenadas() const { return coordenadasDe(analysis_); }

    // What the printed report prints: the current names, headers and ratings, and the stored
    // coordinates.
    DatosInforme datosInforme() const;

private:
    int p_ = kMinBrands;
    int q_ = kMinAttributes;
    std::array<std::string, kMaxBrands> brands_;
    std::array<std::string, kMaxAttributes> attributes_;
    std::array<std::array<std::string, kMaxBrands>, kMaxAttributes> ratings_;
    CasoPosicionamiento saved_;
    ResultadoAnalisis analysis_;
};

}  // namespace vendora::positioning
