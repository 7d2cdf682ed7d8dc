// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the throttle curve: the curve points from Min, Max and Shape, and the value
// of a grid cell. No widgets here.
//
// Every intermediate is held in the double-extended format (pace::Extended). Underflow and
// inexact results pass silently; a division by zero, an invalid operation and an overflow end
// the calculation with a std::runtime_error whose message is one of the texts below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "NumberText.h"

namespace pace {

inline constexpr char DivisionByZeroText[] = "Floating point division by zero";
inline constexpr char InvalidOperationText[] = "Invalid floating point operation";
inline constexpr char OverflowText[] = "Floating point overflow";

// The curve has a point for every tenth of the throttle travel: columns 0 to 10.
inline constexpr int CurveColumns = 11;

// base raised to exponent:
// - a whole exponent n with |n| <= 2^31 - 1 by repeated squaring (1 for n = 0, also for a zero
//   base); for n < 0 the reciprocal, so a zero base, or a power too small for the extended
//   format, is a division by zero;
// - otherwise 0 for a zero base, whatever the exponent's sign;
// - otherwise 2 raised to exponent * log2(base).
[[nodiscard]] Extended Power(Extended base, double exponent);

// v rounded to the nearest whole number, an exact half to the even neighbour. Throws the
// invalid-operation error when the result lies outside the signed 64-bit range.
[[nodiscard]] std::int64_t RoundHalfEven(Extended v);

// The point of one column: Min + (1 - (1 - column / 10)^Shape) * (Max - Min), rounded.
[[nodiscard]] std::int64_t CurvePoint(int column, double min, double max, double shape);

// Computes the columns 0 to 10 in order and hands each point to `writeColumn` before the
// next column is computed, so that an error leaves the earlier columns handed out.
void ForEachCurvePoint(double min, double max, double shape,
                       const std::function<void(int column, std::int64_t point)>& writeColumn);

// The value of a grid cell from its parsed text (nothing when it is no number). Throws
// "'<text>' is not a valid floating point value" when it is no number, and the overflow error
// when a double cannot hold it.
[[nodiscard]] double CellValue(const std::optional<Extended>& parsed, std::string_view text);

// A cell text as a message quotes it: whole up to QuotedCellCharacters characters (UTF-8),
// a longer one cut after as many and followed by an ellipsis ("…").
inline constexpr std::size_t QuotedCellCharacters = 32;
[[nodiscard]] std::string QuotedCellText(std::string_view text);

// The message of the error for a cell text that is no number, quoting it as QuotedCellText.
[[nodiscard]] std::string NotANumberText(std::string_view text);

}  // namespace pace
