// SPDX-License-Identifier: GPL-3.0-or-later
// What a simulated transceiver streams for the car it was polled for: telemetry frames and
// when each is due. The demo lap and a replayed recording are such sources.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "TelemetryFrame.h"

namespace pace {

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
