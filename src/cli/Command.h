// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape every command of vendora-cli shares. A command reads its arguments, computes through
// the exercise's engine and prints either the window's Spanish texts, one item a line, or one
// JSON object (--json). Exit status: 0 computed, 1 refused by the exercise's rules, 2 usage error
// or a file that is missing, unreadable or malformed.

#include "core/DataFiles.h"
#include "core/Explanation.h"
#include "core/TextTable.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vendora::cli {

enum ExitCode { kComputed = 0, kRefused = 1, kUsage = 2 };

// Thrown for a bad call; main prints the message on standard error and exits with 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown for a file that is missing, unreadable or malformed; `line` 0 when it does not apply.
struct FileError : std::runtime_error {
    FileError(const std::string& file, int line, const std::string& what);
};

struct Invocation {
    std::vector<std::string> args;  // after the command name, with --json removed
    bool json = false;
    std::ostream& out;
    std::ostream& err;
    core::DataLocations locations;

    // Takes "--name VALUE" out of args; nothing when absent. A missing value is a usage error.
    std::optional<std::string> takeOption(const std::string& name);
    // Takes a flag "--name" out of args.
    bool takeFlag(const std::string& name);
    // Takes "--csv" out of args: the command then prints its table as the window saves it. Asked
    // together with --json, a usage error.
    bool takeCsv();
    // The remaining arguments, which must be exactly `count` (no unknown options).
    std::vector<std::string> positionals(std::size_t count);

    // Prints one JSON object (numbers at full precision, texts as UTF-8).
    void printJson(const nlohmann::json& object) const;
    // The table's CSV, byte for byte the file the window's "Guardar CSV" writes.
    void printCsv(const core::TextTable& table) const;
    // A refusal of the input: the text alone on a line, or {"refusal": text} in JSON; kRefused.
    int refuse(const std::string& text) const;
    // After a text result (--explain without --json): a line "Explicación:", then one paragraph
    // a line. With --json a command adds the paragraphs as its `explanation` list instead.
    void printExplanation(const core::Explanation& explanation) const;
    // The installed data file of that bare name; a file error saying `missing` when neither the
    // current directory nor the data directory holds it.
    std::filesystem::path installedFile(const std::string& bareName, const std::string& missing) const;
};

// Parsing of numbers given on the command line; a bad one is a usage error naming the argument.
long long parseWholeNumber(const std::string& text, const std::string& what);
double parseDecimal(const std::string& text, const std::string& what);

struct Command {
    const char* name;
    const char* synopsis;  // "breakeven PRICE COST FIXED [--dp N] [--dc N] [--df N]"
    const char* help;      // what it does, its options, in Spanish
    int (*run)(Invocation& call);
};

// Every command, in the order --help lists them.
const std::vector<Command>& commands();

// The command of that name, or null.
const Command* findCommand(const std::string& name);

// Runs a command: a usage error or a file error is written on call.err as one line
// ("vendora-cli NAME: ...") and gives exit status 2.
int runCommand(const Command& command, Invocation& call);

}  // namespace vendora::cli
