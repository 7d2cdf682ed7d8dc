// SPDX-License-Identifier: GPL-3.0-or-later
// The format of a recording: CSV rows (RFC 4180, UTF-8, '.' as decimal point whatever the
// locale), one for each telemetry frame and for each event of the monitoring; how a row is
// written, and the reader that takes such a file back row by row. No Qt here.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Phrase.h"
#include "TelemetryFrame.h"

namespace pace {

// The columns of a recording, in the order they are written. The header, the writer and the
// reader all come from this table.
enum class RecordColumn : std::uint8_t {
    TimeS,
    Clock,
    Car,
    Pin,
    Throttle,
    Brake,
    LaneChange,
    Version,
    BatteryV,
    Event
};
inline constexpr std::array<std::string_view, 10> RecordColumnNames = {
    "time_s", "clock",       "car",     "pin",       "throttle",
    "brake",  "lane_change", "version", "battery_v", "event"};

[[nodiscard]] constexpr std::string_view ColumnName(RecordColumn column) {
    return RecordColumnNames[static_cast<std::size_t>(column)];
}
// The columns of a frame's values, empty in an event's row: pin to battery_v.
[[nodiscard]] constexpr bool IsFrameColumn(RecordColumn column) {
    return column >= RecordColumn::Pin && column <= RecordColumn::BatteryV;
}

namespace detail {
constexpr std::size_t HeaderLength() {
    std::size_t length = RecordColumnNames.size() - 1;
    for (const auto name : RecordColumnNames) length += name.size();
    return length;
}
constexpr std::array<char, HeaderLength()> HeaderText() {
    std::array<char, HeaderLength()> text{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < RecordColumnNames.size(); ++i) {
        if (i > 0) text[at++] = ',';
        for (const char c : RecordColumnNames[i]) text[at++] = c;
    }
    return text;
}
inline constexpr std::array<char, HeaderLength()> RecordHeaderChars = HeaderText();
}  // namespace detail

// The header line, without its line end: the column names separated by commas.
inline constexpr std::string_view RecordHeader{detail::RecordHeaderChars.data(),
                                               detail::RecordHeaderChars.size()};

// The format of the recordings this program writes, and the newest it reads. A recording names
// its format in its header, as a column "format=N" whose fields are empty (spreadsheets open
// it as any other column, and readers that look for the columns by name pass over it); a header
// without one is format 1, which every recording written so far is. This program writes format
// 1, so its recordings carry no such column.
inline constexpr int RecordFormatVersion = 1;
// The name of the column that names format `version`.
[[nodiscard]] std::string FormatColumnName(int version);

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

// What an event row of a recording says.
enum class RecordEvent : std::uint8_t { Start, NoSignal, Stop, Lost };

// The event as a recording names it: "start", "no signal", "stop", "lost".
[[nodiscard]] std::string_view EventName(RecordEvent event);

// One row of a recording. A row is either a telemetry frame (Frame set, no Event) or an
// event (no Frame).
struct RecordRow {
    std::chrono::milliseconds Time{0};  // since monitoring began
    std::string Clock;                  // IsoWallTime
    std::optional<int> Car;             // the car ID polled, 1 to 24
    std::optional<TelemetryFields> Frame;
    std::optional<RecordEvent> Event;
};

// 270 / byte in volts with 2 decimals, rounded half up ("38.57" for 7); empty for 0.
[[nodiscard]] std::string BatteryVolts(std::uint8_t batteryByte);

// A field as RFC 4180 writes it: quoted (with inner quotes doubled) only when it holds a
// comma, a quote or a line break.
[[nodiscard]] std::string CsvField(std::string_view text);

// The row as one CSV line ended by CR LF.
[[nodiscard]] std::string CsvLine(const RecordRow& row);

// A file that is not a recording: the line (from 1) and what is wrong.
class RecordingFormatError : public PhraseError {
public:
    RecordingFormatError(std::size_t line, Phrase what)
        : PhraseError(Phrase(PACE_PHRASE("pace::RecordFormat", "line %1: %2"),
                             {std::to_string(line), std::move(what)})),
          Line_(line) {}
    [[nodiscard]] std::size_t Line() const { return Line_; }

private:
    std::size_t Line_;
};

// No recording holds more rows than this (a day and more at 25 frames a second).
inline constexpr std::size_t MaxRecordRows = 4'000'000;

class CsvRecords;
struct CsvRecord;
class CsvError;

// Reads a recording row by row, checked; memory does not grow with the file.
//
// The columns are found by their names in the header, in any order; columns of other names are
// ignored. The fields are separated by commas, or by semicolons when the header is (as
// spreadsheets save CSV where the comma is the decimal separator); then a decimal comma is
// taken as well as a point. Lines end with CR LF, LF or CR alone; blank lines are passed over.
// A last line cut off (without its line end and not a whole row) and blank lines at the end are
// left out, and LeftOut() says so; a whole last row without its line end is kept; a malformed
// row before the end is refused.
class RecordingReader {
public:
    // Reads and checks the header at once. Throws RecordingFormatError.
    explicit RecordingReader(std::istream& in);
    ~RecordingReader();
    RecordingReader(const RecordingReader&) = delete;
    RecordingReader& operator=(const RecordingReader&) = delete;

    // The next row; none at the end. Throws RecordingFormatError for a malformed row, naming
    // its line.
    [[nodiscard]] std::optional<RecordRow> Next();

    // What was left out at the end (a cut or blank last line), as one sentence naming the line;
    // none if nothing.
    [[nodiscard]] const std::optional<Phrase>& LeftOut() const { return LeftOut_; }

    // The format the header names (RecordFormatVersion at most).
    [[nodiscard]] int FormatVersion() const { return Version_; }

private:
    [[nodiscard]] bool NextRecord(CsvRecord& record);
    [[nodiscard]] RecordRow RowOf(std::size_t line, const std::vector<std::string>& fields);

    std::unique_ptr<CsvRecords> Records_;
    // The record read last, its memory used again for the next.
    std::unique_ptr<CsvRecord> Record_;
    // Where each column is among the fields of a row.
    std::vector<std::size_t> Columns_;
    std::size_t FieldCount_ = 0;
    bool DecimalComma_ = false;
    int Version_ = 1;
    std::chrono::milliseconds Last_{0};
    std::size_t Rows_ = 0;
    std::optional<Phrase> LeftOut_;
    bool Ended_ = false;
};

}  // namespace pace
