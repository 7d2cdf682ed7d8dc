// SPDX-License-Identifier: GPL-3.0-or-later
// The recording of a session of the test window: its file and its recorder, on the local
// wall clock.
#pragma once

#include <QString>

#include "RecordFile.h"
#include "TelemetryRecorder.h"

namespace pace {

// The local wall-clock time now, with its offset from UTC.
[[nodiscard]] WallTime LocalWallTime();

// A recording file written by RecordFile, with its recorder: the window tells the recorder.
class SessionRecording {
public:
    // `path` as RecordFile takes it ("-" is standard output). Throws std::runtime_error naming
    // the file and the reason.
    explicit SessionRecording(const QString& path);
    [[nodiscard]] TelemetryRecorder& Recorder() { return Recorder_; }

private:
    RecordFile File_;
    TelemetryRecorder Recorder_;
};

}  // namespace pace
