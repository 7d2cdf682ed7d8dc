// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recording.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <utility>

#include "Commands.h"

namespace pace {

namespace {

// Two digits, or more for larger values; no sign.
std::string Padded(int value, int width) {
    // The sign is dropped and zeros are added only up to `width`: Padded(7, 2) is "07",
    // Padded(123, 2) is "123", and Padded(-5, 2) is "05".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// Milliseconds as seconds with 3 decimals, from integers only, so that no locale can change
// the decimal point.
std::string Seconds(std::chrono::milliseconds time) {
    // The sign and the magnitude are handled apart, so -1500 ms is "-1.500" and 65 ms is "0.065".
    const long long ms = time.count();
    const long long whole = (ms < 0 ? -ms : ms) / 1000;
    const long long part = (ms < 0 ? -ms : ms) % 1000;
    return std::string(ms < 0 ? "-" : "") + std::to_string(whole) + "." +
           Padded(static_cast<int>(part), 3);
}

// The order of these names is the order of the Column enum below, whose values index
// Record::Fields; the two must keep matching each other and RecordHeader.
const std::array<std::string_view, 10> HeaderFields = {
    "time_s", "clock",       "car",     "pin",       "throttle",
    "brake",  "lane_change", "version", "battery_v", "event"};
enum Column { TimeS, Clock, Car, Pin, Throttle, Brake, LaneChange, Version, BatteryV, EventName };

// One CSV record and the line it begins on.
struct Record {
    // Line is the line where the record starts, even when a quoted field inside it spans several
    // lines.
    std::size_t Line = 0;
    std::vector<std::string> Fields;
};

// No row of a recording is anywhere near this long.
constexpr std::size_t MaxRowCharacters = 1024;

// Splits the text into records as RFC 4180 reads them; a line end is CR LF or LF alone.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : Text_(text) {}

    // The next record; none at the end of the text.
    std::optional<Record> Next() {
        // A text that ends with a line end yields no empty record after it. A blank line in the
        // middle yields a record with one empty field, which ReadRecording then rejects for its
        // field count.
        if (Pos_ >= Text_.size()) return std::nullopt;
        Record record{Line_, {}};
        std::string field;
        bool quoted = false;
        bool afterQuote = false;  // a quoted field has ended; only a comma or line end may follow
        // Counts every character of the record, including the quotes and the line breaks inside
        // quoted fields.
        std::size_t length = 0;
        for (;;) {
            if (Pos_ >= Text_.size()) {
                if (quoted) throw RecordingFormatError(record.Line, "a quoted field is not closed");
                // The last record may end without a line end.
                record.Fields.push_back(std::move(field));
                return record;
            }
            // The count is raised before the character is taken, so the 1025th character of a
            // record throws.
            if (++length > MaxRowCharacters)
                throw RecordingFormatError(
                    record.Line,
                    "a row longer than " + std::to_string(MaxRowCharacters) + " characters");
            const char c = Text_[Pos_++];
            if (quoted) {
                if (c == '"') {
                    // Inside quotes, "" is one literal quote; a single quote closes the field.
                    if (Pos_ < Text_.size() && Text_[Pos_] == '"') {
                        field += '"';
                        ++Pos_;
                    } else {
                        quoted = false;
                        afterQuote = true;
                    }
                } else {
                    // A line break inside a quoted field is part of the field, but Line_ still
                    // advances so later records report their true lines.
                    if (c == '\n') ++Line_;
                    field += c;
                }
                continue;
            }
            if (c == ',') {
                record.Fields.push_back(std::move(field));
                field.clear();
                afterQuote = false;
                continue;
            }
            // A CR that is not followed by LF is not a line end; it stays in the field as an
            // ordinary character.
            if (c == '\n' || (c == '\r' && Pos_ < Text_.size() && Text_[Pos_] == '\n')) {
                if (c == '\r') ++Pos_;
                ++Line_;
                record.Fields.push_back(std::move(field));
                return record;
            }
            // For example, "a"b throws here, because afterQuote is set until the next comma or
            // line end.
            if (afterQuote)
                throw RecordingFormatError(Line_, "text after the closing quote of a field");
            // A quote opens a quoted field only as the field's first character; a"b throws.
            if (c == '"') {
                if (!field.empty())
                    throw RecordingFormatError(Line_, "a quote inside an unquoted field");
                quoted = true;
                continue;
            }
            field += c;
        }
    }

private:
    std::string_view Text_;
    std::size_t Pos_ = 0;
    std::size_t Line_ = 1;
};

bool AllDigits(std::string_view text) {
    // An empty text is not digits, so empty fields, signs, spaces and points are all rejected.
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A whole number from `low` to `high`, digits only.
int WholeNumber(const Record& r, Column column, int low, int high) {
    const std::string& text = r.Fields[column];
    const std::string name(HeaderFields[column]);
    if (text.empty()) throw RecordingFormatError(r.Line, name + " is empty");
    // Nine digits at most keeps std::stoi inside int range. Leading zeros are accepted, so "007"
    // reads as 7.
    if (!AllDigits(text) || text.size() > 9)
        throw RecordingFormatError(r.Line, name + " '" + text + "' is not a whole number");
    const int value = std::stoi(text);
    if (value < low || value > high)
        throw RecordingFormatError(r.Line, name + " " + text + " is not from " +
                                               std::to_string(low) + " to " + std::to_string(high));
    return value;
}

// A decimal number with a point, rounded half up to `decimals` places, as a whole number of
// those places: "12.3456" with 3 decimals is 12346.
std::optional<long long> ScaledDecimal(std::string_view text, int decimals) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // The whole part must be digits. A point needs digits after it, so "5." and ".5" are refused;
    // "5" with 3 decimals gives 5000.
    const std::string_view part = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (!AllDigits(whole) || whole.size() > 9) return std::nullopt;
    if (point != std::string_view::npos && !AllDigits(part)) return std::nullopt;
    long long value = std::stoll(std::string(whole));
    // Missing decimals count as zeros. Tracing "12.3456" with 3 decimals: 12, 123, 1234, 12345.
    for (int i = 0; i < decimals; ++i)
        value = value * 10 + (static_cast<std::size_t>(i) < part.size()
                                  ? part[static_cast<std::size_t>(i)] - '0'
                                  : 0);
    // Only the first dropped digit decides the rounding: '6' in "12.3456" makes 12346, and
    // "1.2345" with 3 decimals gives 1235.
    if (part.size() > static_cast<std::size_t>(decimals) &&
        part[static_cast<std::size_t>(decimals)] >= '5')
        ++value;
    return value;
}

}  // namespace

std::string IsoWallTime(const WallTime& t) {
    // The sign comes from OffsetMinutes and the hours and minutes from its magnitude, so -330 is
    // written "-05:30".
    const int offset = t.OffsetMinutes < 0 ? -t.OffsetMinutes : t.OffsetMinutes;
    return Padded(t.Year, 4) + "-" + Padded(t.Month, 2) + "-" + Padded(t.Day, 2) + "T" +
           Padded(t.Hour, 2) + ":" + Padded(t.Minute, 2) + ":" + Padded(t.Second, 2) + "." +
           Padded(t.Millisecond, 3) + (t.OffsetMinutes < 0 ? "-" : "+") + Padded(offset / 60, 2) +
           ":" + Padded(offset % 60, 2);
}

std::string BatteryVolts(std::uint8_t batteryByte) {
    if (batteryByte == 0) return {};
    // Hundredths of a volt, rounded half up: 27000 / byte.
    const int centivolts = (2 * 27000 + batteryByte) / (2 * batteryByte);
    return std::to_string(centivolts / 100) + "." + Padded(centivolts % 100, 2);
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted += '"';
}

// Every line has 10 fields and 9 commas: two after the time and the clock, then seven more after
// the car, whether or not the row is a frame. The car field is empty when Car is unset.
std::string CsvLine(const RecordRow& row) {
    std::string line = Seconds(row.Time) + "," + CsvField(row.Clock) + ",";
    if (row.Car) line += std::to_string(*row.Car);
    if (row.Frame) {
        const auto& v = *row.Frame;
        line += "," + std::to_string(v.Pin) + "," + std::to_string(v.Throttle) + "," +
                std::to_string(v.Brake) + "," + (v.LaneChange ? "1" : "0") + "," +
                std::to_string(v.Version) + "," + BatteryVolts(v.BatteryByte) + ",";
    } else {
        line += ",,,,,,,";
    }
    return line + CsvField(row.Event) + "\r\n";
}

TelemetryRecorder::TelemetryRecorder(RecordOutput& output, SteadyClock steady, WallClock wall)
    : Output_(output), Steady_(std::move(steady)), Wall_(std::move(wall)) {
    // The header goes out before any row. A failure here throws to the caller and does not set
    // Failed_.
    Output_.Append(std::string(RecordHeader) + "\r\n");
}

void TelemetryRecorder::Started(std::uint8_t carCode) {
    // Origin_ is set only by the first start, so a later start keeps time_s running on from time 0
    // instead of resetting it. Car_ is stamped on every row that follows.
    if (!Origin_) Origin_ = Steady_();
    Car_ = CarIdForCode(carCode);
    Monitoring_ = true;
    // Clearing the flag lets the next silence clearing write a "no signal" row again.
    InSilence_ = false;
    Event("start");
}

void TelemetryRecorder::FrameApplied(const TelemetryFields& frame) {
    if (!Origin_) return;  // the recording begins with the first start
    InSilence_ = false;
    RecordRow row;
    row.Frame = RecordRow::Values{frame.Pin,        frame.Throttle, frame.Brake,
                                  frame.LaneChange, frame.Version,  frame.BatteryByte};
    Write(std::move(row));
}

void TelemetryRecorder::SilenceCleared() {
    // Consecutive clearings write one row; a frame or a start clears InSilence_ and allows the
    // next one.
    if (!Origin_ || InSilence_) return;
    InSilence_ = true;
    Event("no signal");
}

void TelemetryRecorder::Stopped() {
    // Stop is written only after a start, and once per start. Lost writes whenever a start has
    // been seen, even after a stop.
    if (!Monitoring_) return;
    Monitoring_ = false;
    Event("stop");
}

void TelemetryRecorder::Lost() {
    if (!Origin_) return;
    Monitoring_ = false;
    Event("lost");
}

void TelemetryRecorder::Event(const char* name) {
    RecordRow row;
    row.Event = name;
    Write(std::move(row));
}

// Every caller checks first that Origin_ has been set: Started sets it, and the others return
// early without it, or, as Stopped does, rely on Monitoring_, which only Started sets. Without
// those checks, dereferencing Origin_ here would be undefined.
void TelemetryRecorder::Write(RecordRow row) {
    if (Failed_) return;
    row.Time = std::chrono::duration_cast<std::chrono::milliseconds>(Steady_() - *Origin_);
    row.Clock = IsoWallTime(Wall_());
    row.Car = Car_;
    try {
        Output_.Append(CsvLine(row));
    } catch (const std::exception& e) {
        // After the first failure, OnFailed hears it once and every later row is dropped at the
        // guard above.
        Failed_ = true;
        if (OnFailed) OnFailed(e.what());
    }
}

std::vector<RecordRow> ReadRecording(std::string_view text) {
    // A byte-order mark, as some editors write, is no part of the header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    CsvReader reader(text);
    const auto header = reader.Next();
    if (!header) throw RecordingFormatError(1, "the file is empty; no recording header");
    if (header->Fields.size() != HeaderFields.size() ||
        !std::equal(HeaderFields.begin(), HeaderFields.end(), header->Fields.begin()))
        throw RecordingFormatError(
            1, "not a recording: the header is not " + std::string(RecordHeader));
    std::vector<RecordRow> rows;
    std::chrono::milliseconds last{0};
    while (auto r = reader.Next()) {
        // The check runs before a row is added, so exactly MaxRecordRows rows are accepted and the
        // next one throws.
        if (rows.size() >= MaxRecordRows)
            throw RecordingFormatError(r->Line,
                                       "more than " + std::to_string(MaxRecordRows) + " rows");
        if (r->Fields.size() != HeaderFields.size())
            throw RecordingFormatError(r->Line,
                                       std::to_string(r->Fields.size()) +
                                           (r->Fields.size() == 1 ? " field, " : " fields, ") +
                                           std::to_string(HeaderFields.size()) + " expected");
        RecordRow row;
        const std::string& time = r->Fields[TimeS];
        // Negative times fail, because '-' is not a digit.
        const auto ms = ScaledDecimal(time, 3);
        if (!ms)
            throw RecordingFormatError(r->Line, "time_s '" + time + "' is not a time in seconds");
        row.Time = std::chrono::milliseconds(*ms);
        // Equal times are allowed; only a time going backwards is refused.
        if (row.Time < last)
            throw RecordingFormatError(r->Line,
                                       "time_s " + time + " is earlier than the row before");
        last = row.Time;
        row.Clock = r->Fields[Clock];
        // An empty car is kept unset; a car outside 1 to 24 throws.
        if (!r->Fields[Car].empty()) row.Car = WholeNumber(*r, Car, 1, 24);
        row.Event = r->Fields[EventName];
        // A row with no event is a frame: every value is required except battery_v.
        if (row.Event.empty()) {
            RecordRow::Values v;
            v.Pin = WholeNumber(*r, Pin, 0, HighestTelemetryPin);
            v.Throttle = WholeNumber(*r, Throttle, 0, 255);
            v.Brake = WholeNumber(*r, Brake, 0, 255);
            v.LaneChange = WholeNumber(*r, LaneChange, 0, 1) == 1;
            v.Version = WholeNumber(*r, Version, 0, 255);
            if (const std::string& volts = r->Fields[BatteryV]; !volts.empty()) {
                const auto centivolts = ScaledDecimal(volts, 2);
                if (!centivolts || *centivolts < 106 || *centivolts > 27000)
                    throw RecordingFormatError(
                        r->Line, "battery_v '" + volts + "' is not from 1.06 to 270.00 volts");
                // The byte whose reading is nearest.
                v.BatteryByte = static_cast<std::uint8_t>(
                    std::min<long long>(255, (2 * 27000 + *centivolts) / (2 * *centivolts)));
            }
            row.Frame = v;
        } else {
            if (row.Event != "start" && row.Event != "no signal" && row.Event != "stop" &&
                row.Event != "lost")
                throw RecordingFormatError(r->Line, "unknown event '" + row.Event + "'");
            // Event rows may carry a time, a clock and a car, but nothing from pin through
            // battery_v.
            for (int column = Pin; column <= BatteryV; ++column)
                if (!r->Fields[static_cast<std::size_t>(column)].empty())
                    throw RecordingFormatError(
                        r->Line, "the event row '" + row.Event + "' has a value in " +
                                     std::string(HeaderFields[static_cast<std::size_t>(column)]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TimedTelemetry> RecordedTelemetry(const std::vector<RecordRow>& rows) {
    std::optional<std::chrono::milliseconds> origin;
    // Only the first start sets the origin; with no start at all, frames keep their recorded
    // times.
    for (const auto& row : rows)
        if (row.Event == "start") {
            origin = row.Time;
            break;
        }
    std::vector<TimedTelemetry> frames;
    for (const auto& row : rows) {
        if (!row.Frame) continue;
        const auto& v = *row.Frame;
        const auto at = row.Time - origin.value_or(std::chrono::milliseconds(0));
        // Frames recorded before the first start get a negative offset, which is raised to 0 so
        // they are due at once.
        frames.push_back({std::max(at, std::chrono::milliseconds(0)),
                          TelemetryFields{v.Pin, static_cast<std::uint8_t>(v.Throttle),
                                          static_cast<std::uint8_t>(v.Brake), v.LaneChange,
                                          static_cast<std::uint8_t>(v.Version), v.BatteryByte}});
    }
    return frames;
}

std::optional<TimedTelemetry> RecordingSource::Next() {
    // Frames are handed out in order, once each, until Restart rewinds to the first.
    if (Next_ >= Frames_.size()) return std::nullopt;
    return Frames_[Next_++];
}

}  // namespace pace
