// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveCells.h"

#include "CurveMath.h"
#include "LocaleNumber.h"

namespace pace {

QString PointText(std::int64_t point, const QString& separator) {
    // The whole number is widened to Extended to use the shared number formatter.
    return FormatNumberText(static_cast<Extended>(point), 3, 0, separator);
}

double ReadCell(const QString& text, const QString& separator) {
    // The raw text goes along so that an error can quote it.
    return CellValue(ParseNumberText(text, separator), text.toStdString());
}

}  // namespace pace
