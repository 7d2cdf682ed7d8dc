// SPDX-License-Identifier: GPL-3.0-or-later
// The payload each send is built into: the bytes of every kind of item, and a value the command
// cannot carry sent as the nearest one it can.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <array>

#include "Bytes.h"
#include "ThrottleSender.h"

namespace pace::testing {
namespace {

// Builds a numbered curve item from eleven points, leaving every other field of the curve at its
// default.
[[nodiscard]] SentCurveNumbered CurveOf(int number, std::array<double, SetupCurvePoints> points) {
    SentCurveNumbered curve;
    curve.Number = number;
    curve.Curve.Points = points;
    return curve;
}

TEST(PayloadOf, CarriesEachItemAndTakesWhatTheCommandCannotCarryToItsNearestValue) {
    const std::array<double, SetupCurvePoints> start{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // Each point is its percentage times 2.55, rounded to the nearest byte: 10 gives 25.5, sent as
    // 0x1A; 50 gives 127.5, sent as 0x80; 100 gives 0xFF.
    const ByteString startBytes =
        Bytes({0x00, 0x1A, 0x33, 0x4C, 0x66, 0x80, 0x99, 0xB2, 0xCC, 0xE6, 0xFF});
    // The PIN goes as two bytes of two decimal digits, the last two first, so 1234 is 34 then 12.
    // The PIN is held to 0 to 9999, the car ID to 0 to 255, the curve number to 0 to 9, and each
    // point to 0 to 100 before scaling.
    const struct {
        const char* Name;
        ThrottleKey Throttle;
        TSetupMain::SendItem Item;
        ByteString Payload;
    } cases[] = {
        {"car ID and PIN", {7, 1234}, SentIdentity{}, Bytes({'T', 'I', 34, 12, 7, 0})},
        {"the highest PIN", {24, 9999}, SentIdentity{}, Bytes({'T', 'I', 99, 99, 24, 0})},
        {"a PIN above 9999", {25, 10000}, SentIdentity{}, Bytes({'T', 'I', 99, 99, 25, 0})},
        {"below zero", {-3, -1}, SentIdentity{}, Bytes({'T', 'I', 0, 0, 0, 0})},
        {"a car ID beyond a byte", {300, 5}, SentIdentity{}, Bytes({'T', 'I', 5, 0, 255, 0})},
        {"a name, whoever it goes to",
         {0, 0},
         SentName{QStringLiteral("Zoë"), QByteArray("Zo\xEB"), {}, 0},
         ByteString("TOZo\xEB")},
        {"no name", {7, 1234}, SentName{}, ByteString("TO")},
        {"a curve", {7, 1234}, CurveOf(3, start), Bytes({'T', 'C', 3}) + startBytes},
        {"curve number 12", {7, 1234}, CurveOf(12, start), Bytes({'T', 'C', 9}) + startBytes},
        {"curve number -1", {7, 1234}, CurveOf(-1, start), Bytes({'T', 'C', 0}) + startBytes},
        {"points outside 0 to 100",
         {7, 1234},
         CurveOf(0, {-5, 12.5, 150, 0, 0, 0, 0, 0, 0, 0, 100.5}),
         Bytes({'T', 'C', 0, 0x00, 0x20, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0xFF})},
    };
    // Each case's name is printed with its failure, so one bad row is told apart from the rest.
    for (const auto& c : cases)
        EXPECT_EQ(TSetupMain::PayloadOf(c.Throttle, c.Item), c.Payload) << c.Name;
}

}  // namespace
}  // namespace pace::testing
