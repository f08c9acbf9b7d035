// vendora-cli breakeven: the break-even point of three inputs, optionally moved by the
// sensitivity panel's percentage changes, through the window's own engine.
#include "breakeven/BreakEvenSession.h"
#include "cli/Command.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vendora::cli {
namespace {

using breakeven::Field;

constexpr std::array<const char*, 3> kInputNames{"PRICE", "COST", "FIXED"};
constexpr std::array<const char*, 3> kInputCaptions{"Precio de venta unitario", "Coste variable unitario",
                                                    "Costes fijos totales"};
constexpr std::array<const char*, 3> kPercentOptions{"--dp", "--dc", "--df"};

// The window's boxes hold digits only: a sign, a point or a letter is a usage error.
std::string digitsOnly(const std::string& text, const char* what) {
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) throw UsageError(std::string(what) + ": «" + text + "» no es un número entero mayor o igual que 0");
    return text;
}

int percentChange(const std::string& text, const char* option) {
    // One sign at most: "+5" and "-5", never "+-5".
    const bool plus = text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9';
    const std::string magnitude = plus ? text.substr(1) : text;
    const long long value = parseWholeNumber(magnitude, option);
    if (value < -100 || value > 100)
        throw UsageError(std::string(option) + ": «" + text + "» debe estar entre -100 y 100");
    return static_cast<int>(value);
}

nlohmann::json resultJson(const breakeven::BreakEvenSession& session, const std::vector<std::string>& messages) {
    const breakeven::BreakEvenResult& result = *session.shown();
    nlohmann::json rows = nlohmann::json::array();
    for (const breakeven::FilaPuntoMuerto& row : result.rows)
        rows.push_back({{"q", row.quantity},
                        {"revenue", row.revenue},
                        {"variable", row.variableCosts},
                        {"total", row.totalCosts},
                        {"profit", row.profit}});
    const breakeven::BreakEvenInput& inputs = session.inForce();
    return {{"be", result.breakEven},
            {"rows", rows},
            {"ranges", {{"qmin", result.qMin}, {"qmax", result.qMax}, {"ymin", result.yMin}, {"ymax", result.yMax}}},
            {"inputs", {{"price", inputs.price}, {"cost", inputs.variableCost}, {"fixed", inputs.fixedCosts}}},
            {"messages", messages}};
}

void printText(std::ostream& out, const breakeven::BreakEvenSession& session,
               const std::vector<std::string>& messages) {
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    for (const std::string& message : messages) out << message << '\n';
    if (session.simulating()) {
        for (Field input : {Field::Price, Field::VariableCost, Field::FixedCosts}) {
            const int percent = session.percent(input);
            out << kInputCaptions[static_cast<std::size_t>(input)] << ": " << (percent > 0 ? "+" : "") << percent
                << " %, Simulado " << core::plainNumber(double(session.simulated(input)), separators) << '\n';
        }
    }
    const breakeven::BreakEvenResult& result = *session.shown();
    const breakeven::BreakEvenTexts texts = breakeven::breakEvenTexts(result, separators);
    out << "PUNTO MUERTO: " << texts.breakEven << " Unidades\n";
    const auto line = [&out](const auto& cells) {
        for (std::size_t col = 0; col < cells.size(); ++col) out << (col ? "\t" : "") << cells[col];
        out << '\n';
    };
    line(breakeven::kTableHeadings);
    for (const auto& row : texts.rows) line(row);
}

int run(Invocation& call) {
    std::array<std::optional<int>, 3> percents;
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto option = call.takeOption(kPercentOptions[i]))
            percents[i] = percentChange(*option, kPercentOptions[i]);
    const std::vector<std::string> args = call.positionals(3);

    std::array<std::int32_t, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<std::int32_t> value = breakeven::boxValue(digitsOnly(args[i], kInputNames[i]));
        if (!value) return call.refuse(breakeven::tooLargeMessage(static_cast<Field>(i)));
        values[i] = *value;
    }

    breakeven::BreakEvenSession session;
    const breakeven::Outcome first = session.calculate({values[0], values[1], values[2]});
    if (!first.computed()) return call.refuse(first.message);

    std::vector<std::string> messages;
    if (percents[0] || percents[1] || percents[2]) {
        for (const breakeven::Outcome& outcome : session.openSensitivity())
            if (!outcome.computed()) messages.push_back(outcome.message);
        for (std::size_t i = 0; i < 3; ++i) {
            // A spinner left at 0 has not moved, so nothing is evaluated for it.
            if (!percents[i] || *percents[i] == 0) continue;
            const breakeven::Outcome outcome = session.changePercent(static_cast<Field>(i), *percents[i]);
            if (!outcome.computed()) messages.push_back(outcome.message);
        }
    }

    if (call.json)
        call.printJson(resultJson(session, messages));
    else
        printText(call.out, session, messages);
    return kComputed;
}

}  // namespace

extern const Command breakevenCommand = {
    "breakeven",
    "breakeven PRICE COST FIXED [--dp N] [--dc N] [--df N]",
    "Calcula el punto muerto con el precio de venta unitario (PRICE), el coste variable unitario\n"
    "(COST) y los costes fijos totales (FIXED), números enteros mayores o iguales que 0, como los\n"
    "admiten las casillas de la ventana. Escribe el punto muerto y la tabla de nueve filas\n"
    "(cantidad, ingresos, costes variables, costes totales y beneficios), con separadores españoles.\n\n"
    "Opciones:\n"
    "  --dp N   variación del precio en %, de -100 a 100\n"
    "  --dc N   variación del coste variable en %, de -100 a 100\n"
    "  --df N   variación de los costes fijos en %, de -100 a 100\n"
    "  --json   un objeto JSON: be, rows, ranges, inputs, messages\n\n"
    "Con alguna variación se abre el análisis de sensibilidad sobre los datos y se aplican las\n"
    "variaciones en el orden precio, coste, costes fijos, como movimientos de sus botones. Los\n"
    "mensajes que se muestren dejan el resultado anterior; inputs son los datos del resultado\n"
    "escrito. Un caso que la ventana rechaza termina con estado 1 y su mensaje.",
    &run,
};

}  // namespace vendora::cli
