// SPDX-License-Identifier: GPL-3.0-or-later
// What a simulated transceiver streams for the car it was polled for: telemetry frames and
// when each is due. The demo lap and a replayed recording are such sources.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "FrameCodec.h"

namespace pace {

// The fields of one telemetry frame, as a throttle sends them.
struct TelemetryFields {
    int Pin = 0;  // 0 to 25755: sent as byte 2 + 100 x byte 3
    std::uint8_t Throttle = 0;
    std::uint8_t Brake = 0;
    bool LaneChange = false;
    std::uint8_t Version = 0;
    // The battery reading: 270 / BatteryByte volts; 0 when there is no reading.
    std::uint8_t BatteryByte = 0;

    friend bool operator==(const TelemetryFields&, const TelemetryFields&) = default;
};

// The ten content bytes of a telemetry frame (before escaping, without the end byte).
[[nodiscard]] ByteString TelemetryFrameContent(const TelemetryFields& fields);

// One frame of a source, due `At` after the poll.
struct TimedTelemetry {
    std::chrono::milliseconds At{0};
    TelemetryFields Fields;
};

class TelemetrySource {
public:
    virtual ~TelemetrySource() = default;
    // Starts over from its beginning, for a poll of `carCode`.
    virtual void Restart(std::uint8_t carCode) = 0;
    // The next frame, in time order; none once the source has ended.
    [[nodiscard]] virtual std::optional<TimedTelemetry> Next() = 0;
};

}  // namespace pace
