// SPDX-License-Identifier: GPL-3.0-or-later
#include "TelemetryFrame.h"

#include <algorithm>

#include "Commands.h"

namespace pace {

namespace {

// Where each field stands in the frame. Bytes 0, 1 and 7 carry nothing the programs read.
enum Offset : std::size_t {
    PinLow = 2,
    PinHigh = 3,
    ThrottleAt = 4,
    BrakeAt = 5,
    LaneChangeAt = 6,
    VersionAt = 8,
    BatteryAt = 9,
};

// The PIN goes out as byte 2 + 100 x byte 3: mod 100 and div 100 up to 25599, and above that
// (a reading only a throttle with both bytes above 99 gives, up to 255 + 100 x 255) with the
// high byte at its largest and the rest in the low byte, so that each reading comes back.
int PinHighByte(int pin) { return pin / 100 > 255 ? 255 : pin / 100; }
int PinLowByte(int pin) { return pin - 100 * PinHighByte(pin); }

// A battery byte reads 270 / byte volts.
constexpr int BatteryScaleCentivolts = 27000;

}  // namespace

ByteString TelemetryFrameContent(const TelemetryFields& fields) {
    const auto byte = [](int value) { return static_cast<char>(static_cast<std::uint8_t>(value)); };
    ByteString frame(TelemetryFrameBytes, '\0');
    frame[0] = byte(0x01);
    frame[1] = byte(0x02);
    frame[PinLow] = byte(PinLowByte(fields.Pin));
    frame[PinHigh] = byte(PinHighByte(fields.Pin));
    frame[ThrottleAt] = byte(fields.Throttle);
    frame[BrakeAt] = byte(fields.Brake);
    frame[LaneChangeAt] = byte(fields.LaneChange ? 1 : 0);
    frame[7] = byte(0x07);
    frame[VersionAt] = byte(fields.Version);
    frame[BatteryAt] = byte(fields.BatteryByte);
    return frame;
}

std::optional<TelemetryFields> DecodeTelemetry(const ByteString& frame) {
    if (frame.size() < TelemetryFrameBytes) return std::nullopt;
    const auto byte = [&frame](std::size_t k) { return static_cast<std::uint8_t>(frame[k]); };
    TelemetryFields fields;
    fields.Pin = PinFromBytes(byte(PinLow), byte(PinHigh));
    fields.Throttle = byte(ThrottleAt);
    fields.Brake = byte(BrakeAt);
    fields.LaneChange = byte(LaneChangeAt) != 0;
    fields.Version = byte(VersionAt);
    fields.BatteryByte = byte(BatteryAt);
    return fields;
}

double BatteryVoltsOf(std::uint8_t batteryByte) {
    return BatteryScaleCentivolts / 100.0 / batteryByte;
}

int BatteryCentivolts(std::uint8_t batteryByte) {
    if (batteryByte == 0) return 0;
    return (2 * BatteryScaleCentivolts + batteryByte) / (2 * batteryByte);
}

std::uint8_t BatteryByteNearest(int centivolts) {
    return static_cast<std::uint8_t>(
        std::min(255, (2 * BatteryScaleCentivolts + centivolts) / (2 * centivolts)));
}

}  // namespace pace
