// SPDX-License-Identifier: GPL-3.0-or-later
// The media plan file (.plm): read or refused, and what is read writes back readably. The plan is
// not solved here: the solver's own limits are tested with the solver.
#include "FuzzInput.h"
#include "mediaplan/PlanFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    std::istringstream in = fuzz::stream(data, size);
    const core::ReadResult<mediaplan::PlanCase> read = mediaplan::readPlanFile(in);
    if (!read) return 0;
    std::ostringstream out;
    mediaplan::writePlanFile(out, *read);
    std::istringstream back(out.str());
    const core::ReadResult<mediaplan::PlanCase> again = mediaplan::readPlanFile(back);
    fuzz::require(again.ok(), "a .plm the program wrote must read back");
    fuzz::require(again->media.size() == read->media.size(), "a .plm read back keeps its media");
    return 0;
}
