// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot of a recording says in words: durations, the summary line and the pointer's
// line. No Qt here.
#pragma once

#include <cstdint>
#include <string>

#include "RecordingPlot.h"

namespace pace {

// "1 h 02 min 03.4 s", "2 min 05.0 s", "12.4 s".
[[nodiscard]] std::string DurationText(std::int64_t ms);

// The summary as one line of text.
[[nodiscard]] std::string SummaryText(const PlotSummary& summary);

// What was shown at `timeMs`, as the pointer line says it: "throttle 128 (50 %), brake 10
// (4 %), lane change released, battery 38.57 V" (the battery only with a reading), or
// "no signal", or "no frame".
[[nodiscard]] std::string StateText(const RecordingPlot& plot, double timeMs);

}  // namespace pace
