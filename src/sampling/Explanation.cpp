// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/Explanation.h"

#include <cmath>

namespace vendora::sampling {
namespace {

// Only k = 2 gives the 95,5 % text; any other k, 3 included, reads as 99,7 %. The decimal comma is
// written into both strings and does not follow the user's separators.
std::string confidenceText(int k) {
    return k == 2 ? "95,5 %" : "99,7 %";
}

}  // namespace

// Builds the paragraphs in a fixed order: for the infinite frame the formula and then the halving
// cost, and for the finite frame either the census note alone or the formula and then the halving
// cost. The note on p = 0.5 always comes last. Figures come from state.shown, which is what the
// boxes show, while p · q comes from the proportion bar.
core::Explanation explicarTamano(const SamplingState& state, const core::NumberSeparators& separators, Marco marco) {
    core::Explanation paragraphs;
    const Figures& shown = state.shown;
    const int k = state.k;
    // p · q is derived from the bar value v rather than from shown.p and shown.q, so the sizes
    // recomputed here come from the same product the window's rules used. For example, v = 70
    // gives q = 0.7 and p · q = 0.21.
    const double q = state.bar(Bar::Proportion) / 100.0;
    const double pq = (1 - q) * q;  // as the bars' rules take it
    // These are the exact strings the boxes display, so every figure quoted in the text matches
    // the window character for character.
    const FigureTexts texts = figureTexts(shown, separators);
    const auto size = [&](double n) { return sizeText(n, separators); };
    const auto error = [&](double percent) { return core::formatNumber(percent, "##0.00", separators); };
    const auto fraction = [&](double percent) { return core::formatNumber(percent / 100, "0.0000", separators); };
    // Rounds to the nearest integer with halves to even, as the error bars' rule does when it
    // turns a computed size into a bar value. A formula's figure can therefore be compared
    // directly with the shown size.
    const auto rounded = [](double n) { return double(core::roundHalfEven(n)); };
    const std::string kText = std::to_string(k);
    const std::string given = "k = " + kText + " (confianza del " + confidenceText(k) + "), p = " + texts.p +
                              " y q = " + texts.q;

    // Marco::Ambos makes both flags true, Infinita keeps only the first and Finita only the
    // second.
    const bool infinite = marco != Marco::Finita;
    const bool finite = marco != Marco::Infinita;
    // The error as its box shows it, to hundredths: the figure the student reads and can check.
    const auto boxed = [](double percent) { return core::roundHalfAwayFromZero(percent, 2) / 100; };
    // When the sizes settled away from what the rounded error gives (see SampleSize.h), the box's
    // size is named with its exact error.
    const auto settled = [&](double formula, int n, double exactError) {
        // When the formula's rounded size already equals the box's n there is nothing to account
        // for, and the empty string leaves the paragraph as it is.
        if (rounded(formula) == n) return std::string();
        return " La ventana muestra " + size(n) + " porque el error del recuadro está redondeado a centésimas: con " +
               size(n) + " personas el error exacto es del " + core::formatNumber(exactError, "##0.0000", separators) +
               " %.";
    };
    if (infinite) {
        const double e = boxed(shown.infiniteError);
        // The opening state is an example: k = 2, p · q = 0.25 and a 10.00 % box give e = 0.1, and
        // 4 · 0.25 / 0.01 = 100, which is the shown size.
        const double formula = infiniteSizeFromError(k, pq, e);
        paragraphs.push_back(
            "Población infinita: el tamaño de la muestra es n = k² · p · q / e². Con " + given + ", un error del " +
            texts.infiniteError + " % (e = " + fraction(shown.infiniteError) + ") pide n = " + kText + "² · " +
            texts.p + " · " + texts.q + " / " + fraction(shown.infiniteError) + "² ≈ " + size(rounded(formula)) +
            " personas." + settled(formula, shown.infiniteSize, infiniteErrorFromSize(k, pq, shown.infiniteSize)) +
            " Leído al revés, con " + texts.infiniteSize + " personas la proporción estimada tiene un margen de ± " +
            texts.infiniteError + " puntos porcentuales con una confianza del " + confidenceText(k) + ".");
        // n grows with 1 / e², so half the error needs four times the shown size, not four times
        // the formula's value. A box of 100 gives 400.
        const double quadruple = 4.0 * shown.infiniteSize;
        std::string halving = "Reducir el error a la mitad (" + error(shown.infiniteError / 2) +
                              " %) exige una muestra cuatro veces mayor, unas 4 × " + texts.infiniteSize + " = " +
                              size(quadruple) +
                              " personas: el error baja con la raíz cuadrada del tamaño, no en proporción a él.";
        // For example, a shown size of 8,000 quadruples to 32,000, which is above the bars'
        // 30,000, so the note is added.
        if (quadruple > kLargestSample)
            halving += " Son más de las " + size(kLargestSample) + " que admite la ventana.";
        paragraphs.push_back(halving);
    }
    if (finite) {
        const double n = shown.finiteSize;
        const double N = double(shown.population);
        std::string text = "Población finita de " + texts.population + " personas: n = N · k² · p · q / ((N − 1) · e² + k² · p · q). ";
        // A sample that reaches N, which the finite size bar allows because its maximum follows N,
        // is treated as a census. No formula is traced and no halving paragraph follows.
        if (shown.finiteSize >= shown.population) {
            text += "La muestra es toda la población (un censo): no hay error de muestreo, y el error es " +
                    texts.finiteError + " %.";
            paragraphs.push_back(text);
        } else {
            const double e = boxed(shown.finiteError);
            // This is the error the same n would have without the correction, shown next to the
            // corrected one. With n = 100, N = 1,000, k = 2 and p · q = 0.25 it is 10 %, and the
            // factor √(900 / 999) brings it to about 9.49 %.
            const double asInfinite = infiniteErrorFromSize(k, pq, n);
            const double formula = finiteSizeFromError(k, pq, e, N);
            text += "Con un error del " + texts.finiteError + " % pide " + size(rounded(formula)) +
                    " personas; una población infinita pediría " + size(rounded(infiniteSizeFromError(k, pq, e))) +
                    " para el mismo error." + settled(formula, shown.finiteSize, finiteErrorFromSize(k, pq, n, N)) +
                    " Dicho al revés: " + texts.finiteSize + " personas darían un error del " + error(asInfinite) +
                    " % en una población infinita, y aquí, donde son el " + error(100 * n / N) +
                    " % de la población, el error baja al " + error(finiteErrorFromSize(k, pq, n, N)) + " %.";
            // The threshold compares the sample's share of N with 5 %. For n = 100 and N = 1,000
            // the share is 10 %, so the second sentence is chosen.
            if (100 * n / N < 5)
                text += " Cuando la muestra es menos del 5 % de la población, la corrección apenas cambia nada y "
                        "la población puede tratarse como infinita.";
            else
                text += " La corrección cuenta porque la muestra es una parte apreciable de la población.";
            paragraphs.push_back(text);
            // Halves the box's rounded error e, not the raw shown.finiteError, so the size follows
            // the figure the reader sees. The sentence then prints shown.finiteError / 2 as its
            // percent.
            const double halfFinite = rounded(finiteSizeFromError(k, pq, e / 2, N));  // of the box's error
            const double halfInfinite = rounded(infiniteSizeFromError(k, pq, e / 2));
            // Any rounded finite size that is not smaller than the infinite one gets the wording
            // "tantas como".
            paragraphs.push_back("Con esta población, reducir el error a la mitad (" + error(shown.finiteError / 2) +
                                 " %) pide " + size(halfFinite) + " personas, " +
                                 (halfFinite < halfInfinite ? "menos que" : "tantas como") + " las " +
                                 size(halfInfinite) + " de una población infinita.");
        }
    }

    // 0.5 is written with the user's separators, so it matches the way the boxes write p.
    const std::string half = core::plainNumber(0.5, separators);
    std::string caution = "¿Por qué p = " + half + " es la elección prudente? El producto p · q es mayor cuanto más "
                          "cerca está p de " + half + ", donde vale " + core::plainNumber(0.25, separators) +
                          ", y con él sale la muestra más grande para un mismo error: si no se sabe qué proporción "
                          "tiene el atributo, suponer p = " + half + " asegura el error pedido sea cual sea la "
                          "verdadera.";
    // The infinite error is used whenever the infinite frame is included (Ambos or Infinita). The
    // finite error is used only under Finita.
    const double cautionPercent = infinite ? shown.infiniteError : shown.finiteError;
    // The comparison is skipped when v = 50, where p · q is already 0.25, and when the error is 0,
    // where e = 0 would divide by zero in the size formulas.
    if (state.bar(Bar::Proportion) != 50 && cautionPercent > 0) {
        const double percent = cautionPercent;
        const double e = boxed(percent);
        // The finite formula is used only when the finite frame is explained alone, which keeps
        // withHalf on the same frame as cautionPercent. For example, p = 0.3, k = 3 and 3 % give
        // withP = 9 · 0.21 / 0.0009 = 2,100 and withHalf = 2,500.
        const double withHalf = finite && !infinite ? finiteSizeFromError(k, 0.25, e, double(shown.population))
                                                    : infiniteSizeFromError(k, 0.25, e);
        const double withP = finite && !infinite ? finiteSizeFromError(k, pq, e, double(shown.population))
                                                 : infiniteSizeFromError(k, pq, e);
        // p · q is shown rounded to four decimals, while the sizes use the unrounded product.
        caution += " Con p = " + texts.p + ", p · q = " + core::plainNumber(core::roundHalfAwayFromZero(pq, 4), separators) +
                   " y un error del " + error(percent) + " % pide " + size(rounded(withP)) +
                   " personas; con p = " + half + " harían falta " + size(rounded(withHalf)) + ".";
    }
    paragraphs.push_back(caution);
    return paragraphs;
}

}  // namespace vendora::sampling
