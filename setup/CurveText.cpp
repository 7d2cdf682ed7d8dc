// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveText.h"

#include <algorithm>
#include <cmath>

namespace pace {

std::string CurveLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // A tab goes before every cell but the first; an empty list gives just "\n".
        if (c > 0) line += '\t';
        line += cells[c];
    }
    line += '\n';
    return line;
}

std::vector<std::string_view> CurveValues(std::string_view text,
                                          std::string_view decimalSeparator) {
    // With a comma decimal separator, "1,5" stays one value; with any other separator it gives "1"
    // and "5".
    const bool commaSeparates = decimalSeparator != ",";
    const auto separates = [commaSeparates](char ch) {
        return ch == '\t' || ch == '\n' || ch == '\r' || ch == ';' || ch == ' ' ||
               (commaSeparates && ch == ',');
    };
    std::vector<std::string_view> values;
    std::size_t i = 0;
    // Each round skips a run of separators, then takes a run of other bytes. Trailing separators
    // leave start equal to i, and nothing is pushed.
    while (i < text.size()) {
        while (i < text.size() && separates(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !separates(text[i])) ++i;
        if (i > start) values.push_back(text.substr(start, i - start));
    }
    return values;
}

Phrase OversizedPasteText() {
    return Phrase(PACE_PHRASE("pace::CurveText",
                              "Nothing was pasted: the clipboard holds more than %1 characters, "
                              "far more than the points of a curve."),
                  {std::to_string(MaxCurvePasteCharacters)});
}

CurvePlacement PlaceCurveValues(std::size_t values, int first, int columns) {
    // A first column outside the row writes nothing and counts every value as ignored.
    if (first < 0 || first >= columns) return {0, values};
    const auto room = static_cast<std::size_t>(columns - first);
    // For example, 5 values from column 8 of 11 give room 3, so 3 are written and 2 ignored.
    const std::size_t written = std::min(values, room);
    return {static_cast<int>(written), values - written};
}

int DraggedPoint(double y) {
    // NaN is checked first because clamp would pass NaN through, and converting NaN to int is
    // undefined.
    if (std::isnan(y)) return 0;
    return static_cast<int>(std::round(std::clamp(y, 0.0, 100.0)));
}

}  // namespace pace
