// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages the browser shows when a site cannot be shown, in Spanish and naming the site, in
// place of the web engine's own page (whose main line is a code such as
// "ERR_NAME_NOT_RESOLVED"): no connection with the site (offline, a name that does not resolve,
// a server that refuses), a certificate that is not valid, or any other failure of the engine.

#include <string>

namespace vendora::links {

enum class Fallo { SinConexion, Certificado, Otro };

struct PaginaSinConexion {
    std::string titulo;  // also the window's caption
    std::string html;    // UTF-8
};

// `sitio` is the site's host name ("www.ine.es"), `direccion` the address asked for, `codigo`
// the engine's error code (shown for Fallo::Otro only); both texts are written as text, whatever
// characters they hold.
PaginaSinConexion paginaSinConexion(Fallo fallo, const std::string& sitio, const std::string& direccion,
                                    int codigo = 0);

}  // namespace vendora::links
