// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupChecks.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace pace {

namespace {

[[nodiscard]] bool Whole(double v) { return std::isfinite(v) && std::trunc(v) == v; }

[[nodiscard]] std::optional<std::string> WholeBetween(std::string_view what, double v, int low,
                                                      int high) {
    if (Whole(v) && v >= low && v <= high) return std::nullopt;
    std::string text(what);
    text += ' ';
    text += QuotedNumber(v);
    text += Whole(v) ? " is not between " : " is not a whole number between ";
    text += std::to_string(low) + " and " + std::to_string(high);
    return text;
}

// The next code point of `text` from `at` (advanced past it); nothing for invalid UTF-8.
[[nodiscard]] std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        length = 1;
        cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u) return std::nullopt;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    static constexpr std::array<char32_t, 5> lowest{0, 0, 0x80, 0x800, 0x10000};
    if (cp < lowest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    at += length;
    return cp;
}

}  // namespace

std::string QuotedNumber(double v) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

std::optional<std::string> CarIdProblem(double carId) {
    return WholeBetween("car ID", carId, LowestCarId, HighestCarId);
}

std::optional<std::string> PinProblem(double pin) {
    return WholeBetween("PIN", pin, LowestPin, HighestSetupPin);
}

std::optional<std::string> CurveNumberProblem(double number) {
    return WholeBetween("curve number", number, 0, CurveNumbers - 1);
}

std::optional<std::string> PointProblem(int curveNumber, int column, double v) {
    if (PointInRange(v)) return std::nullopt;
    return "curve " + std::to_string(curveNumber) + ", the point at " +
           std::to_string(column * 10) + " %: " + QuotedNumber(v) + " is not between 0 and 100";
}

std::optional<std::string> NameBytesProblem(std::string_view utf8Text, std::string_view bytes) {
    std::size_t at = 0;
    std::size_t characters = 0;
    while (at < utf8Text.size()) {
        const auto cp = NextCodePoint(utf8Text, at);
        if (!cp) return std::string("the driver name is not valid UTF-8 text");
        if (characters < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[characters]);
            const bool fits = *cp < 0x80 ? byte == *cp : (byte >= 0x80 || byte == '?');
            if (!fits)
                return "the driver name's byte " + std::to_string(characters + 1) + " (" +
                       std::to_string(byte) + ") does not stand for its character " +
                       std::to_string(characters + 1);
        }
        ++characters;
    }
    if (characters != bytes.size())
        return "the driver name has " + std::to_string(characters) + " characters but " +
               std::to_string(bytes.size()) + " bytes";
    return std::nullopt;
}

}  // namespace pace
