// SPDX-License-Identifier: GPL-3.0-or-later
// The telemetry frame: the content of a reply frame (escapes undone, end byte dropped) that a
// throttle sends through the transceiver after a poll, encoded from and decoded into one
// struct that carries every field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "FrameCodec.h"

namespace pace {

// A telemetry frame carries at least this many bytes; bytes after them are ignored.
inline constexpr std::size_t TelemetryFrameBytes = 10;

// The highest PIN a telemetry frame can carry: both of its bytes at 255.
inline constexpr int HighestTelemetryPin = 255 + 100 * 255;

// The fields of one telemetry frame, as a throttle sends them.
struct TelemetryFields {
    int Pin = 0;  // 0 to HighestTelemetryPin
    std::uint8_t Throttle = 0;
    std::uint8_t Brake = 0;
    bool LaneChange = false;
    std::uint8_t Version = 0;
    // The battery reading: 270 / BatteryByte volts; 0 when there is no reading.
    std::uint8_t BatteryByte = 0;

    friend bool operator==(const TelemetryFields&, const TelemetryFields&) = default;
};

// The ten content bytes of a telemetry frame (before escaping, without the end byte). Every
// PIN from 0 to 25755 decodes as itself.
[[nodiscard]] ByteString TelemetryFrameContent(const TelemetryFields& fields);

// The fields of a decoded frame; bytes from 10 on are ignored. A frame shorter than 10 bytes
// (an empty one included) gives nothing. No byte is range-checked: any value of the lane-change
// byte but 0 is pressed.
[[nodiscard]] std::optional<TelemetryFields> DecodeTelemetry(const ByteString& frame);

// The battery reading of a byte in volts (270 / byte), not rounded; the byte must not be 0.
[[nodiscard]] double BatteryVoltsOf(std::uint8_t batteryByte);

// The battery reading of a byte in hundredths of a volt, a half rounded up (3857 for 7); 0 for
// the byte 0, which is no reading.
[[nodiscard]] int BatteryCentivolts(std::uint8_t batteryByte);

// The byte whose reading is nearest to `centivolts`, from 106 (1.06 V) to 27000 (270 V).
[[nodiscard]] std::uint8_t BatteryByteNearest(int centivolts);

}  // namespace pace
