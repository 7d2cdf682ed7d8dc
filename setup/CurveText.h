// SPDX-License-Identifier: GPL-3.0-or-later
// A curve as plain text, the form spreadsheets exchange (one line of tab-separated cells), and
// a point dragged on the chart. No widgets here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Phrase.h"

namespace pace {

// The cells' texts as one line: separated by tabs, ending with a newline.
[[nodiscard]] std::string CurveLine(const std::vector<std::string>& cells);

// The values of a pasted text, in order, as views into `text`. Values are separated by tabs,
// line breaks, semicolons and spaces, and by commas when `decimalSeparator` (UTF-8) is not a
// comma; a run of separators counts as one, so an empty value never comes out.
[[nodiscard]] std::vector<std::string_view> CurveValues(std::string_view text,
                                                        std::string_view decimalSeparator);

// A pasted text longer than this (in characters) is refused whole, before it is looked at: far
// more than the values of a curve in any format, with any separators about them.
inline constexpr std::size_t MaxCurvePasteCharacters = 65536;

// The message of a paste refused for its length.
[[nodiscard]] Phrase OversizedPasteText();

// Where `values` pasted values go in a row of `columns` cells, from `first` on: the cells
// first .. first + Written - 1, and how many values are left over for want of cells.
struct CurvePlacement {
    int Written = 0;
    std::size_t Ignored = 0;
};
[[nodiscard]] CurvePlacement PlaceCurveValues(std::size_t values, int first, int columns);

// The point that a drag to the chart value `y` gives: a whole number from 0 to 100, halves
// away from zero. A value that is no number gives 0.
[[nodiscard]] int DraggedPoint(double y);

}  // namespace pace
