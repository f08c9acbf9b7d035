// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What `vendora-cli --help` and `vendora-cli COMMAND --help` print. The manual page
// vendora-cli(1) is made from these same texts when the program is built (tools/manpage), so the
// two never differ.

#include "cli/Command.h"

#include <ostream>

namespace vendora::cli {

// The general help: how to call, the exit statuses, and every command's synopsis.
void printUsage(std::ostream& out);

// One command's help: its synopsis, then what it does and its options.
void printCommandHelp(std::ostream& out, const Command& command);

}  // namespace vendora::cli
