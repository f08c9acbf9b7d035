// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli: the exercises' engines from the command line.
#include "cli/Cli.h"

#include <filesystem>
#include <iostream>

#ifndef VENDORA_DATA_INSTALL_PATH
#define VENDORA_DATA_INSTALL_PATH "/usr/share/vendora"
#endif

namespace {

// The installed data directory: beside the program, else the configured one.
std::filesystem::path installedDataDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path program = ec ? std::filesystem::path(argv0) : self;
    // Installed: <prefix>/bin and <prefix>/share/vendora; in the build tree: bin/ and data/.
    for (const auto& candidate :
         {program.parent_path().parent_path() / "share" / "vendora", program.parent_path().parent_path() / "data"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    return VENDORA_DATA_INSTALL_PATH;
}

}  // namespace

int main(int argc, char** argv) {
    return vendora::cli::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                vendora::core::DataLocations::fromEnvironment(installedDataDir(argv[0])));
}
