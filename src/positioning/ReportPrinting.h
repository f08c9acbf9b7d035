#pragma once
// The printed report of POSICI_2 as a print job: its lines in Courier New, each in its size and
// style, page after page.

#include "positioning/PositioningReport.h"
#include "ui/Services.h"

#include <vector>

namespace vendora::positioning {

ui::PrintJob reportPrintJob(std::vector<LineaInforme> lines);

}  // namespace vendora::positioning
