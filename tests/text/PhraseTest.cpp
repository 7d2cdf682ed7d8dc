// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Phrase.h"

namespace {

using pace::FillPlaces;
using pace::Phrase;

// Each case holds a pattern, the texts for %1, %2 and so on in that order, and the text FillPlaces
// must return.
struct FillCase {
    const char* Pattern;
    std::vector<std::string> Places;
    const char* Expected;
};

TEST(Phrase, PlacesAreFilledByNumberNotByOrder) {
    const FillCase cases[] = {
        {"no places", {}, "no places"},
        {"%1 and %2", {"a", "b"}, "a and b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 twice: %1", {"x"}, "x twice: x"},
        // A place that is not given, a percent sign of the text and one at the end stay.
        {"%1 of %2", {"a"}, "a of %2"},
        {"50 % and %1 %", {"9"}, "50 % and 9 %"},
        {"100%", {}, "100%"},
        {"%0 %a", {"x"}, "%0 %a"},
        // A place's own text is never searched for places again.
        {"%1 %2", {"%2", "b"}, "%2 b"},
    };
    // The pattern goes with each failure, so a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(FillPlaces(c.Pattern, c.Places), c.Expected) << c.Pattern;
}

// English() fills each place with its phrase's English, while Render hands each source text to the
// callback and fills the result's places with the rendered places; the verbatim "%1.csv" never
// reaches the callback, so its "%1" is neither asked about nor filled.
TEST(Phrase, EachSourceTextIsTranslatedAndVerbatimTextNever) {
    const Phrase reason(PACE_PHRASE("Files", "%1 is empty"), {Phrase("%1.csv")});
    const Phrase message(PACE_PHRASE("Files", "Cannot read: %1."), {reason});
    EXPECT_EQ(message.English(), "Cannot read: %1.csv is empty.");

    std::vector<std::string> asked;
    // The callback records "context/text" for every source it is asked for and marks its answer
    // with angle brackets.
    const std::string shouted = message.Render([&](const pace::PhraseSource& source) {
        asked.emplace_back(source.Context);
        asked.back() += '/';
        asked.back() += source.Text;
        return std::string("<") + source.Text + ">";
    });
    EXPECT_EQ(shouted, "<Cannot read: <%1.csv is empty>.>");
    // Only which sources were asked is checked, not the order Render asks them in.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"Files/%1 is empty", "Files/Cannot read: %1."}));
}

// PhraseOf keeps a PhraseError's own phrase, not verbatim, whereas a plain runtime_error becomes a
// verbatim phrase of its what() text.
TEST(Phrase, AnErrorKeepsItsPhraseAndOthersTheirText) {
    const pace::PhraseError phrased(Phrase(PACE_PHRASE("Files", "gone: %1"), {Phrase("a")}));
    EXPECT_STREQ(phrased.what(), "gone: a");
    EXPECT_FALSE(pace::PhraseOf(phrased).Verbatim());
    EXPECT_EQ(pace::PhraseOf(phrased).English(), "gone: a");

    const std::runtime_error plain("the system's words");
    EXPECT_TRUE(pace::PhraseOf(plain).Verbatim());
    EXPECT_EQ(pace::PhraseOf(plain).English(), "the system's words");
}

}  // namespace
