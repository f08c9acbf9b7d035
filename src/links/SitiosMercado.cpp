// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/SitiosMercado.h"

#include <algorithm>

namespace vendora::links {

// A function-local static is built on the first call and then shared by every caller through the
// returned reference. C++11 makes that first build safe even when two threads call at once. The
// first entry uses kStartingAddress itself, so the list's first site and the starting page cannot
// drift apart.
const std::vector<Sitio>& sitiosMercado() {
    // Where a body has changed its name or address, the entry leads to its present-day site:
    // the consumer institute's work is now the Ministry's consumer directorate, IECE is part of
    // Adigital, AEDEMO is now Insights + Analytics España, and Altavista's search lives on at
    // Yahoo's.
    static const std::vector<Sitio> sites = {
        {"Eurostat", kStartingAddress},
        {"Instituto Nacional de Estadística", "https://www.ine.es/"},
        {"Instituto Nacional del Consumo", "https://www.consumo.gob.es/"},
        {"Agencia de Protección de Datos", "https://www.aepd.es/"},
        {"Ministerio de Economía y Hacienda", "https://www.hacienda.gob.es/"},
        {"Banco de España", "https://www.bde.es/"},
        {"Boletín Oficial del Estado", "https://www.boe.es/"},
        {"Bolsa de Madrid", "https://www.bolsamadrid.es/"},
        {"Cámaras de Comercio, Industria y Navegación de España", "https://www.camara.es/"},
        {"Asociación de Cámaras de Comercio e Industria Europeas", "https://www.eurochambres.eu/"},
        {"Asociación de Cámaras de Comercio Hispanas", "https://www.ushcc.com/"},
        {"IFEMA - Feria de Madrid", "https://www.ifema.es/"},
        {"IECE - Asociación Española de Comercio Electrónico", "https://www.adigital.org/"},
        {"AMA - American Marketing Association", "https://www.ama.org/"},
        {"The Marketing Council", "https://www.marketingsociety.com/"},
        {"EMAC - European Marketing Academy", "https://www.emac-online.org/"},
        {"AEDEMO  -  Asociación Española de Estudios de Mercado, Marketing y Opinión", "https://www.ia-espana.org/"},
        {"Revista Ipmark", "https://ipmark.com/"},
        {"Diario Expansión Directo", "https://www.expansion.com/"},
        {"Gaceta de los Negocios", "https://gaceta.es/"},
        {"Diario ABC", "https://www.abc.es/"},
        {"Diario El Mundo", "https://www.elmundo.es/"},
        {"Diario El País", "https://elpais.com/"},
        {"Google", "https://www.google.es/"},
        {"Yahoo en español", "https://es.yahoo.com/"},
        {"Altavista", "https://es.search.yahoo.com/"},
        {"Universidad Complutense de Madrid", "https://www.ucm.es/"},
    };
    return sites;
}

// Empty addresses are ignored. The erase-remove step drops every earlier copy before the insert at
// the front, which keeps each address once with the most recent first. For example, [b, a] after
// reached("a") becomes [a, b]. Both steps shift the whole vector, so the cost grows with the
// history's length.
void AddressHistory::reached(const std::string& address) {
    if (address.empty()) return;
    entries_.erase(std::remove(entries_.begin(), entries_.end(), address), entries_.end());
    entries_.insert(entries_.begin(), address);
}

// Each part is the inner size less a fixed number of twips. For example, an inner size of 9600 ×
// 7200 with the address bar ending at 900 gives a list 4800 wide, an address box 8100 wide and a
// page of 9570 × 6270.
BrowserLayout layoutBrowser(double innerWidth, double innerHeight, double addressBarBottom) {
    BrowserLayout layout;
    // Each result is clamped at 0, so a window narrower than a margin yields a width of 0 rather
    // than a negative one. For example, an inner width of 4000 gives a site list 0 wide.
    layout.siteListWidth = std::max(0.0, innerWidth - 4800);
    layout.addressBoxWidth = std::max(0.0, innerWidth - 1500);
    layout.pageWidth = std::max(0.0, innerWidth - 30);
    layout.pageHeight = std::max(0.0, innerHeight - addressBarBottom - 30);
    return layout;
}

}  // namespace vendora::links
