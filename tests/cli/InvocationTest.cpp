// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::cli {
namespace {

// Builds an Invocation with JSON on, passing the one stream for both output positions so
// everything printed lands in `out`.
Invocation invocation(std::vector<std::string> args, std::ostream& out) {
    return Invocation{std::move(args), true, out, out, {}};
}

// A second `--p` is a usage error naming the option. A flag repeated with a positional argument
// between its two uses is rejected too.
TEST(Invocation, RepeatedOptionIsNamedAsRepeated) {
    std::ostringstream out;
    Invocation withValue = invocation({"--p", "0.5", "--p", "0.4"}, out);
    try {
        withValue.takeOption("--p");
        FAIL() << "a repeated option was taken";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "opción repetida: --p");
    }
    Invocation flag = invocation({"--report", "x", "--report"}, out);
    EXPECT_THROW(flag.takeFlag("--report"), UsageError);
}

// The message agrees in number: "argumento" for an expected count of 1, and "argumentos" for 0 or
// 3.
TEST(Invocation, CountOfArgumentsAgreesInNumber) {
    struct Case {
        std::vector<std::string> args;
        std::size_t expected;
        const char* message;
    };
    const Case cases[] = {
        {{}, 1, "se esperaba 1 argumento y hay 0"},
        {{"a", "b"}, 1, "se esperaba 1 argumento y hay 2"},
        {{"a"}, 3, "se esperaban 3 argumentos y hay 1"},
        {{"a", "b"}, 0, "se esperaban 0 argumentos y hay 2"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        Invocation call = invocation(c.args, out);
        try {
            call.positionals(c.expected);
            ADD_FAILURE() << c.message;
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// -0.0 is printed as 0.0 at any depth, including inside nested arrays, while whole doubles such as
// -2.0 keep their ".0".
TEST(Invocation, JsonNeverHoldsNegativeZero) {
    std::ostringstream out;
    const Invocation call = invocation({}, out);
    call.printJson({{"a", -0.0}, {"rows", {{-0.0, 1.5}, {-2.0}}}});
    EXPECT_EQ(out.str(), "{\"a\":0.0,\"rows\":[[0.0,1.5],[-2.0]]}\n");
}

}  // namespace
}  // namespace vendora::cli
