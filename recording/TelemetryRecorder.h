// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder: turns what the test window does into the rows of a recording, written to an
// output as they happen. No Qt here; the file itself is the caller's (RecordOutput).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Phrase.h"
#include "RecordFormat.h"
#include "SteadyClock.h"
#include "TelemetryFrame.h"

namespace pace {

// Where the rows go. Throws std::runtime_error, with the system's reason, when a write fails.
class RecordOutput {
public:
    virtual ~RecordOutput() = default;
    virtual void Append(std::string_view text) = 0;
};

// Turns what the test window's monitor tells into rows, one row per call: the monitor decides
// what happened (whether a frame belongs to a run, which clearing begins a silence). The
// recording begins with the first start, which is time 0; every row after it is written to the
// output at once. The first write that fails ends the recording: OnFailed hears why, once, and
// nothing is written any more.
class TelemetryRecorder {
public:
    using WallClock = std::function<WallTime()>;

    // Writes the header; throws when that fails.
    TelemetryRecorder(RecordOutput& output, SteadyClock steady, WallClock wall);

    // The poll went out for `carCode` (car ID + 27; 27 when no ID was selected).
    void Started(std::uint8_t carCode);
    // A telemetry frame was applied.
    void FrameApplied(const TelemetryFields& frame);
    // A silence began: the silence clearing ran for the first time since the last frame.
    void SilenceCleared();
    // Close ended the run.
    void Stopped();
    // The transceiver vanished.
    void Lost();

    [[nodiscard]] bool Failed() const { return Failed_; }
    // Why, as a phrase for the user (the system's words in it verbatim).
    std::function<void(const Phrase&)> OnFailed;

private:
    void Event(RecordEvent event);
    void Write(RecordRow row);

    RecordOutput& Output_;
    SteadyClock Steady_;
    WallClock Wall_;
    std::optional<std::chrono::steady_clock::time_point> Origin_;
    std::optional<int> Car_;
    bool Failed_ = false;
};

}  // namespace pace
