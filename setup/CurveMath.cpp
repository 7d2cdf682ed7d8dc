// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveMath.h"

#include <cmath>

namespace pace {

void ForEachCurvePoint(double min, double max, double shape,
                       const std::function<void(int column, std::int64_t point)>& writeColumn) {
    // An exception from CurvePoint or writeColumn stops the loop at that column.
    for (int c = 0; c < CurveColumns; ++c) writeColumn(c, CurvePoint(c, min, max, shape));
}

std::string QuotedCellText(std::string_view text) {
    // Cut before the first byte of the character past the limit, never inside a character.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
        const bool startsACharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // The counter holds the characters started before this byte. When it equals the limit,
        // this byte starts character 33, so 40 ASCII characters keep 32 plus the ellipsis.
        if (startsACharacter && characters++ == QuotedCellCharacters)
            return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

Phrase NotANumberText(std::string_view text) {
    //: %1 is the cell's text as typed
    return Phrase(PACE_PHRASE("pace::CurveMath", "'%1' is not a valid floating point value"),
                  {QuotedCellText(text)});
}

double CellValue(const std::optional<Extended>& value, std::string_view text) {
    if (!value) throw PhraseError(NotANumberText(text));
    const auto asDouble = static_cast<double>(*value);
    // A value too large for a double becomes infinite here and is reported as overflow instead of
    // returned.
    if (std::isinf(asDouble))
        throw PhraseError(Phrase(PACE_PHRASE("pace::CurveMath", "Floating point overflow")));
    return asDouble;
}

}  // namespace pace
