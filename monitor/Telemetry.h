// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's plain logic: the car ID box's text, the telemetry step and the monitor
// tick. The poll command, the car code and the telemetry frame are the protocol's. No widgets
// here; the window renders TelemetryDisplay.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "FrameCodec.h"
#include "TelemetryFrame.h"

namespace pace {
class TelemetryRecorder;
}

namespace pace {

// Monitor ticks without a frame after which the display is cleared.
inline constexpr std::uint8_t SilenceTicks = 40;

// The text of the Version box: one space, then the number in decimal.
[[nodiscard]] std::string VersionText(std::uint8_t version);

// Everything the test window shows of the telemetry: the fields as the controls show them
// (the last frame's, with the throttle, the brake and the lane-change button cleared by a
// silence), the Version box's text (empty until the first frame) and whether No Signal shows.
struct TelemetryDisplay {
    TelemetryFields Fields;
    std::string Version;
    bool NoSignal = true;

    friend bool operator==(const TelemetryDisplay&, const TelemetryDisplay&) = default;
};

// When telemetry reaches the controls: a frame is shown at once when the last refresh is at
// least one interval old, otherwise at the end of that interval. A fast stream refreshes at
// most once per interval, and a slow one needs no timer.
class RefreshPacing {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    explicit RefreshPacing(std::chrono::milliseconds interval) : Interval_(interval) {}
    // For a frame that arrived at `now`: none to refresh now, else how long to wait (whole
    // milliseconds, rounded up).
    [[nodiscard]] std::optional<std::chrono::milliseconds> WaitBeforeRefresh(TimePoint now) const;
    void Refreshed(TimePoint now) { LastRefresh_ = now; }

private:
    std::chrono::milliseconds Interval_;
    TimePoint LastRefresh_{};
};

// What happened in the monitoring, as the monitor tells it. A run begins when the poll goes
// out and ends with Close or the loss of the transceiver; the display and the recording follow
// these events.
struct MonitorEvent {
    enum class Kind {
        Started,  // the poll went out for CarCode: a run begins
        Frame,    // a telemetry frame was applied (also one between runs: InRun tells)
        Silence,  // the silence clearing ran, the first time since the last frame
        Stopped,  // Close ended the run
        Lost,     // the transceiver vanished
    };
    Kind What = Kind::Frame;
    // The car code of the last Start.
    std::uint8_t CarCode = 0;
    // Frame: the frame's fields.
    TelemetryFields Frame;
    // Whether the event belongs to a run.
    bool InRun = false;
};

// The recording follows the monitor: the start, the frames of a run, the first clearing of each
// silence, the stop and the loss. A frame between runs (after Close, before the port closes)
// is not recorded.
void Record(TelemetryRecorder& recorder, const MonitorEvent& event);

// The monitor's state: the poll phase after Start, the silent-tick count, the display, and
// whether a run is going on. Its followers hear every event as it happens.
class TelemetryMonitor {
public:
    enum class TickResult {
        PollSent,        // the poll command was written
        Waiting,         // the second or third tick after Start
        Silent,          // one more tick without a frame
        SilenceCleared,  // the silence clearing ran on this tick
    };

    using Follower = std::function<void(const MonitorEvent&)>;
    // Adds a follower; followers hear each event in the order they were added.
    void Follow(Follower follower) { Followers_.push_back(std::move(follower)); }

    // Start: the car code to poll, and the poll on the next tick.
    void Start(std::uint8_t carCode);

    // One monitor tick. The first tick after Start hands the poll command to `write` and moves
    // on once `write` has returned (Started); an exception from `write` leaves the poll due on
    // the next tick. From the fourth tick on each tick counts a silent tick; the 40th, and every
    // tick after it until a frame comes, clears the throttle, the brake and the lane-change
    // button and shows No Signal (Silence, the first time).
    TickResult Tick(const std::function<void(const ByteString&)>& write);

    // The telemetry step for the fields of one telemetry frame (DecodeTelemetry): shown also
    // between runs (Frame).
    void TakeFrame(const TelemetryFields& frame);

    // Close: No Signal shown, the other displays keep their values; the run ends (Stopped,
    // when one was going on).
    void Stop();
    // The transceiver vanished: No Signal shown, the run ends (Lost).
    void Lose();

    // Whether a run is going on: from the poll to Close or the loss.
    [[nodiscard]] bool Running() const { return Running_; }

    [[nodiscard]] const TelemetryDisplay& Display() const { return Display_; }
    [[nodiscard]] std::uint8_t PollPhase() const { return PollPhase_; }
    [[nodiscard]] std::uint8_t CarCode() const { return CarCode_; }
    [[nodiscard]] std::uint8_t SilentTicks() const { return SilentTicks_; }
    // How many times the silence clearing has run.
    [[nodiscard]] long long SilenceClearings() const { return SilenceClearings_; }
    // How many frames the telemetry step has shown.
    [[nodiscard]] long long FramesShown() const { return FramesShown_; }

private:
    void Tell(MonitorEvent::Kind what, bool inRun, const TelemetryFields& frame = {});

    std::vector<Follower> Followers_;
    bool Running_ = false;
    // The silence clearing has run since the last frame.
    bool InSilence_ = false;
    std::uint8_t PollPhase_ = 0;
    std::uint8_t CarCode_ = 0;
    std::uint8_t SilentTicks_ = 0;
    TelemetryDisplay Display_;
    long long SilenceClearings_ = 0;
    long long FramesShown_ = 0;
};

}  // namespace pace
