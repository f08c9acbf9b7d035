// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a generator of personal cases gives for one student: the case file's bytes in the
// exercise's own format, the statement, the worked solution and the key figures, plus the data
// as a table for the places that show them without the file (a Moodle question).

#include "core/Explanation.h"
#include "core/TextTable.h"

#include <string>
#include <vector>

namespace vendora::core {

struct PersonalCase {
    std::string caseFile;     // empty for the exercises without a file
    std::string task;         // what to compute (UTF-8); the statement adds the student and the data
    TextTable data;           // the case's figures, headings first
    std::string solution;     // the result as the window and the CLI give it, one item a line
    Explanation explanation;  // the worked explanation of the result, when there is one
    std::vector<double> key;  // in the order of the exercise's key columns
};

// The solution file's text: the result lines, then "Explicación:" and its paragraphs when there
// are any.
std::string solutionText(const PersonalCase& personalCase);

// The data table as aligned text lines for a statement: each column as wide as its widest cell.
std::string alignedTable(const TextTable& table);

}  // namespace vendora::core
