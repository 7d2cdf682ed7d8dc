// SPDX-License-Identifier: GPL-3.0-or-later
// A recording looked at as a whole: the summary, the time at each throttle band, the
// no-signal stretches, the reading row by row, and the decimation for drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingPlot.h"
#include "RecordingPlotText.h"

namespace pace {
namespace {

// Every line, the last included, gets a CR LF ending after the header, so the reader sees only
// whole rows unless a test appends a cut tail itself.
std::string Recording(const std::vector<std::string>& lines) {
    std::string text = std::string(RecordHeader) + "\r\n";
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The fields run time, clock (here the placeholder "C"), car, PIN, throttle, brake, lane change,
// version, battery and an empty event field; Frame("0.040", 0) gives
// "0.040,C,7,2468,0,0,0,12,8.44,".
std::string Frame(const char* time, int throttle, int brake = 0, int lane = 0,
                  const char* volts = "8.44", int car = 7, int pin = 2468, int version = 12) {
    return std::string(time) + ",C," + std::to_string(car) + "," + std::to_string(pin) + "," +
           std::to_string(throttle) + "," + std::to_string(brake) + "," + std::to_string(lane) +
           "," + std::to_string(version) + "," + volts + ",";
}

// An event row leaves every frame field empty and keeps car 7, so a recording made only of events
// still names a car.
std::string Event(const char* time, const char* name) {
    return std::string(time) + ",C,7,,,,,,," + name;
}

// Any RecordingFormatError thrown while reading passes straight out, which PlotReading compares
// against the replay reader.
RecordingPlot Plot(const std::string& text) {
    std::istringstream in(text);
    return PlotRecording(in);
}

// Each pair sits on both sides of a band edge (12/13, 38/39, 114/115, 140/141, 242/243), so moving
// any edge by one fails a case; 0 and 255 pin the first and last of the 11 bands.
TEST(PlotBands, AThrottlePositionFallsInTheBandOfTheNearestCurvePoint) {
    const struct {
        int Throttle;
        int Band;
    } cases[] = {{0, 0},   {12, 0},  {13, 1},  {38, 1},  {39, 2},   {114, 4},
                 {115, 5}, {140, 5}, {141, 6}, {242, 9}, {243, 10}, {255, 10}};
    for (const auto& c : cases) EXPECT_EQ(ThrottleBand(c.Throttle), c.Band) << c.Throttle;
}

// Tenths round half up (12449 gives 12.4, 12450 gives 12.5), and 59999 rounds to 60.0 s, which
// carries into "1 min 00.0 s"; hours are not folded into days, so 129,600,000 ms reads 36 h.
TEST(PlotSummary, DurationsReadAsHoursMinutesAndSeconds) {
    const struct {
        std::int64_t Ms;
        const char* Text;
    } cases[] = {{0, "0.0 s"},
                 {12449, "12.4 s"},
                 {12450, "12.5 s"},
                 {59999, "1 min 00.0 s"},
                 {3723400, "1 h 02 min 03.4 s"},
                 {129600000, "36 h 00 min 00.0 s"}};
    for (const auto& c : cases) EXPECT_EQ(DurationText(c.Ms), c.Text) << c.Ms;
}

// A session: start, frames, a silence, frames again, stop.
const std::vector<std::string> Session = {
    Event("0.000", "start"),
    Frame("0.040", 0, 0, 0, "33.75"),
    Frame("0.080", 255, 0, 1, "33.75"),
    Frame("0.120", 255, 0, 1, ""),
    Frame("0.160", 128, 10, 0, "38.57"),
    Event("2.000", "no signal"),
    Frame("3.000", 0, 0, 1, "38.57"),
    Event("3.040", "stop"),
};

TEST(PlotSummary, SaysWhatTheSessionWas) {
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
        const char* Summary;
    } cases[] = {
        {"a session", Session,
         "3.0 s · 5 frames · car 7 · PIN 2468 · version 12 · 2 lane-change presses · 2.8 s "
         "without signal · battery 33.75 V first, 38.57 V last"},
        // The window writes "no signal" 40 ticks after the last frame: the silence counts from
        // that frame.
        {"a 13 s gap",
         {Event("0.000", "start"), Frame("1.000", 0), Event("9.000", "no signal"),
          Frame("14.000", 0), Event("14.040", "stop")},
         "14.0 s · 2 frames · car 7 · PIN 2468 · version 12 · 0 lane-change presses · 13.0 s "
         "without signal · battery 8.44 V first, 8.44 V last"},
        // 270 / 48 is 5.625 V: the half is rounded up, as the recording writes it.
        {"the battery on a half hundredth of a volt",
         {Frame("0.000", 0, 0, 0, "5.63"), Frame("0.040", 0, 0, 0, "3.38")},
         "0.0 s · 2 frames · car 7 · PIN 2468 · version 12 · 0 lane-change presses · 0.0 s "
         "without signal · battery 5.63 V first, 3.38 V last"},
        {"no frames",
         {Event("0.000", "start"), Event("1.500", "no signal"), Event("61.500", "stop")},
         "1 min 01.5 s · 0 frames · car 7 · no PIN · no version · 0 lane-change presses · "
         "1 min 01.5 s without signal · no battery reading"},
        {"a silence to the end, the button held through it, other cars, PINs and versions",
         {Frame("0.000", 0, 0, 1, "", 3, 1), Frame("0.040", 0, 0, 1, "", 4, 2, 13),
          Event("1.000", "no signal"), Frame("1.200", 0, 0, 1, "", 3, 1),
          Event("2.000", "no signal"), Event("2.500", "lost")},
         "2.5 s · 3 frames · car 3 and others · PIN 1 and others · version 12 and others · 1 "
         "lane-change press · 2.5 s without signal · no battery reading"},
        {"no car ID, a silence open at the end",
         {"0.000,C,,,,,,,,start", "0.010,C,,1000,0,0,0,9,,", "0.900,C,,,,,,,,no signal",
          "5.000,C,,1000,0,0,0,9,,", "6.000,C,,,,,,,,no signal"},
         "6.0 s · 2 frames · no car ID · PIN 1000 · version 9 · 0 lane-change presses · 6.0 s "
         "without signal · no battery reading"},
    };
    // Each case builds the recording text, plots it and compares the whole summary line.
    for (const auto& c : cases)
        EXPECT_EQ(SummaryText(Plot(Recording(c.Lines)).Summary()), c.Summary) << c.Name;
    // The session's date, from the first row's clock, and the battery's lowest reading (the
    // highest byte) when it was not the first or the last.
    const RecordingPlot dated =
        Plot(Recording({"0.000,2026-06-01T23:59:59.960+02:00,7,,,,,,,start",
                        "0.040,2026-06-02T00:00:00.000+02:00,7,2468,0,0,0,12,33.75,",
                        "0.080,2026-06-02T00:00:00.040+02:00,7,2468,0,0,0,12,16.88,",
                        "0.120,2026-06-02T00:00:00.080+02:00,7,2468,0,0,0,12,38.57,"}));
    // The date is taken from the first row's clock, 2026-06-01, though the later rows fall on the
    // next day; 120 ms of frames shows as 0.1 s.
    EXPECT_EQ(SummaryText(dated.Summary()),
              "2026-06-01 · 0.1 s · 3 frames · car 7 · PIN 2468 · version 12 · 0 lane-change "
              "presses · 0.0 s without signal · battery 33.75 V first, 38.57 V last, 16.88 V "
              "lowest");
}

TEST(PlotTime, EachFrameHoldsItsPositionUntilTheNextRowForAtMostTheLongestHold) {
    // The frame at 0.160 holds until the "no signal" row at 2.000, which is cut to the 500 ms
    // limit; the 3.000 frame holds until the stop at 3.040.
    const RecordingPlot plot = Plot(Recording(Session));
    // 0 for 40 ms, 255 for 80 ms, 128 for 1,840 ms cut to 500, 0 for 40 ms before the stop.
    const std::array<std::int64_t, ThrottleBands> expected{80, 0, 0, 0, 0, 500, 0, 0, 0, 0, 80};
    EXPECT_EQ(plot.BandTimes(), expected);
    const auto shares = plot.BandShares();
    // The counted total is 80 + 500 + 80 = 660 ms, so band 5 holds 500/660 of it.
    EXPECT_NEAR(shares[5], 100.0 * 500 / 660, 1e-9);
    // Only bands 0, 5 and 10 hold time, so their shares alone must make the whole.
    EXPECT_NEAR(shares[0] + shares[5] + shares[10], 100.0, 1e-9);

    ASSERT_EQ(plot.NoSignal().size(), 1U);
    // The stretch is counted from the last frame before the event, not from the event's own time
    // of 2000.
    EXPECT_EQ(plot.NoSignal()[0].FromMs, 160);  // the last frame before the "no signal" row
    EXPECT_EQ(plot.NoSignal()[0].ToMs, 3000);
    // Presses are the frame times where the button goes from released to pressed; the
    // still-pressed frame at 120 adds none.
    EXPECT_EQ(plot.LaneChangePresses(), (std::vector<std::int64_t>{80, 3000}));
    EXPECT_EQ(plot.EventTimes(RecordEvent::Stop), (std::vector<std::int64_t>{3040}));
    EXPECT_EQ(plot.EventTimes(RecordEvent::NoSignal), (std::vector<std::int64_t>{2000}));
}

// With no frames the counted total is zero, and every share comes out 0 rather than a division by
// zero.
TEST(PlotTime, NoTimeIsCountedWithoutFrames) {
    const RecordingPlot plot = Plot(Recording({Event("0.000", "start"), Event("9.000", "stop")}));
    EXPECT_EQ(plot.BandShares(), (std::array<double, ThrottleBands>{}));
}

TEST(PlotTime, TheFrameUnderAPointerIsTheLastOneAtOrBeforeItWhileItHolds) {
    const RecordingPlot plot = Plot(Recording(Session));
    const struct {
        double Ms;
        int Frame;  // -1 for none
    } cases[] = {{0, -1},  {39.9, -1},  {40, 0},    {79, 0},   {80, 1},   {160, 3},
                 {660, 3}, {660.5, -1}, {2500, -1}, {3000, 4}, {9000, -1}};
    for (const auto& c : cases) {
        const auto at = plot.FrameAt(c.Ms);
        EXPECT_EQ(at ? static_cast<int>(*at) : -1, c.Frame) << c.Ms << " ms";
    }
}

// 128 of 255 is 50.2 %, shown as 50 %, and brake 10 of 255 is 3.9 %, shown as 4 %; at 130 ms the
// frame had no battery reading, so that part is left out; 1000 ms is already "no signal" because
// the stretch starts at 160.
TEST(PlotTime, ThePointerSaysTheFrameShownOrWhyThereIsNone) {
    const RecordingPlot plot = Plot(Recording(Session));
    const struct {
        double Ms;
        const char* State;
    } cases[] = {
        {20, "no frame"},
        {100, "throttle 255 (100 %), brake 0 (0 %), lane change pressed, battery 33.75 V"},
        {130, "throttle 255 (100 %), brake 0 (0 %), lane change pressed"},
        {170, "throttle 128 (50 %), brake 10 (4 %), lane change released, battery 38.57 V"},
        {1000, "no signal"},
        {2500, "no signal"},
    };
    for (const auto& c : cases) EXPECT_EQ(StateText(plot, c.Ms), c.State) << c.Ms << " ms";
}

// The values of a frame row, whichever type the row holds them in.
using FrameValues = decltype(RecordRow::Frame)::value_type;

// A recording of `count` frames 40 ms apart, throttle and brake from `valueOf`.
template <class ValueOf>
RecordingPlot Frames(int count, ValueOf valueOf) {
    // The plot is fed rows directly through Add, with no text reading, and Finish follows the last
    // Add before anything is read from it.
    RecordingPlot plot;
    for (int i = 0; i < count; ++i) {
        RecordRow row;
        row.Time = std::chrono::milliseconds(40 * i);
        const int v = valueOf(i);
        // Brake is always 255 − throttle, so a throttle spike is at once a brake dip at the same
        // frame, which the spike test checks.
        row.Frame = FrameValues{
            1, static_cast<std::uint8_t>(v),        static_cast<std::uint8_t>(255 - v), false,
            1, static_cast<std::uint8_t>(v / 2 + 1)};
        plot.Add(row);
    }
    plot.Finish();
    return plot;
}

int HighestOf(const std::vector<PlotPoint>& points) {
    // Starting at -1 makes an empty line read as lower than any real value.
    int high = -1;
    for (const auto& p : points) high = std::max(high, p.Value);
    return high;
}

// With 100,000 frames over 100 columns, one frame at 255 among zeros must survive wherever it
// falls, while the line stays within 4 points a column plus 2.
TEST(PlotDecimation, ASingleFrameSpikeIsKeptWhereverItFalls) {
    const int count = 100000;
    const struct {
        const char* Where;
        int Spike;
        double FromMs;
        double ToMs;
    } cases[] = {
        {"the first frame", 0, 0, 40.0 * (count - 1)},
        {"the last frame", count - 1, 0, 40.0 * (count - 1)},
        {"the middle", 54321, 0, 40.0 * (count - 1)},
        {"on a column's first millisecond", 40000, 0, 40.0 * 100000},
        {"inside a zoomed range", 50000, 40.0 * 45000, 40.0 * 60000},
    };
    for (const auto& c : cases) {
        const RecordingPlot plot = Frames(count, [&](int i) { return i == c.Spike ? 255 : 0; });
        const DecimatedLines lines = plot.Decimate(c.FromMs, c.ToMs, 100);
        EXPECT_LE(lines.Throttle.size(), 4U * 100 + 2) << c.Where;
        EXPECT_EQ(HighestOf(lines.Throttle), 255) << c.Where;
        const auto spike = std::find_if(lines.Throttle.begin(), lines.Throttle.end(),
                                        [](const PlotPoint& p) { return p.Value == 255; });
        ASSERT_NE(spike, lines.Throttle.end()) << c.Where;
        // The kept point carries the frame's own time, not the start of its column.
        EXPECT_EQ(spike->TimeMs, 40.0 * c.Spike) << c.Where;
        // The brake's dip is the same frame.
        EXPECT_TRUE(std::any_of(lines.Brake.begin(), lines.Brake.end(), [&](const PlotPoint& p) {
            return p.Value == 0 && p.TimeMs == 40.0 * c.Spike;
        })) << c.Where;
    }
}

TEST(PlotDecimation, EachColumnShowsTheLowestAndHighestOfItsFramesInTimeOrder) {
    // A fixed seed makes the random throttle values the same on every run.
    std::mt19937 random(27);
    std::uniform_int_distribution<int> value(0, 255);
    std::vector<int> values(30011);
    for (auto& v : values) v = value(random);
    const RecordingPlot plot = Frames(static_cast<int>(values.size()),
                                      [&](int i) { return values[static_cast<std::size_t>(i)]; });
    const struct {
        double FromMs;
        double ToMs;
        int Columns;
    } cases[] = {{0, 40.0 * 30010, 97}, {40.0 * 1000, 40.0 * 9000, 640}, {333, 40.0 * 29999, 1200}};
    for (const auto& c : cases) {
        const DecimatedLines lines = plot.Decimate(c.FromMs, c.ToMs, c.Columns);
        // For the first case each column spans 40 × 30010 / 97 ms, so column edges fall between
        // frames rather than on them.
        const double perColumn = (c.ToMs - c.FromMs) / c.Columns;
        std::vector<int> low(static_cast<std::size_t>(c.Columns), 256), high(low.size(), -1);
        std::vector<int> gotLow = low, gotHigh = high;
        const auto column = [&](double t) {
            return static_cast<std::size_t>((t - c.FromMs) / perColumn);
        };
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double t = 40.0 * static_cast<double>(i);
            if (t < c.FromMs || t > c.ToMs) continue;
            // A time equal to ToMs would compute to column index Columns, so it is clamped into
            // the last column; the same clamp is used for the expected and the returned points.
            const auto k = std::min(column(t), low.size() - 1);
            low[k] = std::min(low[k], values[i]);
            high[k] = std::max(high[k], values[i]);
        }
        double before = -1e18;
        for (const auto& p : lines.Throttle) {
            // Points must come in nondecreasing time order, whatever order the lowest and highest
            // of a column were found in.
            EXPECT_GE(p.TimeMs, before);
            before = p.TimeMs;
            // Points outside the range take no part in the per-column comparison.
            if (p.TimeMs < c.FromMs || p.TimeMs > c.ToMs) continue;
            const auto k = std::min(column(p.TimeMs), low.size() - 1);
            gotLow[k] = std::min(gotLow[k], p.Value);
            gotHigh[k] = std::max(gotHigh[k], p.Value);
        }
        EXPECT_EQ(gotLow, low) << c.Columns << " columns";
        EXPECT_EQ(gotHigh, high) << c.Columns << " columns";
        // The lines reach past both edges.
        ASSERT_FALSE(lines.Throttle.empty());
        // One point at or before each edge lets the drawn line run to both borders of the view.
        EXPECT_LE(lines.Throttle.front().TimeMs, c.FromMs);
        EXPECT_GE(lines.Throttle.back().TimeMs, c.ToMs);
    }
}

TEST(PlotDecimation, FewerFramesThanPointsAreDrawnAsTheyAre) {
    const RecordingPlot plot = Frames(50, [](int i) { return i * 5; });
    // Frames 10 to 20 lie in 400 to 800 ms; frame 9 at 360 ms and frame 21 at 840 ms (throttle 21
    // × 5 = 105) are the points just beyond the edges.
    const DecimatedLines lines = plot.Decimate(400, 800, 100);
    // Frames 10 to 20 and one beyond each edge.
    ASSERT_EQ(lines.Throttle.size(), 13U);
    EXPECT_EQ(lines.Throttle.front().TimeMs, 360);
    EXPECT_EQ(lines.Throttle.back().Value, 105);
    // The battery line is returned with the same points as the throttle line.
    EXPECT_EQ(lines.Battery.size(), 13U);
}

TEST(PlotDecimation, MarksAndSilencesStayVisibleAtAnyZoom) {
    // Two short silences close together, one long one.
    const RecordingPlot plot =
        Plot(Recording({Event("0.000", "start"), Frame("9.990", 100), Event("10.000", "no signal"),
                        Frame("10.001", 100), Frame("10.040", 100), Event("10.050", "no signal"),
                        Frame("10.051", 100), Frame("100.000", 100), Event("500.000", "no signal"),
                        Frame("900.000", 100)}));
    // The silences are 9990 to 10001, 10040 to 10051, and 100,000 to 900,000 ms.
    ASSERT_EQ(plot.NoSignal().size(), 3U);
    // 1,000 s over 100 columns: 10 s a column. The two short ones are one stretch, a column wide.
    const auto spans = plot.DecimateSpans(0, 1000000, 100);
    ASSERT_EQ(spans.size(), 2U);
    EXPECT_EQ(spans[0].FromMs, 9990);
    // 20040 is the second stretch's start, 10,040, plus one 10,000 ms column.
    EXPECT_EQ(spans[0].ToMs, 20040);
    EXPECT_EQ(spans[1].FromMs, 100000);
    EXPECT_EQ(spans[1].ToMs, 900000);
    // Zoomed in on them, each is its own.
    EXPECT_EQ(plot.DecimateSpans(9990, 10100, 110).size(), 2U);

    // With 10 columns of 100 ms, 5, 6, 7 and 15 share column 0 and only 5 is kept, 999 and the
    // clamped 1000 share column 9 and only 999 is kept, and 2500 is outside; with 1 ms columns
    // 1000 still shares the clamped last column with 999.
    const std::vector<std::int64_t> presses{5, 6, 7, 15, 999, 1000, 2500};
    const struct {
        double From, To;
        int Columns;
        std::vector<double> Marks;
    } cases[] = {{0, 1000, 10, {5, 999}}, {0, 1000, 1000, {5, 6, 7, 15, 999}}, {10, 20, 5, {15}}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordingPlot::DecimateMarks(presses, c.From, c.To, c.Columns), c.Marks)
            << c.Columns;
}

// A break goes before a point whose gap to the one before is strictly longer than Gap (501 breaks,
// 500 does not); only the Most longest gaps are kept, returned in index order, and Most 0 gives
// none.
TEST(PlotDecimation, LinesBreakAtTheLongestGapsWithoutFrames) {
    const auto at = [](std::vector<double> times) {
        std::vector<PlotPoint> points;
        for (const double t : times) points.push_back({t, 1});
        return points;
    };
    const struct {
        std::vector<double> Times;
        double Gap;
        std::size_t Most;
        std::vector<std::size_t> Breaks;
    } cases[] = {
        {{0, 40, 80, 120}, 500, 10, {}},
        {{0, 40, 540, 1041, 1081}, 500, 10, {3}},
        {{0, 600, 1300, 1400, 3400, 3500, 4500}, 500, 10, {1, 2, 4, 6}},
        {{0, 600, 1300, 1400, 3400, 3500, 4500}, 500, 2, {4, 6}},
        {{0, 600, 1300, 1400, 3400, 3500, 4500}, 800, 10, {4, 6}},
        {{0, 600, 1300}, 500, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineBreaks(at(c.Times), c.Gap, c.Most), c.Breaks)
            << c.Times.size() << " " << c.Most;
}

TEST(PlotReading, RefusesWhatReplayRefusesNamingTheSameLine) {
    // Rows beyond the first megabyte, so that a fault falls in a later part of the reading.
    std::vector<std::string> many;
    for (int i = 0; i < 40000; ++i) {
        // Frame i lies at i × 40 ms; for i = 26 this gives "1" + "." + "04" + "0", that is
        // "1.040".
        const std::string t =
            std::to_string(i / 25) + "." + std::to_string(100 + (i % 25) * 4).substr(1) + "0";
        many.push_back(Frame(t.c_str(), i % 256));
    }
    const auto spoiled = [&](std::size_t index, const std::string& row) {
        auto lines = many;
        lines[index] = row;
        return Recording(lines);
    };
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"empty", ""},
        {"another header", "a,b,c\r\n"},
        {"a field too few, early", spoiled(3, "0.200,C,7,1,2,3,0,1,")},
        {"a field too few, late", spoiled(39000, "2000.000,C,7,1,2,3,0,1,")},
        {"throttle out of range, late", spoiled(31234, Frame("1249.360", 256))},
        {"an unknown event, late", spoiled(25000, Event("1000.000", "crash"))},
        {"time going back, late", spoiled(36000, Frame("1.000", 5))},
        {"a malformed row before a cut last line", spoiled(39999, "2000.000,C") + "3000.000,\"C,7"},
    };
    // The replay reader is drained row by row to get its message, which must exist before the
    // plot's message is compared with it.
    for (const auto& c : cases) {
        std::string replayError;
        try {
            std::istringstream in(c.Text);
            RecordingReader reader(in);
            while (reader.Next()) {
            }
        } catch (const RecordingFormatError& e) {
            replayError = e.what();
        }
        ASSERT_FALSE(replayError.empty()) << c.Name;
        std::string plotError;
        try {
            (void)Plot(c.Text);
        } catch (const RecordingFormatError& e) {
            plotError = e.what();
        }
        EXPECT_EQ(plotError, replayError) << c.Name;
    }
}

TEST(PlotReading, DrawsEveryWholeRowBeforeACutLastLineAndSaysWhatWasLeftOut) {
    const std::string whole =
        Recording({Event("0.000", "start"), Frame("0.040", 10), Frame("0.080", 20)});
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"cut inside a field", whole + "0.120,C,7,24"},
        {"cut inside its last field", whole + Frame("0.120", 30).substr(0, 27)},
        {"a blank last line", whole + "\r\n"},
    };
    for (const auto& c : cases) {
        const RecordingPlot plot = Plot(c.Text);
        EXPECT_EQ(plot.Summary().Frames, 2u) << c.Name;
        EXPECT_EQ(plot.Times().back(), 80) << c.Name;
        ASSERT_TRUE(plot.LeftOut()) << c.Name;
        EXPECT_NE(plot.LeftOut()->English().find("line 5"), std::string::npos)
            << c.Name << ": " << plot.LeftOut()->English();
    }
    EXPECT_FALSE(Plot(whole).LeftOut());
    // A whole last row without its line end is drawn.
    const RecordingPlot kept = Plot(whole + Frame("0.120", 30));
    EXPECT_EQ(kept.Summary().Frames, 3u);
    EXPECT_EQ(kept.Times().back(), 120);
    // The message is only evaluated when the check fails, that is when LeftOut holds a value, so
    // it never dereferences an empty one.
    EXPECT_FALSE(kept.LeftOut()) << kept.LeftOut()->English();
}

TEST(PlotReading, ReadsEveryRowOfALongRecording) {
    std::ostringstream text;
    text << RecordHeader << "\r\n" << Event("0.000", "start") << "\r\n";
    const int count = 60000;
    // Each frame's lane change field is pressed only on every 1000th frame and released around it,
    // so 60,000 frames give 60 separate presses.
    for (int i = 1; i <= count; ++i) {
        const std::string t =
            std::to_string(i * 40 / 1000) + "." + std::to_string(1000 + (i * 40) % 1000).substr(1);
        // A quoted clock with a line break in it, now and then.
        std::string row = Frame(t.c_str(), i % 256, 0, i % 1000 == 0 ? 1 : 0);
        // Every 7919th row (7 of them here) gets a quoted clock holding a CR LF, so one row spans
        // two text lines and the reader must not split it.
        if (i % 7919 == 0) row.replace(row.find(",C,"), 3, ",\"C\r\nC\",");
        text << row << "\r\n";
    }
    const RecordingPlot plot = Plot(text.str());
    EXPECT_EQ(plot.Summary().Frames, static_cast<std::size_t>(count));
    EXPECT_EQ(plot.Summary().LaneChangePresses, static_cast<std::size_t>(count / 1000));
    // The last frame, 60,000, lies at 60,000 × 40 = 2,400,000 ms.
    EXPECT_EQ(plot.Times().back(), 40LL * count);
    // Frames are numbered from 1, so index 254 is frame 255, whose throttle is 255 % 256 = 255.
    EXPECT_EQ(plot.Values()[254].Throttle, 255);
}

}  // namespace
}  // namespace pace
