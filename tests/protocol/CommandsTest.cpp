// SPDX-License-Identifier: GPL-3.0-or-later
// The commands towards the transceiver, each built and read back: link-up, poll and car code,
// the TI, TO and TC payloads, the car ID of a typed text and the byte of a curve point.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bytes.h"
#include "Commands.h"

namespace pace {
namespace {

using testing::Bytes;

TEST(CommandLength, FollowsTheFirstByteAndADataFramesSizeByte) {
    const struct {
        ByteString Start;
        CommandKind Kind;
        std::size_t Length;
    } cases[] = {
        {"N", CommandKind::Hello, 1},
        {"Z", CommandKind::LinkUp, 7},
        {"ZS", CommandKind::LinkUp, 7},
        {"C", CommandKind::Poll, 2},
        {"D", CommandKind::DataFrame, 0},  // not known before the size byte
        {Bytes({'D', 0x20}), CommandKind::DataFrame, 34},
        {Bytes({'D', 0x00}), CommandKind::DataFrame, 2},
        {Bytes({'D', 0xFF, 'x'}), CommandKind::DataFrame, 257},
        {"x", CommandKind::Unknown, 1},
        {Bytes({0x0D}), CommandKind::Unknown, 1},
    };
    for (const auto& c : cases) {
        // The kind follows the first byte alone: 'N' hello, 'Z' link-up, 'C' poll, 'D' data frame,
        // and any other byte is unknown.
        EXPECT_EQ(KindOf(static_cast<std::uint8_t>(c.Start[0])), c.Kind) << c.Start;
        // A data frame's length is two plus its size byte: 0x20 gives 34 and 0xFF gives 257;
        // before the size byte it is 0, and an unknown byte counts as one.
        EXPECT_EQ(CommandLength(c.Start), c.Length) << c.Start;
    }
    // An empty start has no command yet, so the length is 0.
    EXPECT_EQ(CommandLength(""), 0u);
}

TEST(LinkUpCommand, IsSevenBytesEndingInTheProgramsByteAndReadsBack) {
    const struct {
        std::uint8_t LastByte;
        ByteString Bytes;
    } cases[] = {
        {SetupLinkUpLastByte, Bytes({0x5A, 0x53, 0x00, 0x45, 0x00, 0x50, 0x08})},
        {MonitorLinkUpLastByte, Bytes({0x5A, 0x53, 0x00, 0x45, 0x00, 0x50, 0x0A})},
        {0x00, Bytes({0x5A, 0x53, 0x00, 0x45, 0x00, 0x50, 0x00})},
    };
    for (const auto& c : cases) {
        // The link-up is the fixed six bytes 'Z', 'S', 0, 'E', 0, 'P' followed by the program's
        // byte; the setup program sends 0x08 and the monitor 0x0A.
        EXPECT_EQ(LinkUpCommand(c.LastByte), c.Bytes);
        EXPECT_EQ(LinkUpLastByte(c.Bytes), c.LastByte);
    }
    // Reading back requires exactly seven bytes with the fixed head, so six bytes, eight bytes, a
    // changed head byte or a poll each give nothing.
    for (const ByteString& other :
         {Bytes({0x5A, 0x53, 0x00, 0x45, 0x00, 0x50}),
          Bytes({0x5A, 0x53, 0x00, 0x45, 0x00, 0x50, 0x08, 0x00}),
          Bytes({0x5A, 0x53, 0x00, 0x45, 0x01, 0x50, 0x08}), PollCommand(0x1C)})
        EXPECT_EQ(LinkUpLastByte(other), std::nullopt) << other;
}

TEST(PollCommand, CarriesTheCarCodeOfTheSelectedEntryAndReadsBack) {
    const struct {
        int Index;
        int Code;
        std::optional<int> CarId;
    } cases[] = {
        {-1, 0x1B, std::nullopt}, {0, 0x1C, 1},    {4, 0x20, 5},    {23, 0x33, 24},
        {24, 0x34, {}},           {228, 0x00, {}}, {255, 0x1B, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        // The code is the index plus 0x1C in one byte: 23 gives 0x33, while 228 wraps to 0x00 and
        // 255 to 0x1B, the same code as no entry (-1).
        const std::uint8_t code = CarCodeFor(c.Index);
        EXPECT_EQ(code, c.Code);
        // Only the codes of entries 0 to 23 map back to car IDs 1 to 24.
        EXPECT_EQ(CarIdForCode(code), c.CarId);
        EXPECT_EQ(PollCommand(code), Bytes({0x43, c.Code}));
        EXPECT_EQ(PolledCarCode(PollCommand(code)), code);
    }
    EXPECT_EQ(CarCodeFor(-1), NoCarCode);
    // A poll is exactly 'C' and the code, so one byte, three bytes or another first byte read back
    // as nothing.
    for (const ByteString& other : {ByteString("C"), ByteString("CAB"), ByteString("D\x1C")})
        EXPECT_EQ(PolledCarCode(other), std::nullopt) << other;
}

TEST(TiPayload, CarriesThePinAsTwoDecimalDigitPairsAndReadsBack) {
    const struct {
        int Pin;
        int Car;
        ByteString Bytes;
    } cases[] = {
        {0, 1, Bytes({'T', 'I', 0, 0, 1, 0})},
        {9999, 1, Bytes({'T', 'I', 99, 99, 1, 0})},
        {7149, 24, Bytes({'T', 'I', 49, 71, 24, 0})},
        // Digit pairs, not the low and high bytes of 1200 (0xB0, 0x04).
        {1200, 5, Bytes({'T', 'I', 0, 12, 5, 0})},
        {5, 0, Bytes({'T', 'I', 5, 0, 0, 0})},
        {305, 3, Bytes({'T', 'I', 5, 3, 3, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pin);
        const auto car = static_cast<std::uint8_t>(c.Car);
        EXPECT_EQ(TiPayload(c.Pin, car), c.Bytes);
        EXPECT_EQ(ReadTiPayload(c.Bytes), (TiCommand{c.Pin, car}));
        // As the throttle gets it: with the data frame's zero fill.
        EXPECT_EQ(ReadTiPayload(c.Bytes + ByteString(26, '\0')), (TiCommand{c.Pin, car}));
    }
    // Bytes above 99 are read as they stand.
    EXPECT_EQ(ReadTiPayload(Bytes({'T', 'I', 255, 255, 7})), (TiCommand{25755, 7}));
    // Fewer than the six payload bytes or letters other than TI give nothing.
    for (const ByteString& other :
         {ByteString("TI"), Bytes({'T', 'I', 1, 2}), Bytes({'T', 'O', 1, 2, 3, 0}), ByteString()})
        EXPECT_EQ(ReadTiPayload(other), std::nullopt) << other;
}

TEST(ToPayload, PutsTheNameAfterItsLettersAndReadsItBackWithoutTheFill) {
    const struct {
        ByteString Name;
        ByteString Bytes;
    } cases[] = {
        {"", "TO"},
        {"Valdrena", "TOValdrena"},
        {ByteString("Jo\xEB\"l"), ByteString("TOJo\xEB\"l")},
        {ByteString(40, 'n'), "TO" + ByteString(40, 'n')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToPayload(c.Name), c.Bytes);
        EXPECT_EQ(ReadToPayload(c.Bytes), c.Name);
        // Reading back drops the zero fill that follows the name inside a data frame.
        EXPECT_EQ(ReadToPayload(c.Bytes + ByteString(30, '\0')), c.Name);
    }
    // One byte or the letters of another payload give nothing.
    EXPECT_EQ(ReadToPayload("T"), std::nullopt);
    EXPECT_EQ(ReadToPayload("TI"), std::nullopt);
}

TEST(TcPayload, IsTheHeadAndElevenPointBytesAndReadsBack) {
    const struct {
        int Number;
        TcCurve Points;
    } cases[] = {
        {0, {0, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255}},
        {9, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
        // The end and escape bytes go out as they are.
        {3, {0x0D, 0x21, 0, 0, 0, 0, 0, 0, 0, 0, 0x0D}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number);
        const auto number = static_cast<std::uint8_t>(c.Number);
        const ByteString payload = TcPayload(number, c.Points);
        EXPECT_EQ(payload,
                  Bytes({'T', 'C', c.Number}) + ByteString(c.Points.begin(), c.Points.end()));
        EXPECT_EQ(ReadTcPayload(payload), (TcCommand{number, c.Points}));
        EXPECT_EQ(ReadTcPayload(payload + ByteString(20, '\0')), (TcCommand{number, c.Points}));
        // A point short is no curve.
        EXPECT_EQ(ReadTcPayload(payload.substr(0, payload.size() - 1)), std::nullopt);
    }
    // A full-length payload with other letters is no curve.
    EXPECT_EQ(ReadTcPayload("TI" + ByteString(12, '\0')), std::nullopt);
}

TEST(PointByte, ScalesToAByteWithHalvesToEven) {
    // A percentage becomes v × 2.55, rounded half to even: 50 gives 127.5, which becomes 128
    // (0x80), and 30 gives 76.5, which becomes 76 (0x4C).
    const std::vector<std::pair<double, int>> cases{{0, 0x00},
                                                    {10, 0x1A},
                                                    {20, 0x33},
                                                    {30, 0x4C},
                                                    {40, 0x66},
                                                    {50, 0x80},
                                                    {60, 0x99},
                                                    {70, 0xB2},
                                                    {80, 0xCC},
                                                    {90, 0xE6},
                                                    {100, 0xFF},
                                                    {1, 0x03},
                                                    {12.5, 0x20},
                                                    {99, 0xFC},
                                                    // The nearest end for what no point is.
                                                    {-0.5, 0x00},
                                                    {100.5, 0xFF},
                                                    {-1e300, 0x00},
                                                    {1e300, 0xFF}};
    for (const auto& [v, byte] : cases) EXPECT_EQ(PointByte(v), byte) << v;
    // NaN gives the lower end, 0.
    EXPECT_EQ(PointByte(std::numeric_limits<double>::quiet_NaN()), 0x00);
}

// The ID boxes of both programs: the setup window lists "1" to "24", the test window " 1" to
// " 16" with a space before them and "17" to "24" without.
TEST(EntryForText, StandsForTheEntryEqualToItWithoutSpaces) {
    std::vector<std::string> plain;
    std::vector<std::string> spaced;
    for (int id = 1; id <= HighestCarId; ++id) {
        plain.push_back(std::to_string(id));
        spaced.push_back((id < 17 ? " " : "") + std::to_string(id));
    }
    const struct {
        const char* Text;
        int Entry;  // in both lists
    } cases[] = {
        {" 1", 0},   {"1", 0},   {"5", 4},    {" 5 ", 4},  {"\t24", 23}, {"   16", 15}, {"17", 16},
        {" 17", 16}, {"24", 23}, {"05", -1},  {"5.", -1},  {"5.0", -1},  {"1 0", -1},   {"25", -1},
        {"0", -1},   {"", -1},   {"   ", -1}, {"abc", -1}, {"+5", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryForText(plain, c.Text), c.Entry) << '"' << c.Text << '"';
        EXPECT_EQ(EntryForText(spaced, c.Text), c.Entry) << '"' << c.Text << '"';
    }
}

TEST(CarByteFor, IsTheSelectedEntryPlusOneAndZeroForNone) {
    const struct {
        int Index;
        int Byte;
    } cases[] = {{-1, 0}, {0, 1}, {4, 5}, {23, 24}, {254, 255}, {255, 0}};
    for (const auto& c : cases) EXPECT_EQ(CarByteFor(c.Index), c.Byte) << c.Index;
}

}  // namespace
}  // namespace pace
