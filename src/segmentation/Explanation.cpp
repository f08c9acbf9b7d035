// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/Explanation.h"

#include "segmentation/ProfileText.h"

#include <cmath>

namespace vendora::segmentation {
namespace {

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// A variable whose ticks leave some of its categories out restricts the segment; ticking all of
// them is the same as ticking none.
bool restricts(const Selection& selection, int v) {
    // With four categories, ticking one to three of them restricts; ticking none or all four does
    // not.
    const std::size_t ticked = selection[std::size_t(v)].count();
    return ticked > 0 && ticked < std::size_t(kVariables[std::size_t(v)].categoryCount);
}

// Joins with commas and " y " before the last item: {a, b, c} gives "a, b y c", one item gives
// itself, and none gives an empty string.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " y " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace

// The paragraphs come in a fixed order. Each early return ends the text at the first case that
// leaves nothing to compare: no ticks, an empty segment, or a segment that is the whole sample.
core::Explanation explicarSegmento(const Sample& sample, const Selection& selection, const Segment& segment,
                                   const SegmentTests& tests, const core::NumberSeparators& separators) {
    core::Explanation paragraphs;
    const int total = int(sample.records.size());
    // Percentages carry two decimals and counts carry thousands separators, both using the
    // caller's separators.
    const auto percent = [&](double value) { return core::formatNumber(value, "##0.00", separators); };
    const auto count = [&](double value) { return core::formatNumber(value, "#,##0", separators); };
    const std::string size = segmentSizeText(segment.size, separators);

    bool anyTick = false;
    // Any tick counts here, even one that does not restrict. Ticking every category of a variable
    // gives a segment of the whole sample, which ends at the rest check below.
    for (const auto& ticks : selection) anyTick = anyTick || ticks.any();
    if (!anyTick) {
        paragraphs.push_back("No hay ninguna categoría marcada: el segmento es toda la muestra (" + count(total) +
                             " personas) y no queda ningún resto con el que compararlo. Marque categorías para "
                             "definir un segmento.");
        return paragraphs;
    }
    // The guard keeps an empty sample from dividing by zero; 150 people out of 2,000 give 7.50 %.
    const double share = total == 0 ? 0.0 : 100.0 * segment.size / total;
    paragraphs.push_back("El segmento de las categorías marcadas tiene " + size + (segment.size == 1 ? " persona" : " personas") +
                         ", el " + percent(share) + " % de la muestra de " + count(total) + ".");
    // Returning here also keeps segmentPercent below from dividing by a zero size.
    if (segment.size == 0) {
        paragraphs.push_back("Nadie en la muestra reúne a la vez todas las categorías marcadas: el segmento está "
                             "vacío y no hay perfil que comparar. Recuerde que las categorías de una misma variable "
                             "se suman (una u otra) y las de variables distintas se exigen a la vez: marque menos "
                             "variables o más categorías de cada una.");
        return paragraphs;
    }
    const int rest = total - segment.size;
    // From here on, rest is at least 1, and restPercent divides by it.
    if (rest <= 0) {
        paragraphs.push_back("El segmento reúne a toda la muestra: no queda ningún resto con el que compararlo.");
        return paragraphs;
    }

    paragraphs.push_back("Para cada variable, la prueba chi-cuadrado compara el perfil del segmento con el del "
                         "resto de la muestra (las " + count(rest) + " personas que no están en él): con p menor que " +
                         core::formatNumber(0.05, "0.00", separators) +
                         " el segmento se distingue del resto en esa variable. Se nombran las categorías que "
                         "pesan en el segmento claramente más o menos que en el resto (residuo tipificado "
                         "corregido mayor que " + core::formatNumber(core::kResidualBound, "0.00", separators) +
                         " en valor absoluto), con su porcentaje en el segmento frente al del resto.");

    std::vector<std::string> differing;
    for (int v = 0; v < kVariableCount; ++v) {
        const SegmentVariable& variable = kVariables[std::size_t(v)];
        const core::ChiSquareTest& test = tests[std::size_t(v)];
        const auto segmentPercent = [&](int k) { return 100.0 * segment.counts[std::size_t(v)][std::size_t(k)] / segment.size; };
        // The rest's count is the sample's count less the segment's. For example, 400 in the
        // sample and 100 in a segment of 500 give 20.00 % against 300 of 1,500 = 20.00 %.
        const auto restPercent = [&](int k) {
            return 100.0 * (sample.counts[std::size_t(v)][std::size_t(k)] - segment.counts[std::size_t(v)][std::size_t(k)]) / rest;
        };
        const auto versus = [&](int k) {
            return quoted(variable.categories[std::size_t(k)]) + " (" + percent(segmentPercent(k)) + " % frente al " +
                   percent(restPercent(k)) + " %)";
        };
        std::string text = std::string(variable.name) + ": ";
        // A restricting variable gets no test reading, since its segment holds only the ticked
        // categories. Each ticked category is listed with its two percentages.
        if (restricts(selection, v)) {
            std::vector<std::string> ticked;
            for (int k = 0; k < variable.categoryCount; ++k)
                if (selection[std::size_t(v)].test(std::size_t(k))) ticked.push_back(versus(k));
            text += "el segmento se definió con esta variable, así que solo tiene personas de " +
                    std::string(ticked.size() == 1 ? "la categoría marcada: " : "las categorías marcadas: ") +
                    joined(ticked) + ". Se distingue del resto por construcción, no por un hallazgo.";
            paragraphs.push_back(text);
            continue;
        }
        // Without a computed test there are no residuals and no p to report.
        if (!test.computed) {
            paragraphs.push_back(text + "no hay prueba: todas las personas del segmento y del resto están en una "
                                        "misma categoría.");
            continue;
        }
        const SegmentTestCells cells = segmentTestCells(test, separators);
        // segmentTestCells writes a very small p as "< ...", so the "= " is left out in that case.
        const std::string figures = "χ² = " + cells.chi2 + ", g.l. = " + cells.df + ", p " +
                                    (cells.p.starts_with("<") ? "" : "= ") + cells.p;
        std::vector<std::string> over, under;
        // largest is the category with the greatest absolute residual in the first residual row,
        // skipping NaN cells. It stays -1 only if every cell is NaN.
        int largest = -1;
        for (int k = 0; k < variable.categoryCount; ++k) {
            const double residual = test.adjustedResiduals[0][std::size_t(k)];
            if (std::isnan(residual)) continue;
            // A category can be over, under or neither; residuals within the bound on either side
            // are not named.
            if (residual > core::kResidualBound) over.push_back(versus(k));
            if (residual < -core::kResidualBound) under.push_back(versus(k));
            if (largest < 0 || std::fabs(residual) > std::fabs(test.adjustedResiduals[0][std::size_t(largest)]))
                largest = k;
        }
        // Only variables significant at 0.05 join the summary list.
        if (test.p < 0.05) {
            differing.push_back(std::string(variable.name));
            text += "el segmento difiere del resto (" + figures + ").";
            if (!over.empty()) text += " Tiene más " + joined(over) + ".";
            if (!under.empty()) text += " Tiene menos " + joined(under) + ".";
            // When the test is significant but no single category passes the bound, the category
            // with the largest residual is named instead.
            if (over.empty() && under.empty() && largest >= 0)
                text += " Ninguna categoría se aparta sola de forma clara: la diferencia está repartida, y la "
                        "mayor está en " + versus(largest) + ".";
        } else {
            text += "no difiere del resto de forma significativa (" + figures +
                    "): sus porcentajes pueden tomarse como los del resto.";
        }
        if (test.approximationDoubtful())
            text += " Con frecuencias esperadas tan pequeñas, la prueba es solo orientativa.";
        paragraphs.push_back(text);
    }

    // The summary covers only non-restricting variables, since restricting ones never reach
    // differing.
    if (differing.empty())
        paragraphs.push_back("En resumen, fuera de las variables con que se definió, el segmento no se distingue del "
                             "resto en ninguna: su perfil es el de la muestra, y las categorías marcadas no "
                             "señalan un grupo con rasgos propios.");
    else
        paragraphs.push_back("En resumen, fuera de las variables con que se definió, el segmento se distingue del "
                             "resto en " + joined(differing) + ": son los rasgos que lo describen.");
    return paragraphs;
}

}  // namespace vendora::segmentation
