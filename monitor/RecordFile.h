// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a recording: the CSV file written while monitoring, and a recording read back
// to be played.
#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "Recording.h"
#include "TelemetrySource.h"

namespace pace {

// A recording being written. Each row goes to the system at once (no buffer of ours), so a
// crash of the program loses none of it.
class RecordFile : public RecordOutput {
public:
    // Creates the file, replacing one that is there. Throws std::runtime_error naming the file
    // and the system's reason when it cannot be created.
    explicit RecordFile(const QString& path);
    // Throws std::runtime_error naming the file and the system's reason (the first write's
    // failure as one of creating the file).
    void Append(std::string_view text) override;

private:
    QFile File_;
    bool Written_ = false;
};

// The local wall-clock time now, with its offset from UTC.
[[nodiscard]] WallTime LocalWallTime();

// A recording file written by RecordFile, with its recorder: the window tells the recorder.
class SessionRecording {
public:
    // Throws std::runtime_error naming the file and the system's reason.
    explicit SessionRecording(const QString& path);
    [[nodiscard]] TelemetryRecorder& Recorder() { return Recorder_; }

private:
    RecordFile File_;
    TelemetryRecorder Recorder_;
};

// No file larger than this is read as a recording.
inline constexpr qint64 MaxRecordingFileBytes = qint64{512} << 20;

// Reads the recording `path` and returns the source that plays it. Throws std::runtime_error:
// "FILE: line N: what is wrong" for a file that is not a recording, or naming the file and the
// system's reason when it cannot be read.
[[nodiscard]] std::unique_ptr<TelemetrySource> OpenReplay(const QString& path);

}  // namespace pace
