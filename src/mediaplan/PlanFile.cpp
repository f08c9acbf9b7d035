// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/PlanFile.h"

#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/ValueReader.h"
#include "mediaplan/MediaPlan.h"

#include <cmath>

namespace vendora::mediaplan {
namespace {

// Strips only spaces and tabs from both ends. A line that is empty or all blank gives an empty
// string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Writes the figure with C separators. A value that is not negative gets a leading space, so it
// lines up with a negative one's minus sign.
std::string valueLine(double value) {
    const std::string text = core::plainNumber(value, core::NumberSeparators::c());
    return value < 0 ? text : " " + text;
}

// For example, ("la audiencia", 3) gives "la audiencia del medio 3", with the medium counted from
// 1.
std::string mediumField(const char* what, std::size_t medium) {
    return std::string(what) + " del medio " + std::to_string(medium);
}

}  // namespace

// Reads the lines in a fixed order: the count of media, then the budget, then four lines for each
// medium (audience, cost, minimum, maximum). writePlanFile writes them in that same order.
core::ReadResult<PlanCase> readPlanFile(std::istream& in) {
    return core::parse(in, [](std::istream& stream) -> PlanCase {
        core::ValueReader reader(stream);
        const std::string countText = trimmed(reader.line("el número de medios"));
        const std::optional<double> count = core::strictNumber(countText);
        if (!count) reader.fail("el número de medios («" + core::quoteExcerpt(countText) + "») no es un número");
        // A count of 2.5 fails here as not whole, and 11 fails as out of range. Only whole numbers
        // from 2 to 10 pass.
        if (*count != std::floor(*count) || *count < kMinMedia || *count > kMaxMedia)
            reader.fail("el número de medios debe ser un número entero de 2 a 10");

        PlanCase plan;
        const std::string budget = trimmed(reader.line("el presupuesto total"));
        const std::optional<double> budgetValue = core::strictNumber(budget);
        // A budget beyond what the exact method settles in a moment is refused here, as the
        // window refuses it. A text that is not a clean number ("5000000000000x") is kept as the
        // box would hold it, but its figure is what a save writes, so it meets the same limit:
        // what the program saves it must read back.
        if (!budgetWithinLimit(budgetValue ? *budgetValue : core::ValorNumerico(budget))) {
            // The message is lowercased at its first letter so it reads as part of the reader's
            // sentence.
            std::string reason(kPresupuestoExcesivo);
            reason[0] = 'e';
            reader.fail(reason);
        }
        // A clean number is kept in its C-separator form. Any other text is kept as typed.
        plan.budget = budgetValue ? core::plainNumber(*budgetValue, core::NumberSeparators::c()) : budget;
        // The count was checked as whole and between 2 and 10, so this conversion is exact.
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
    core::TextLineWriter writer(out);
    writer.line(valueLine(static_cast<double>(plan.media.size())));
    // Each text is saved as its ValorNumerico figure, so "5000000000000x" is saved as that number,
    // not as the text.
    writer.line(valueLine(core::ValorNumerico(plan.budget)));
    for (const MediumTexts& medium : plan.media) {
        for (const std::string* field : {&medium.audience, &medium.cost, &medium.minimum, &medium.maximum})
            writer.line(valueLine(core::ValorNumerico(*field)));
    }
}

// Each box text becomes a number through ValorNumerico, the same reading a save writes. Boxes keep
// their order, one Medium per row.
MediaPlanInput planInput(const PlanCase& plan) {
    MediaPlanInput input;
    input.budget = core::ValorNumerico(plan.budget);
    for (const MediumTexts& medium : plan.media)
        input.media.push_back({core::ValorNumerico(medium.audience), core::ValorNumerico(medium.cost),
                               core::ValorNumerico(medium.minimum), core::ValorNumerico(medium.maximum)});
    return input;
}

}  // namespace vendora::mediaplan
