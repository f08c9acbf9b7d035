// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/Explanation.h"

#include "positioning/PerceptualMap.h"

#include <algorithm>

namespace vendora::positioning {
namespace {

// A point that stands out on one axis: its name, its contribution to that axis, and its coordinate
// on it.
struct Definidor {
    std::string nombre;
    double contribucion = 0;
    double coordenada = 0;
};

// A point's name; an unnamed one as the map labels it, "Marca B" or "Atributo 3".
std::string nombreDe(const std::vector<std::string>& nombres, std::size_t k, const char* tipo) {
    // A given non-empty name is used; otherwise k is 0-based, so brand k = 1 becomes "Marca B" and
    // attribute k = 2 becomes "Atributo 3".
    if (k < nombres.size() && !nombres[k].empty()) return nombres[k];
    const std::string tipoTexto(tipo);
    return tipoTexto + " " + (tipoTexto == "Marca" ? letraMarca(int(k) + 1) : std::to_string(k + 1));
}

// "Natural", "Natural e Hidratante", "Natural, Suave y Fresco" ("e" before a sound of i).
std::string lista(const std::vector<Definidor>& items) {
    // Every item after the first is preceded by ", " except the last, which is joined by " y " or
    // " e ". For example, three items give "A, B y C".
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) {
            if (k + 1 < items.size())
                text += ", ";
            else {
                const std::string& next = items[k].nombre;
                // "e" is used when the last name begins with i, I, hi or Hi, but not hie or Hie.
                // So "Hidratante" takes "e" and "Hierro" takes "y".
                const bool soundsI = (next.rfind("i", 0) == 0 || next.rfind("I", 0) == 0 || next.rfind("hi", 0) == 0 ||
                                      next.rfind("Hi", 0) == 0) &&
                                     next.rfind("hie", 0) != 0 && next.rfind("Hie", 0) != 0;
                text += soundsI ? " e " : " y ";
            }
        }
        text += items[k].nombre;
    }
    return text;
}

}  // namespace

// The paragraphs come in this order: inertia, axis 1, axis 2, point quality, and how to read
// distances. An empty result is returned when the analysis was refused or has fewer than two
// shares.
core::Explanation explicarMapa(const ResultadoAnalisis& r, const std::vector<std::string>& marcas,
                               const std::vector<std::string>& atributos, const core::NumberSeparators& separators) {
    core::Explanation out;
    const std::vector<double>& shares = r.calidad.proporcionInercia;
    if (!r.ok() || shares.size() < 2) return out;
    const auto f = [&separators](double value, const char* pattern) {
        return core::formatNumber(value, pattern, separators);
    };
    const auto pct = [&f](double share) { return f(100 * share, "##0.00") + " %"; };
    // The negated test also catches a NaN total. With no inertia there is nothing to describe, so
    // only one sentence is returned.
    if (!(r.calidad.inerciaTotal > 0)) {
        out.push_back(
            "Todas las marcas tienen el mismo perfil de atributos: no hay ninguna diferencia que el mapa "
            "pueda mostrar.");
        return out;
    }

    // The share shown by the map picks the advice. For example, shares of 0.45 and 0.20 make 0.65,
    // which falls in the 0.5 to 0.7 band, with 35 % left outside.
    const double plano = shares[0] + shares[1];
    std::string inercia =
        "La inercia mide cuánto difieren los perfiles de las marcas (y los de los atributos) de su "
        "perfil medio. El eje 1 recoge el " +
        pct(shares[0]) + " y el eje 2 el " + pct(shares[1]) + ": el mapa muestra el " + pct(plano) + " de la inercia.";
    // Exactly two shares means the map already holds every axis, so the thresholds do not apply.
    if (shares.size() == 2)
        inercia += " Con estas marcas y atributos no hay más ejes, así que el mapa muestra todas las diferencias.";
    else if (plano >= 0.7)
        inercia += " Como orientación, con el 70 % o más el mapa es fiable: lo que queda fuera (" + pct(1 - plano) +
                   ") son matices de otros ejes.";
    else if (plano >= 0.5)
        inercia += " Es más de la mitad pero menos del 70 %: el mapa da la idea general, y el " + pct(1 - plano) +
                   " que queda fuera puede esconder diferencias; léalo con cautela.";
    else
        inercia += " Es menos de la mitad: más diferencias quedan fuera del mapa (" + pct(1 - plano) +
                   ") que dentro, y el mapa debe leerse con mucha cautela.";
    out.push_back(inercia);

    for (int eje = 0; eje < 2; ++eje) {
        const char* negativo = eje == 0 ? "a la izquierda" : "abajo";
        const char* positivo = eje == 0 ? "a la derecha" : "arriba";
        // The points whose contribution is above the average one (1/q for attributes, 1/p for brands).
        const auto definidores = [&](const std::vector<CalidadPunto>& calidad, const std::vector<Punto>& puntos,
                                     const std::vector<std::string>& nombres, const char* tipo, bool lado) {
            std::vector<Definidor> found;
            const double media = 1.0 / double(calidad.size());
            for (std::size_t k = 0; k < calidad.size() && k < puntos.size(); ++k)
                if (calidad[k].contribucion[std::size_t(eje)] > media && (puntos[k][std::size_t(eje)] > 0) == lado)
                    found.push_back({nombreDe(nombres, k, tipo), calidad[k].contribucion[std::size_t(eje)],
                                     puntos[k][std::size_t(eje)]});
            // The sort is stable, so points with equal contributions keep their index order, and
            // the largest contribution is listed first.
            std::stable_sort(found.begin(), found.end(),
                             [](const Definidor& a, const Definidor& b) { return a.contribucion > b.contribucion; });
            return found;
        };
        const auto frase = [&](const std::vector<Definidor>& izquierda, const std::vector<Definidor>& derecha,
                               const char* quienes, std::size_t total) {
            std::string text;
            const auto cifras = [&](const std::vector<Definidor>& items) {
                std::string t;
                for (std::size_t k = 0; k < items.size(); ++k)
                    t += (k == 0 ? "" : ", ") + items[k].nombre + " " + f(100 * items[k].contribucion, "##0.0") + " %";
                return t;
            };
            // The average contribution is 100/total percent: 8 attributes give 12.5 %.
            text += std::string(quienes) + " que más contribuyen (más del " + f(100.0 / double(total), "##0.0") +
                    " %, la contribución media): ";
            if (izquierda.empty() && derecha.empty()) text += "ninguno destaca, todos contribuyen lo mismo";
            if (!izquierda.empty()) text += cifras(izquierda) + " " + negativo;
            if (!izquierda.empty() && !derecha.empty()) text += "; ";
            if (!derecha.empty()) text += cifras(derecha) + " " + positivo;
            text += ".";
            // The opposition sentence is added only when both sides have defining points.
            if (!izquierda.empty() && !derecha.empty())
                text +=
                    " El eje " + std::to_string(eje + 1) + " opone " + lista(izquierda) + " a " + lista(derecha) + ".";
            return text;
        };
        const auto attrNeg = definidores(r.calidad.atributos, r.atributos, atributos, "Atributo", false);
        const auto attrPos = definidores(r.calidad.atributos, r.atributos, atributos, "Atributo", true);
        const auto brandNeg = definidores(r.calidad.marcas, r.marcas, marcas, "Marca", false);
        const auto brandPos = definidores(r.calidad.marcas, r.marcas, marcas, "Marca", true);
        std::string text = "Eje " + std::to_string(eje + 1) + (eje == 0 ? " (horizontal). " : " (vertical). ");
        // An axis whose principal inertia is not positive gets a single sentence in place of the
        // defining-point lists.
        if (!(r.autovalores[std::size_t(eje)] > 0)) {
            out.push_back(text + "No recoge ninguna inercia: no separa ni marcas ni atributos.");
            continue;
        }
        text += frase(attrNeg, attrPos, "Atributos", r.calidad.atributos.size()) + " " +
                frase(brandNeg, brandPos, "Marcas", r.calidad.marcas.size());
        out.push_back(text);
    }

    // The points whose quality, the sum of cos² on axes 1 and 2, falls below kCalidadMinima are
    // collected, brands before attributes, each with its quality to three decimals.
    std::vector<std::string> mal;
    const auto revisar = [&](const std::vector<CalidadPunto>& calidad, const std::vector<std::string>& nombres,
                             const char* tipo) {
        for (std::size_t k = 0; k < calidad.size(); ++k)
            if (calidad[k].calidad() < kCalidadMinima)
                mal.push_back(nombreDe(nombres, k, tipo) + " (calidad " + f(calidad[k].calidad(), "0.000") + ")");
    };
    revisar(r.calidad.marcas, marcas, "Marca");
    revisar(r.calidad.atributos, atributos, "Atributo");
    if (mal.empty())
        out.push_back("Todos los puntos tienen una calidad de al menos " + f(kCalidadMinima, "0.0") +
                      " (cos² del eje 1 + cos² del eje 2): el mapa "
                      "muestra bien la posición de cada uno.");
    else {
        std::string text = "Puntos mal representados, con calidad menor que " + f(kCalidadMinima, "0.0") +
                           " (cos² del eje 1 + cos² del eje 2): ";
        for (std::size_t k = 0; k < mal.size(); ++k) text += (k == 0 ? "" : ", ") + mal[k];
        text +=
            ". Más de la mitad de lo que los distingue queda fuera del plano del mapa: su posición en él engaña "
            "y no debe leerse.";
        out.push_back(text);
    }

    // The reading guide is always added last, whatever the quality results were.
    out.push_back(
        "Cómo leer las cercanías: dos marcas cercanas tienen perfiles de atributos parecidos, y dos "
        "atributos cercanos se dan en las mismas marcas. Este mapa es simétrico: marcas y atributos están "
        "cada uno en su propia escala, así que la distancia entre una marca y un atributo no se puede leer "
        "directamente. Lo que sí dice algo es la dirección: una marca que está del mismo lado del centro que "
        "un atributo, y lejos del centro, tiende a asociarse con él más que la media.");
    return out;
}

}  // namespace vendora::positioning
