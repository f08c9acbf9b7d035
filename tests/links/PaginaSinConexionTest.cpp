// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/PaginaSinConexion.h"

#include <gtest/gtest.h>

namespace vendora::links {
namespace {

// Each failure kind must give one title, used as titulo, inside <title> and closing the heading;
// each must also show the address in bold and the kind's own explanation.
TEST(PaginaSinConexionTest, EachFailureNamesTheSiteInTheTitleAndTheHeading) {
    struct Case {
        const char* name;
        Fallo fallo;
        const char* titulo;
        const char* explains;
    };
    const Case cases[] = {
        {"offline", Fallo::SinConexion, "No hay conexión con www.ine.es", "conectado a Internet"},
        {"certificate", Fallo::Certificado, "No se puede mostrar www.ine.es", "certificado de seguridad"},
        {"other", Fallo::Otro, "No se puede mostrar www.ine.es", "(error -312)"},
    };
    for (const Case& c : cases) {
        // The last argument, -312, is the code that only the Otro case is expected to show, as
        // "(error -312)".
        const PaginaSinConexion page = paginaSinConexion(c.fallo, "www.ine.es", "https://www.ine.es/", -312);
        EXPECT_EQ(page.titulo, c.titulo) << c.name;
        EXPECT_NE(page.html.find(std::string("<title>") + c.titulo + "</title>"), std::string::npos) << c.name;
        // Searching for ">" plus the title plus "</h1>" matches the heading whatever attributes
        // its opening tag has.
        EXPECT_NE(page.html.find(std::string(">") + c.titulo + "</h1>"), std::string::npos) << c.name;
        EXPECT_NE(page.html.find("<b>https://www.ine.es/</b>"), std::string::npos) << c.name;
        EXPECT_NE(page.html.find(c.explains), std::string::npos) << c.name;
    }
}

// An address typed by the user is shown as text: it can never add markup or a script.
TEST(PaginaSinConexionTest, WritesTheAddressAsText) {
    // Both the site name and the address carry markup characters, so both places they appear are
    // checked.
    const PaginaSinConexion page =
        paginaSinConexion(Fallo::SinConexion, "a<b", "http://x/\"><script>alert('x')</script>&");
    EXPECT_EQ(page.html.find("<script>"), std::string::npos);
    // Every one of " > < ' & is written as an entity, so the injected tag stays text.
    EXPECT_NE(page.html.find("http://x/&quot;&gt;&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;"),
              std::string::npos);
    EXPECT_NE(page.html.find("<title>No hay conexión con a&lt;b</title>"), std::string::npos);
    // The titulo field keeps the raw name; only the HTML copy is escaped.
    EXPECT_EQ(page.titulo, "No hay conexión con a<b");
}

}  // namespace
}  // namespace vendora::links
