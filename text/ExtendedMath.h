// SPDX-License-Identifier: GPL-3.0-or-later
// The checked arithmetic of the double-extended format (pace::Extended) that the throttle curve
// is computed in: the power, the rounding half to even, and the point of one curve column.
// Underflow and inexact results pass silently; a division by zero, an invalid operation and an
// overflow end the calculation with a std::runtime_error whose message is one of the texts
// below. No Qt here.
#pragma once

#include <cstdint>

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

}  // namespace pace
