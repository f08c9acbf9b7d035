// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include "cli/Command.h"
#include "cli/Help.h"

namespace vendora::cli {

int runCli(std::vector<std::string> args, std::ostream& out, std::ostream& err, const core::DataLocations& locations) {
    // With no arguments at all, the usage goes to err and the exit status is 2. An explicit --help
    // or -h as the first argument prints the usage to out and gives 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        printUsage(args.empty() ? err : out);
        return args.empty() ? kUsage : kComputed;
    }
    const std::string name = args[0];
    args.erase(args.begin());
    const Command* command = findCommand(name);
    if (!command) {
        err << "vendora-cli: orden desconocida: " << name << " (vea vendora-cli --help)\n";
        return kUsage;
    }
    // A --help or -h anywhere after the command name wins over everything else. It is checked
    // before any option is parsed, so even an otherwise malformed call prints the command's help.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            printCommandHelp(out, *command);
            return kComputed;
        }
    }
    Invocation call{args, false, out, err, locations};
    // --json is removed first, so every command sees args without it, and takeCsv can refuse --csv
    // combined with it.
    call.json = call.takeFlag("--json");
    return runCommand(*command, call);
}

}  // namespace vendora::cli
