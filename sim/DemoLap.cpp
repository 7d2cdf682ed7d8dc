// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoLap.h"

#include <algorithm>
#include <array>

namespace pace {

namespace {

using std::chrono::milliseconds;

enum class Stretch { Straight, Braking, Corner };

struct Segment {
    Stretch Kind;
    long long Length;  // milliseconds
};

// The lap: three straights, each followed by braking and a corner; the lengths add up to
// DemoLap::LapLength.
constexpr std::array<Segment, 9> Lap{{
    {Stretch::Straight, 4000},
    {Stretch::Braking, 700},
    {Stretch::Corner, 2200},
    {Stretch::Straight, 3000},
    {Stretch::Braking, 600},
    {Stretch::Corner, 1800},
    {Stretch::Straight, 2400},
    {Stretch::Braking, 900},
    {Stretch::Corner, 2600},
}};
static_assert([] {
    long long total = 0;
    for (const auto& s : Lap) total += s.Length;
    return total == DemoLap::LapLength.count();
}());

// Where the throttle starts on a straight (the corner's exit), and how long it takes to
// open fully.
constexpr long long ExitThrottle = 110;
constexpr long long OpeningTime = 1500;
// The lane change on the second straight of every other lap: pressed from/to (ms into it).
constexpr long long LaneChangeFrom = 1000;
constexpr long long LaneChangeTo = 1600;
// The battery reading: 270 / byte volts; one step down every half minute, from 4.22 V to
// 3.65 V, then a fresh battery.
constexpr int FreshBattery = 64;
constexpr int BatterySteps = 12;
constexpr long long BatteryStepTime = 30000;

}  // namespace

void DemoLap::Restart(std::uint8_t) { Frame_ = 0; }

bool DemoLap::InRange(milliseconds t) { return t % RangeCycle < OutOfRangeAt; }

TelemetryFields DemoLap::FieldsAt(milliseconds t) {
    TelemetryFields f;
    f.Pin = Pin;
    f.Version = Version;
    f.BatteryByte =
        static_cast<std::uint8_t>(FreshBattery + (t.count() / BatteryStepTime) % BatterySteps);

    const long long lap = t.count() / LapLength.count();
    long long into = t.count() % LapLength.count();
    int straight = 0;
    for (const auto& segment : Lap) {
        if (into >= segment.Length) {
            if (segment.Kind == Stretch::Straight) ++straight;
            into -= segment.Length;
            continue;
        }
        switch (segment.Kind) {
            case Stretch::Straight: {
                // Fully open after OpeningTime, a little less on some laps.
                const long long top = 255 - (lap % 3) * 8;
                const long long opened =
                    ExitThrottle + (top - ExitThrottle) * std::min(into, OpeningTime) / OpeningTime;
                f.Throttle = static_cast<std::uint8_t>(opened);
                f.LaneChange =
                    straight == 1 && lap % 2 == 1 && into >= LaneChangeFrom && into < LaneChangeTo;
                break;
            }
            case Stretch::Braking:
                // Hard at first, easing off into the corner.
                f.Brake = static_cast<std::uint8_t>(220 - 120 * into / segment.Length);
                break;
            case Stretch::Corner:
                // Lifted, rolling on towards the exit.
                f.Throttle =
                    static_cast<std::uint8_t>(60 + (ExitThrottle - 60) * into / segment.Length);
                break;
        }
        break;
    }
    return f;
}

std::optional<TimedTelemetry> DemoLap::Next() {
    // Out of range for less than a minute, so this finds a frame within 1500 steps.
    for (;;) {
        const milliseconds at = FramePeriod * Frame_++;
        if (InRange(at)) return TimedTelemetry{at, FieldsAt(at)};
    }
}

}  // namespace pace
