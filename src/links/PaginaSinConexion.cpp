// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/PaginaSinConexion.h"

namespace vendora::links {
namespace {

// Replaces the five characters HTML gives meaning to with their entities and copies every other
// byte as it is, so UTF-8 sequences pass through untouched. For example, "a<b & c" becomes "a&lt;b
// &amp; c". The reserve is only a lower bound, since each escape makes the text longer.
std::string escapeHtml(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

// Picks the title and the body for the failure, then wraps both in one UTF-8 page. The address is
// escaped before it is put in bold; the error code is written only for Fallo::Otro, so the default
// of 0 there reads "(error 0)".
PaginaSinConexion paginaSinConexion(Fallo fallo, const std::string& sitio, const std::string& direccion,
                                    int codigo) {
    PaginaSinConexion page;
    const std::string address = "<b>" + escapeHtml(direccion) + "</b>";
    std::string body;
    // There is no default branch: a value outside the three enumerators leaves both the title and
    // the body empty.
    switch (fallo) {
    case Fallo::SinConexion:
        page.titulo = "No hay conexión con " + sitio;
        body = "<p>No se ha podido llegar a " + address +
               ".</p><p>Compruebe que el ordenador está conectado a Internet y pulse «Actualizar» para volver a "
               "intentarlo, o elija otro sitio de la lista.</p>";
        break;
    case Fallo::Certificado:
        page.titulo = "No se puede mostrar " + sitio;
        body = "<p>El certificado de seguridad de " + address +
               " no es válido: la conexión con el sitio no sería segura.</p><p>Elija otro sitio de la lista.</p>";
        break;
    case Fallo::Otro:
        page.titulo = "No se puede mostrar " + sitio;
        body = "<p>El navegador no ha podido abrir " + address + " (error " + std::to_string(codigo) +
               ").</p><p>Pulse «Actualizar» para volver a intentarlo, o elija otro sitio de la lista.</p>";
        break;
    }
    // The title is escaped once and used twice, in <title> and <h1>, while page.titulo keeps the
    // raw text for the window's caption.
    const std::string title = escapeHtml(page.titulo);
    page.html = "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\"><title>" + title +
                "</title></head><body style=\"font-family: Arial, sans-serif; margin: 3em; color: #202020;\">"
                "<h1 style=\"font-size: 1.6em; color: #c04000;\">" +
                title + "</h1>" + body + "</body></html>";
    return page;
}

}  // namespace vendora::links
