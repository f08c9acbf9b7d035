// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a vendora-cli command in the test process, as the program's main does, and keeps what it
// printed and its exit status.

#include "cli/Command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// A test with a folder of its own for the files it hands to a command.
class CommandFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string(test->test_suite_name()) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes `text` as the file `name` of the folder and returns its path.
    std::string file(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir;
};

}  // namespace vendora::cli
