// SPDX-License-Identifier: GPL-3.0-or-later
// Blanks around a cell or a field: spaces only, spaces and tabs, or the end only.
#include "core/Trim.h"

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

TEST(Trim, TakesOnlyTheChosenBlanksAndOnlyAtTheEnds) {
    struct Case {
        const char* text;
        const char* spaces;
        const char* spacesAndTabs;
        const char* right;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" \t ", "\t", "", " \t"},
        {"  a b  ", "a b", "a b", "  a b"},
        {"\t12,5 \t", "\t12,5 \t", "12,5", "\t12,5 \t"},
        {"x", "x", "x", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimmed(c.text), c.spaces) << '"' << c.text << '"';
        EXPECT_EQ(trimmed(c.text, kSpacesAndTabs), c.spacesAndTabs) << '"' << c.text << '"';
        EXPECT_EQ(trimmedRight(c.text), c.right) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace vendora::core
