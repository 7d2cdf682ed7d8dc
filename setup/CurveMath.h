// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the throttle curve's grid: the curve points from Min, Max and Shape, in
// order, and the value of a grid cell. The point itself, in the double-extended format, is
// ExtendedMath's. No widgets here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ExtendedMath.h"
#include "Phrase.h"

namespace pace {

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
[[nodiscard]] Phrase NotANumberText(std::string_view text);

}  // namespace pace
