// SPDX-License-Identifier: GPL-3.0-or-later
// The driver name in the 8-bit code page, and read back from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnsiCodePage.h"

namespace pace {
namespace {

TEST(ToAnsiCodePage, WritesWindows1252AndAQuestionMarkForWhatItCannotHold) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"Valdrena", "Valdrena"},
        {"Jos\xC3\xA9", "Jos\xE9"},  // é
        {"\xE2\x82\xAC"
         "5",
         "\x80"
         "5"},  // € is 0x80 in this code page
        {"Stra\xC3\x9F"
         "e",
         "Stra\xDF"
         "e"},                      // ß
        {"\xCE\xA9mega", "?mega"},  // Ω is not in it
        {"a\xE4\xB8\xAD"
         "b",
         "a?b"},                        // a CJK character, three UTF-8 bytes
        {"x\xF0\x9F\x98\x80y", "x?y"},  // beyond the 16-bit range, four bytes
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "?\xF3"
         "d?"},  // Łódź: no look-alike letters
    };
    for (const auto& [utf8, ansi] : cases) {
#ifdef _WIN32
        // Windows: the code page the system's ANSI code page leads to (AnsiCodePage_winTest.cpp);
        // here the one other systems always use.
        EXPECT_EQ(ToSingleByteCodePage(utf8, 1252), ansi) << utf8;
#else
        EXPECT_EQ(ToAnsiCodePage(utf8), ansi) << utf8;
#endif
    }
}

// What the throttle holds: the bytes as sent, read back; a name it cannot hold whole reads
// otherwise than typed.
TEST(FromAnsiCodePage, ReadsTheBytesSentBackAsTheThrottleShowsThem) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},  // Zoë is held whole
        {"\xE2\x82\xAC"
         "5",
         "\xE2\x82\xAC"
         "5"},                                                               // €
        {"\xD0\x96\xD0\xB4\xD0\xB0\xD0\xBD Zo\xC3\xAB", "???? Zo\xC3\xAB"},  // Cyrillic
        {"x\xF0\x9F\x98\x80y", "x?y"},
    };
    for (const auto& [typed, held] : cases) {
#ifdef _WIN32
        EXPECT_EQ(FromSingleByteCodePage(ToSingleByteCodePage(typed, 1252), 1252), held) << typed;
#else
        EXPECT_EQ(FromAnsiCodePage(ToAnsiCodePage(typed)), held) << typed;
#endif
    }
#ifndef _WIN32
    // Bytes the code page leaves undefined (from a damaged record) read as '?'.
    EXPECT_EQ(FromAnsiCodePage("a\x81"
                               "b\x9D"),
              "a?b?");
#endif
}

}  // namespace
}  // namespace pace
