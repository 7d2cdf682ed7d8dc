// SPDX-License-Identifier: GPL-3.0-or-later
#include "TelemetrySource.h"

namespace pace {

namespace {

// The PIN goes out as byte 2 + 100 x byte 3: mod 100 and div 100 up to 25599, and above that
// (a reading only a throttle with both bytes above 99 gives, up to 255 + 100 x 255) with the
// high byte at its largest and the rest in the low byte, so that each reading comes back.
int PinHighByte(int pin) { return pin / 100 > 255 ? 255 : pin / 100; }
int PinLowByte(int pin) { return pin - 100 * PinHighByte(pin); }

}  // namespace

ByteString TelemetryFrameContent(const TelemetryFields& fields) {
    // Bytes 0, 1 and 7 carry nothing the programs read.
    const auto byte = [](int value) { return static_cast<char>(static_cast<std::uint8_t>(value)); };
    return ByteString{byte(0x01),
                      byte(0x02),
                      byte(PinLowByte(fields.Pin)),
                      byte(PinHighByte(fields.Pin)),
                      byte(fields.Throttle),
                      byte(fields.Brake),
                      byte(fields.LaneChange ? 1 : 0),
                      byte(0x07),
                      byte(fields.Version),
                      byte(fields.BatteryByte)};
}

}  // namespace pace
