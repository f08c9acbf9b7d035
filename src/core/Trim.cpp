// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Trim.h"

namespace vendora::core {

// An empty text or one made only of blanks gives an empty string. Otherwise the result runs from
// the first to the last non-blank character: "  ab " gives "ab".
std::string trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string trimmedRight(std::string_view text) {
    // Only spaces are removed, so tabs stay.
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace vendora::core
