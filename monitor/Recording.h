// SPDX-License-Identifier: GPL-3.0-or-later
// A recording of what the test window applies: CSV rows (RFC 4180, UTF-8, '.' as decimal
// point whatever the locale), one for each telemetry frame and for each event of the
// monitoring, and the reader that turns such a file back into timed telemetry. No Qt here;
// the file itself is the caller's (RecordOutput).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FrameCodec.h"
#include "SteadyClock.h"
#include "TelemetryFrame.h"
#include "TelemetrySource.h"

namespace pace {

// The header line, without its line end.
inline constexpr std::string_view RecordHeader =
    "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event";

// A local wall-clock time with its offset from UTC.
struct WallTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    int OffsetMinutes = 0;  // east of UTC positive
};

// ISO 8601 with milliseconds and the UTC offset: 2026-06-01T14:03:09.250+02:00.
[[nodiscard]] std::string IsoWallTime(const WallTime& t);

// One row of a recording. A row is either a telemetry frame (Values set, Event empty) or an
// event (Values empty).
struct RecordRow {
    std::chrono::milliseconds Time{0};  // since monitoring began
    std::string Clock;                  // IsoWallTime
    std::optional<int> Car;             // the car ID polled, 1 to 24
    struct Values {
        int Pin = 0;  // byte 2 + 100 * byte 3
        int Throttle = 0;
        int Brake = 0;
        bool LaneChange = false;
        int Version = 0;
        std::uint8_t BatteryByte = 0;  // battery_v is 270 / this, empty for 0
    };
    std::optional<Values> Frame;
    std::string Event;  // "start", "no signal", "stop", "lost"; empty for a frame
};

// 270 / byte in volts with 2 decimals, rounded half up ("38.57" for 7); empty for 0.
[[nodiscard]] std::string BatteryVolts(std::uint8_t batteryByte);

// A field as RFC 4180 writes it: quoted (with inner quotes doubled) only when it holds a
// comma, a quote or a line break.
[[nodiscard]] std::string CsvField(std::string_view text);

// The row as one CSV line ended by CR LF.
[[nodiscard]] std::string CsvLine(const RecordRow& row);

// Where the rows go. Throws std::runtime_error, with the system's reason, when a write fails.
class RecordOutput {
public:
    virtual ~RecordOutput() = default;
    virtual void Append(std::string_view text) = 0;
};

// Turns what the test window does into rows. The recording begins with the first start of
// the monitoring, which is time 0; every row after it is written to the output at once. The
// first write that fails ends the recording: OnFailed hears why, once, and nothing is written
// any more.
class TelemetryRecorder {
public:
    using WallClock = std::function<WallTime()>;

    // Writes the header; throws when that fails.
    TelemetryRecorder(RecordOutput& output, SteadyClock steady, WallClock wall);

    // The poll went out for `carCode` (car ID + 27; 27 when no ID was selected).
    void Started(std::uint8_t carCode);
    // A telemetry frame was applied.
    void FrameApplied(const TelemetryFields& frame);
    // The silence clearing ran; only the first of a run of clearings is a row.
    void SilenceCleared();
    // Close while monitoring.
    void Stopped();
    // The transceiver vanished.
    void Lost();

    [[nodiscard]] bool Failed() const { return Failed_; }
    std::function<void(const std::string&)> OnFailed;

private:
    void Event(const char* name);
    void Write(RecordRow row);

    RecordOutput& Output_;
    SteadyClock Steady_;
    WallClock Wall_;
    std::optional<std::chrono::steady_clock::time_point> Origin_;
    std::optional<int> Car_;
    bool Monitoring_ = false;
    bool InSilence_ = false;
    bool Failed_ = false;
};

// A file that is not a recording: the line (from 1) and what is wrong.
class RecordingFormatError : public std::runtime_error {
public:
    RecordingFormatError(std::size_t line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), Line_(line) {}
    [[nodiscard]] std::size_t Line() const { return Line_; }

private:
    std::size_t Line_;
};

// No recording holds more rows than this (a day and more at 25 frames a second).
inline constexpr std::size_t MaxRecordRows = 4'000'000;

// Reads a recording: every row, checked. Throws RecordingFormatError.
[[nodiscard]] std::vector<RecordRow> ReadRecording(std::string_view text);

// The telemetry frames of a recording, each due at its time after the first start (frames
// before it at once).
[[nodiscard]] std::vector<TimedTelemetry> RecordedTelemetry(const std::vector<RecordRow>& rows);

// Plays recorded frames for whichever car is polled, then ends.
class RecordingSource : public TelemetrySource {
public:
    explicit RecordingSource(std::vector<TimedTelemetry> frames) : Frames_(std::move(frames)) {}
    void Restart(std::uint8_t /*carCode*/) override { Next_ = 0; }
    [[nodiscard]] std::optional<TimedTelemetry> Next() override;

private:
    std::vector<TimedTelemetry> Frames_;
    std::size_t Next_ = 0;
};

}  // namespace pace
