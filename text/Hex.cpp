// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hex.h"

namespace pace {

namespace {

// Space (0x20) through '~' (0x7E); DEL and every byte with the high bit set are not printable.
bool Printable(unsigned char b) { return b >= 0x20 && b < 0x7F; }

}  // namespace

std::string HexBytes(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    // Two digits per byte plus at most one space between neighbours fits in three per byte.
    text.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The space goes before every byte but the first, so there is none at either end.
        if (!text.empty()) text.push_back(' ');
        text.push_back(Digits[b >> 4]);
        text.push_back(Digits[b & 0x0F]);
    }
    return text;
}

bool PrintableAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (!Printable(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string HexAndText(std::string_view bytes) {
    std::string text = HexBytes(bytes) + "  \"";
    // Exactly one character per byte, '.' standing in for each unprintable one.
    for (const char c : bytes) text.push_back(Printable(static_cast<unsigned char>(c)) ? c : '.');
    return text + "\"";
}

}  // namespace pace
