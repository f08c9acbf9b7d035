#include "mediaplan/PlanFile.h"

#include "mediaplan/MediaPlan.h"
#include "shell/NumberText.h"
#include "shell/TextFile.h"
#include "shell/ValueReader.h"

#include <cmath>

namespace vendora::mediaplan {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string valueLine(double value) {
    const std::string text = shell::plainNumber(value, shell::NumberSeparators::c());
    return value < 0 ? text : " " + text;
}

std::string mediumField(const char* what, std::size_t medium) {
    return std::string(what) + " del medio " + std::to_string(medium);
}

}  // namespace

shell::ReadResult<PlanCase> readPlanFile(std::istream& in) {
    return shell::parse(in, [](std::istream& stream) -> PlanCase {
        shell::ValueReader reader(stream);
        const std::string countText = trimmed(reader.line("el número de medios"));
        const std::optional<double> count = shell::strictNumber(countText);
        if (!count) reader.fail("el número de medios («" + shell::quoteExcerpt(countText) + "») no es un número");
        if (*count != std::floor(*count) || *count < kMinMedia || *count > kMaxMedia)
            reader.fail("el número de medios debe ser un número entero de 2 a 10");

        PlanCase plan;
        const std::string budget = trimmed(reader.line("el presupuesto total"));
        const std::optional<double> budgetValue = shell::strictNumber(budget);
        plan.budget = budgetValue ? shell::plainNumber(*budgetValue, shell::NumberSeparators::c()) : budget;
        plan.media.resize(static_cast<std::size_t>(*count));
        for (std::size_t i = 0; i < plan.media.size(); ++i) {
            MediumTexts& medium = plan.media[i];
            medium.audience = trimmed(reader.line(mediumField("la audiencia", i + 1)));
            medium.cost = trimmed(reader.line(mediumField("el coste por inserción", i + 1)));
            medium.minimum = trimmed(reader.line(mediumField("el mínimo", i + 1)));
            medium.maximum = trimmed(reader.line(mediumField("el máximo", i + 1)));
        }
        return plan;
    });
}

void writePlanFile(std::ostream& out, const PlanCase& plan) {
    shell::TextLineWriter writer(out);
    writer.line(valueLine(static_cast<double>(plan.media.size())));
    writer.line(valueLine(shell::ValorNumerico(plan.budget)));
    for (const MediumTexts& medium : plan.media) {
        for (const std::string* field : {&medium.audience, &medium.cost, &medium.minimum, &medium.maximum})
            writer.line(valueLine(shell::ValorNumerico(*field)));
    }
}

MediaPlanInput planInput(const PlanCase& plan) {
    MediaPlanInput input;
    input.budget = shell::ValorNumerico(plan.budget);
    for (const MediumTexts& medium : plan.media)
        input.media.push_back({shell::ValorNumerico(medium.audience), shell::ValorNumerico(medium.cost),
                               shell::ValorNumerico(medium.minimum), shell::ValorNumerico(medium.maximum)});
    return input;
}

}  // namespace vendora::mediaplan
