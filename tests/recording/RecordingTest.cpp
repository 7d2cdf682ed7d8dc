// SPDX-License-Identifier: GPL-3.0-or-later
// The recording's plain logic: the CSV rows, the recorder's events and failure, and the reader
// that plays a recording back.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "RecordFile.h"
#include "RecordFormat.h"
#include "RecordingSource.h"
#include "Shouted.h"
#include "Telemetry.h"
#include "TelemetryFrame.h"
#include "TelemetryRecorder.h"

namespace pace {
namespace {

using namespace std::chrono_literals;

// Every row of a recording, as the reader takes them.
std::vector<RecordRow> ReadRecording(const std::string& text) {
    // Reads rows until Next gives an empty optional. A RecordingFormatError from the reader is not
    // caught here, so it reaches the calling test, which checks its line and text.
    std::istringstream in(text);
    RecordingReader reader(in);
    std::vector<RecordRow> rows;
    while (auto row = reader.Next()) rows.push_back(std::move(*row));
    return rows;
}

// The frames a recording plays.
std::vector<TimedTelemetry> Played(const std::string& text) {
    // The source owns the stream it is handed. Frames are collected until Next gives nothing, so a
    // stop or no-signal row adds no frame of its own.
    RecordingSource source(std::make_unique<std::istringstream>(text));
    std::vector<TimedTelemetry> frames;
    while (auto frame = source.Next()) frames.push_back(*frame);
    return frames;
}

// Each WallTime is year, month, day, hour, minute, second, millisecond and the offset in minutes.
// An offset of 120 gives +02:00, -210 gives -03:30 and 345 gives +05:45. Milliseconds are padded
// to three digits, so 7 gives .007 and 80 gives .080.
TEST(RecordCsv, WallTimeIsIso8601WithMillisecondsAndTheOffset) {
    const struct {
        WallTime Time;
        const char* Text;
    } cases[] = {
        {{2026, 6, 1, 14, 3, 9, 250, 120}, "2026-06-01T14:03:09.250+02:00"},
        {{2026, 12, 31, 23, 59, 59, 999, 0}, "2026-12-31T23:59:59.999+00:00"},
        {{2027, 1, 2, 0, 0, 0, 7, -210}, "2027-01-02T00:00:00.007-03:30"},
        {{2027, 3, 4, 5, 6, 7, 80, 345}, "2027-03-04T05:06:07.080+05:45"},
    };
    for (const auto& c : cases) EXPECT_EQ(IsoWallTime(c.Time), c.Text);
}

// Byte 0 gives an empty field rather than a number. Otherwise 270/byte is rounded to two places.
// For example, 270/7 = 38.571… gives 38.57, and 270/16 = 16.875 rounds half up to 16.88. Both 254
// (1.0629…) and 255 (1.0588…) give 1.06, and the reader takes 1.06 back as 255.
TEST(RecordCsv, BatteryIs270OverTheByteWithTwoDecimalsRoundedHalfUp) {
    const struct {
        int Byte;
        const char* Volts;
    } cases[] = {{0, ""},       {1, "270.00"}, {3, "90.00"},  {7, "38.57"}, {8, "33.75"},
                 {16, "16.88"}, {100, "2.70"}, {254, "1.06"}, {255, "1.06"}};
    for (const auto& c : cases)
        EXPECT_EQ(BatteryVolts(static_cast<std::uint8_t>(c.Byte)), c.Volts) << "byte " << c.Byte;
}

// A field is quoted only if it holds a comma, a quote or a line break; a quote inside it is
// doubled. An empty field stays empty and is not written as "".
TEST(RecordCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        const char* Text;
        const char* Field;
    } cases[] = {{"", ""},
                 {"no signal", "no signal"},
                 {"a,b", "\"a,b\""},
                 {"say \"hi\"", "\"say \"\"hi\"\"\""},
                 {"two\nlines", "\"two\nlines\""}};
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.Text), c.Field);
}

TEST(RecordCsv, ARowHoldsTheFrameOrTheEventAndEndsWithCrLf) {
    RecordRow frame;
    frame.Time = 12345ms;
    frame.Clock = "2026-06-01T14:03:09.250+02:00";
    frame.Car = 7;
    // The fields are pin, throttle, brake, lane change, version and battery byte. They appear in
    // the row as 1234,128,0, then 1 for true, 12, and 38.57 for byte 7. The event column stays
    // empty.
    frame.Frame = TelemetryFields{1234, 128, 0, true, 12, 7};
    // 12345 ms is written as seconds with three decimals: 12.345.
    EXPECT_EQ(CsvLine(frame), "12.345,2026-06-01T14:03:09.250+02:00,7,1234,128,0,1,12,38.57,\r\n");

    RecordRow event;
    event.Time = 5ms;
    event.Clock = "2026-06-01T14:03:09.250+02:00";
    event.Event = RecordEvent::NoSignal;
    // With no car and no frame set, the car column and all the frame columns are left empty, and
    // only the event word is written: 5 ms gives 0.005.
    EXPECT_EQ(CsvLine(event), "0.005,2026-06-01T14:03:09.250+02:00,,,,,,,,no signal\r\n");
}

// Rows in memory; the write numbered FailAt (from 1) and every later one fail.
class MemoryOutput : public RecordOutput {
public:
    // Writes counts every attempt, the failing one included, so a test can tell whether the
    // recorder tried to write again after a failure. FailAt 0 never fails.
    void Append(std::string_view text) override {
        ++Writes;
        // The exception's message is what the recorder passes on through OnFailed.
        if (FailAt > 0 && Writes >= FailAt) throw std::runtime_error("No space left on device");
        Text += text;
    }
    std::string Text;
    int Writes = 0;
    int FailAt = 0;
};

class Recorder : public ::testing::Test {
protected:
    // The steady clock starts at an arbitrary nonzero point. Recorded times count from the start
    // event, so this base never shows in a row.
    std::chrono::steady_clock::time_point Now{std::chrono::hours(5)};
    // An offset of 60 minutes is what makes every clock in the expected rows end in +01:00.
    WallTime Wall{2026, 6, 1, 14, 0, 0, 0, 60};
    MemoryOutput Output;

    // The lambdas capture this, so the recorder reads Now and Wall as they stand at each event;
    // Advance between calls changes what is recorded. The recorder must not outlive the fixture.
    TelemetryRecorder Make() {
        return TelemetryRecorder(
            Output, [this] { return Now; }, [this] { return Wall; });
    }
    // The steady clock and the wall clock move together. Milliseconds carry only into seconds, and
    // the wall seconds in these tests stay below 60 (at most 18).
    void Advance(std::chrono::milliseconds d) {
        Now += d;
        Wall.Millisecond += static_cast<int>(d.count());
        Wall.Second += Wall.Millisecond / 1000;
        Wall.Millisecond %= 1000;
    }
};

// The expected rows below show the argument of Started mapping to a car: 28 + 6 gives car 7, and
// 27 gives an empty car column.
TEST_F(Recorder, WritesTheRowsOfAMonitoringFromItsStart) {
    auto recorder = Make();
    // Before the first start nothing is recorded.
    recorder.FrameApplied(TelemetryFields{1, 1, 1, false, 1, 1});
    recorder.SilenceCleared();
    recorder.Stopped();
    Advance(1500ms);
    // The time column counts from this first start: the 1500 ms before it appear only in the
    // clock, as 14:00:01.500.
    recorder.Started(28 + 6);  // car 7
    Advance(40ms);
    recorder.FrameApplied(TelemetryFields{1234, 128, 0, true, 12, 7});
    Advance(8000ms);
    // A silence after a frame writes a no signal row at its own time: 0.040 + 8.000 gives 8.040.
    recorder.SilenceCleared();
    Advance(300ms);
    // Brake 255 is written as is, and battery byte 0 leaves battery_v empty.
    recorder.FrameApplied(TelemetryFields{99, 0, 255, false, 0, 0});
    Advance(8000ms);
    recorder.SilenceCleared();  // a new silence
    Advance(60ms);
    recorder.Stopped();
    Advance(1000ms);
    // Time is not reset by a stop and a new start. The second start comes at 16.400 + 1.000 =
    // 17.400, still counted from the first start.
    recorder.Started(27);  // no ID selected
    // The lost event is written at the same instant as the start before it, since the clock was
    // not advanced.
    recorder.Lost();
    EXPECT_EQ(Output.Text,
              "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event\r\n"
              "0.000,2026-06-01T14:00:01.500+01:00,7,,,,,,,start\r\n"
              "0.040,2026-06-01T14:00:01.540+01:00,7,1234,128,0,1,12,38.57,\r\n"
              "8.040,2026-06-01T14:00:09.540+01:00,7,,,,,,,no signal\r\n"
              "8.340,2026-06-01T14:00:09.840+01:00,7,99,0,255,0,0,,\r\n"
              "16.340,2026-06-01T14:00:17.840+01:00,7,,,,,,,no signal\r\n"
              "16.400,2026-06-01T14:00:17.900+01:00,7,,,,,,,stop\r\n"
              "17.400,2026-06-01T14:00:18.900+01:00,,,,,,,,start\r\n"
              "17.400,2026-06-01T14:00:18.900+01:00,,,,,,,,lost\r\n");
}

TEST_F(Recorder, TheFirstFailedWriteEndsTheRecordingAndIsReportedOnce) {
    auto recorder = Make();
    std::vector<std::string> failures;
    recorder.OnFailed = [&](const Phrase& why) { failures.push_back(why.English()); };
    recorder.Started(30);
    // After the header and the start, Writes is 2. FailAt becomes 4, so the first frame (write 3)
    // succeeds and the second frame (write 4) throws.
    Output.FailAt = Output.Writes + 2;
    recorder.FrameApplied(TelemetryFields{1, 2, 3, false, 4, 5});
    EXPECT_FALSE(recorder.Failed());
    recorder.FrameApplied(TelemetryFields{1, 2, 3, false, 4, 5});
    // The recorder catches the throw itself, since it does not escape FrameApplied; it marks
    // itself failed and reports once.
    EXPECT_TRUE(recorder.Failed());
    Output.FailAt = 0;  // the disk has room again: nothing more is written all the same
    recorder.SilenceCleared();
    recorder.Stopped();
    EXPECT_EQ(failures, std::vector<std::string>{"No space left on device"});
    EXPECT_EQ(Output.Writes, 4);  // header, start, one frame, the failed frame
}

// The header is written while the recorder is built. A failing first write leaves the constructor
// as the runtime_error itself, so no recorder exists to report through OnFailed.
TEST_F(Recorder, ThatCannotWriteItsHeaderIsNotMade) {
    Output.FailAt = 1;
    EXPECT_THROW(Make(), std::runtime_error);
}

TEST_F(Recorder, ReadsBackToTheSameRowsAndPlaysTheFramesAtTheirTimes) {
    auto recorder = Make();
    Advance(300ms);
    // 28 is car 1, checked on every row below.
    recorder.Started(28);
    const std::vector<TelemetryFields> sent = {
        {0, 0, 255, false, 0, 1},
        {9999, 255, 0, true, 255, 255},
        {25599, 17, 99, true, 3, 100},
        {12, 128, 128, false, 12, 0},
    };
    // Row times go 0.010, 0.050, then 8.050 for the no signal row, 9.284 and 9.285. Start, four
    // frames, no signal and stop make the seven rows read back.
    Advance(10ms);
    recorder.FrameApplied(sent[0]);
    Advance(40ms);
    recorder.FrameApplied(sent[1]);
    Advance(8000ms);
    recorder.SilenceCleared();
    Advance(1234ms);
    recorder.FrameApplied(sent[2]);
    Advance(1ms);
    recorder.FrameApplied(sent[3]);
    recorder.Stopped();

    const auto rows = ReadRecording(Output.Text);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].Event, RecordEvent::Start);
    EXPECT_EQ(rows[3].Event, RecordEvent::NoSignal);
    EXPECT_EQ(rows[6].Event, RecordEvent::Stop);
    // Wall time was 14:00:00.300 at the start, and 10 ms later the first frame is stamped .310.
    EXPECT_EQ(rows[1].Clock, "2026-06-01T14:00:00.310+01:00");
    for (const auto& row : rows) EXPECT_EQ(row.Car, 1);

    RecordingSource source(std::make_unique<std::istringstream>(Output.Text));
    // Two rounds show that Restart rewinds the source, so the same frames come again at the same
    // offsets.
    for (int round = 0; round < 2; ++round) {
        source.Restart(0x30);  // any car: the recording plays for it
        const std::chrono::milliseconds at[] = {10ms, 50ms, 9284ms, 9285ms};
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const auto frame = source.Next();
            ASSERT_TRUE(frame) << i;
            // Play times count from the start row and skip nothing for the no signal row: 8050 +
            // 1234 gives 9284 ms.
            EXPECT_EQ(frame->At, at[i]) << i;
            // What the window shows of it is what it showed of the frame recorded.
            EXPECT_EQ(DecodeTelemetry(TelemetryFrameContent(frame->Fields))->Pin,
                      DecodeTelemetry(TelemetryFrameContent(sent[i]))->Pin);
            // Every battery byte survives the round trip: 1 is written as 270.00, 255 as 1.06, 100
            // as 2.70, and 0 as an empty field; each reads back to its byte.
            EXPECT_EQ(frame->Fields, sent[i]) << i;
        }
        // The stop row ends the frames; it gives nothing to play.
        EXPECT_FALSE(source.Next());
    }
}

// The header ends with LF alone and the next line with CR LF; both end a line. The leading byte
// order mark is not part of the first column's name.
TEST(ReadRecording, TakesQuotedFieldsLineEndsOfBothKindsAndAByteOrderMark) {
    const std::string text =
        "\xEF\xBB\xBFtime_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event\n"
        "1.5,\"x, \"\"y\"\"\",,,,,,,,start\r\n"
        "1.5004,c,24,25755,1,2,0,3,1.06,\n"
        "2,c,24,0,0,0,1,0,38.57,\n";
    const auto rows = ReadRecording(text);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Clock, "x, \"y\"");
    // 1.5004 s is taken to whole milliseconds: 1500 ms.
    EXPECT_EQ(rows[1].Time, 1500ms);
    EXPECT_EQ(rows[1].Frame->Pin, 25755);
    // 1.06 V is read back as byte 255, and 38.57 V two rows on as byte 7, the inverse of
    // BatteryVolts.
    EXPECT_EQ(rows[1].Frame->BatteryByte, 255);
    EXPECT_EQ(rows[2].Time, 2000ms);
    EXPECT_EQ(rows[2].Frame->BatteryByte, 7);
    EXPECT_TRUE(rows[2].Frame->LaneChange);
    // A recording of no rows plays nothing.
    EXPECT_TRUE(Played(std::string(RecordHeader) + "\r\n").empty());
}

// The message starts with "line N: " and holds what is wrong. The file's name and "is not a
// recording" are left for the caller to put before it.
TEST(ReadRecording, RefusesAFileThatIsNotARecordingNamingTheLine) {
    const std::string header = std::string(RecordHeader) + "\r\n";
    const std::string start = "0.000,c,1,,,,,,,start\r\n";
    const struct {
        const char* Name;
        std::string Text;
        std::size_t Line;
        const char* What;
    } cases[] = {
        {"empty file", "", 1, "empty"},
        {"another CSV file", "a,b,c\r\n1,2,3\r\n", 1,
         "the header has no columns time_s, clock, car, pin, throttle, brake, lane_change, "
         "version, battery_v and event"},
        {"tabs as separators",
         "time_s\tclock\tcar\tpin\tthrottle\tbrake\tlane_change\tversion\tbattery_v\tevent\r\n", 1,
         "the fields are separated by tabs, which are not a separator of recordings (commas or "
         "semicolons are)"},
        // Bytes of a picture or a program, with more tabs than commas among them: not text.
        {"binary data", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\t\t\x01", 19), 1,
         "the file holds binary data, not text"},
        {"binary data without a line end",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\t\t,\x03",
                     12),
         1, "the file holds binary data, not text"},
        // Letters of a code page other than UTF-8 are text; its tabs separate no recording's
        // columns.
        {"text in another code page", "Zo\xeb\t\xe9t\xe9\r\n", 1,
         "the header has no columns time_s"},
        {"header in other case",
         "TIME_S,clock,car,pin,throttle,brake,lane_change,version,"
         "battery_v,event\r\n",
         1, "the header has no column time_s"},
        {"a column missing", "time_s,clock,car,pin,throttle,brake,lane_change,version,event\r\n", 1,
         "the header has no column battery_v"},
        {"a column twice", std::string(RecordHeader) + ",car\r\n", 1,
         "the header has the column car twice"},
        {"a newer format", "time_s,format=2,clock\r\n0.000,,c\r\n", 1,
         "it is a recording of format 2, and this program reads recordings of format 1"},
        {"a format that is no number", std::string(RecordHeader) + ",format=x\r\n", 1,
         "the header names the format 'x', which is not a format number"},
        {"a malformed row before a cut one", header + start + "0.1,c,1,1,2,3,0,4,\r\n0.2,c,1", 3,
         "9 fields, 10 expected"},
        {"semicolons, a row with commas",
         "time_s;clock;car;pin;throttle;brake;lane_change;version;battery_v;event\r\n"
         "0,000,c,1,,,,,,,start\r\n",
         2, "1 field, 10 expected"},
        {"a field missing", header + start + "0.1,c,1,1,2,3,0,4,\r\n", 3, "9 fields, 10 expected"},
        {"time not a number", header + "soon,c,1,,,,,,,start\r\n", 2, "time_s 'soon'"},
        {"decimal comma", header + "0,5,c,1,,,,,,,start\r\n", 2, "11 fields"},
        {"negative time", header + "-1.000,c,1,,,,,,,start\r\n", 2, "time_s '-1.000'"},
        {"time going back", header + start + "2.000,c,1,1,2,3,0,4,,\r\n1.999,c,1,1,2,3,0,4,,\r\n",
         4, "earlier than the row before"},
        {"car 25", header + "0.000,c,25,,,,,,,start\r\n", 2, "car 25 is not from 1 to 24"},
        {"car 0", header + "0.000,c,0,,,,,,,start\r\n", 2, "car 0 is not from 1 to 24"},
        {"throttle 256", header + start + "0.1,c,1,1,256,3,0,4,,\r\n", 3,
         "throttle 256 is not from 0 to 255"},
        {"brake with a sign", header + start + "0.1,c,1,1,2,+3,0,4,,\r\n", 3,
         "brake '+3' is not a whole number"},
        {"lane change 2", header + start + "0.1,c,1,1,2,3,2,4,,\r\n", 3,
         "lane_change 2 is not from 0 to 1"},
        {"pin missing", header + start + "0.1,c,1,,2,3,0,4,,\r\n", 3, "pin is empty"},
        {"pin too large", header + start + "0.1,c,1,25756,2,3,0,4,,\r\n", 3,
         "pin 25756 is not from 0 to 25755"},
        {"version text", header + start + "0.1,c,1,1,2,3,0,v4,,\r\n", 3, "version 'v4'"},
        {"battery too low", header + start + "0.1,c,1,1,2,3,0,4,1.05,\r\n", 3, "battery_v '1.05'"},
        {"battery not a number", header + start + "0.1,c,1,1,2,3,0,4,3V,\r\n", 3, "battery_v '3V'"},
        {"unknown event", header + "0.000,c,1,,,,,,,begin\r\n", 2, "unknown event 'begin'"},
        {"event with a value", header + "0.000,c,1,,7,,,,,stop\r\n", 2,
         "the event row 'stop' has a value in throttle"},
        {"text after a quote", header + start + "0.1,\"c\"x,1,1,2,3,0,4,,\r\n", 3,
         "text after the closing quote"},
        {"a quote inside a field", header + start + "0.1,c\"x,1,1,2,3,0,4,,\r\n", 3,
         "a quote inside an unquoted field"},
        {"a row without end", header + start + std::string(5000, '7'), 3,
         "a row longer than 1024 characters"},
        {"line after a field with a line break",
         header + "0.000,\"two\r\nlines\",1,,,,,,,start\r\n0.1,c,1,1,2,3,0,4,,,\r\n", 4,
         "11 fields"},
    };
    // SCOPED_TRACE names the failing case, since every case runs in the one test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            (void)ReadRecording(c.Text);
            ADD_FAILURE() << "taken as a recording";
        } catch (const RecordingFormatError& e) {
            EXPECT_EQ(e.Line(), c.Line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.What), std::string::npos) << e.what();
            // rfind from position 0 can only match at the start, so this checks that the message
            // begins with its line.
            EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.Line) + ": ", 0), 0u)
                << e.what();
            // The file's name comes before it with "is not a recording", said once there.
            EXPECT_EQ(std::string(e.what()).find("not a recording"), std::string::npos) << e.what();
        }
    }
}

// What is wrong goes to the catalogues; the line's number and what the file holds (the columns,
// the event words, the values) never: a translation, here capitals, changes only the one.
TEST(ReadRecording, SaysWhatIsWrongInTheUsersLanguageAndTheFilesWordsAsTheyAre) {
    const std::string header = std::string(RecordHeader) + "\r\n";
    const struct {
        const char* Name;
        std::string Text;
        const char* Shouted;
    } cases[] = {
        {"another CSV file", "a,b,c\r\n",
         "LINE 1: THE HEADER HAS NO COLUMNS time_s, clock, car, pin, throttle, brake, lane_change, "
         "version, battery_v AND event"},
        {"a column missing", "time_s,clock,car,pin,throttle,brake,lane_change,version,event\r\n",
         "LINE 1: THE HEADER HAS NO COLUMN battery_v"},
        {"time not a number", header + "soon,c,1,,,,,,,start\r\n",
         "LINE 2: time_s 'soon' IS NOT A TIME IN SECONDS"},
        {"car 0", header + "0.000,c,0,,,,,,,start\r\n", "LINE 2: car 0 IS NOT FROM 1 TO 24"},
        {"event with a value", header + "0.000,c,1,,7,,,,,stop\r\n",
         "LINE 2: THE EVENT ROW 'stop' HAS A VALUE IN throttle"},
        {"a field missing", header + "0.000,c,1,,,,,,start\r\n", "LINE 2: 9 FIELDS, 10 EXPECTED"},
        // The CSV reader's own error keeps its line.
        {"a quote inside a field", header + "0.000,c\"x,1,,,,,,,start\r\n",
         "LINE 2: A QUOTE INSIDE AN UNQUOTED FIELD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            (void)ReadRecording(c.Text);
            ADD_FAILURE() << "taken as a recording";
        } catch (const RecordingFormatError& e) {
            // What() is the translatable message, unlike what(), which the test above reads in
            // English.
            EXPECT_EQ(testing::Shouted(e.What()), c.Shouted);
        }
    }
}

// A crash, a pulled stick or a full disk leaves the last line cut off; an editor may leave blank
// lines at the end. Every whole row before them plays.
TEST(ReadRecording, PlaysEveryWholeRowBeforeACutOrBlankEndAndSaysWhatWasLeftOut) {
    const std::string whole = std::string(RecordHeader) +
                              "\r\n"
                              "0.000,c,1,,,,,,,start\r\n"
                              "0.100,c,1,1,2,3,0,4,38.57,\r\n";
    const TelemetryFields first{1, 2, 3, false, 4, 7};
    const TelemetryFields last{5, 6, 7, true, 8, 7};
    const struct {
        const char* Name;
        std::string End;
        std::vector<TelemetryFields> Frames;
        const char* LeftOut;
    } cases[] = {
        {"nothing", "", {first}, ""},
        {"cut inside a field",
         "0.200,c,1,5,6",
         {first},
         "line 4 is cut off (it has no line end) and was left out"},
        {"cut inside a number",
         "0.200,c,1,5,6,7,1,8,38.5",
         {first},
         "line 4 is cut off (it has no line end) and was left out"},
        {"cut inside the event",
         "0.200,c,1,,,,,,,sto",
         {first},
         "line 4 is cut off (it has no line end) and was left out"},
        {"cut inside a quoted field",
         "0.200,\"2026-06",
         {first},
         "line 4 is cut off (it has no line end) and was left out"},
        {"cut after a line break in a quoted field",
         "0.200,\"two\r\nlin",
         {first},
         "line 4 is cut off (it has no line end) and was left out"},
        {"whole but for its line end", "0.200,c,1,5,6,7,1,8,38.57,", {first, last}, ""},
        {"whole, ended by CR alone", "0.200,c,1,5,6,7,1,8,38.57,\r", {first, last}, ""},
        {"a blank last line", "\r\n", {first}, "line 4 is blank and was left out"},
        {"blank last lines", "\r\n\n\r\n", {first}, "lines 4 to 6 are blank and were left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::istringstream in(whole + c.End);
        RecordingReader reader(in);
        std::size_t rows = 0;
        while (reader.Next()) ++rows;
        EXPECT_EQ(rows, 1 + c.Frames.size());
        // LeftOut is empty when nothing was dropped, so an empty string stands for no message.
        EXPECT_EQ(reader.LeftOut() ? reader.LeftOut()->English() : "", c.LeftOut);
        // Said in the user's language, the line numbers as they are.
        std::string shouted(c.LeftOut);
        // Capitalizing the whole English text matches the translation here, because the only other
        // things in the message are line numbers, which capitals leave alone.
        for (char& letter : shouted) letter = static_cast<char>(std::toupper(letter));
        EXPECT_EQ(reader.LeftOut() ? testing::Shouted(*reader.LeftOut()) : "", shouted);
        // Once the end is reached, Next keeps returning nothing.
        EXPECT_FALSE(reader.Next());
        RecordingSource source(std::make_unique<std::istringstream>(whole + c.End));
        // The source knows what was left out before any frame is asked for.
        EXPECT_EQ(source.LeftOut() ? source.LeftOut()->English() : "", c.LeftOut);
        for (const auto& fields : c.Frames) {
            const auto frame = source.Next();
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->Fields, fields);
        }
        EXPECT_FALSE(source.Next());
    }
    // As the programs say it: what they were doing and the file's name, as it is.
    EXPECT_EQ(testing::Shouted(LeftOutText(LeftOutWhile::Plotting, "lap one.csv",
                                           Phrase(PACE_PHRASE("Test", "line 4 was left out")))),
              "PLOTTING 'lap one.csv': LINE 4 WAS LEFT OUT");
}

// Blank lines inside a recording (an editor's, a merge's) are passed over as blank last lines
// are; lines may end with CR LF, LF or CR alone (as older editors save them).
TEST(ReadRecording, PassesOverBlankLinesAndTakesEveryKindOfLineEnd) {
    // The third row's empty battery_v reads back as byte 0, and its car 1 is the sixth field
    // checked below.
    const std::string rows[] = {"0.000,c,1,,,,,,,start", "0.100,c,1,1,2,3,0,4,38.57,",
                                "0.200,c,1,5,6,7,1,8,,"};
    const struct {
        const char* Name;
        // One end after the header and one after each of the three rows, four in all.
        std::vector<std::string> Ends;  // after the header and after each row
    } cases[] = {
        {"CR LF", {"\r\n", "\r\n", "\r\n", "\r\n"}},
        {"CR alone", {"\r", "\r", "\r", "\r"}},
        {"mixed", {"\r", "\n", "\r\n", "\r"}},
        {"blank lines inside", {"\r\n\r\n", "\n\n\n", "\r\n\r\n", "\r\n"}},
        {"blank lines with CR alone", {"\r\r", "\r", "\r\r\r", "\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text = std::string(RecordHeader) + c.Ends[0];
        for (std::size_t i = 0; i < 3; ++i) text += rows[i] + c.Ends[i + 1];
        const auto read = ReadRecording(text);
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[1].Time, 100ms);
        EXPECT_EQ(read[2].Frame, (TelemetryFields{5, 6, 7, true, 8, 0}));
    }
    // The line a fault is named by counts the blank lines and each CR alone.
    const std::string text =
        std::string(RecordHeader) + "\r\r\n" + rows[0] + "\r" + "0.100,c,1,1,2,3,0,4,x,\r";
    try {
        (void)ReadRecording(text);
        ADD_FAILURE() << "taken as a recording";
    } catch (const RecordingFormatError& e) {
        EXPECT_EQ(e.Line(), 4u) << e.what();
    }
}

// As spreadsheets save a recording again: semicolons and decimal commas where the comma is the
// decimal separator, columns moved, columns added, fields quoted.
TEST(ReadRecording, TakesTheColumnsByTheirNamesAndASpreadsheetsSeparators) {
    // Each case holds the same start and frame. Columns are found by their names in the header,
    // columns such as note, lap or the format column are passed over, and the header's separator
    // decides whether a comma is a decimal comma.
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"as written", std::string(RecordHeader) +
                           "\r\n0.000,c,3,,,,,,,start\r\n1.250,c,3,1234,128,0,1,12,38.57,\r\n"},
        {"semicolons and decimal commas",
         "time_s;clock;car;pin;throttle;brake;lane_change;version;battery_v;event\r\n"
         "0,000;c;3;;;;;;;start\r\n1,25;c;3;1234;128;0;1;12;38,57;\r\n"},
        {"semicolons, quoted, points kept",
         "\"time_s\";\"clock\";\"car\";\"pin\";\"throttle\";\"brake\";\"lane_change\";"
         "\"version\";\"battery_v\";\"event\"\n"
         "0.000;\"c\";3;;;;;;;\"start\"\n1.250;\"c\";3;1234;128;0;1;12;38.57;\n"},
        {"columns moved and added",
         "event,note,battery_v,version,lane_change,brake,throttle,pin,car,clock,time_s,lap\r\n"
         "start,\"first, fast\",,,,,,,3,c,0.000,1\r\n,,38.57,12,1,0,128,1234,3,c,1.250,\r\n"},
        {"its format named",
         std::string(RecordHeader) + "," + FormatColumnName(RecordFormatVersion) +
             "\r\n0.000,c,3,,,,,,,start,\r\n1.250,c,3,1234,128,0,1,12,38.57,,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // "1,25" with semicolons and "1.250" with commas both give 1250 ms, and 38,57 or 38.57
        // gives byte 7.
        const auto rows = ReadRecording(c.Text);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].Event, RecordEvent::Start);
        EXPECT_EQ(rows[0].Clock, "c");
        EXPECT_EQ(rows[1].Time, 1250ms);
        EXPECT_EQ(rows[1].Car, 3);
        EXPECT_EQ(rows[1].Frame, (TelemetryFields{1234, 128, 0, true, 12, 7}));
    }
}

// The frame at 1.000 comes before any start and plays at 0 ms. From the first start at 3.000,
// 3.250 plays at 250 ms. The stop and the second start leave the clock running, so 9.500 plays at
// 6500 ms. The stop and start rows play no frame, which makes three frames.
TEST(RecordingSource, FramesAreTimedFromTheFirstStartAndThoseBeforeItComeAtOnce) {
    const std::string text = std::string(RecordHeader) +
                             "\r\n"
                             "1.000,c,,1,2,3,0,4,,\r\n"
                             "3.000,c,1,,,,,,,start\r\n"
                             "3.250,c,1,5,6,7,1,8,270.00,\r\n"
                             "4.000,c,1,,,,,,,stop\r\n"
                             "9.000,c,1,,,,,,,start\r\n"
                             "9.500,c,1,9,9,9,0,9,,\r\n";
    const auto frames = Played(text);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].At, 0ms);
    EXPECT_EQ(frames[1].At, 250ms);
    // 270.00 V is read back as battery byte 1.
    EXPECT_EQ(frames[1].Fields, (TelemetryFields{5, 6, 7, true, 8, 1}));
    // A later start keeps the recorded pause: the file plays as it was recorded.
    EXPECT_EQ(frames[2].At, 6500ms);
}

}  // namespace
}  // namespace pace
