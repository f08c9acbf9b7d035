// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chapter list from which a test is chosen: fixed items, the first nine with a leading blank
// so that the titles line up. The chapter number and title are read back from the item itself.

#include <string>
#include <string_view>
#include <vector>

namespace vendora::quiz {

const std::vector<std::string>& chapterListItems();

// The value of the item's first two characters, blanks skipped (" 4. ..." is 4, "10. ..." is 10).
int chapterNumber(std::string_view item);

// The item from its fourth character on, leading blank included (" 4. LA DEMANDA" gives " LA DEMANDA").
std::string chapterTitle(std::string_view item);

}  // namespace vendora::quiz
