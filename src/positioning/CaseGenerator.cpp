// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/CaseGenerator.h"

#include "positioning/Explanation.h"

#include "core/NumberText.h"
#include "positioning/PositioningFile.h"

#include <algorithm>
#include <sstream>

namespace vendora::positioning {
namespace {

// The ten brand names are drawn without repetition, and a case takes at most kMaxBrands (8) of
// them.
constexpr std::array<const char*, 10> kBrandNames{"Alba",   "Brisa",  "Cumbre",    "Delta", "Elixir",
                                                  "Fresco", "Galena", "Horizonte", "Iris",  "Júpiter"};
// There are fourteen attribute names, and a case takes at most kMaxAttributes (10) of them, so the
// names in a case are distinct.
constexpr std::array<const char*, 14> kAttributeNames{
    "Precio asequible", "Calidad",   "Diseño",    "Duración", "Servicio",         "Imagen de marca", "Innovación",
    "Garantía",         "Comodidad", "Ecológico", "Variedad", "Facilidad de uso", "Prestigio",       "Distribución"};

CasoPosicionamiento drawnCase(core::CaseRandom& random) {
    const int p = int(random.between(4, kMaxBrands));
    const int q = int(random.between(6, kMaxAttributes));
    // A permutation of all the name indexes is used, and its first p or q entries pick the names,
    // so no name repeats within a case.
    const std::vector<int> brands = random.permutation(int(kBrandNames.size()));
    const std::vector<int> attributes = random.permutation(int(kAttributeNames.size()));
    CasoPosicionamiento c;
    // Each brand and attribute has a place on two hidden dimensions; a rating is high where the
    // brand's place and the attribute's agree, plus a little noise.
    std::vector<std::array<long long, 2>> brandPlace, attributePlace;
    for (int i = 0; i < p; ++i) {
        c.marcas.push_back(kBrandNames[std::size_t(brands[std::size_t(i)])]);
        brandPlace.push_back({random.between(-2, 2), random.between(-2, 2)});
    }
    for (int j = 0; j < q; ++j) {
        c.atributos.push_back(kAttributeNames[std::size_t(attributes[std::size_t(j)])]);
        attributePlace.push_back({random.between(-1, 1), random.between(-1, 1)});
    }
    // Rows are attributes and columns are brands, in the n(j, i) layout that AnalizarTabla reads.
    for (int j = 0; j < q; ++j) {
        std::vector<std::string> row;
        for (int i = 0; i < p; ++i) {
            // The rating is 5, plus the dot product of the two places (−4 to 4), plus noise of −1
            // to 1, clamped to 1..9. For example, brand (2, −1) and attribute (1, 1) with no noise
            // give 5 + 2 − 1 = 6.
            const long long rating = 5 + brandPlace[std::size_t(i)][0] * attributePlace[std::size_t(j)][0] +
                                     brandPlace[std::size_t(i)][1] * attributePlace[std::size_t(j)][1] +
                                     random.between(-1, 1);
            row.push_back(std::to_string(std::clamp(rating, 1LL, 9LL)));
        }
        c.valoraciones.push_back(row);
    }
    return c;
}

// A share becomes a percentage with two decimals in the Spanish number format, so 0.6234 gives 62
// and 34 hundredths.
std::string percent(double fraction) {
    return core::formatNumber(100 * fraction, "##0.00", core::NumberSeparators::spanish());
}

std::string coordinate(double value) {
    return core::formatNumber(value, "0.0000", core::NumberSeparators::spanish());
}

}  // namespace

// A case is refused when the analysis was refused, when there are fewer than two axes, or when
// axes 1 and 2 together hold less than kLeastMapInertia (60 %) of the inertia.
bool goodCase(const ResultadoAnalisis& analysis) {
    const std::vector<double>& shares = analysis.calidad.proporcionInercia;
    return analysis.ok() && shares.size() >= 2 && shares[0] + shares[1] >= kLeastMapInertia;
}

CasoPosicionamiento drawCase(core::CaseRandom& random) {
    // Cases are drawn until one passes, with no cap on the number of tries; each failed try still
    // uses up draws from `random`.
    for (;;) {
        CasoPosicionamiento c = drawnCase(random);
        if (goodCase(AnalizarTabla(c.valoraciones, c.marcas))) return c;
    }
}

core::PersonalCase personalCase(core::CaseRandom& random) {
    const CasoPosicionamiento c = drawCase(random);
    // The analysis is computed again on the accepted case; it is deterministic, so the numbers
    // match the ones goodCase checked.
    const ResultadoAnalisis analysis = AnalizarTabla(c.valoraciones, c.marcas);

    core::PersonalCase result;
    std::ostringstream file;
    writePositioningFile(file, c);
    result.caseFile = file.str();
    result.task = "Las " + std::to_string(c.p()) + " marcas de este caso se han valorado de 1 a 9 en " +
                  std::to_string(c.q()) +
                  " atributos. Obtenga el mapa de posicionamiento por análisis de correspondencias y dé el "
                  "porcentaje de la inercia total que recoge cada uno de los dos primeros ejes.";
    // The data table has a heading row ("Atributo" and then the brand names), followed by one row
    // per attribute with its ratings as text.
    core::TableRow heading{"Atributo"};
    heading.insert(heading.end(), c.marcas.begin(), c.marcas.end());
    result.data.rows.push_back(heading);
    for (int j = 0; j < c.q(); ++j) {
        core::TableRow row{c.atributos[std::size_t(j)]};
        row.insert(row.end(), c.valoraciones[std::size_t(j)].begin(), c.valoraciones[std::size_t(j)].end());
        result.data.rows.push_back(row);
    }

    // drawCase only returns cases that pass goodCase, so at least two shares exist here.
    const std::vector<double>& shares = analysis.calidad.proporcionInercia;
    std::string& s = result.solution;
    s += "Inercia del eje 1: " + percent(shares[0]) + " %\n";
    s += "Inercia del eje 2: " + percent(shares[1]) + " %\n";
    s += "Inercia de los dos ejes: " + percent(shares[0] + shares[1]) + " %\n";
    s += "Marcas (eje 1, eje 2):\n";
    for (int i = 0; i < c.p(); ++i)
        s += "  " + c.marcas[std::size_t(i)] + ": " + coordinate(analysis.marcas[std::size_t(i)][0]) + "  " +
             coordinate(analysis.marcas[std::size_t(i)][1]) + "\n";
    s += "Atributos (eje 1, eje 2):\n";
    for (int j = 0; j < c.q(); ++j)
        s += "  " + c.atributos[std::size_t(j)] + ": " + coordinate(analysis.atributos[std::size_t(j)][0]) + "  " +
             coordinate(analysis.atributos[std::size_t(j)][1]) + "\n";
    result.explanation = caseExplanation(c, analysis);
    // The key holds the two percentages in the order of kCaseKeyColumns.
    result.key = {100 * shares[0], 100 * shares[1]};
    return result;
}

core::Explanation caseExplanation(const CasoPosicionamiento& c, const ResultadoAnalisis& analysis) {
    return explicarMapa(analysis, c.marcas, c.atributos, core::NumberSeparators::spanish());
}

}  // namespace vendora::positioning
