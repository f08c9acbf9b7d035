#pragma once
// The look-up run at every change of the glossary's search box.

#include "glossary/GlossaryFile.h"

#include <string_view>

namespace vendora::glossary {

// The 0-based list item the search selects for a search text (UTF-8), or -1 when the source
// holds no record.
//
// s is the text without leading and trailing blanks, in upper case, L its length; P(k) is the
// first L characters of record k's 60-character term field in upper case, blanks included
// (the whole field when L exceeds 60). A bisection of at most 20 steps looks for P(m) = s,
// then the search walks back while the record before still has P >= s. On a sorted file this
// selects the first term whose beginning is equal to or greater than s, the last term when s
// is greater than every term, and the first term for an empty s.
int searchGlossary(RecordSource& records, std::string_view searchText);

}  // namespace vendora::glossary
