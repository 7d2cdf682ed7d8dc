// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFormat.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Commands.h"
#include "CsvRecords.h"

namespace pace {

namespace {

// Two digits, or more for larger values; no sign.
std::string Padded(int value, int width) {
    // Pads with leading zeros to `width` digits; the sign is dropped, so Padded(-5, 2) gives "05".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// Milliseconds as seconds with 3 decimals, from integers only, so that no locale can change
// the decimal point.
std::string Seconds(std::chrono::milliseconds time) {
    const long long ms = time.count();
    // Works on the magnitude and writes the sign in front: -1500 ms gives "-1.500" and -500 ms
    // gives "-0.500".
    const long long whole = (ms < 0 ? -ms : ms) / 1000;
    const long long part = (ms < 0 ? -ms : ms) % 1000;
    return std::string(ms < 0 ? "-" : "") + std::to_string(whole) + "." +
           Padded(static_cast<int>(part), 3);
}

// No row of a recording is anywhere near this long.
constexpr std::size_t MaxRowCharacters = 1024;

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A decimal number with a point (or, when `comma`, a comma), rounded half up to `decimals`
// places, as a whole number of those places: "12.3456" with 3 decimals is 12346.
std::optional<long long> ScaledDecimal(std::string_view text, int decimals, bool comma) {
    // With `comma`, either a point or a comma ends the whole part.
    const auto point = text.find_first_of(comma ? ".," : ".");
    const std::string_view whole = text.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? "" : text.substr(point + 1);
    // At most 9 whole digits keep std::stoll in range and the value times 10^decimals within a
    // long long. An empty whole part (".5"), a sign, or a point with no digits after it ("12.")
    // all give none.
    if (!AllDigits(whole) || whole.size() > 9) return std::nullopt;
    if (point != std::string_view::npos && !AllDigits(part)) return std::nullopt;
    long long value = std::stoll(std::string(whole));
    // Takes the first `decimals` digits of the fraction, padding with zeros. "1.5" with 3 decimals
    // becomes 1500.
    for (int i = 0; i < decimals; ++i)
        value = value * 10 + (static_cast<std::size_t>(i) < part.size()
                                  ? part[static_cast<std::size_t>(i)] - '0'
                                  : 0);
    // Rounds on the first digit beyond them only: "12.3456" with 3 decimals is 12345, then 12346
    // because of the 6.
    if (part.size() > static_cast<std::size_t>(decimals) &&
        part[static_cast<std::size_t>(decimals)] >= '5')
        ++value;
    return value;
}

// Indexed by RecordEvent's value in EventName and looked up by position in RowOf, so the order
// must match the enumerators.
constexpr std::array<std::string_view, 4> EventNames = {"start", "no signal", "stop", "lost"};

// "a, b and c".
Phrase Listed(const std::vector<std::string_view>& names) {
    std::string text;
    // Joins every name but the last with commas; the last is then joined with "and". For "a", "b"
    // and "c" this gives "a, b" and then "a, b and c". A single name stands alone, and no names
    // give empty text.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        if (i > 0) text += ", ";
        text += names[i];
    }
    if (names.empty()) return text;
    if (names.size() == 1) return std::string(names.back());
    return {PACE_PHRASE("pace::RecordFormat", "%1 and %2"), {text, std::string(names.back())}};
}

}  // namespace

std::string IsoWallTime(const WallTime& t) {
    // The offset's sign is written apart from its hours and minutes: -90 minutes gives "-01:30".
    const int offset = t.OffsetMinutes < 0 ? -t.OffsetMinutes : t.OffsetMinutes;
    return Padded(t.Year, 4) + "-" + Padded(t.Month, 2) + "-" + Padded(t.Day, 2) + "T" +
           Padded(t.Hour, 2) + ":" + Padded(t.Minute, 2) + ":" + Padded(t.Second, 2) + "." +
           Padded(t.Millisecond, 3) + (t.OffsetMinutes < 0 ? "-" : "+") + Padded(offset / 60, 2) +
           ":" + Padded(offset % 60, 2);
}

std::string BatteryVolts(std::uint8_t batteryByte) {
    // A battery byte of 0 is written as an empty field. Otherwise 1234 centivolts gives "12.34".
    if (batteryByte == 0) return {};
    const int centivolts = BatteryCentivolts(batteryByte);
    return std::to_string(centivolts / 100) + "." + Padded(centivolts % 100, 2);
}

std::string_view EventName(RecordEvent event) {
    return EventNames[static_cast<std::size_t>(event)];
}

std::string CsvField(std::string_view text) {
    // Only text holding a comma, a quote, CR or LF is quoted, with inner quotes doubled: a"b is
    // written as "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted += '"';
}

std::string FormatColumnName(int version) { return "format=" + std::to_string(version); }

std::string CsvLine(const RecordRow& row) {
    // The text of one column of the row.
    const auto text = [&row](RecordColumn column) -> std::string {
        // A row without a frame, such as an event row, leaves every frame column empty.
        if (IsFrameColumn(column) && !row.Frame) return {};
        switch (column) {
            case RecordColumn::TimeS:
                return Seconds(row.Time);
            case RecordColumn::Clock:
                return CsvField(row.Clock);
            case RecordColumn::Car:
                return row.Car ? std::to_string(*row.Car) : std::string();
            case RecordColumn::Pin:
                return std::to_string(row.Frame->Pin);
            case RecordColumn::Throttle:
                return std::to_string(row.Frame->Throttle);
            case RecordColumn::Brake:
                return std::to_string(row.Frame->Brake);
            case RecordColumn::LaneChange:
                return row.Frame->LaneChange ? "1" : "0";
            case RecordColumn::Version:
                return std::to_string(row.Frame->Version);
            case RecordColumn::BatteryV:
                return BatteryVolts(row.Frame->BatteryByte);
            case RecordColumn::Event:
                return row.Event ? std::string(EventName(*row.Event)) : std::string();
        }
        return {};
    };
    std::string line;
    // Columns are written in RecordColumnNames order, with each index cast to RecordColumn, so the
    // names and the enum must list the columns in the same order. Each line ends in CR LF.
    for (std::size_t i = 0; i < RecordColumnNames.size(); ++i) {
        if (i > 0) line += ',';
        line += text(static_cast<RecordColumn>(i));
    }
    return line + "\r\n";
}

RecordingReader::RecordingReader(std::istream& in)
    : Records_(std::make_unique<CsvRecords>(in, MaxRowCharacters)),
      Record_(std::make_unique<CsvRecord>()) {
    // A semicolon separator means decimals use a comma, as ScaledDecimal is later told.
    DecimalComma_ = Records_->Separator() == ';';
    // Binary data is refused before any record is read, so no CSV error is reported for it.
    if (Records_->Binary())
        throw RecordingFormatError(
            1, PACE_PHRASE("pace::RecordFormat", "the file holds binary data, not text"));
    CsvRecord header;
    if (!NextRecord(header))
        throw RecordingFormatError(
            1, PACE_PHRASE("pace::RecordFormat", "the file is empty; no recording header"));
    const auto& names = header.Fields;
    // The format first: a newer one may have other columns.
    const std::string formatPrefix = "format=";
    // Every header name starting "format=" is checked. The digit and 9-digit limit keep std::stoi
    // in range, and a format newer than RecordFormatVersion is refused before the columns are
    // checked.
    for (const auto& name : names) {
        if (name.rfind(formatPrefix, 0) != 0) continue;
        const std::string number = name.substr(formatPrefix.size());
        if (!AllDigits(number) || number.size() > 9)
            throw RecordingFormatError(
                1, {PACE_PHRASE("pace::RecordFormat",
                                "the header names the format '%1', which is not a format number"),
                    {number}});
        Version_ = std::stoi(number);
        if (Version_ > RecordFormatVersion)
            throw RecordingFormatError(
                1, {RecordFormatVersion > 1
                        ? PACE_PHRASE("pace::RecordFormat",
                                      "it is a recording of format %1, and this program reads "
                                      "recordings of format %2 and older; a newer version of "
                                      "the program reads it")
                        : PACE_PHRASE("pace::RecordFormat",
                                      "it is a recording of format %1, and this program reads "
                                      "recordings of format %2; a newer version of the program "
                                      "reads it"),
                    {number, std::to_string(RecordFormatVersion)}});
    }
    std::vector<std::string_view> missing;
    // Columns_ gets, for each known column in RecordColumnNames order, its position in the header,
    // so RowOf indexes it by the enum value. Unknown extra columns are allowed and still count
    // toward FieldCount_.
    for (const auto column : RecordColumnNames) {
        const auto found = std::find(names.begin(), names.end(), column);
        if (found == names.end()) {
            missing.push_back(column);
            continue;
        }
        // A second copy of a known column is an error rather than being ignored.
        if (std::find(found + 1, names.end(), column) != names.end())
            throw RecordingFormatError(
                1, {PACE_PHRASE("pace::RecordFormat", "the header has the column %1 twice"),
                    {std::string(column)}});
        Columns_.push_back(static_cast<std::size_t>(found - names.begin()));
    }
    // A header whose names tabs separate: said so only when they name columns of a recording.
    const auto namesColumns = [&names] {
        for (const auto& name : names) {
            std::string_view rest = name;
            for (;;) {
                const std::size_t tab = rest.find('\t');
                if (std::find(RecordColumnNames.begin(), RecordColumnNames.end(),
                              rest.substr(0, tab)) != RecordColumnNames.end())
                    return true;
                if (tab == std::string_view::npos) break;
                rest.remove_prefix(tab + 1);
            }
        }
        return false;
    };
    // The tab message is given only when columns are missing, tabs dominate the first line, and
    // some tab-separated piece of a name is a known column. Otherwise the missing columns are
    // listed.
    if (!missing.empty() && Records_->TabsSeparate() && namesColumns())
        throw RecordingFormatError(1, PACE_PHRASE("pace::RecordFormat",
                                                  "the fields are separated by tabs, which are "
                                                  "not a separator of recordings (commas or "
                                                  "semicolons are)"));
    if (!missing.empty())
        throw RecordingFormatError(
            1, {missing.size() == 1
                    ? PACE_PHRASE("pace::RecordFormat", "the header has no column %1")
                    : PACE_PHRASE("pace::RecordFormat", "the header has no columns %1"),
                {Listed(missing)}});
    FieldCount_ = names.size();
}

RecordingReader::~RecordingReader() = default;

bool RecordingReader::NextRecord(CsvRecord& record) {
    try {
        // CSV errors become format errors that keep their line number.
        return Records_->Next(record);
    } catch (const CsvError& e) {
        throw RecordingFormatError(e.Line(), e.What());
    }
}

std::optional<RecordRow> RecordingReader::Next() {
    if (Ended_) return std::nullopt;
    // The first of a run of blank lines, and the last: passed over, and said when they end the
    // file.
    std::size_t firstBlank = 0;
    std::size_t lastBlank = 0;
    for (;;) {
        // Record_ is reused for every row, so its fields' memory is kept between calls.
        CsvRecord* const r = Record_.get();
        if (!NextRecord(*r)) {
            Ended_ = true;
            if (firstBlank == lastBlank && firstBlank != 0)
                LeftOut_ =
                    Phrase(PACE_PHRASE("pace::RecordFormat", "line %1 is blank and was left out"),
                           {std::to_string(firstBlank)});
            else if (firstBlank != 0)
                LeftOut_ = Phrase(
                    PACE_PHRASE("pace::RecordFormat", "lines %1 to %2 are blank and were left out"),
                    {std::to_string(firstBlank), std::to_string(lastBlank)});
            return std::nullopt;
        }
        // A record with one empty field is a blank line only when a line end closed it. An unended
        // record is never empty, since Next returns false at the end of the text.
        const bool blank = r->Fields.size() == 1 && r->Fields[0].empty();
        if (blank && r->Ended) {
            if (firstBlank == 0) firstBlank = r->Line;
            lastBlank = r->Line;
            continue;
        }
        if (r->Ended) return RowOf(r->Line, r->Fields);
        // The text ends in this row: a whole one is kept, one cut off is left out.
        Ended_ = true;
        // An unended last row with the full field count is kept if it reads as a row. Any failure,
        // including one not caused by the cut, leaves it out with the cut-off message.
        if (r->Fields.size() == FieldCount_) {
            try {
                return RowOf(r->Line, r->Fields);
            } catch (const RecordingFormatError&) {
                // Cut inside a field.
            }
        }
        LeftOut_ = Phrase(PACE_PHRASE("pace::RecordFormat",
                                      "line %1 is cut off (it has no line end) and was left out"),
                          {std::to_string(r->Line)});
        return std::nullopt;
    }
}

RecordRow RecordingReader::RowOf(std::size_t line, const std::vector<std::string>& fields) {
    // The cap is checked before the row is read, and Rows_ grows only for rows that pass every
    // check.
    if (Rows_ >= MaxRecordRows)
        throw RecordingFormatError(line, {PACE_PHRASE("pace::RecordFormat", "more than %1 rows"),
                                          {std::to_string(MaxRecordRows)}});
    if (fields.size() != FieldCount_)
        throw RecordingFormatError(
            line, {fields.size() == 1 ? PACE_PHRASE("pace::RecordFormat", "%1 field, %2 expected")
                                      : PACE_PHRASE("pace::RecordFormat", "%1 fields, %2 expected"),
                   {std::to_string(fields.size()), std::to_string(FieldCount_)}});
    using enum RecordColumn;
    const auto field = [&](RecordColumn column) -> const std::string& {
        return fields[Columns_[static_cast<std::size_t>(column)]];
    };
    // A whole number from `low` to `high`, digits only.
    const auto wholeNumber = [&](RecordColumn column, int low, int high) {
        const std::string& text = field(column);
        const std::string name(ColumnName(column));
        if (text.empty())
            throw RecordingFormatError(line,
                                       {PACE_PHRASE("pace::RecordFormat", "%1 is empty"), {name}});
        // The 9-digit limit keeps std::stoi in range; a sign or decimal point fails the digit
        // check.
        if (!AllDigits(text) || text.size() > 9)
            throw RecordingFormatError(
                line,
                {PACE_PHRASE("pace::RecordFormat", "%1 '%2' is not a whole number"), {name, text}});
        const int value = std::stoi(text);
        if (value < low || value > high)
            throw RecordingFormatError(
                line, {PACE_PHRASE("pace::RecordFormat", "%1 %2 is not from %3 to %4"),
                       {name, text, std::to_string(low), std::to_string(high)}});
        return value;
    };
    RecordRow row;
    const std::string& time = field(TimeS);
    // Times have three decimals and may use a decimal comma: "1.2345" gives 1235 ms and "1,5"
    // gives 1500 ms. A negative time fails, having a sign.
    const auto ms = ScaledDecimal(time, 3, DecimalComma_);
    const std::string timeName(ColumnName(TimeS));
    if (!ms)
        throw RecordingFormatError(
            line, {PACE_PHRASE("pace::RecordFormat", "%1 '%2' is not a time in seconds"),
                   {timeName, time}});
    row.Time = std::chrono::milliseconds(*ms);
    // Equal times are allowed; only a step back is refused.
    if (row.Time < Last_)
        throw RecordingFormatError(
            line, {PACE_PHRASE("pace::RecordFormat", "%1 %2 is earlier than the row before"),
                   {timeName, time}});
    Last_ = row.Time;
    row.Clock = field(Clock);
    // The car is optional; an empty field leaves it unset.
    if (!field(Car).empty()) row.Car = wholeNumber(Car, 1, HighestCarId);
    const std::string& event = field(Event);
    // A row with no event is a frame: all frame fields except the battery are required.
    if (event.empty()) {
        TelemetryFields v;
        v.Pin = wholeNumber(Pin, 0, HighestTelemetryPin);
        v.Throttle = static_cast<std::uint8_t>(wholeNumber(Throttle, 0, 255));
        v.Brake = static_cast<std::uint8_t>(wholeNumber(Brake, 0, 255));
        v.LaneChange = wholeNumber(LaneChange, 0, 1) == 1;
        v.Version = static_cast<std::uint8_t>(wholeNumber(Version, 0, 255));
        if (const std::string& volts = field(BatteryV); !volts.empty()) {
            const auto centivolts = ScaledDecimal(volts, 2, DecimalComma_);
            // The accepted range is bounded by BatteryCentivolts of bytes 255 and 1, and the value
            // is mapped back with BatteryByteNearest. An empty field leaves the byte 0.
            if (!centivolts || *centivolts < BatteryCentivolts(255) ||
                *centivolts > BatteryCentivolts(1))
                throw RecordingFormatError(
                    line, {PACE_PHRASE("pace::RecordFormat", "%1 '%2' is not from %3 to %4 volts"),
                           {std::string(ColumnName(BatteryV)), volts, "1.06", "270.00"}});
            v.BatteryByte = BatteryByteNearest(static_cast<int>(*centivolts));
        }
        row.Frame = v;
    } else {
        // The event's position in EventNames becomes its RecordEvent value.
        const auto known = std::find(EventNames.begin(), EventNames.end(), event);
        if (known == EventNames.end())
            throw RecordingFormatError(
                line, {PACE_PHRASE("pace::RecordFormat", "unknown event '%1'"), {event}});
        row.Event = static_cast<RecordEvent>(known - EventNames.begin());
        // An event row must leave every frame column empty; the clock and car may still be given.
        for (std::size_t i = 0; i < RecordColumnNames.size(); ++i) {
            const auto column = static_cast<RecordColumn>(i);
            if (IsFrameColumn(column) && !field(column).empty())
                throw RecordingFormatError(
                    line,
                    {PACE_PHRASE("pace::RecordFormat", "the event row '%1' has a value in %2"),
                     {event, std::string(ColumnName(column))}});
        }
    }
    ++Rows_;
    return row;
}

}  // namespace pace
