// SPDX-License-Identifier: GPL-3.0-or-later
// The demo car's lap, frame by frame over ten minutes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "DemoLap.h"
#include "DemoStream.h"

namespace pace {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Pulls frames until the source runs out or a frame reaches `length`. That first frame at or past
// `length` is consumed and dropped.
std::vector<TimedTelemetry> Frames(DemoLap& lap, milliseconds length) {
    std::vector<TimedTelemetry> frames;
    for (auto f = lap.Next(); f && f->At < length; f = lap.Next()) frames.push_back(*f);
    return frames;
}

class DemoLapFrames : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test in this fixture sees the same ten minutes for car code 0x1C. The extra second
        // makes sure the frame at 10:00 is included.
        lap.Restart(0x1C);
        frames = Frames(lap, 10min + 1s);
        ASSERT_FALSE(frames.empty());
    }
    DemoLap lap;
    std::vector<TimedTelemetry> frames;
};

// Regular frames come 40 ms apart, which is 25 a second, so any other gap is counted as a silence.
// Ten minutes must hold ten silences starting exactly 60 s apart. Each must last more than 10 s (8
// s plus a 2 s margin) and less than 20 s, and the first must start after 30 s.
TEST_F(DemoLapFrames, Come25ASecondInRangeAndStopForLongerThanTheSilenceOnceAMinute) {
    EXPECT_EQ(frames.front().At, 0ms);
    // The test window shows "No Signal" after 40 ticks of 200 ms without a frame.
    const milliseconds noSignalAfter = 40 * 200ms;
    std::vector<milliseconds> silences;
    std::vector<milliseconds> silenceStarts;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const auto gap = frames[i].At - frames[i - 1].At;
        if (gap == 40ms) continue;
        silences.push_back(gap);
        silenceStarts.push_back(frames[i - 1].At);
    }
    ASSERT_EQ(silences.size(), 10u) << "one silence a minute";
    for (std::size_t i = 0; i < silences.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(silences[i], noSignalAfter + 2s) << "long enough for \"No Signal\"";
        EXPECT_LT(silences[i], 20s) << "a few seconds, not most of the minute";
        if (i > 0) {
            EXPECT_EQ(silenceStarts[i] - silenceStarts[i - 1], 60s);
        }
    }
    EXPECT_GT(silenceStarts.front(), 30s) << "the car is seen driving first";
}

// The brake may only be on with the throttle at 0. 240 or more counts as full throttle. A lap is
// counted when a frame falls in the first 40 ms after a multiple of `LapLength`, so a lap start
// hidden in a silence is not counted. At least 25 laps must fit in ten minutes.
TEST_F(DemoLapFrames, ThrottleOpensOnStraightsLiftsForCornersAndBrakesOnlyWithTheThrottleShut) {
    int laps = 0;
    bool sawFullThrottle = false;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const auto& f = frames[i].Fields;
        const auto& before = frames[i - 1].Fields;
        if (f.Brake > 0) {
            EXPECT_EQ(f.Throttle, 0) << "at " << frames[i].At.count();
        }
        if (f.Throttle >= 240) sawFullThrottle = true;
        // Braking ends in a corner, with the throttle lifted.
        if (before.Brake > 0 && f.Brake == 0 && frames[i].At - frames[i - 1].At == 40ms) {
            EXPECT_GT(f.Throttle, 0);
            EXPECT_LT(f.Throttle, 120);
        }
        if (frames[i].At % DemoLap::LapLength < 40ms) ++laps;
    }
    EXPECT_TRUE(sawFullThrottle);
    EXPECT_GE(laps, 25);
}

// `presses` counts rising edges and `pressed` counts frames held down. `pressed * 20 < size` keeps
// the held time under 5 %.
TEST_F(DemoLapFrames, LaneChangeIsPressedNowAndThen) {
    int pressed = 0;
    int presses = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].Fields.LaneChange) ++pressed;
        if (frames[i].Fields.LaneChange && !frames[i - 1].Fields.LaneChange) ++presses;
    }
    EXPECT_GE(presses, 8);
    EXPECT_LT(pressed * 20, static_cast<int>(frames.size())) << "pressed less than 5% of the time";
}

// Volts are 270 / byte, so byte 64 gives about 4.22 V. Volts must stay between 3.5 and 4.3 V. For
// the first six minutes the byte may only rise by one at a time, at least 30 s apart. By the end
// it must be at least ten steps up.
TEST_F(DemoLapFrames, PinAndVersionStayAndTheBatteryFallsSlowly) {
    // 270 / byte volts: a rising byte is a falling voltage.
    std::uint8_t highest = frames.front().Fields.BatteryByte;
    auto lastStep = frames.front().At;
    for (const auto& f : frames) {
        EXPECT_EQ(f.Fields.Pin, DemoLap::Pin);
        EXPECT_EQ(f.Fields.Version, DemoLap::Version);
        // ASSERT here so that a zero byte stops the test before the division.
        ASSERT_NE(f.Fields.BatteryByte, 0);
        const double volts = 270.0 / f.Fields.BatteryByte;
        EXPECT_GT(volts, 3.5);
        EXPECT_LT(volts, 4.3);
        if (f.At < 6min && f.Fields.BatteryByte != highest) {
            EXPECT_EQ(f.Fields.BatteryByte, highest + 1) << "one step at a time";
            EXPECT_GE(f.At - lastStep, 30s);
            highest = f.Fields.BatteryByte;
            lastStep = f.At;
        }
    }
    // The `uint8_t` is promoted to int before adding 10, so the sum cannot wrap.
    EXPECT_GE(highest, frames.front().Fields.BatteryByte + 10);
}

// Different car codes must give the same number of frames. Restarting with the same code must
// replay identical times and fields.
TEST(DemoLap, IsTheSameForEveryPoll) {
    DemoLap a;
    DemoLap b;
    a.Restart(0x1C);
    b.Restart(0x33);
    const auto first = Frames(a, 70s);
    EXPECT_EQ(first.size(), Frames(b, 70s).size());
    a.Restart(0x1C);
    const auto again = Frames(a, 70s);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].At, again[i].At);
        EXPECT_EQ(first[i].Fields, again[i].Fields);
    }
}

// A recording played in the lap's place: frames at 5, 6, 7 ms; tells the car it restarted for.
class ThreeFrames : public TelemetrySource {
public:
    // Keeps a reference to the caller's vector, which must outlive this source.
    explicit ThreeFrames(std::vector<std::uint8_t>& restarts) : Restarts_(restarts) {}
    void Restart(std::uint8_t carCode) override {
        Restarts_.push_back(carCode);
        Next_ = 5;
    }
    [[nodiscard]] std::optional<TimedTelemetry> Next() override {
        // Gives frames at 5, 6 and 7 ms, then nothing until the next `Restart` rewinds it to 5.
        if (Next_ > 7) return std::nullopt;
        return TimedTelemetry{milliseconds(Next_++), {}};
    }

private:
    std::vector<std::uint8_t>& Restarts_;
    int Next_ = 5;
};

// Collects up to `most` times. On reaching `most` it still pulls one more frame and drops it.
std::vector<milliseconds> Times(TelemetrySource& source, std::size_t most) {
    std::vector<milliseconds> times;
    for (auto f = source.Next(); f && times.size() < most; f = source.Next())
        times.push_back(f->At);
    return times;
}

// What the demo transceiver streams: a source put in sends nothing until the next poll starts
// it, then its own frames; none put in is the lap again.
TEST(DemoStream, ASourcePutInPlaysFromTheNextPollAndNoneIsTheLapAgain) {
    // The stream first plays its own lap, which must match a separate lap restarted with the same
    // code. `Play` swaps the source in, but nothing is sent until the next `Restart`, which passes
    // its car code through. `Play(nullptr)` brings back the lap, which plays again from its start.
    std::vector<std::uint8_t> restarts;
    DemoStream stream(std::make_unique<DemoLap>());
    stream.Restart(0x1C);
    DemoLap lap;
    lap.Restart(0x1C);
    const std::vector<milliseconds> lapTimes = Times(lap, 5);
    EXPECT_EQ(Times(stream, 5), lapTimes);

    stream.Play(std::make_unique<ThreeFrames>(restarts));
    // Between `Play` and the next poll the stream is silent, and the new source has not been
    // restarted yet.
    EXPECT_FALSE(stream.Next().has_value());
    EXPECT_TRUE(restarts.empty());
    stream.Restart(0x2A);
    EXPECT_EQ(restarts, std::vector<std::uint8_t>{0x2A});
    EXPECT_EQ(Times(stream, 5), (std::vector<milliseconds>{5ms, 6ms, 7ms}));

    stream.Play(nullptr);
    EXPECT_FALSE(stream.Next().has_value());
    stream.Restart(0x1C);
    EXPECT_EQ(Times(stream, 5), lapTimes);
}

}  // namespace
}  // namespace pace
