// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user sees and types them: the number format and the number parsing shared
// by the numeric edit box and the curve grid. No widgets here.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pace {

// The arithmetic of the number rules and the curve maths runs in the IEEE double-extended
// format (64-bit significand). Refuse to build where long double is anything else.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 double-extended format (64-bit significand)");

// The same at run time, for the calling thread: whether extended arithmetic keeps all 64 bits
// of the significand. The x87 unit's precision control can round every result to fewer bits;
// Windows starts its threads at 53 (only the main thread of a MinGW-w64 program gets 64).
[[nodiscard]] bool ExtendedPrecisionInForce();

// Sets the calling thread's x87 precision control to the 64-bit significand where it is lower,
// and tells whether extended arithmetic then keeps all 64 bits (when not, it says so on
// stderr). Each program calls it at start-up on the thread that does the maths.
[[nodiscard]] bool UseFullExtendedPrecision();

// Formats x with at most `precision` significant digits and `decimals` decimals (see
// NumberText.cpp for the rules); `separator` is the decimal separator to write.
[[nodiscard]] std::string FormatNumber(Extended x, int precision, int decimals, char separator);

// Parses spaces, an optional sign, digits with at most one separator, an optional exponent and
// spaces into the correctly rounded extended value, whatever the C library's locale. Returns
// nothing when the text is not a number or lies beyond the extended range.
[[nodiscard]] std::optional<Extended> ParseNumber(std::string_view text, char separator);

}  // namespace pace
