// SPDX-License-Identifier: GPL-3.0-or-later
// The checks that a throttle's setup passes before any of it is sent again: the values from a
// setup file or from the record of sends are held to the rules of the window's own boxes. Each
// check returns what is wrong with the value, in words for the user (a phrase the windows show
// in the user's language), or nothing when it is good. No Qt here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Commands.h"
#include "Phrase.h"

namespace pace {

inline constexpr int LowestCarId = 1;
inline constexpr int LowestPin = 0;
inline constexpr int HighestSetupPin = 9999;
inline constexpr int CurveNumbers = 10;  // curves 0 to 9
inline constexpr double LowestPoint = 0.0;
inline constexpr double HighestPoint = 100.0;

// A number as the messages quote it: the shortest text that reads back as the same double.
[[nodiscard]] std::string QuotedNumber(double v);

// "car ID 25 is not between 1 and 24" (whole numbers only).
[[nodiscard]] std::optional<Phrase> CarIdProblem(double carId);
// "PIN 10000 is not between 0 and 9999" (whole numbers only).
[[nodiscard]] std::optional<Phrase> PinProblem(double pin);
// "curve number 10 is not between 0 and 9" (whole numbers only).
[[nodiscard]] std::optional<Phrase> CurveNumberProblem(double number);
// A point that may be sent: 0 <= v <= 100 (not-a-number is refused too). The window's grid
// and the checks of a setup from a file or the record hold points to this one rule.
[[nodiscard]] constexpr bool PointInRange(double v) {
    return v >= LowestPoint && v <= HighestPoint;
}
// A point of `curveNumber` in `column` (0 to 10) that PointInRange refuses, in words.
[[nodiscard]] std::optional<Phrase> PointProblem(int curveNumber, int column, double v);

// The driver name's bytes against its text (UTF-8): the window sends one byte a character, a
// character of the ASCII range as itself, any other one as a byte above the ASCII range or as
// '?' when the code page cannot hold it. So the bytes must be as many as the text's
// characters, and those rules must hold for each pair; invalid UTF-8 is refused too.
[[nodiscard]] std::optional<Phrase> NameBytesProblem(std::string_view utf8Text,
                                                     std::string_view bytes);

}  // namespace pace
