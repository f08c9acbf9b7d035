// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Command.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vendora::cli {

// Builds "file:line: what", leaving out the line when it is 0 or negative. For example,
// ("lista.csv", 3, "id repetido") gives "lista.csv:3: id repetido", and ("out", 0, "x") gives
// "out: x".
FileError::FileError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what) {}

// Only the first occurrence is taken with its value. A second occurrence still in args after the
// erase is a usage error rather than being silently ignored.
std::optional<std::string> Invocation::takeOption(const std::string& name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return std::nullopt;
    // The option as the last argument has no value to take. For example, "cases demand --out"
    // gives "falta el valor de --out".
    if (it + 1 == args.end()) throw UsageError("falta el valor de " + name);
    std::string value = *(it + 1);
    // Erasing the pair keeps positionals from seeing either token, so the value is never mistaken
    // for a positional argument.
    args.erase(it, it + 2);
    if (std::find(args.begin(), args.end(), name) != args.end()) throw UsageError("opción repetida: " + name);
    return value;
}

bool Invocation::takeFlag(const std::string& name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return false;
    args.erase(it);
    // The same repeat rule as takeOption: "--json --json" is a usage error.
    if (std::find(args.begin(), args.end(), name) != args.end()) throw UsageError("opción repetida: " + name);
    return true;
}

bool Invocation::takeCsv() {
    if (!takeFlag("--csv")) return false;
    if (json) throw UsageError("--csv y --json no van juntas: elija una de las dos");
    return true;
}

void Invocation::printCsv(const core::TextTable& table) const {
    out << core::toCsv(table);
}

std::vector<std::string> Invocation::positionals(std::size_t count) {
    // Every known option must have been taken before this call, so any leftover token starting
    // with "--" is unknown. A lone "-" or a negative number such as "-5" passes through as a
    // positional.
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') throw UsageError("opción desconocida: " + arg);
    // The count message agrees in number. For example, with count 3 and two arguments left it says
    // "se esperaban 3 argumentos y hay 2".
    if (args.size() != count) {
        const auto counted = [](std::size_t n) {
            return std::to_string(n) + (n == 1 ? " argumento" : " argumentos");
        };
        throw UsageError((count == 1 ? "se esperaba " : "se esperaban ") + counted(count) + " y " +
                         "hay " + std::to_string(args.size()));
    }
    return args;
}

namespace {

// A figure that rounds to zero from below is still zero: "-0.0" is no number a reader expects.
void withoutNegativeZeros(nlohmann::json& value) {
    if (value.is_number_float()) {
        // -0.0 compares equal to 0.0, so both zeros are reassigned a positive 0.0, and every other
        // float is left as it is.
        if (value.get<double>() == 0.0) value = 0.0;
    } else if (value.is_structured()) {
        // Recurses through arrays and through objects; iterating an object visits its values.
        for (nlohmann::json& element : value) withoutNegativeZeros(element);
    }
}

}  // namespace

void Invocation::printJson(const nlohmann::json& object) const {
    // Works on a copy, so the caller's object keeps any negative zeros it had.
    nlohmann::json cleaned = object;
    withoutNegativeZeros(cleaned);
    out << cleaned.dump() << '\n';
}

std::filesystem::path Invocation::installedFile(const std::string& bareName, const std::string& missing) const {
    const std::optional<std::filesystem::path> path = locations.findInstalled(bareName);
    if (!path) throw FileError(bareName, 0, missing);
    return *path;
}

int Invocation::refuse(const std::string& text) const {
    if (json)
        printJson({{"refusal", text}});
    else
        out << text << '\n';
    return kRefused;
}

void Invocation::printExplanation(const core::Explanation& explanation) const {
    out << "Explicación:\n";
    for (const std::string& paragraph : explanation) out << paragraph << '\n';
}

long long parseWholeNumber(const std::string& text, const std::string& what) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus but no plus sign or spaces. A value out of range sets ec,
    // and trailing text such as "12abc" leaves ptr short of end. Each of these cases is a usage
    // error naming the argument.
    if (ec != std::errc() || ptr != end || text.empty())
        throw UsageError(what + ": «" + text + "» no es un número entero");
    return value;
}

double parseDecimal(const std::string& text, const std::string& what) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // isfinite rejects the "inf" and "nan" spellings that from_chars parses for doubles, so only
    // finite numbers get through.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value))
        throw UsageError(what + ": «" + text + "» no es un número");
    return value;
}

const Command* findCommand(const std::string& name) {
    for (const Command& command : commands())
        if (name == command.name) return &command;
    return nullptr;
}

// Any std::exception from the command becomes a single line on err. Exit statuses 0 and 1
// therefore come only from a command's normal return.
int runCommand(const Command& command, Invocation& call) {
    try {
        return command.run(call);
    } catch (const std::exception& error) {
        // UsageError, FileError and anything unforeseen alike: one line naming the command.
        call.err << "vendora-cli " << command.name << ": " << error.what() << '\n';
    }
    // Reached only after a caught exception. Usage errors, file errors and any other failure all
    // give status 2.
    return kUsage;
}

}  // namespace vendora::cli
