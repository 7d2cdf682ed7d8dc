// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SetupChecks.h"

namespace pace {
namespace {

// One input to a check and the exact English message it must produce, or null when the check must
// return no problem.
struct NumberCase {
    double Value;
    const char* Problem;  // nullptr: accepted
};

// Runs each case through `check`, tracing the value on failure. For an accepted case the streamed
// `problem->English()` is only evaluated when the expectation fails, which is when `problem` holds
// a phrase, so it never dereferences an empty optional. For a refused case,
// `value_or(Phrase("accepted"))` turns a wrong acceptance into a readable mismatch instead of a
// throw.
void ExpectProblems(std::optional<Phrase> (*check)(double),
                    std::initializer_list<NumberCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        const auto problem = check(c.Value);
        if (c.Problem == nullptr)
            EXPECT_FALSE(problem) << problem->English();
        else
            EXPECT_EQ(problem.value_or(Phrase("accepted")).English(), c.Problem);
    }
}

// Car IDs 1 through 24 pass. A fraction such as 7.5 gets the "whole number" wording. 1e300 has no
// fractional part, so it gets the plain range wording, printed as 1e+300. NaN counts as not whole.
TEST(SetupChecks, CarIdsAreTheWholeNumbersOfTheList) {
    ExpectProblems(&CarIdProblem,
                   {{1, nullptr},
                    {24, nullptr},
                    {0, "car ID 0 is not between 1 and 24"},
                    {25, "car ID 25 is not between 1 and 24"},
                    {-3, "car ID -3 is not between 1 and 24"},
                    {7.5, "car ID 7.5 is not a whole number between 1 and 24"},
                    {1e300, "car ID 1e+300 is not between 1 and 24"},
                    {std::nan(""), "car ID nan is not a whole number between 1 and 24"}});
}

// PINs 0 through 9999 pass, inner values such as 1200 included. A fraction gets the "whole number"
// wording, and values just past either end get the range wording.
TEST(SetupChecks, PinsAreWholeNumbersFrom0To9999) {
    ExpectProblems(&PinProblem, {{0, nullptr},
                                 {9999, nullptr},
                                 {1200, nullptr},
                                 {10000, "PIN 10000 is not between 0 and 9999"},
                                 {-1, "PIN -1 is not between 0 and 9999"},
                                 {12.25, "PIN 12.25 is not a whole number between 0 and 9999"}});
}

// Curve numbers follow the same pattern as PINs, over 0 through 9.
TEST(SetupChecks, CurveNumbersAre0To9) {
    ExpectProblems(&CurveNumberProblem,
                   {{0, nullptr},
                    {9, nullptr},
                    {10, "curve number 10 is not between 0 and 9"},
                    {-1, "curve number -1 is not between 0 and 9"},
                    {2.5, "curve number 2.5 is not a whole number between 0 and 9"}});
}

// Points may be fractions, so 12.5 passes. Infinity and NaN get only the range message.
// `PointProblem(3, 5, v)` names curve 3 and reports point index 5 as "the point at 50 %", so each
// index counts as ten percent.
TEST(SetupChecks, PointsAreTakenAsTheGridTakesThemForASend) {
    struct Case {
        double Value;
        const char* Problem;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, nullptr},
             {100, nullptr},
             {12.5, nullptr},
             {-0.5, "curve 3, the point at 50 %: -0.5 is not between 0 and 100"},
             {100.5, "curve 3, the point at 50 %: 100.5 is not between 0 and 100"},
             {std::numeric_limits<double>::infinity(),
              "curve 3, the point at 50 %: inf is not between 0 and 100"},
             {std::nan(""), "curve 3, the point at 50 %: nan is not between 0 and 100"}}) {
        SCOPED_TRACE(c.Value);
        // The plain yes/no check must accept exactly the values that `PointProblem` accepts, so a
        // send and a file read cannot disagree.
        EXPECT_EQ(PointInRange(c.Value), c.Problem == nullptr);
        const auto problem = PointProblem(3, 5, c.Value);
        if (c.Problem == nullptr)
            EXPECT_FALSE(problem) << problem->English();
        else
            EXPECT_EQ(problem.value_or(Phrase("accepted")).English(), c.Problem);
    }
}

// A name's bytes must match its UTF-8 text character by character, not byte by byte. A character
// may map to its code-page byte or to '?', and a character past 16 bits maps to a single '?'.
// Mismatches are reported by 1-based character position and the byte's decimal value. A length
// mismatch is reported as character and byte counts. Invalid UTF-8 (cut short, overlong, a
// surrogate) is reported before any byte is compared, even when the counts also differ.
TEST(SetupChecks, ANamesBytesMustBeWhatTheWindowMakesOfItsText) {
    struct Case {
        const char* Text;
        std::string Bytes;
        const char* Problem;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Valdrena", "Valdrena", nullptr},
             {"", "", nullptr},
             {"Zo\xC3\xAB", "Zo\xEB", nullptr},     // in Windows-1252
             {"Zo\xC3\xAB", "Zo?", nullptr},        // a code page without it
             {"\xF0\x9F\x98\x80!", "?!", nullptr},  // beyond 16 bits: one '?'
             {"Zo\xC3\xAB", "Zoe",
              "the driver name's byte 3 (101) does not stand for its "
              "character 3"},
             {"Ab", "Ac", "the driver name's byte 2 (99) does not stand for its character 2"},
             {"Ab", "A", "the driver name has 2 characters but 1 bytes"},
             {"A", "Ab", "the driver name has 1 characters but 2 bytes"},
             {"A\xC3", "A?", "the driver name is not valid UTF-8 text"},
             {"\xC0\x80", "?", "the driver name is not valid UTF-8 text"},      // overlong
             {"\xED\xA0\x80", "?", "the driver name is not valid UTF-8 text"},  // a surrogate
             {"Ab\xFF", "A", "the driver name is not valid UTF-8 text"},  // also past the bytes
         }) {
        SCOPED_TRACE(c.Text);
        const auto problem = NameBytesProblem(c.Text, c.Bytes);
        if (c.Problem == nullptr)
            EXPECT_FALSE(problem) << problem->English();
        else
            EXPECT_EQ(problem.value_or(Phrase("accepted")).English(), c.Problem);
    }
}

}  // namespace
}  // namespace pace
