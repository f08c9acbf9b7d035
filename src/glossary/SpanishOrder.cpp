// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/SpanishOrder.h"

namespace vendora::glossary {
namespace {

constexpr unsigned char kEnye = 0xF1;

unsigned char foldedByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
    switch (c) {
    case 0xD1:
    case 0xF1: return kEnye;  // Ñ ñ
    case 0x8A:
    case 0x9A:
    case 0xDF: return 's';  // Š š ß
    case 0x8E:
    case 0x9E: return 'z';  // Ž ž
    case 0x9F:
    case 0xFF:
    case 0xDD:
    case 0xFD: return 'y';  // Ÿ ÿ Ý ý
    case 0xC7:
    case 0xE7: return 'c';  // Ç ç
    case 0xC6:
    case 0xE6: return 'a';  // Æ æ
    case 0x8C:
    case 0x9C: return 'o';  // Œ œ
    case 0xD0:
    case 0xF0: return 'd';  // Ð ð
    case 0xDE:
    case 0xFE: return 't';  // Þ þ
    default: break;
    }
    if ((c >= 0xC0 && c <= 0xC5) || (c >= 0xE0 && c <= 0xE5)) return 'a';
    if ((c >= 0xC8 && c <= 0xCB) || (c >= 0xE8 && c <= 0xEB)) return 'e';
    if ((c >= 0xCC && c <= 0xCF) || (c >= 0xEC && c <= 0xEF)) return 'i';
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8 || (c >= 0xF2 && c <= 0xF6) || c == 0xF8) return 'o';
    if ((c >= 0xD9 && c <= 0xDC) || (c >= 0xF9 && c <= 0xFC)) return 'u';
    return c;
}

}  // namespace

std::string foldSpanish(std::string_view cp1252) {
    std::string folded(cp1252);
    for (char& c : folded) c = static_cast<char>(foldedByte(static_cast<unsigned char>(c)));
    return folded;
}

bool isWordByte(char folded) {
    const auto c = static_cast<unsigned char>(folded);
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == kEnye;
}

std::string collationKey(std::string_view cp1252) {
    std::string key = foldSpanish(cp1252);
    // ñ takes the place after n: o to z and the four signs after z move up by one.
    for (char& byte : key) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == kEnye)
            byte = 'o';
        else if (c >= 'o' && c <= '~')
            byte = static_cast<char>(c + 1);
    }
    return key;
}

std::vector<std::string> singularForms(std::string_view word) {
    std::vector<std::string> forms;
    const auto offer = [&](std::string form) {
        if (form.size() >= 3) forms.push_back(std::move(form));
    };
    if (!word.ends_with('s')) return forms;
    const std::string_view stem = word.substr(0, word.size() - 1);
    if (word.ends_with("ces")) offer(std::string(word.substr(0, word.size() - 3)) + 'z');  // luces → luz
    offer(std::string(stem));                                                              // precios → precio
    if (word.ends_with("es")) offer(std::string(word.substr(0, word.size() - 2)));         // canales → canal
    return forms;
}

}  // namespace vendora::glossary
