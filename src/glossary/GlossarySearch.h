// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look-up run at every change of the glossary's search box, and by the command line's
// glossary search: one search, so that both land on the same entry.

#include "glossary/GlossaryFile.h"

#include <string_view>

namespace vendora::glossary {

// The 0-based list item the search selects for a search text (UTF-8), or -1 when the source
// holds no record.
//
// s is the collation key (glossary/SpanishOrder.h) of the text without leading and trailing
// blanks, L its length; P(k) is the key of the first L characters of record k's 60-character term
// field, blanks included (the whole field when L exceeds 60). A bisection of at most 20 steps
// looks for P(m) = s, then the search walks back while the record before still has P >= s. On a
// file in the glossary's order this selects the first term whose beginning is equal to or comes
// after s, case and accents aside; the last term when s comes after every term; the first term
// for an empty s.
//
// When no term begins with the text, its plural words are tried in the singular ("precios
// dinámicos" finds «Precio dinámico»); the first reading that some term begins with is taken,
// and if none does, the selection is the one the text itself gave.
int searchGlossary(RecordSource& records, std::string_view searchText);

}  // namespace vendora::glossary
