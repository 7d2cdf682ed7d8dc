// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot of a recording says in words: durations, the summary line and the pointer's
// line, as phrases that a window shows in the user's language, and in English. No Qt here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Phrase.h"
#include "RecordingPlot.h"

namespace pace {

// "1 h 02 min 03.4 s", "2 min 05.0 s", "12.4 s": the same in every language.
[[nodiscard]] std::string DurationText(std::int64_t ms);

// The parts of the summary, in the order the line shows them: the date (when the recording
// has one), the duration, the frames, car, PIN, version, the lane-change presses, the time
// without signal and the battery.
[[nodiscard]] std::vector<Phrase> SummaryParts(const PlotSummary& summary);
// The parts joined by SummaryJoint into one line.
[[nodiscard]] std::string SummaryText(const PlotSummary& summary);
inline constexpr const char* SummaryJoint = " · ";

// What was shown at `timeMs`, as the pointer line says it: "throttle 128 (50 %), brake 10
// (4 %), lane change released, battery 38.57 V" (the battery only with a reading), or
// "no signal", or "no frame".
[[nodiscard]] Phrase StatePhrase(const RecordingPlot& plot, double timeMs);
[[nodiscard]] std::string StateText(const RecordingPlot& plot, double timeMs);

}  // namespace pace
