// SPDX-License-Identifier: GPL-3.0-or-later
// The demo car: a car driven round a lap, as the telemetry its throttle sends, 25 frames a
// second. The throttle rises on the straights and lifts for the corners, the brake comes on
// before each corner, the lane-change button is pressed on the second straight of every other
// lap, and the battery reading falls slowly. Once a minute the car leaves radio range for a
// while (no frames), long enough for the test window to show "No Signal". Plain and
// deterministic: the same poll gives the same frames at the same times.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "TelemetrySource.h"

namespace pace {

class DemoLap : public TelemetrySource {
public:
    static constexpr std::chrono::milliseconds FramePeriod{40};
    // One lap, and the cycle of radio range: in range from the start of each minute up to
    // OutOfRangeAt, out of it for the rest of the minute.
    static constexpr std::chrono::milliseconds LapLength{18200};
    static constexpr std::chrono::milliseconds RangeCycle{60000};
    static constexpr std::chrono::milliseconds OutOfRangeAt{47000};
    static constexpr int Pin = 2468;
    static constexpr std::uint8_t Version = 12;

    void Restart(std::uint8_t carCode) override;
    [[nodiscard]] std::optional<TimedTelemetry> Next() override;

    // What the throttle reads `t` after the poll, whether the car is in range or not.
    [[nodiscard]] static TelemetryFields FieldsAt(std::chrono::milliseconds t);
    // Whether the car's frames reach the transceiver `t` after the poll.
    [[nodiscard]] static bool InRange(std::chrono::milliseconds t);

private:
    long long Frame_ = 0;  // the next frame's number, counted from the poll
};

}  // namespace pace
