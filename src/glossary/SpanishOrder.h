// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the glossary compares words as a Spanish reader does: its list order, the search box and
// the review's term finder all go through these functions, so a term is found the same way in
// all three. Texts are code page 1252 bytes; every function keeps one byte per character.
//
// Case and accents do not count ("Área", "AREA" and "area" are the same word to a reader looking
// a term up); ñ is a letter of its own, between n and o ("año" is not "ano", and «Ñandú» comes
// after «Nylon»). Blanks and punctuation sort before letters, so «Punto muerto» comes before
// «Puntos».

#include <string>
#include <string_view>
#include <vector>

namespace vendora::glossary {

// The letters in lower case without their accent (Ñ and ñ give ñ, 0xF1); every other byte as it
// is.
std::string foldSpanish(std::string_view cp1252);

// Whether a byte of a folded text belongs to a word: a to z, ñ or a digit.
bool isWordByte(char folded);

// The key the glossary is sorted and searched on: the folded text with ñ moved between n and o.
// Comparing two keys byte by byte (as unsigned char) gives the Spanish alphabetical order.
std::string collationKey(std::string_view cp1252);

// The singulars a folded word may be the plural of, most likely first: "precios" → "precio";
// "canales" → "canale", "canal"; "luces" → "luz", "luce", "luc". Empty for a word that cannot be a
// plural (no final s) or whose singular would have fewer than three letters.
std::vector<std::string> singularForms(std::string_view foldedWord);

}  // namespace vendora::glossary
