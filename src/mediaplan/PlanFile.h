// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media plan file (".plm"): one value a line, 2 + 4n lines, no header and no solution.
//
//   " n"         the media count, 2 to 10
//   " B"         the total budget in euros
//   then for each medium i = 1..n: impacts per insertion, cost per insertion, minimum, maximum
//
// Each value is the number its box holds (an empty box is 0), as plain decimal text with "." as
// the decimal point and a blank before a non-negative value. Code page 1252, CR LF line ends.

#include "core/CaseFile.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vendora::mediaplan {

// A row of input boxes as text.
struct MediumTexts {
    std::string audience;
    std::string cost;
    std::string minimum;
    std::string maximum;
};

// The plan as the work window holds it: n = media.size().
struct PlanCase {
    std::string budget;
    std::vector<MediumTexts> media;
};

// Parses the whole file: a count outside 2..10, a count that is not a whole number, or a file
// that ends before its 2 + 4n values is refused naming the line. The other values come back as
// the file holds them, blanks around removed: a value that is not a number is shown in its box as
// it stands and read by the numeric-prefix rule when the plan is solved. The budget comes back as
// plain decimal text when it is a number.
core::ReadResult<PlanCase> readPlanFile(std::istream& in);

void writePlanFile(std::ostream& out, const PlanCase& plan);

struct MediaPlanInput;
// The numbers of the boxes (numeric-prefix rule).
MediaPlanInput planInput(const PlanCase& plan);

}  // namespace vendora::mediaplan
