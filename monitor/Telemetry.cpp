// SPDX-License-Identifier: GPL-3.0-or-later
#include "Telemetry.h"

#include <algorithm>

namespace pace {

namespace {

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string WithoutSpaces(std::string_view text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != ' '; });
    return out;
}

}  // namespace

int EntryForText(const std::vector<std::string>& entries, std::string_view text) {
    const auto typed = TrimSpaces(text);
    if (typed.empty()) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (WithoutSpaces(entries[i]) == typed) return static_cast<int>(i);
    return -1;
}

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
            return TickResult::PollSent;
        case 1:
        case 2:
            ++PollPhase_;
            return TickResult::Waiting;
        default:
            break;
    }
    if (++SilentTicks_ < SilenceTicks) return TickResult::Silent;
    SilentTicks_ = SilenceTicks - 1;
    Display_.Fields.Throttle = 0;
    Display_.Fields.Brake = 0;
    Display_.Fields.LaneChange = false;
    Display_.NoSignal = true;
    ++SilenceClearings_;
    return TickResult::SilenceCleared;
}

void TelemetryMonitor::TakeFrame(const TelemetryFields& frame) {
    SilentTicks_ = 0;
    Display_.NoSignal = false;
    Display_.Fields = frame;
    Display_.Version = VersionText(frame.Version);
    ++FramesShown_;
}

std::optional<std::chrono::milliseconds> RefreshPacing::WaitBeforeRefresh(TimePoint now) const {
    const auto sinceRefresh = now - LastRefresh_;
    if (sinceRefresh >= Interval_) return std::nullopt;
    return std::chrono::ceil<std::chrono::milliseconds>(Interval_ - sinceRefresh);
}

}  // namespace pace
