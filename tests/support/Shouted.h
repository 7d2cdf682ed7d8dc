// SPDX-License-Identifier: GPL-3.0-or-later
// A phrase through a stand-in translation that writes every source text in capitals: what a
// catalogue translates shows in capitals, and what no translation may touch (file names,
// commands, column names, the system's own words) keeps its small letters.
#pragma once

#include <cctype>
#include <string>

#include "Phrase.h"

namespace pace::testing {

[[nodiscard]] inline std::string Shouted(const Phrase& phrase) {
    return phrase.Render([](const PhraseSource& source) {
        std::string text(source.Text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A place's number stays, so that the place is filled.
            if (text[i] == '%' && i + 1 < text.size() &&
                std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0) {
                ++i;
                continue;
            }
            text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        }
        return text;
    });
}

}  // namespace pace::testing
