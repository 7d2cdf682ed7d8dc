// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhraseLines.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pace {

Phrase PhraseLines(const std::vector<Phrase>& lines) {
    if (lines.empty()) return Phrase(std::string());
    // Not marked for the catalogues: texts of no language. Up to nine lines in one, and nine
    // of those in one again, so that a long list stays a shallow tree.
    static constexpr std::array<const char*, 10> Patterns{
        "",
        "%1",
        "%1\n%2",
        "%1\n%2\n%3",
        "%1\n%2\n%3\n%4",
        "%1\n%2\n%3\n%4\n%5",
        "%1\n%2\n%3\n%4\n%5\n%6",
        "%1\n%2\n%3\n%4\n%5\n%6\n%7",
        "%1\n%2\n%3\n%4\n%5\n%6\n%7\n%8",
        "%1\n%2\n%3\n%4\n%5\n%6\n%7\n%8\n%9",
    };
    std::vector<Phrase> level = lines;
    while (level.size() > 1) {
        std::vector<Phrase> joined;
        for (std::size_t at = 0; at < level.size(); at += 9) {
            const std::size_t count = std::min<std::size_t>(9, level.size() - at);
            joined.emplace_back(PhraseSource{"pace::PhraseLines", Patterns[count]},
                                std::vector<Phrase>(level.begin() + static_cast<long>(at),
                                                    level.begin() + static_cast<long>(at + count)));
        }
        level = std::move(joined);
    }
    return std::move(level.front());
}

std::vector<std::string> EnglishTexts(const std::vector<Phrase>& phrases) {
    std::vector<std::string> texts;
    texts.reserve(phrases.size());
    for (const Phrase& phrase : phrases) texts.push_back(phrase.English());
    return texts;
}

}  // namespace pace
