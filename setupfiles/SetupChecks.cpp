// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupChecks.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace pace {

namespace {

// Infinity is refused by the isfinite test, because trunc of an infinity equals itself;
// not-a-number fails both tests.
[[nodiscard]] bool Whole(double v) { return std::isfinite(v) && std::trunc(v) == v; }

// The two messages of a value that must be a whole number from `low` to `high`: the one for a
// whole number outside them, and the one for any other value.
struct RangeMessages {
    // Used for a whole number outside the range, such as 25 for a car ID.
    PhraseSource NotBetween;
    // Used for a fraction, an infinity or not-a-number, such as 2.5.
    PhraseSource NotWhole;
};

// Returns nothing for a whole v from low to high inclusive, and otherwise picks the message by
// whether v is whole. For the range 0 to 9, the value 10 gets NotBetween, 10.5 gets NotWhole, and
// both quote v as QuotedNumber writes it.
[[nodiscard]] std::optional<Phrase> WholeBetween(const RangeMessages& messages, double v, int low,
                                                 int high) {
    if (Whole(v) && v >= low && v <= high) return std::nullopt;
    return Phrase(Whole(v) ? messages.NotBetween : messages.NotWhole,
                  {QuotedNumber(v), std::to_string(low), std::to_string(high)});
}

// The next code point of `text` from `at` (advanced past it); nothing for invalid UTF-8.
[[nodiscard]] std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    // The caller keeps at below text.size(). The lead byte fixes the length: 0xC0 and 0xC1 could
    // only start overlong forms, 0xF5 and above would pass U+10FFFF, and a continuation byte 0x80
    // to 0xBF cannot lead, so all of these are refused.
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
    // A sequence that the end of the text cuts short is invalid; the subtraction cannot wrap
    // because at < text.size().
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // Each following byte must be 10xxxxxx, and its low six bits are shifted in.
        if ((next & 0xC0u) != 0x80u) return std::nullopt;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    static constexpr std::array<char32_t, 5> lowest{0, 0, 0x80, 0x800, 0x10000};
    // lowest is indexed by length and holds the smallest code point that needs that many bytes, so
    // E0 80 80 decodes to 0, which is below 0x800 and refused as overlong.
    if (cp < lowest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    // at moves only when a whole valid code point was read.
    at += length;
    return cp;
}

}  // namespace

std::string QuotedNumber(double v) {
    std::array<char, 64> buffer{};
    // to_chars with no format writes the shortest text that reads back as the same double, so 0.1
    // becomes "0.1"; 64 chars hold any double.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

std::optional<Phrase> CarIdProblem(double carId) {
    return WholeBetween(
        {PACE_PHRASE("pace::SetupChecks", "car ID %1 is not between %2 and %3"),
         PACE_PHRASE("pace::SetupChecks", "car ID %1 is not a whole number between %2 and %3")},
        carId, LowestCarId, HighestCarId);
}

std::optional<Phrase> PinProblem(double pin) {
    return WholeBetween(
        {PACE_PHRASE("pace::SetupChecks", "PIN %1 is not between %2 and %3"),
         PACE_PHRASE("pace::SetupChecks", "PIN %1 is not a whole number between %2 and %3")},
        pin, LowestPin, HighestSetupPin);
}

// The highest number allowed is CurveNumbers - 1, that is 9.
std::optional<Phrase> CurveNumberProblem(double number) {
    return WholeBetween(
        {PACE_PHRASE("pace::SetupChecks", "curve number %1 is not between %2 and %3"),
         PACE_PHRASE("pace::SetupChecks",
                     "curve number %1 is not a whole number between %2 and %3")},
        number, 0, CurveNumbers - 1);
}

// The column becomes the throttle position in percent by times ten: column 3 is quoted as "30".
std::optional<Phrase> PointProblem(int curveNumber, int column, double v) {
    if (PointInRange(v)) return std::nullopt;
    //: %2 is the throttle position of the point in percent, %3 the point's value
    return Phrase(PACE_PHRASE("pace::SetupChecks",
                              "curve %1, the point at %2 %: %3 is not between 0 and 100"),
                  {std::to_string(curveNumber), std::to_string(column * 10), QuotedNumber(v)});
}

// Pairs the n-th code point of the text with the n-th byte and stops at the first invalid UTF-8 or
// mismatched pair, then compares the counts. For example, "Zoë" with bytes 5A 6F EB passes, while
// bytes 5A 6F 65 fail at byte 3, because 'e' is an ASCII byte and stands for no other character.
std::optional<Phrase> NameBytesProblem(std::string_view utf8Text, std::string_view bytes) {
    std::size_t at = 0;
    std::size_t characters = 0;
    while (at < utf8Text.size()) {
        const auto cp = NextCodePoint(utf8Text, at);
        if (!cp)
            return Phrase(
                PACE_PHRASE("pace::SetupChecks", "the driver name is not valid UTF-8 text"));
        // Once the bytes run out, the rest of the text is still decoded, so invalid UTF-8 is still
        // found and the count in the message is the full one.
        if (characters < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[characters]);
            // An ASCII character needs its own byte. Any other character needs a byte from 0x80
            // up, or '?'.
            const bool fits = *cp < 0x80 ? byte == *cp : (byte >= 0x80 || byte == '?');
            if (!fits)
                //: %1 counts the bytes and the characters from 1, %2 is the byte's value
                return Phrase(PACE_PHRASE("pace::SetupChecks",
                                          "the driver name's byte %1 (%2) does not stand for "
                                          "its character %1"),
                              {std::to_string(characters + 1), std::to_string(byte)});
        }
        ++characters;
    }
    // This catches both too many bytes and too few.
    if (characters != bytes.size())
        return Phrase(
            PACE_PHRASE("pace::SetupChecks", "the driver name has %1 characters but %2 bytes"),
            {std::to_string(characters), std::to_string(bytes.size())});
    return std::nullopt;
}

}  // namespace pace
