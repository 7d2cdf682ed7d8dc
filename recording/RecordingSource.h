// SPDX-License-Identifier: GPL-3.0-or-later
// A recording played back: the telemetry frames of a recording, each due at its time after
// the first start (frames before it at once), read from the file as they are played. No Qt.
#pragma once

#include <chrono>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "Phrase.h"
#include "RecordFormat.h"
#include "TelemetrySource.h"

namespace pace {

// Plays recorded frames for whichever car is polled, then ends. The whole recording is read
// once, checked, when the source is made; each start then reads it again from its beginning,
// a row at a time.
class RecordingSource : public TelemetrySource {
public:
    // `in` is a recording that can be read again from its start (a file, a string). Throws
    // RecordingFormatError for one that is not a recording.
    explicit RecordingSource(std::unique_ptr<std::istream> in);
    ~RecordingSource() override;

    void Restart(std::uint8_t /*carCode*/) override;
    [[nodiscard]] std::optional<TimedTelemetry> Next() override;

    // What the reader left out at the end of the recording (RecordingReader::LeftOut).
    [[nodiscard]] const std::optional<Phrase>& LeftOut() const { return LeftOut_; }

private:
    std::unique_ptr<std::istream> In_;
    std::unique_ptr<RecordingReader> Reader_;
    // The time of the first start; frames are due from it.
    std::chrono::milliseconds Origin_{0};
    std::optional<Phrase> LeftOut_;
};

}  // namespace pace
