// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sites of the market-and-environment exercise: institutional, statistical, professional,
// press and search sites, in the order the list shows them, and what the browser window does
// with the addresses it reaches.

#include <string>
#include <vector>

namespace vendora::links {

struct Sitio {
    std::string nombre;     // as the list shows it
    std::string direccion;  // where it leads today
};

// The 27 sites, in list order.
const std::vector<Sitio>& sitiosMercado();

// Where the menu sends the browser when it opens: Eurostat's English home page, which is also
// the first site of the list.
inline constexpr const char* kStartingAddress = "https://ec.europa.eu/eurostat/en/";
// The toolbar's "Principal" and "Buscar" pages.
inline constexpr const char* kHomeAddress = kStartingAddress;
inline constexpr const char* kSearchAddress = "https://www.google.es/";

// The addresses visited, most recent first, each once.
class AddressHistory {
public:
    // The address just reached goes to the top; an earlier visit of it is taken out.
    void reached(const std::string& address);
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

// Widths and heights of the window's parts in twips for an inner size, following the window's
// resize rule: the name list takes the inner width less 4800, the address box less 1500, and
// the page fills what the address bar leaves, less a 30-twip margin.
struct BrowserLayout {
    double siteListWidth = 0;
    double addressBoxWidth = 0;
    double pageWidth = 0;
    double pageHeight = 0;
};
BrowserLayout layoutBrowser(double innerWidth, double innerHeight, double addressBarBottom);

}  // namespace vendora::links
