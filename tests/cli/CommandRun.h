#pragma once
// Runs a vendora-cli command in the test process, as the program's main does, and keeps what it
// printed and its exit status.

#include "cli/Command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::cli {

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CommandRun runCli(const std::string& name, std::vector<std::string> args, bool json,
                         core::DataLocations locations = {}) {
    CommandRun run;
    const Command* command = findCommand(name);
    EXPECT_NE(command, nullptr) << name;
    if (!command) return run;
    std::ostringstream out;
    std::ostringstream err;
    Invocation call{std::move(args), json, out, err, std::move(locations)};
    run.status = runCommand(*command, call);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace vendora::cli
