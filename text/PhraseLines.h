// SPDX-License-Identifier: GPL-3.0-or-later
// Phrases put one under another: a message of several lines, each translated on its own.
#pragma once

#include <string>
#include <vector>

#include "Phrase.h"

namespace pace {

// The phrases as lines, each but the last ended by '\n'; empty for none. The joints belong to
// no language: no catalogue holds them, so that a translation gives them back as they are.
[[nodiscard]] Phrase PhraseLines(const std::vector<Phrase>& lines);

// Each phrase in English.
[[nodiscard]] std::vector<std::string> EnglishTexts(const std::vector<Phrase>& phrases);

}  // namespace pace
