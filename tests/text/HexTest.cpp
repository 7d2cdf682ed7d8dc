// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes in hex as every trace line shows them, as a table of cases.
#include <gtest/gtest.h>

#include <string>

#include "Hex.h"

namespace pace {
namespace {

struct HexCase {
    const char* Name;
    std::string Bytes;
    std::string Hex;
    std::string HexAndText;
    bool Printable;
};

class HexOfBytes : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexOfBytes, AreUpperCasePairsOneSpaceApartAndTheTextDotsWhatIsNotPrintable) {
    const auto& c = GetParam();
    EXPECT_EQ(HexBytes(c.Bytes), c.Hex);
    EXPECT_EQ(HexAndText(c.Bytes), c.HexAndText);
    EXPECT_EQ(PrintableAscii(c.Bytes), c.Printable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexOfBytes,
    ::testing::Values(
        HexCase{"None", "", "", "  \"\"", true}, HexCase{"OneByte", "N", "4E", "4E  \"N\"", true},
        HexCase{"HelloReply", "IWRX\r", "49 57 52 58 0D", "49 57 52 58 0D  \"IWRX.\"", false},
        // The ends of printable ASCII, and both sides of them.
        HexCase{"EdgesOfPrintable", std::string("\x00\x1F \x7E\x7F\xFF", 6), "00 1F 20 7E 7F FF",
                "00 1F 20 7E 7F FF  \".. ~..\"", false},
        HexCase{"EveryHexDigit", "\x01\x23\x45\x67\x89\xAB\xCD\xEF", "01 23 45 67 89 AB CD EF",
                "01 23 45 67 89 AB CD EF  \".#Eg....\"", false},
        HexCase{"QuoteAndBackslash", "a\"\\", "61 22 5C", "61 22 5C  \"a\"\\\"", true}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace pace
