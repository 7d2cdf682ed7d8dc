// SPDX-License-Identifier: GPL-3.0-or-later
#include "Telemetry.h"

#include <utility>

#include "TelemetryRecorder.h"

namespace pace {

std::string VersionText(std::uint8_t version) { return " " + std::to_string(version); }

void TelemetryMonitor::Start(std::uint8_t carCode) {
    CarCode_ = carCode;
    PollPhase_ = 0;
}

TelemetryMonitor::TickResult TelemetryMonitor::Tick(
    const std::function<void(const ByteString&)>& write) {
    switch (PollPhase_) {
        case 0:
            write(PollCommand(CarCode_));
            PollPhase_ = 1;
            Running_ = true;
            InSilence_ = false;
            Tell(MonitorEvent::Kind::Started, Running_);
            return TickResult::PollSent;
        case 1:
        case 2:
            ++PollPhase_;
            return TickResult::Waiting;
        default:
            break;
    }
    // Keeps the count at 39 after a clearing, so with SilenceTicks at 40 the very next silent tick
    // reaches 40 again and clears again; the uint8 count never climbs past 40.
    if (++SilentTicks_ < SilenceTicks) return TickResult::Silent;
    SilentTicks_ = SilenceTicks - 1;
    Display_.Fields.Throttle = 0;
    Display_.Fields.Brake = 0;
    Display_.Fields.LaneChange = false;
    Display_.NoSignal = true;
    ++SilenceClearings_;
    // The Silence event goes out once per silence; a frame or a new poll resets InSilence_ so the
    // next silence is told again.
    if (!InSilence_) {
        InSilence_ = true;
        Tell(MonitorEvent::Kind::Silence, Running_);
    }
    return TickResult::SilenceCleared;
}

void TelemetryMonitor::TakeFrame(const TelemetryFields& frame) {
    // A frame restarts the count, so the display clears again only after 40 more silent ticks.
    SilentTicks_ = 0;
    Display_.NoSignal = false;
    Display_.Fields = frame;
    Display_.Version = VersionText(frame.Version);
    ++FramesShown_;
    InSilence_ = false;
    Tell(MonitorEvent::Kind::Frame, Running_, frame);
}

void TelemetryMonitor::Stop() {
    Display_.NoSignal = true;
    // No Signal always shows, but Stopped is told only when a run was going on; a second Stop
    // tells nothing.
    if (!std::exchange(Running_, false)) return;
    Tell(MonitorEvent::Kind::Stopped, true);
}

void TelemetryMonitor::Lose() {
    Display_.NoSignal = true;
    // Unlike Stop, Lost is always told; inRun says whether it ended a run.
    const bool inRun = std::exchange(Running_, false);
    Tell(MonitorEvent::Kind::Lost, inRun);
}

void TelemetryMonitor::Tell(MonitorEvent::Kind what, bool inRun, const TelemetryFields& frame) {
    // Events other than Frame carry a default-built frame and the car code of the last Start.
    const MonitorEvent event{what, CarCode_, frame, inRun};
    for (const auto& follower : Followers_) follower(event);
}

void Record(TelemetryRecorder& recorder, const MonitorEvent& event) {
    using Kind = MonitorEvent::Kind;
    switch (event.What) {
        case Kind::Started:
            recorder.Started(event.CarCode);
            break;
        case Kind::Frame:
            // A frame that arrives between runs is shown but not recorded.
            if (event.InRun) recorder.FrameApplied(event.Frame);
            break;
        case Kind::Silence:
            recorder.SilenceCleared();
            break;
        case Kind::Stopped:
            recorder.Stopped();
            break;
        case Kind::Lost:
            recorder.Lost();
            break;
    }
}

std::optional<std::chrono::milliseconds> RefreshPacing::WaitBeforeRefresh(TimePoint now) const {
    const auto sinceRefresh = now - LastRefresh_;
    if (sinceRefresh >= Interval_) return std::nullopt;
    // Rounding up keeps the wait from ending before the interval; for example, with a 50 ms
    // interval and 20.3 ms since the last refresh, the wait is 29.7 ms, which becomes 30 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(Interval_ - sinceRefresh);
}

}  // namespace pace
