// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli sampling: the sample-size window's figures once its coupled bars have settled,
// for a sample size from an error or an error from a sample size.
#include "cli/Command.h"
#include "sampling/Explanation.h"
#include "sampling/SampleSize.h"

#include <cmath>

namespace vendora::cli {
namespace {

using sampling::Bar;

// Both ends of the range are allowed; the check runs on the long long before the narrowing cast,
// so the bounds must fit in an int.
int wholeInRange(const std::string& text, const char* what, long long minimum, long long maximum) {
    const long long value = parseWholeNumber(text, what);
    if (value < minimum || value > maximum)
        throw UsageError(std::string(what) + ": «" + text + "» debe estar entre " + std::to_string(minimum) + " y " +
                         std::to_string(maximum));
    return static_cast<int>(value);
}

// The error is given in percent, to hundredths (5, 0.57) as the window shows it; its bar holds
// hundredths of a point.
int errorInHundredths(const std::string& text, int minimum, int maximum) {
    const double percent = parseDecimal(text, "--error");
    // The percent is scaled to hundredths of a point and rounded: "5" gives 500, "0.57" gives 57.
    const double hundredths = std::round(percent * 100);
    const auto asPercent = [](int value) {
        // The bounds are echoed in percent with two decimals and C separators, e.g. 8700 shown as
        // "87.00".
        return core::formatNumber(value / 100.0, "##0.00", core::NumberSeparators::c());
    };
    // The 1e-6 tolerance absorbs binary rounding such as 0.57 * 100 = 56.999…; "0.575" is 0.5 from
    // 58 and is refused, as is any value outside the bar's range.
    if (std::fabs(percent * 100 - hundredths) > 1e-6 || hundredths < minimum || hundredths > maximum)
        throw UsageError("--error: «" + text + "» debe ser un porcentaje en centésimas, de " + asPercent(minimum) +
                         " a " + asPercent(maximum));
    return static_cast<int>(hundredths);
}

// --table: the sample sizes of errors of 1 % to 10 % at both levels, infinite and finite, at the
// given p and N (by default the window's opening p = 0.5 and N = 1,000).
int runTable(Invocation& call, const sampling::SamplingState& state, bool csv) {
    // The table is computed from the state as run left it, with the p and population already moved
    // onto their bars.
    const sampling::SizeTable table = sampling::sizeTable(state);
    if (csv) {
        // CSV is chosen before JSON, so --csv wins when both are given.
        call.printCsv(sampling::sizeTableText(table));
        return kComputed;
    }
    if (call.json) {
        nlohmann::json rows = nlohmann::json::array();
        // Index 0 of each row's arrays is the 95.5 level and index 1 the 99.7 level, as the key
        // names state.
        for (const sampling::SizeTableRow& row : table.rows)
            rows.push_back({{"error", row.errorPercent},
                            {"infinite_95_5", row.infinite[0]},
                            {"finite_95_5", row.finite[0]},
                            {"infinite_99_7", row.infinite[1]},
                            {"finite_99_7", row.finite[1]}});
        call.printJson({{"p", table.p}, {"q", table.q}, {"population", table.population}, {"table", rows}});
        return kComputed;
    }
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    call.out << "Poseen el atributo:   p = " << core::plainNumber(table.p, separators) << '\n'
             << "No poseen el atributo:   q = " << core::plainNumber(table.q, separators) << '\n'
             << "Tamaño de la población: " << sampling::sizeText(double(table.population), separators) << '\n';
    // The display rows go out as tab-separated lines after the p, q and population header.
    call.out << core::toTabSeparated(sampling::sizeTableDisplay(table, separators));
    return kComputed;
}

int run(Invocation& call) {
    // Every option is taken out of the arguments before anything is validated, so the checks below
    // see all of them at once.
    const bool wantsTable = call.takeFlag("--table");
    const bool csv = call.takeCsv();
    const bool explain = call.takeFlag("--explain");
    const auto confidence = call.takeOption("--confidence");
    const auto proportion = call.takeOption("--p");
    const auto error = call.takeOption("--error");
    const auto size = call.takeOption("--size");
    const auto population = call.takeOption("--population");
    call.positionals(0);

    // The table already covers both confidence levels and the errors from 1 to 10 %, so those
    // three options conflict with it.
    if (wantsTable && (confidence || error || size))
        throw UsageError(
            "--table da los dos niveles de confianza y los errores del 1 al 10 %: sin --confidence, "
            "--error ni --size");
    if (csv && !wantsTable) throw UsageError("--csv escribe la tabla de tamaños: va con --table");
    // Outside --table, only the literal strings "95.5" and "99.7" are accepted; "95.50" is
    // refused.
    if (!wantsTable && !confidence) throw UsageError("falta --confidence (95.5 o 99.7)");
    if (confidence && *confidence != "95.5" && *confidence != "99.7")
        throw UsageError("--confidence: «" + *confidence + "» debe ser 95.5 o 99.7");
    if (!wantsTable && !proportion) throw UsageError("falta --p (la proporción, de 0.01 a 0.99)");
    // The default 0.5 applies only with --table, since every other run has already been required
    // to give --p.
    const double p = proportion ? parseDecimal(*proportion, "--p") : 0.5;
    const double hundredths = std::round(p * 100);
    // Like the error, p must be whole hundredths: 0.37 gives 37, while 0.375, 0 and 1 are refused.
    if (std::fabs(p * 100 - hundredths) > 1e-9 || hundredths < 1 || hundredths > 99)
        throw UsageError("--p: «" + *proportion + "» debe ser una proporción en centésimas, de 0.01 a 0.99");
    // Exactly one of the two is needed: giving both fails just as giving neither does; --table
    // needs neither.
    if (!wantsTable && error.has_value() == size.has_value())
        throw UsageError("indique --error o --size, uno de los dos");

    const bool finite = population.has_value();
    // Stays 0 for an infinite population, whose population bar is then never moved.
    int populationBar = 0;
    if (finite) {
        // The bar counts tens of people: --population 1000 gives bar 100, and 300000 gives 30000;
        // 1005 is refused as not a multiple of 10.
        const int n = wholeInRange(*population, "--population", 100, 300000);
        if (n % 10 != 0) throw UsageError("--population: «" + *population + "» debe ser múltiplo de 10");
        populationBar = n / 10;
    }

    // The bars are moved as a user would: confidence, proportion and population first, then the
    // bar asked for, each change running the window's coupling.
    sampling::SamplingState state = sampling::openingState();
    // Only 99.7 needs a change, to k = 3; a 95.5 run keeps the opening state's level.
    if (confidence && *confidence == "99.7") state = sampling::chooseConfidence(state, 3);
    // p is the proportion that has the attribute; the window's bar holds q = 1 − p in hundredths.
    state = sampling::moveBar(state, Bar::Proportion, 100 - static_cast<int>(hundredths)).state;
    // The population is moved after confidence and proportion, in the order a user would move
    // them, each move settling the coupled bars.
    if (finite) state = sampling::moveBar(state, Bar::Population, populationBar).state;
    // The conflict is checked only once the state is built; nothing has been written at this
    // point.
    if (wantsTable && explain) throw UsageError("--explain explica un resultado: no va con --table");
    // The table run receives the state with the requested p and N already in place.
    if (wantsTable) return runTable(call, state, csv);

    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    sampling::SamplingResult result;
    if (error) {
        const Bar bar = finite ? Bar::FiniteError : Bar::InfiniteError;
        // The allowed error range is read from the chosen bar in the current state, so the finite
        // and infinite bars can accept different ranges.
        const int value = errorInHundredths(*error, state.range(bar).minimum, state.range(bar).maximum);
        result = sampling::moveBar(state, bar, value);
        // moveBar reports refusedSize when the size this error needs falls outside the window's
        // limits; the command then refuses and no figures are printed.
        if (result.refusedSize) {
            const double needed = *result.refusedSize;
            const std::string percent = core::formatNumber(value / 100.0, "##0.00", separators);
            std::string text = "Un error de muestreo del " + percent + " % ";
            // A needed size that is not finite, or is 1e15 or more, is reported as giving no size
            // rather than being pushed through the grouping pattern.
            if (std::isfinite(needed) && needed < 1e15)
                text += "exige una muestra de " + core::formatNumber(needed, "###,###,###,###,##0", separators) + ", ";
            else
                text += "no da un tamaño de muestra, ";
            // The refusal message also tells the user that the figures stay unchanged.
            return call.refuse(text + "fuera de los límites de la ventana (de 3 a 30.000): las cifras no cambian.");
        }
    } else {
        const Bar bar = finite ? Bar::FiniteSize : Bar::InfiniteSize;
        const int maximum = state.range(bar).maximum;
        // The size is checked first against the window's limits, then against the size bar's
        // maximum, which the message reports as the population size.
        const int value = wholeInRange(*size, "--size", sampling::kSmallestSample, sampling::kLargestSample);
        if (value > maximum)
            throw UsageError("--size: «" + *size + "» no puede superar el tamaño de la población (" +
                             std::to_string(maximum) + ")");
        // A size move's refusedSize is not examined; only error moves are refused.
        result = sampling::moveBar(state, bar, value);
    }

    // These are the figures after the coupled bars have settled, so n can differ from the --size
    // that was given.
    const sampling::Figures& shown = result.state.shown;
    const double percent = finite ? shown.finiteError : shown.infiniteError;
    const int n = finite ? shown.finiteSize : shown.infiniteSize;
    core::Explanation explanation;
    // The explanation is built before the output format is chosen, so JSON and text carry the same
    // one.
    if (explain)
        explanation = sampling::explicarTamano(result.state, separators,
                                               finite ? sampling::Marco::Finita : sampling::Marco::Infinita);
    if (call.json) {
        // The error is rounded half away from zero to two decimals, e.g. 3.456 becomes 3.46.
        nlohmann::json object = {{"n", n}, {"error", core::roundHalfAwayFromZero(percent, 2)}};
        if (explain) object["explanation"] = explanation;
        call.printJson(object);
        return kComputed;
    }
    const sampling::FigureTexts texts = sampling::figureTexts(shown, separators);
    // confidence is always set here: its absence was refused unless --table was given, and that
    // branch has already returned.
    call.out << "Poseen el atributo:   p = " << texts.p << '\n'
             << "No poseen el atributo:   q = " << texts.q << '\n'
             << "Intervalo de confianza: " << (*confidence == "99.7" ? "99,7%" : "95,5%") << '\n';
    // Only the finite case prints the population line; each case prints its own pair of error and
    // size figures.
    if (finite) {
        call.out << "Población finita\n"
                 << "Tamaño de la población: " << texts.population << '\n'
                 << "Error de muestreo (%): " << texts.finiteError << '\n'
                 << "Tamaño de la muestra: " << texts.finiteSize << '\n';
    } else {
        call.out << "Población infinita\n"
                 << "Error de muestreo (%): " << texts.infiniteError << '\n'
                 << "Tamaño de la muestra: " << texts.infiniteSize << '\n';
    }
    // The explanation follows the figures.
    if (explain) call.printExplanation(explanation);
    return kComputed;
}

}  // namespace

// The command's record: its name, its usage line, its help text and its entry point.
extern const Command samplingCommand = {
    "sampling",
    "sampling (--confidence 95.5|99.7 --p P (--error PCT | --size N) | --table [--p P] [--csv]) [--population N]",
    "Error de muestreo y tamaño de la muestra para estimar una proporción, como la ventana\n"
    "«TAMAÑO DE LA MUESTRA»: con --error, el tamaño de la muestra que da ese error; con --size,\n"
    "el error que da ese tamaño. Sin --population la población es infinita; con ella, finita.\n"
    "Las cifras son las que muestra la ventana una vez asentadas sus barras acopladas (el error\n"
    "se redondea a centésimas y el tamaño puede quedar algo lejos del pedido).\n\n"
    "  --confidence   nivel de confianza: 95.5 (k = 2) o 99.7 (k = 3)\n"
    "  --p P          proporción que posee el atributo, en centésimas: de 0.01 a 0.99\n"
    "  --error PCT    error en porcentaje, a centésimas (5, 0.57): de 0.01 a 87 (finita: de 0 a 87)\n"
    "  --size N       tamaño de la muestra: de 3 a 30000, y no mayor que la población\n"
    "  --population N tamaño de la población: múltiplo de 10, de 100 a 300000\n"
    "  --explain      explica el resultado en palabras: la fórmula con estas cifras, qué pide\n"
    "                 reducir el error a la mitad, qué cambia la población finita y por qué\n"
    "                 p = 0.5 es la elección prudente (tras «Explicación:»; con --json, la\n"
    "                 lista explanation)\n\n"
    "Un error que exige una muestra de menos de 3 o más de 30.000 se rechaza (estado 1).\n"
    "Con --json: n y error (en porcentaje, a centésimas).\n\n"
    "Con --table, la tabla de tamaños de muestra para errores del 1 al 10 % con los dos niveles de\n"
    "confianza, para población infinita, n = k² p q / e², y para la población finita,\n"
    "n = N k² p q / ((N - 1) e² + k² p q), redondeados al entero más próximo (las mitades al par),\n"
    "como los da la ventana. Sin --p, p = 0.5; sin --population, N = 1000, los valores con que se\n"
    "abre la ventana. Con --json: p, q, population y table (error, infinite_95_5, finite_95_5,\n"
    "infinite_99_7, finite_99_7). Con --csv, la tabla en CSV, byte a byte el fichero que guarda\n"
    "«Guardar CSV» de la ventana: p, q y el tamaño de la población, una fila vacía y la tabla\n"
    "(separador «;», coma decimal, sin separador de miles, UTF-8 con marca de orden de bytes).",
    &run,
};

}  // namespace vendora::cli
