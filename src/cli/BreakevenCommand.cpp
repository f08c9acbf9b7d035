// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli breakeven: the break-even point of three inputs, optionally moved by the
// sensitivity panel's percentage changes, through the window's own engine.
#include "breakeven/BreakEvenSession.h"
#include "breakeven/OperatingFigures.h"
#include "breakeven/Explanation.h"
#include "cli/Command.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vendora::cli {
namespace {

using breakeven::Field;

// Indexed by Field's numeric value (price 0, variable cost 1, fixed costs 2), as run casts the
// position to Field; these names label usage errors for the positional arguments.
constexpr std::array<const char*, 3> kInputNames{"PRICE", "COST", "FIXED"};
constexpr std::array<const char*, 3> kInputCaptions{"Precio de venta unitario", "Coste variable unitario",
                                                    "Costes fijos totales"};
// Parallel to kInputNames: option i moves input i, so "--dc" changes the variable cost.
constexpr std::array<const char*, 3> kPercentOptions{"--dp", "--dc", "--df"};

// The window's boxes hold digits only: a sign, a point or a letter is a usage error.
std::string digitsOnly(const std::string& text, const char* what) {
    // An empty argument is refused as well, while leading zeros such as "007" pass; the text is
    // returned unchanged so the caller can parse it.
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) throw UsageError(std::string(what) + ": «" + text + "» no es un número entero mayor o igual que 0");
    return text;
}

// Turns a percentage option into an int in [-100, 100], refusing anything outside with a usage
// error rather than a window refusal.
int percentChange(const std::string& text, const char* option) {
    // One sign at most: "+5" and "-5", never "+-5".
    const bool plus = text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9';
    // Only a '+' directly followed by a digit is stripped, so "+5" becomes "5"; "-5" and "+-5"
    // reach parseWholeNumber as typed.
    const std::string magnitude = plus ? text.substr(1) : text;
    const long long value = parseWholeNumber(magnitude, option);
    // Both ends are allowed: -100 and 100 pass, -101 and 101 throw.
    if (value < -100 || value > 100)
        throw UsageError(std::string(option) + ": «" + text + "» debe estar entre -100 y 100");
    return static_cast<int>(value);
}

// Builds the --json object from the result on screen plus whatever messages the sensitivity steps
// produced.
nlohmann::json resultJson(const breakeven::BreakEvenSession& session, const std::vector<std::string>& messages) {
    // Dereferenced without a check because run only gets here after the first calculation
    // succeeded.
    const breakeven::BreakEvenResult& result = *session.shown();
    nlohmann::json rows = nlohmann::json::array();
    for (const breakeven::FilaPuntoMuerto& row : result.rows)
        rows.push_back({{"q", row.quantity},
                        {"revenue", row.revenue},
                        {"variable", row.variableCosts},
                        {"total", row.totalCosts},
                        {"profit", row.profit}});
    // The inputs in force, not the positional arguments: after --dp 10 on a price of 10 these
    // would carry the simulated price.
    const breakeven::BreakEvenInput& inputs = session.inForce();
    return {{"be", result.breakEven},
            {"rows", rows},
            {"ranges", {{"qmin", result.qMin}, {"qmax", result.qMax}, {"ymin", result.yMin}, {"ymax", result.yMax}}},
            {"inputs", {{"price", inputs.price}, {"cost", inputs.variableCost}, {"fixed", inputs.fixedCosts}}},
            {"messages", messages}};
}

// Expected sales and target profit, as the panel's boxes take them: whole numbers of at least 0
// within 32 bits. A figure too large is refused as the panel refuses it, like a too large input
// (exit 1), not as a bad call.
struct FigureOption {
    // Empty either when the option is absent or when it was too large; refusal tells the two
    // apart.
    std::optional<std::int32_t> value;
    std::string refusal;
};

// The option is read and its digits checked now, so a malformed figure is a usage error, but a too
// large one is only recorded and refused later, after the three inputs.
FigureOption figureOption(Invocation& call, const char* option, std::string_view name) {
    const std::optional<std::string> text = call.takeOption(option);
    if (!text) return {};
    const std::optional<std::int32_t> value = breakeven::boxValue(digitsOnly(*text, option));
    // A figure beyond 32 bits is kept as a refusal message instead of being thrown.
    if (!value) return {std::nullopt, breakeven::tooLargeFigureMessage(name)};
    return {value, {}};
}

// The further figures join the result's object under their own keys; a figure that does not
// exist (the percentage without sales, the leverage at or below the break-even point) is null.
void addOperatingJson(nlohmann::json& json, const breakeven::OperatingFigures& figures) {
    // Maps an absent figure to JSON null rather than dropping the key.
    const auto optional = [](const std::optional<double>& value) {
        return value ? nlohmann::json(*value) : nlohmann::json();
    };
    if (figures.expectedVolume) {
        // Relies on position's enum values 0, 1 and 2 meaning below, at and above the break-even
        // point.
        static constexpr const char* kPositions[] = {"below", "at", "above"};
        json["expected"] = *figures.expectedVolume;
        json["position"] = kPositions[static_cast<int>(figures.position)];
        json["margin_of_safety_units"] = figures.safetyUnits;
        json["margin_of_safety_pct"] = optional(figures.safetyPercent);
        json["operating_leverage"] = optional(figures.leverage);
    }
    if (figures.targetProfit) {
        json["target_profit"] = *figures.targetProfit;
        json["units_for_target"] = figures.targetUnits;
    }
}

void printText(std::ostream& out, const breakeven::BreakEvenSession& session,
               const std::vector<std::string>& messages) {
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    for (const std::string& message : messages) out << message << '\n';
    // The percentage lines are written only once the sensitivity panel was opened, that is, when
    // some --dp, --dc or --df was given.
    if (session.simulating()) {
        for (Field input : {Field::Price, Field::VariableCost, Field::FixedCosts}) {
            const int percent = session.percent(input);
            // A '+' is added only for positive changes; negative values already print their '-',
            // and 0 prints bare. For example, 5 gives "+5 %".
            out << kInputCaptions[static_cast<std::size_t>(input)] << ": " << (percent > 0 ? "+" : "") << percent
                << " %, Simulado " << core::plainNumber(double(session.simulated(input)), separators) << '\n';
        }
    }
    const breakeven::BreakEvenResult& result = *session.shown();
    const breakeven::BreakEvenTexts texts = breakeven::breakEvenTexts(result, separators);
    out << "PUNTO MUERTO: " << texts.breakEven << " Unidades\n";
    // Writes cells separated by tabs with no leading tab; it serves both the headings and each of
    // the nine formatted rows.
    const auto line = [&out](const auto& cells) {
        for (std::size_t col = 0; col < cells.size(); ++col) out << (col ? "\t" : "") << cells[col];
        out << '\n';
    };
    line(breakeven::kTableHeadings);
    for (const auto& row : texts.rows) line(row);
}

int run(Invocation& call) {
    const bool csv = call.takeCsv();
    // Each slot stays empty when its option is absent; order matches kPercentOptions.
    std::array<std::optional<int>, 3> percents;
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto option = call.takeOption(kPercentOptions[i]))
            percents[i] = percentChange(*option, kPercentOptions[i]);
    const bool explain = call.takeFlag("--explain");
    // Checked before any number is read, so this usage error wins over bad inputs.
    if (csv && explain) throw UsageError("--explain no va con --csv: la tabla se guarda sin la explicación");
    const FigureOption expectedOption = figureOption(call, "--expected", breakeven::kExpectedVolumeName);
    const FigureOption targetOption = figureOption(call, "--target-profit", breakeven::kTargetProfitName);
    // The options are all taken before the three positional arguments are asked for.
    const std::vector<std::string> args = call.positionals(3);

    std::array<std::int32_t, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Inputs are checked in order and the first one too large refuses at once, so later
        // arguments are not examined.
        const std::optional<std::int32_t> value = breakeven::boxValue(digitsOnly(args[i], kInputNames[i]));
        if (!value) return call.refuse(breakeven::tooLargeMessage(static_cast<Field>(i)));
        values[i] = *value;
    }
    // Figure refusals come only after all three inputs passed, giving input refusals precedence.
    for (const FigureOption* option : {&expectedOption, &targetOption})
        if (!option->refusal.empty()) return call.refuse(option->refusal);
    const std::optional<std::int32_t> expected = expectedOption.value;
    const std::optional<std::int32_t> target = targetOption.value;

    breakeven::BreakEvenSession session;
    const breakeven::Outcome first = session.calculate({values[0], values[1], values[2]});
    // A case the window refuses ends here with its message, before any sensitivity step.
    if (!first.computed()) return call.refuse(first.message);

    std::vector<std::string> messages;
    // Any given percentage, even 0, opens the sensitivity panel; messages from opening it are
    // collected, not fatal.
    if (percents[0] || percents[1] || percents[2]) {
        for (const breakeven::Outcome& outcome : session.openSensitivity())
            if (!outcome.computed()) messages.push_back(outcome.message);
        for (std::size_t i = 0; i < 3; ++i) {
            // A spinner left at 0 has not moved, so nothing is evaluated for it.
            if (!percents[i] || *percents[i] == 0) continue;
            // Changes run price, then cost, then fixed costs; a refused step adds its message and
            // the session keeps the previous result, so later steps build on that.
            const breakeven::Outcome outcome = session.changePercent(static_cast<Field>(i), *percents[i]);
            if (!outcome.computed()) messages.push_back(outcome.message);
        }
    }

    // The further figures belong to the result written: the inputs in force after the changes.
    std::optional<breakeven::OperatingFigures> operating;
    // Computed from the inputs after all changes, so expected sales and target profit refer to the
    // result written.
    if (expected || target) operating = breakeven::operatingFigures(session.inForce(), expected, target).figures;

    core::Explanation explanation;
    if (explain)
        explanation =
            breakeven::explicarSesion(session, operating ? &*operating : nullptr, core::NumberSeparators::spanish());
    if (csv) {
        // The table alone, as the window saves it; what the window would have said goes aside.
        for (const std::string& message : messages) call.err << message << '\n';
        // Only the table goes to standard output; messages go to the error stream so the CSV stays
        // identical to the window's file.
        call.printCsv(breakeven::breakEvenTable(*session.shown()));
    } else if (call.json) {
        nlohmann::json json = resultJson(session, messages);
        // Operating keys are added only when --expected or --target-profit was given.
        if (operating) addOperatingJson(json, *operating);
        if (explain) json["explanation"] = explanation;
        call.printJson(json);
    } else {
        printText(call.out, session, messages);
        if (operating) {
            const breakeven::OperatingTexts texts =
                breakeven::operatingTexts(*operating, core::NumberSeparators::spanish());
            // Lines that operatingTexts left empty are not written, so only the figures that apply
            // appear.
            for (const std::string& line : {texts.safety, texts.leverage, texts.target})
                if (!line.empty()) call.out << line << '\n';
        }
        if (explain) call.printExplanation(explanation);
    }
    // Success even when messages were collected: a refused sensitivity step does not change the
    // exit status.
    return kComputed;
}

}  // namespace

// Registers the command: its name, the usage line, the Spanish help text and run as the handler.
extern const Command breakevenCommand = {
    "breakeven",
    "breakeven PRICE COST FIXED [--dp N] [--dc N] [--df N] [--expected Q] [--target-profit B] [--csv]",
    "Calcula el punto muerto con el precio de venta unitario (PRICE), el coste variable unitario\n"
    "(COST) y los costes fijos totales (FIXED), números enteros mayores o iguales que 0, como los\n"
    "admiten las casillas de la ventana. Escribe el punto muerto y la tabla de nueve filas\n"
    "(cantidad, ingresos, costes variables, costes totales y beneficios), con separadores españoles.\n\n"
    "Opciones:\n"
    "  --dp N   variación del precio en %, de -100 a 100\n"
    "  --dc N   variación del coste variable en %, de -100 a 100\n"
    "  --df N   variación de los costes fijos en %, de -100 a 100\n"
    "  --expected Q        ventas previstas en unidades: margen de seguridad y grado de\n"
    "                      apalancamiento operativo\n"
    "  --target-profit B   beneficio deseado: unidades que hay que vender para obtenerlo\n"
    "  --explain           explica el resultado en palabras: el punto muerto en unidades y en\n"
    "                      euros, el margen de seguridad y el apalancamiento con --expected, y\n"
    "                      qué hizo al punto muerto la última variación (tras «Explicación:»;\n"
    "                      con --json, la lista explanation)\n"
    "  --json   un objeto JSON: be, rows, ranges, inputs, messages; con --expected además\n"
    "           expected, position (below, at, above), margin_of_safety_units,\n"
    "           margin_of_safety_pct y operating_leverage; con --target-profit, target_profit y\n"
    "           units_for_target\n"
    "  --csv    la tabla de nueve filas en CSV, byte a byte el fichero que guarda «Guardar CSV»\n"
    "           de la ventana (separador «;», coma decimal, sin separador de miles, UTF-8 con\n"
    "           marca de orden de bytes); los mensajes, si los hay, en la salida de errores\n\n"
    "Con alguna variación se abre el análisis de sensibilidad sobre los datos y se aplican las\n"
    "variaciones en el orden precio, coste, costes fijos, como movimientos de sus botones. Los\n"
    "mensajes que se muestren dejan el resultado anterior; inputs son los datos del resultado\n"
    "escrito. Un caso que la ventana rechaza termina con estado 1 y su mensaje.\n\n"
    "Con Q ventas previstas, m = PRICE - COST y BE el punto muerto: margen de seguridad Q - BE\n"
    "unidades y (Q - BE) / Q en %; grado de apalancamiento operativo Q·m / (Q·m - FIXED), que solo\n"
    "existe por encima del punto muerto (en él el beneficio es 0 y no está definido; por debajo hay\n"
    "pérdidas y no se calcula: en JSON operating_leverage es null). Unidades para un beneficio B:\n"
    "(FIXED + B) / m. Las cifras se calculan con los datos del resultado escrito.",
    &run,
};

}  // namespace vendora::cli
