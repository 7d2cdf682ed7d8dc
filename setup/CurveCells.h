// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the curve grid's cells: a point as a cell shows it, and a cell read back as a
// number. The window passes the user's decimal separator, which may be any text.
#pragma once

#include <QString>
#include <cstdint>

namespace pace {

// A point as the grid shows it: at most 3 significant digits, no decimals, scientific
// notation from 1000 on.
[[nodiscard]] QString PointText(std::int64_t point, const QString& separator);

// The text of a grid cell as a number. Throws "'<text>' is not a valid floating point value"
// when it is no number, and the overflow error when a double cannot hold it.
[[nodiscard]] double ReadCell(const QString& text, const QString& separator);

}  // namespace pace
