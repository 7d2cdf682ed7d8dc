// SPDX-License-Identifier: GPL-3.0-or-later
// The telemetry frame: its bytes read into the fields, and fields encoded and read back.
#include <gtest/gtest.h>

#include <string>

#include "Bytes.h"
#include "TelemetryFrame.h"

namespace pace {
namespace {

using testing::Bytes;

TEST(TelemetryFrame, ReadsBytesTwoToSixEightAndNine) {
    const struct {
        const char* Name;
        ByteString Frame;
        TelemetryFields Fields;
    } cases[] = {
        {"throttle half, brake and LC off, version 12",
         Bytes({0, 0, 0, 0, 0x80, 0x00, 0x00, 0x77, 0x0C, 0}),
         {0, 128, 0, false, 12, 0}},
        {"LC 0x01 is pressed",
         Bytes({0, 0, 34, 12, 0, 0, 0x01, 0, 1, 7}),
         {1234, 0, 0, true, 1, 7}},
        {"LC 0xFF is pressed", Bytes({0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0}), {0, 0, 0, true, 0, 0}},
        {"PIN 9999, bytes 0, 1 and 7 not read",
         Bytes({0xAA, 0xBB, 99, 99, 255, 255, 0, 0xCC, 255, 0xDD}),
         {9999, 255, 255, false, 255, 0xDD}},
        {"PIN bytes above 99 are not rejected",
         Bytes({0, 0, 255, 255, 1, 2, 0, 0, 7, 0}),
         {25755, 1, 2, false, 7, 0}},
        {"an eleventh byte is ignored",
         Bytes({0, 0, 5, 1, 9, 8, 0, 0, 3, 0, 0xFF}),
         {105, 9, 8, false, 3, 0}},
        {"escape and end bytes as content",
         Bytes({0x21, 0x0D, 0x21, 0x0D, 0x0D, 0x21, 0, 0, 13, 0x21}),
         {0x21 + 100 * 0x0D, 0x0D, 0x21, false, 13, 0x21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DecodeTelemetry(c.Frame), c.Fields);
    }
}

// Fields encoded read back as themselves, every PIN that the two bytes can carry included.
TEST(TelemetryFrame, EncodedFieldsReadBackAsThem) {
    for (const int pin : {0, 7, 99, 100, 1234, 9999, 10000, 25500, 25599, 25600, 25755}) {
        for (const TelemetryFields& fields : {TelemetryFields{pin, 200, 13, true, 42, 71},
                                              TelemetryFields{pin, 0, 255, false, 0, 0}}) {
            SCOPED_TRACE(pin);
            const ByteString content = TelemetryFrameContent(fields);
            EXPECT_EQ(content.size(), TelemetryFrameBytes);
            EXPECT_EQ(DecodeTelemetry(content), fields);
        }
    }
}

TEST(TelemetryFrame, ShorterThanTenBytesGivesNothing) {
    // The bytes after the frame would read as a valid frame if the decoder looked past its end.
    const ByteString buffer(20, '\x40');
    for (std::size_t length : {0, 1, 4, 7, 9})
        EXPECT_FALSE(DecodeTelemetry(buffer.substr(0, length)).has_value()) << length << " bytes";
    EXPECT_TRUE(DecodeTelemetry(buffer.substr(0, 10)).has_value());
}

}  // namespace
}  // namespace pace
