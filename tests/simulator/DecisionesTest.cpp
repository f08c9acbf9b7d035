// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Decisiones.h"

#include <gtest/gtest.h>

namespace vendora::simulator {
namespace {

// Every check accepts these boxes with no point of sale held, because one is opened; each case
// changes a single box.
CasillasDecision validBoxes() {
    CasillasDecision boxes;
    boxes.comprasA = "600";
    boxes.comprasB = "400";
    boxes.precioA = "1200";
    boxes.precioB = "900";
    boxes.aperturas = 1;
    boxes.publicidad = "30000";
    return boxes;
}

TEST(DecisionesTest, RefusalsInTheWindowsOrder) {
    struct Case {
        const char* name;
        void (*change)(CasillasDecision&);
        double points;
        std::string message;
        CampoDecision field;
    };
    // Traced bounds: 719 is refused and 720 passes. 12,884,902 euros are 12,884,902 × 500 / 3 ≈
    // 2,147,483,666.7 units, above 2,147,483,647, while 12,884,901 convert exactly to
    // 2,147,483,500. Purchases stay in units, so their own bound is 2,147,483,647.
    const Case cases[] = {
        {"empty price of A", [](CasillasDecision& b) { b.precioA = ""; }, 0, std::string(kPrecioABajo),
         CampoDecision::PrecioA},
        {"719 euros for A", [](CasillasDecision& b) { b.precioA = "719"; }, 0, std::string(kPrecioABajo),
         CampoDecision::PrecioA},
        {"539 euros for B", [](CasillasDecision& b) { b.precioB = "539"; }, 0, std::string(kPrecioBBajo),
         CampoDecision::PrecioB},
        {"no point of sale, none opened", [](CasillasDecision& b) { b.aperturas = 0; }, 0, std::string(kAbrirSucursal),
         CampoDecision::Aperturas},
        {"closing the only one",
         [](CasillasDecision& b) {
             b.aperturas = 0;
             b.cierres = 1;
         },
         1, std::string(kSucursalAbierta), CampoDecision::Cierres},
        {"purchases beyond 32 bits", [](CasillasDecision& b) { b.comprasB = "2147483648"; }, 0,
         "¡Las compras del ordenador B no pueden pasar de 2.147.483.647 unidades!", CampoDecision::ComprasB},
        {"price beyond 32 bits", [](CasillasDecision& b) { b.precioA = "12884902"; }, 0,
         "¡El precio del ordenador A no puede pasar de 12.884.901 €!", CampoDecision::PrecioA},
        {"advertising beyond 32 bits", [](CasillasDecision& b) { b.publicidad = "99999999999999999999"; }, 0,
         "¡La inversión en publicidad no puede pasar de 12.884.901 €!", CampoDecision::Publicidad},
    };
    for (const Case& c : cases) {
        CasillasDecision boxes = validBoxes();
        c.change(boxes);
        // The second argument is the number of points of sale already held. With 0, opening none
        // is refused; with 1, closing it while opening none is refused.
        const ComprobacionDecision check = comprobarDecisiones(boxes, c.points);
        EXPECT_EQ(check.message, c.message) << c.name;
        // The box named in the refusal must match as well as the message, so a check that runs out
        // of order fails here.
        EXPECT_EQ(check.field, c.field) << c.name;
    }
}

TEST(DecisionesTest, AcceptedDecisionsInInternalUnits) {
    struct Case {
        const char* name;
        void (*change)(CasillasDecision&);
        double points;
        DecisionesUsuario expected;
    };
    // Expected figures come in the order compared below, comprasA to investigacion. Euros become
    // units at 500/3 each: 1,200 € give 200,000, 30,000 € give 5,000,000 and 903 € give 903 × 500
    // / 3 = 150,500.
    const Case cases[] = {
        {"starting case", [](CasillasDecision&) {}, 0, {600, 400, 200000, 150000, 1, 0, 5000000, 0}},
        {"lowest prices",
         [](CasillasDecision& b) {
             b.precioA = "720";
             b.precioB = "540";
         },
         0,
         {600, 400, 120000, 90000, 1, 0, 5000000, 0}},
        {"close one, open one",
         [](CasillasDecision& b) {
             // With one point of sale held, closing it while opening one keeps one open. Empty
             // boxes read as zero, and asking for research costs 1,000,000 units.
             b.cierres = 1;
             b.prevision = true;
             b.comprasA = "";
             b.publicidad = "";
         },
         1,
         {0, 400, 200000, 150000, 1, 1, 0, 1000000}},
        {"largest figures",
         [](CasillasDecision& b) {
             // 2,147,483,647 is the largest purchase accepted; 12,884,901 € convert to
             // 2,147,483,500 units, inside the 32-bit limit.
             b.comprasA = "2147483647";
             b.precioA = "12884901";
             b.publicidad = "12884901";
         },
         0,
         {2147483647, 400, 2147483500, 150000, 1, 0, 2147483500, 0}},
        // 1 euro is 166.67 units: 1,000.003 euros... only whole euros are typed; halves go to even.
        {"price rounding",
         [](CasillasDecision& b) { b.precioB = "903"; },
         0,
         {600, 400, 200000, 150500, 1, 0, 5000000, 0}},
    };
    for (const Case& c : cases) {
        CasillasDecision boxes = validBoxes();
        c.change(boxes);
        const ComprobacionDecision check = comprobarDecisiones(boxes, c.points);
        ASSERT_TRUE(check.accepted()) << c.name << ": " << check.message;
        const DecisionesUsuario& d = check.decisions;
        const DecisionesUsuario& e = c.expected;
        EXPECT_EQ(d.comprasA, e.comprasA) << c.name;
        EXPECT_EQ(d.comprasB, e.comprasB) << c.name;
        EXPECT_EQ(d.precioA, e.precioA) << c.name;
        EXPECT_EQ(d.precioB, e.precioB) << c.name;
        EXPECT_EQ(d.aperturas, e.aperturas) << c.name;
        EXPECT_EQ(d.cierres, e.cierres) << c.name;
        EXPECT_EQ(d.publicidad, e.publicidad) << c.name;
        EXPECT_EQ(d.investigacion, e.investigacion) << c.name;
    }
}

TEST(DecisionesTest, PurchasePriceTextsFollowTheDiscountScale) {
    struct Case {
        double q;
        const char* a;
        const char* b;
    };
    // The quantity q picks a discount band: 1,000 and 1,001 fall in different bands, as do 5,000
    // and 5,001. Each case here is a different band, with A dropping 14 or 15 euros and B 10 or 11
    // from one band to the next. The padding spaces are part of the expected text.
    const Case cases[] = {{1000, "720 ", " 540 "},   {1001, "706 ", " 529 "},   {3000, " 691 ", " 518 "},
                          {4000, " 677 ", "  508 "}, {5000, " 662 ", "  497 "}, {5001, " 648 ", "  486 "}};
    for (const Case& c : cases) {
        // EXPECT_STREQ compares the C strings by content, so the spaces must match exactly.
        EXPECT_STREQ(textosCosteCompra(c.q).a, c.a) << c.q;
        EXPECT_STREQ(textosCosteCompra(c.q).b, c.b) << c.q;
    }
}

}  // namespace
}  // namespace vendora::simulator
