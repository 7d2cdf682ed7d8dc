// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhraseLines.h"
#include "Shouted.h"

namespace pace {
namespace {

// Every line is translated on its own and keeps its place, however many there are; the
// joints between them are no text of any language.
TEST(PhraseLines, PutsEachLineUnderTheOneBeforeAndTranslatesEachOnItsOwn) {
    for (const std::size_t count : {0U, 1U, 2U, 9U, 10U, 81U, 82U, 200U}) {
        std::vector<Phrase> lines;
        std::string english;
        std::string shouted;
        for (std::size_t i = 1; i <= count; ++i) {
            lines.emplace_back(PACE_PHRASE("pace::Test", "line %1"),
                               std::vector<Phrase>{std::to_string(i)});
            const std::string end = i < count ? "\n" : "";
            english += "line " + std::to_string(i) + end;
            shouted += "LINE " + std::to_string(i) + end;
        }
        const Phrase text = PhraseLines(lines);
        EXPECT_EQ(text.English(), english) << count;
        EXPECT_EQ(testing::Shouted(text), shouted) << count;
    }
}

}  // namespace
}  // namespace pace
