// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells and boxes are compared and shown without the blanks around them. Which blanks count
// depends on where the text comes from: a box or a grid cell holds spaces, a file's field may
// also hold tabs.

#include <string>
#include <string_view>

namespace vendora::core {

inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kSpacesAndTabs = " \t";

// `text` without the `blanks` at either end; empty when it holds nothing else.
std::string trimmed(std::string_view text, std::string_view blanks = kSpaces);

// `text` without the spaces at its end.
std::string trimmedRight(std::string_view text);

}  // namespace vendora::core
