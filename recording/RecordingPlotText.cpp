// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPlotText.h"

#include <cstddef>
#include <utility>

namespace pace {

namespace {

// Numbers keep their own text in every language: digits grouped by commas, volts with a point.
std::string Grouped(std::size_t n) {
    std::string digits = std::to_string(n);
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string TwoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string VoltsText(std::uint8_t byte) { return BatteryVolts(byte) + " V"; }

Phrase WithOthers(Phrase phrase, bool others) {
    if (!others) return phrase;
    //: A car, PIN or version read in the recording, when others were read too: "car 3 and
    //: others".
    return {PACE_PHRASE("pace::RecordingPlotText", "%1 and others"), {std::move(phrase)}};
}

// `n` things: `one` for one, `many` for any other number, the number in place 1.
Phrase Counted(std::size_t n, PhraseSource one, PhraseSource many) {
    return {n == 1 ? one : many, {Grouped(n)}};
}

Phrase BatteryPhrase(const PlotSummary& s) {
    if (s.BatteryFirst == 0) return PACE_PHRASE("pace::RecordingPlotText", "no battery reading");
    Phrase battery(PACE_PHRASE("pace::RecordingPlotText", "battery %1 first, %2 last"),
                   {VoltsText(s.BatteryFirst), VoltsText(s.BatteryLast)});
    if (s.BatteryLowest == 0 || s.BatteryLowest == s.BatteryFirst ||
        s.BatteryLowest == s.BatteryLast)
        return battery;
    //: The battery's first and last reading, then its lowest: "battery 33.75 V first, 38.57 V
    //: last, 16.88 V lowest".
    return {PACE_PHRASE("pace::RecordingPlotText", "%1, %2 lowest"),
            {std::move(battery), VoltsText(s.BatteryLowest)}};
}

std::string Joined(const std::vector<Phrase>& parts) {
    std::string text;
    for (const Phrase& part : parts) {
        if (!text.empty()) text += SummaryJoint;
        text += part.English();
    }
    return text;
}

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

std::vector<Phrase> SummaryParts(const PlotSummary& s) {
    std::vector<Phrase> parts;
    if (!s.Date.empty()) parts.emplace_back(s.Date);
    parts.emplace_back(DurationText(s.DurationMs()));
    parts.push_back(Counted(s.Frames, PACE_PHRASE("pace::RecordingPlotText", "%1 frame"),
                            PACE_PHRASE("pace::RecordingPlotText", "%1 frames")));
    parts.push_back(s.Car ? WithOthers({PACE_PHRASE("pace::RecordingPlotText", "car %1"),
                                        {std::to_string(*s.Car)}},
                                       s.OtherCars)
                          : Phrase(PACE_PHRASE("pace::RecordingPlotText", "no car ID")));
    parts.push_back(s.Pin ? WithOthers({PACE_PHRASE("pace::RecordingPlotText", "PIN %1"),
                                        {std::to_string(*s.Pin)}},
                                       s.OtherPins)
                          : Phrase(PACE_PHRASE("pace::RecordingPlotText", "no PIN")));
    parts.push_back(s.Version ? WithOthers({PACE_PHRASE("pace::RecordingPlotText", "version %1"),
                                            {std::to_string(*s.Version)}},
                                           s.OtherVersions)
                              : Phrase(PACE_PHRASE("pace::RecordingPlotText", "no version")));
    parts.push_back(Counted(s.LaneChangePresses,
                            PACE_PHRASE("pace::RecordingPlotText", "%1 lane-change press"),
                            PACE_PHRASE("pace::RecordingPlotText", "%1 lane-change presses")));
    //: The time of the recording without telemetry: "2.8 s without signal".
    parts.emplace_back(PACE_PHRASE("pace::RecordingPlotText", "%1 without signal"),
                       std::vector<Phrase>{DurationText(s.WithoutSignalMs)});
    parts.push_back(BatteryPhrase(s));
    return parts;
}

std::string SummaryText(const PlotSummary& s) { return Joined(SummaryParts(s)); }

Phrase StatePhrase(const RecordingPlot& plot, double timeMs) {
    const auto frame = plot.FrameAt(timeMs);
    if (!frame && plot.WithoutSignalAt(timeMs))
        //: The pointer's line where the recording had no telemetry.
        return PACE_PHRASE("pace::RecordingPlotText", "no signal");
    if (!frame)
        //: The pointer's line before the first frame or beyond a frame's hold.
        return PACE_PHRASE("pace::RecordingPlotText", "no frame");
    const PlotValues& v = plot.Values()[*frame];
    const auto position = [](int value) {
        return std::to_string(value) + " (" + std::to_string((value * 100 + 127) / 255) + " %)";
    };
    //: The lane-change button held down, after "lane change".
    const PhraseSource pressed = PACE_PHRASE("pace::RecordingPlotText", "pressed");
    //: The lane-change button let go, after "lane change".
    const PhraseSource released = PACE_PHRASE("pace::RecordingPlotText", "released");
    Phrase state(
        //: The pointer's line: positions as "128 (50 %)", then the lane-change button's state.
        PACE_PHRASE("pace::RecordingPlotText", "throttle %1, brake %2, lane change %3"),
        {position(v.Throttle), position(v.Brake), v.LaneChange ? pressed : released});
    if (v.BatteryByte == 0) return state;
    //: The pointer's line with the battery's reading: "throttle …, battery 38.57 V".
    return {PACE_PHRASE("pace::RecordingPlotText", "%1, battery %2"),
            {std::move(state), VoltsText(v.BatteryByte)}};
}

std::string StateText(const RecordingPlot& plot, double timeMs) {
    return StatePhrase(plot, timeMs).English();
}

}  // namespace pace
