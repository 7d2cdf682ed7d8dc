// SPDX-License-Identifier: GPL-3.0-or-later
// The driver name's code page on Windows: the system's ANSI code page when it is single-byte,
// Windows-1252 when it is UTF-8 or a double-byte one, so that every send has one byte a
// character; '?' for what the code page cannot hold.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "AnsiCodePage.h"

namespace pace {
namespace {

// "Zoë Łódź 😀 €" and "Пётр" (UTF-8).
const std::string kMixedName =
    "Zo\xC3\xAB \xC5\x81\xC3\xB3"
    "d\xC5\xBA \xF0\x9F\x98\x80 \xE2\x82\xAC";
const std::string kCyrillicName = "\xD0\x9F\xD1\x91\xD1\x82\xD1\x80";

const std::string kMixedIn1252 =
    "Zo\xEB ?\xF3"
    "d? ? \x80";

TEST(DriverNameCodePage, SendsOneByteACharacterWhateverTheAnsiCodePage) {
    struct Case {
        unsigned AnsiCodePage;
        std::string Name;
        std::string Expected;
    };
    const std::vector<Case> cases{
        {1252, kMixedName, kMixedIn1252},
        {1250, kMixedName,
         "Zo\xEB \xA3\xF3"
         "d\x9F ? \x80"},
        {1251, kMixedName,
         "Zo? ??"
         "d? ? \x88"},
        {1251, kCyrillicName, "\xCF\xB8\xF2\xF0"},
        {1252, kCyrillicName, "????"},
        // UTF-8 and the double-byte code pages go out in Windows-1252.
        {CP_UTF8, kMixedName, kMixedIn1252},
        {932, kMixedName, kMixedIn1252},
        {936, kMixedName, kMixedIn1252},
        {949, kMixedName, kMixedIn1252},
        {CP_UTF8, kCyrillicName, "????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ANSI code page " << c.AnsiCodePage);
        const unsigned codePage = DriverNameCodePage(c.AnsiCodePage);
        std::string converted;
        ASSERT_NO_THROW(converted = ToSingleByteCodePage(c.Name, codePage));
        EXPECT_EQ(converted, c.Expected);
    }
}

TEST(DriverNameCodePage, KeepsSingleByteCodePagesAndReplacesTheOthers) {
    for (const unsigned singleByte : {1250u, 1251u, 1252u, 1253u, 1254u, 437u, 850u})
        EXPECT_EQ(DriverNameCodePage(singleByte), singleByte);
    for (const unsigned multiByte : {65001u, 932u, 936u, 949u, 950u, 54936u})
        EXPECT_EQ(DriverNameCodePage(multiByte), 1252u) << multiByte;
}

// The system's own code page, whichever it is here: every character is one byte.
TEST(DriverNameCodePage, TheSystemsCodePageGivesOneByteACharacter) {
    RecordProperty("AnsiCodePage", static_cast<int>(GetACP()));
    const std::string converted = ToAnsiCodePage(kMixedName);
    EXPECT_EQ(converted.size(), 12u) << converted;
    EXPECT_EQ(converted.substr(0, 2), "Zo");
}

}  // namespace
}  // namespace pace
