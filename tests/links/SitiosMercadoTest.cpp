// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/SitiosMercado.h"

#include <gtest/gtest.h>

namespace vendora::links {
namespace {

// Checks the first 26 names exactly, that the 27th exists and has a name, that every address
// starts with https, and that the menu starts at the first site.
TEST(SitiosMercadoTest, TheTwentySevenSitesInListOrder) {
    const char* names[] = {
        "Eurostat",
        "Instituto Nacional de Estadística",
        "Instituto Nacional del Consumo",
        "Agencia de Protección de Datos",
        "Ministerio de Economía y Hacienda",
        "Banco de España",
        "Boletín Oficial del Estado",
        "Bolsa de Madrid",
        "Cámaras de Comercio, Industria y Navegación de España",
        "Asociación de Cámaras de Comercio e Industria Europeas",
        "Asociación de Cámaras de Comercio Hispanas",
        "IFEMA - Feria de Madrid",
        "IECE - Asociación Española de Comercio Electrónico",
        "AMA - American Marketing Association",
        "The Marketing Council",
        "EMAC - European Marketing Academy",
        "AEDEMO  -  Asociación Española de Estudios de Mercado, Marketing y Opinión",
        "Revista Ipmark",
        "Diario Expansión Directo",
        "Gaceta de los Negocios",
        "Diario ABC",
        "Diario El Mundo",
        "Diario El País",
        "Google",
        "Yahoo en español",
        "Altavista",
    };
    const std::vector<Sitio>& sites = sitiosMercado();
    ASSERT_EQ(sites.size(), 27u);
    // Runs over std::size(names), which is 26, so index 26 is only checked for a non-empty name.
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(sites[i].nombre, names[i]) << i;
    EXPECT_FALSE(sites[26].nombre.empty());
    for (const Sitio& site : sites) EXPECT_EQ(site.direccion.rfind("https://", 0), 0u) << site.nombre;
    // The menu's starting address is the first site's.
    EXPECT_EQ(sites[0].direccion, kStartingAddress);
}

TEST(AddressHistoryTest, MostRecentFirstWithoutRepeats) {
    AddressHistory history;
    // Trace: a, b, a gives a b; c gives c a b; the empty address is ignored; b moves to the front,
    // giving b c a.
    for (const char* address : {"a", "b", "a", "c", "", "b"}) history.reached(address);
    EXPECT_EQ(history.entries(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(BrowserLayoutTest, FollowsTheResizeRule) {
    // The layout subtracts fixed parts: 4800 from the site list, 1500 from the address box, 30
    // from the page, and the page height also loses the third argument.
    const BrowserLayout layout = layoutBrowser(15360, 11520, 1300);
    EXPECT_EQ(layout.siteListWidth, 15360 - 4800);
    EXPECT_EQ(layout.addressBoxWidth, 15360 - 1500);
    EXPECT_EQ(layout.pageWidth, 15360 - 30);
    EXPECT_EQ(layout.pageHeight, 11520 - 1300 - 30);
    // A window narrower than the fixed parts gives no negative sizes.
    const BrowserLayout narrow = layoutBrowser(1000, 500, 1300);
    EXPECT_EQ(narrow.siteListWidth, 0);
    EXPECT_EQ(narrow.pageHeight, 0);
}

}  // namespace
}  // namespace vendora::links
