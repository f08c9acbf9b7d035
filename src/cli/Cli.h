// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vendora-cli's whole run on a list of arguments, apart from the process: main() calls it with
// its argv, and the argument fuzz target calls it in-process.

#include "core/DataFiles.h"

#include <ostream>
#include <string>
#include <vector>

namespace vendora::cli {

// Runs the command the arguments name (without the program's name) and returns the exit status.
int runCli(std::vector<std::string> args, std::ostream& out, std::ostream& err, const core::DataLocations& locations);

}  // namespace vendora::cli
