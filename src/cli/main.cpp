// vendora-cli: the exercises' engines from the command line.
#include "cli/Command.h"
#include "cli/Help.h"

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <iostream>

#ifndef VENDORA_DATA_INSTALL_PATH
#define VENDORA_DATA_INSTALL_PATH "/usr/local/share/vendora"
#endif

namespace {

using vendora::cli::Command;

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
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        vendora::cli::printUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? vendora::cli::kUsage : vendora::cli::kComputed;
    }
    const std::string name = args[0];
    args.erase(args.begin());
    const Command* command = vendora::cli::findCommand(name);
    if (!command) {
        std::cerr << "vendora-cli: orden desconocida: " << name << " (vea vendora-cli --help)\n";
        return vendora::cli::kUsage;
    }
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            vendora::cli::printCommandHelp(std::cout, *command);
            return vendora::cli::kComputed;
        }
    }
    vendora::cli::Invocation call{args, false, std::cout, std::cerr,
                                  vendora::core::DataLocations::fromEnvironment(installedDataDir(argv[0]))};
    call.json = call.takeFlag("--json");
    return vendora::cli::runCommand(*command, call);
}
