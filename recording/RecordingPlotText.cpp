// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPlotText.h"

#include <cstddef>

namespace pace {

namespace {

std::string Grouped(std::size_t n) {
    std::string digits = std::to_string(n);
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string TwoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string VoltsText(std::uint8_t byte) { return BatteryVolts(byte) + " V"; }

}  // namespace

std::string DurationText(std::int64_t ms) {
    const long long tenths = (ms + 50) / 100;
    const long long seconds = tenths / 10;
    const std::string secondsText =
        (seconds >= 60 ? TwoDigits(seconds % 60) : std::to_string(seconds)) + "." +
        std::to_string(tenths % 10) + " s";
    if (seconds < 60) return secondsText;
    const long long minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min " + secondsText;
    return std::to_string(minutes / 60) + " h " + TwoDigits(minutes % 60) + " min " + secondsText;
}

std::string SummaryText(const PlotSummary& s) {
    const auto withOthers = [](const std::string& text, bool others) {
        return others ? text + " and others" : text;
    };
    std::string text = s.Date.empty() ? std::string() : s.Date + " · ";
    text += DurationText(s.DurationMs()) + " · " + Grouped(s.Frames) +
            (s.Frames == 1 ? " frame" : " frames") + " · ";
    text += s.Car ? withOthers("car " + std::to_string(*s.Car), s.OtherCars) : "no car ID";
    text += " · ";
    text += s.Pin ? withOthers("PIN " + std::to_string(*s.Pin), s.OtherPins) : "no PIN";
    text += " · ";
    text += s.Version ? withOthers("version " + std::to_string(*s.Version), s.OtherVersions)
                      : "no version";
    text += " · " + Grouped(s.LaneChangePresses) +
            (s.LaneChangePresses == 1 ? " lane-change press" : " lane-change presses") + " · " +
            DurationText(s.WithoutSignalMs) + " without signal · ";
    if (s.BatteryFirst == 0)
        text += "no battery reading";
    else
        text += "battery " + VoltsText(s.BatteryFirst) + " first, " + VoltsText(s.BatteryLast) +
                " last";
    if (s.BatteryLowest != 0 && s.BatteryLowest != s.BatteryFirst &&
        s.BatteryLowest != s.BatteryLast)
        text += ", " + VoltsText(s.BatteryLowest) + " lowest";
    return text;
}

std::string StateText(const RecordingPlot& plot, double timeMs) {
    const auto frame = plot.FrameAt(timeMs);
    if (!frame) return plot.WithoutSignalAt(timeMs) ? "no signal" : "no frame";
    const PlotValues& v = plot.Values()[*frame];
    const auto position = [](int value) {
        return std::to_string(value) + " (" + std::to_string((value * 100 + 127) / 255) + " %)";
    };
    std::string text = "throttle " + position(v.Throttle) + ", brake " + position(v.Brake) +
                       ", lane change " + (v.LaneChange ? "pressed" : "released");
    if (v.BatteryByte != 0) text += ", battery " + VoltsText(v.BatteryByte);
    return text;
}

}  // namespace pace
