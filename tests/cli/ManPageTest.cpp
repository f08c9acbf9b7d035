// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page says what --help says: it is generated from the same texts at build time, and
// here it is set by groff as `man` would and compared with them line by line.
#include "cli/Help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vendora::cli {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

// The page as a terminal shows it: plain UTF-8 text, no bold or underline.
std::string renderedManPage() {
    const std::string command = "groff -man -Tutf8 -P-cbou " VENDORA_TEST_MANPAGE " 2>/dev/null";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        if (::pclose(pipe) != 0) text.clear();
    }
    return text;
}

// Where `block` stands in `page` as consecutive lines (after the section's indent), or -1.
long findBlock(const std::vector<std::string>& page, const std::vector<std::string>& block, std::size_t indent) {
    for (std::size_t start = 0; start + block.size() <= page.size(); ++start) {
        bool same = true;
        for (std::size_t k = 0; same && k < block.size(); ++k) {
            const std::string& line = page[start + k];
            const std::string text = line.size() >= indent ? line.substr(indent) : std::string();
            same = block[k].empty() ? line.empty() : text == block[k] && line.compare(0, indent, std::string(indent, ' ')) == 0;
        }
        if (same) return static_cast<long>(start);
    }
    return -1;
}

TEST(ManPage, HoldsTheGeneralHelpAndEveryCommandsHelpAsPrinted) {
    ASSERT_TRUE(std::filesystem::exists(VENDORA_TEST_MANPAGE));
    if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
    const std::vector<std::string> page = linesOf(renderedManPage());
    ASSERT_FALSE(page.empty());
    constexpr std::size_t indent = 7;  // a section's body

    std::ostringstream usage;
    printUsage(usage);
    long previous = findBlock(page, linesOf(usage.str()), indent);
    EXPECT_GE(previous, 0) << "general help";
    for (const Command& command : commands()) {
        std::ostringstream help;
        printCommandHelp(help, command);
        const long at = findBlock(page, linesOf(help.str()), indent);
        EXPECT_GT(at, previous) << command.name;  // present, in the order of the help
        previous = std::max(previous, at);
    }
}

}  // namespace
}  // namespace vendora::cli
