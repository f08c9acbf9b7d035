// SPDX-License-Identifier: GPL-3.0-or-later
// The case model POSICI_2 shows: counts, names and ratings, the key rule of a rating cell, what
// counts as unsaved, and the stored analysis.
#include "positioning/PositioningModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace vendora::positioning {
namespace {

// The ratings are read as rating(attribute, brand). Lowering the counts clears the ratings outside
// them, so raising the counts again brings back empty cells, while names beyond the lowered counts
// are kept.
TEST(PositioningModel, LowerCountsDropRatingsButKeepNames) {
    PositioningModel model;
    model.load(casoDemostracion());
    model.setBrandCount(3);
    model.setAttributeCount(5);
    EXPECT_EQ(model.caso().p(), 3);
    EXPECT_EQ(model.caso().q(), 5);
    model.setBrandCount(4);
    model.setAttributeCount(8);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(model.rating(j, 3), "") << j;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(model.rating(7, i), "") << i;
    EXPECT_EQ(model.rating(0, 0), "9");
    // Brand headers are the brand's letter by position, a newline and the name; attribute headers
    // are the 1-based number, a dot and the name.
    EXPECT_EQ(model.brandHeader(3), "D\nTACTO");
    EXPECT_EQ(model.attributeHeader(7), "8. Económico");
    // Counts stay within the window's limits; cells outside the counts take nothing.
    model.setBrandCount(12);
    // Counts out of range are clamped to the window's limits: 12 brands become kMaxBrands and 1
    // attribute becomes kMinAttributes.
    model.setAttributeCount(1);
    EXPECT_EQ(model.p(), kMaxBrands);
    EXPECT_EQ(model.q(), kMinAttributes);
    // Attribute 5 lies beyond the clamped attribute count, so this write is dropped.
    model.setRating(5, 0, "7");
    EXPECT_EQ(model.rating(5, 0), "");
}

// Loading empties names set beyond the loaded counts, such as brand 6 "G" here. No map has been
// computed yet, so the report data carries zero brands of coordinates.
TEST(PositioningModel, LoadedCaseComesBackAndNamesBeyondItsCountsAreEmptied) {
    PositioningModel model;
    model.setBrandName(6, "G");
    model.load(casoDemostracion());
    const CasoPosicionamiento back = model.caso();
    EXPECT_EQ(back.marcas, casoDemostracion().marcas);
    EXPECT_EQ(back.atributos, casoDemostracion().atributos);
    EXPECT_EQ(back.valoraciones, casoDemostracion().valoraciones);
    EXPECT_EQ(model.brandName(6), "");
    const DatosInforme data = model.datosInforme();
    EXPECT_EQ(data.cabecerasAtributos.front(), "1. Hidratante");
    EXPECT_EQ(data.coordenadas.p, 0);
    EXPECT_EQ(model.brandLabels()[1], "B HENO DE PRAVIA");
    // Labels exist for slots past the brand count too, as the letter and a blank followed by an
    // empty name.
    EXPECT_EQ(model.brandLabels()[7], "H ");
}

// Unsaved means the case differs from the one last loaded, saved or cleared. Count changes alone,
// names beyond the counts and blanks around a rating do not count as differences.
TEST(PositioningModel, UnsavedChanges) {
    using Edit = std::function<void(PositioningModel&)>;
    // Shared by reference with the cases below, each of which starts from the demonstration.
    const auto demo = [](PositioningModel& model) { model.load(casoDemostracion()); };
    const struct {
        const char* name;
        Edit edit;
        bool unsaved;
    } cases[] = {
        {"a new case", [](PositioningModel&) {}, false},
        {"a new case with more brands only", [](PositioningModel& m) { m.setBrandCount(6); }, false},
        {"a new case with a rating", [](PositioningModel& m) { m.setRating(0, 0, "5"); }, true},
        {"a new case with a name", [](PositioningModel& m) { m.setAttributeName(2, "Precio"); }, true},
        {"the demonstration", demo, false},
        {"the demonstration with a rating changed",
         [&](PositioningModel& m) {
             demo(m);
             m.setRating(2, 1, "8");
         },
         true},
        {"the demonstration with a rating changed back",
         [&](PositioningModel& m) {
             demo(m);
             m.setRating(2, 1, "8");
             // The demonstration's rating at attribute 2, brand 1 is 2, so restoring it leaves
             // nothing unsaved. The content is compared, not an edit flag.
             m.setRating(2, 1, "2");
         },
         false},
        {"the demonstration with blanks around a rating",
         [&](PositioningModel& m) {
             demo(m);
             m.setRating(2, 1, " 2 ");
         },
         false},
        {"the demonstration with a brand fewer",
         [&](PositioningModel& m) {
             demo(m);
             // Dropping a brand drops its ratings, so the case differs from the loaded one.
             m.setBrandCount(3);
         },
         true},
        {"the demonstration with a name beyond its counts",
         [&](PositioningModel& m) {
             demo(m);
             m.setBrandName(6, "OTRA");
         },
         false},
        {"the demonstration changed, then saved",
         [&](PositioningModel& m) {
             demo(m);
             m.setBrandName(0, "PERFECTA");
             m.markSaved();
         },
         false},
        {"the demonstration changed, then emptied",
         [&](PositioningModel& m) {
             demo(m);
             m.setBrandName(0, "PERFECTA");
             m.clear();
         },
         false},
    };
    // A fresh model for each case keeps the edits independent.
    for (const auto& c : cases) {
        PositioningModel model;
        c.edit(model);
        EXPECT_EQ(model.unsavedChanges(), c.unsaved) << c.name;
    }
}

TEST(PositioningModel, RatingsKeepOneCharacterButTheCellBeingTyped) {
    PositioningModel model;
    model.setRating(0, 0, "45");
    model.setRating(1, 1, "7");
    model.setRating(2, 2, "123");
    model.setRating(2, 1, "ñx");
    // Every cell except the one at (2, 2) is cut to its first character. The cells actually
    // shortened are returned in row order; "7" was already one character, so it is not listed.
    const std::vector<std::pair<int, int>> cut = model.shortenRatings(2, 2);
    EXPECT_EQ(cut, (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}}));
    EXPECT_EQ(model.rating(0, 0), "4");
    EXPECT_EQ(model.rating(1, 1), "7");
    // The cut keeps a whole character, so the two-byte ñ survives intact.
    EXPECT_EQ(model.rating(2, 1), "ñ");
    EXPECT_EQ(model.rating(2, 2), "123");
}

// The second argument is how many characters the cell already holds. Digits 1 to 9 are accepted
// into a cell holding fewer than two characters. Other printable keys are discarded silently, and
// a digit into a full cell is discarded with a warning. Key codes 8, 13 and 27 and the blank are
// accepted.
TEST(PositioningModel, RatingKeys) {
    const struct {
        int key;
        std::size_t inCell;
        TeclaValoracion expected;
    } cases[] = {
        {'1', 0, TeclaValoracion::Aceptar},
        {'9', 1, TeclaValoracion::Aceptar},
        {'0', 0, TeclaValoracion::Descartar},
        {'x', 0, TeclaValoracion::Descartar},
        {'.', 0, TeclaValoracion::Descartar},
        {0xF1, 0, TeclaValoracion::Descartar},
        {'5', 2, TeclaValoracion::DescartarConAviso},
        {8, 2, TeclaValoracion::Aceptar},
        {13, 2, TeclaValoracion::Aceptar},
        {27, 0, TeclaValoracion::Aceptar},
        {' ', 2, TeclaValoracion::Aceptar},
        {'x', 2, TeclaValoracion::Descartar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teclaValoracion(c.key, c.inCell), c.expected) << c.key << " with " << c.inCell;
}

// obtenerMapa stores the coordinates of its last computation, and loading a case leaves them in
// place. Raising the count to 5 adds a brand with no ratings, so the computation is refused with
// FaltanDatos. It then stores five zero points, which the report data also picks up.
TEST(PositioningModel, StoredAnalysisOfTheLastComputation) {
    PositioningModel model;
    model.load(casoDemostracion());
    ASSERT_TRUE(model.obtenerMapa().ok());
    EXPECT_EQ(model.coordenadas().p, 4);
    EXPECT_NEAR(model.coordenadas().marcas[0][0], 0.1042, 5e-5);
    // Opening a case leaves the map; a refused computation stores zeros for its own counts.
    model.load(casoDemostracion());
    EXPECT_EQ(model.coordenadas().p, 4);
    model.setBrandCount(5);
    const ResultadoAnalisis& refused = model.obtenerMapa();
    EXPECT_EQ(refused.rechazo, Rechazo::FaltanDatos);
    EXPECT_EQ(model.coordenadas().p, 5);
    for (const Punto& point : model.coordenadas().marcas) EXPECT_EQ(point, (Punto{0, 0}));
    EXPECT_EQ(model.datosInforme().coordenadas.p, 5);
}

}  // namespace
}  // namespace vendora::positioning
