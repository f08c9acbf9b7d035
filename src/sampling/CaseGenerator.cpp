// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/CaseGenerator.h"

#include "sampling/Explanation.h"

#include "core/NumberText.h"

namespace vendora::sampling {

// Any k other than 3 leaves the opening state's confidence as it is.
SamplingResult settledFigures(const SamplingCase& c) {
    SamplingState state = openingState();
    if (c.k == 3) state = chooseConfidence(state, 3);
    // The window's bar holds q = 1 − p in hundredths.
    state = moveBar(state, Bar::Proportion, 100 - c.proportionHundredths).state;
    // The population bar counts tens: N = 12340 moves it to 1234.
    if (c.population) state = moveBar(state, Bar::Population, int(*c.population / 10)).state;
    // Only the error bar of the chosen frame is moved. The returned result tells whether the
    // window refused the size.
    return moveBar(state, c.population ? Bar::FiniteError : Bar::InfiniteError, c.errorHundredths);
}

SamplingCase drawCase(core::CaseRandom& random) {
    // A case is redrawn until the window accepts its sample size, so the loop ends only on a draw
    // that is not refused.
    for (;;) {
        SamplingCase c;
        c.k = random.chance(1, 2) ? 2 : 3;
        // Wide ranges, so that two students of a large class hardly ever share their figures.
        c.proportionHundredths = int(random.between(5, 95));
        // The error is always a multiple of 10 hundredths, that is, steps of 0,10 %.
        c.errorHundredths = int(10 * random.between(10, 100));
        // N is drawn as a multiple of 10 to match the population bar, which moves in tens.
        if (random.chance(1, 2)) c.population = long(10 * random.between(50, 30000));
        if (!settledFigures(c).refusedSize) return c;
    }
}

core::PersonalCase personalCase(core::CaseRandom& random) {
    const SamplingCase c = drawCase(random);
    // The solution and the key use the settled figures, so they match what the window shows for
    // the same data.
    const Figures shown = settledFigures(c).state.shown;
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    const std::string confidence = c.k == 3 ? "99,7%" : "95,5%";
    const std::string p = core::plainNumber(c.proportionHundredths / 100.0, separators);
    // 250 hundredths is written "2,50" with Spanish separators.
    const std::string error = core::formatNumber(c.errorHundredths / 100.0, "##0.00", separators);

    core::PersonalCase result;
    result.task = "Se quiere estimar la proporción de clientes que poseen un atributo, que se supone p = " + p +
                  ", con un nivel de confianza del " + confidence + " y un error de muestreo del " + error + " %, " +
                  (c.population ? "en una población de " + sizeText(double(*c.population), separators) + " personas"
                                : std::string("en una población infinita")) +
                  ". Halle el tamaño de la muestra.";
    result.data.rows = {{"Dato", "Valor"},
                        {"Intervalo de confianza", confidence},
                        {"p", p},
                        {"Error de muestreo (%)", error},
                        {"Tamaño de la población",
                         c.population ? sizeText(double(*c.population), separators) : std::string("infinita")}};
    const FigureTexts texts = figureTexts(shown, separators);
    std::string& s = result.solution;
    s += "Poseen el atributo:   p = " + texts.p + "\n";
    s += "No poseen el atributo:   q = " + texts.q + "\n";
    s += "Intervalo de confianza: " + confidence + "\n";
    if (c.population) {
        s += "Población finita\nTamaño de la población: " + texts.population + "\n";
        s += "Error de muestreo (%): " + texts.finiteError + "\nTamaño de la muestra: " + texts.finiteSize + "\n";
    } else {
        s += "Población infinita\n";
        s += "Error de muestreo (%): " + texts.infiniteError + "\nTamaño de la muestra: " + texts.infiniteSize + "\n";
    }
    result.explanation = caseExplanation(c, shown);
    // The key holds the single value "n": the finite size when N was drawn, the infinite one
    // otherwise.
    result.key = {double(c.population ? shown.finiteSize : shown.infiniteSize)};
    return result;
}

// The Figures argument is unused; the state is rebuilt through settledFigures so the explanation
// follows the same bar moves.
core::Explanation caseExplanation(const SamplingCase& c, const Figures&) {
    return explicarTamano(settledFigures(c).state, core::NumberSeparators::spanish(),
                          c.population ? Marco::Finita : Marco::Infinita);
}

}  // namespace vendora::sampling
