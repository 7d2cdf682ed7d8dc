// SPDX-License-Identifier: GPL-3.0-or-later
#include "Phrase.h"

#include <utility>

namespace pace {

Phrase::Phrase(std::string verbatim) : Text_(std::move(verbatim)) {}

Phrase::Phrase(const char* verbatim) : Text_(verbatim) {}

Phrase::Phrase(PhraseSource source, std::vector<Phrase> places)
    : Source_(source), Places_(std::move(places)) {}

// Each source text stands as its own translation here, so a phrase's English comes out of the same
// filling as any other language.
std::string Phrase::English() const {
    return Render([](const PhraseSource& source) { return std::string(source.Text); });
}

std::string Phrase::Render(const std::function<std::string(const PhraseSource&)>& translate) const {
    // A verbatim phrase never reaches `translate`.
    if (Verbatim()) return Text_;
    std::vector<std::string> places;
    places.reserve(Places_.size());
    // Places are rendered first, each through the same `translate`, so a nested phrase is
    // translated on its own before its text goes into the outer pattern.
    for (const Phrase& place : Places_) places.push_back(place.Render(translate));
    return FillPlaces(translate(Source_), places);
}

std::string FillPlaces(const std::string& pattern, const std::vector<std::string>& places) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read: with twelve places, "%12" fills %1 and then writes "2" as plain
        // text.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number past the places given, such as %3 with two places, falls through, and the %
            // and its digit are copied as they stand.
            if (number < places.size()) {
                text += places[number];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

Phrase PhraseOf(const std::exception& e) {
    if (const auto* phrased = dynamic_cast<const PhraseError*>(&e)) return phrased->What();
    return Phrase(std::string(e.what()));
}

}  // namespace pace
