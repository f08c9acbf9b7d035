// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An explanation of a result in words: short paragraphs of plain Spanish that an engine builds
// from its own result structure, next to the result it explains. Windows show it in the
// explanation window, the printed report carries it after the figures, and vendora-cli prints it
// with --explain. No window or command composes a sentence of its own.

#include "core/StyledReport.h"

#include <string>
#include <vector>

namespace vendora::core {

// Paragraphs in UTF-8, in reading order; none holds a line break.
using Explanation = std::vector<std::string>;

// The paragraphs as one text, separated by an empty line (the explanation window's and a text
// copy's form).
std::string explanationText(const Explanation& explanation);

// Words of `paragraph` gathered into lines of at most `width` characters (UTF-8 characters, not
// bytes); a word longer than the width stands alone on its line.
std::vector<std::string> wrapWords(const std::string& paragraph, std::size_t width);

// Appends the explanation to a printed report: a heading "Explicación:" and each paragraph
// wrapped at `width` characters, an empty line between paragraphs. The report's current style
// is kept for the text; the heading is bold.
void appendExplanation(StyledReport& report, const Explanation& explanation, std::size_t width = 80);

}  // namespace vendora::core
