// SPDX-License-Identifier: GPL-3.0-or-later
// A recording looked at as a whole: the numbers the plot of a session draws and its summary
// counts, gathered from the rows one at a time (no row is kept), and the decimation that hands
// the drawing at most a few points for each pixel column of the range on the screen. What the
// window says of them is in RecordingPlotText.h. No Qt here.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Phrase.h"
#include "RecordFormat.h"

namespace pace {

// The positions of a frame, as the plot keeps them: 4 bytes a frame beside its time.
struct PlotValues {
    std::uint8_t Throttle = 0;
    std::uint8_t Brake = 0;
    bool LaneChange = false;
    std::uint8_t BatteryByte = 0;  // 270 / this volts; 0 for no reading
};

struct PlotEventAt {
    std::int64_t TimeMs = 0;
    RecordEvent Kind = RecordEvent::Start;
};

// A stretch of time without frames: from the row before a "no signal" row (the last frame, which
// the window writes it 40 ticks after) to the next frame, start, stop or loss (or to the end of
// the recording).
struct PlotSpan {
    std::int64_t FromMs = 0;
    std::int64_t ToMs = 0;
};

// The throttle positions a histogram sorts into: the eleven points of a throttle curve, 0 %,
// 10 %, ... 100 %.
inline constexpr int ThrottleBands = 11;

// The band of a throttle position (0 to 255): the nearest point of the curve,
// round(throttle / 255 x 10), a half rounded up: 0 to 12 is 0 %, 13 to 38 is 10 %, ...
// 243 to 255 is 100 %.
[[nodiscard]] int ThrottleBand(int throttle);

// The longest a frame's positions are taken to hold when no frame follows sooner: a longer
// gap is time nobody saw, and is not counted as time at a position.
inline constexpr std::chrono::milliseconds LongestHold{500};

struct PlotSummary {
    std::int64_t FirstMs = 0;  // the first row's time
    std::int64_t LastMs = 0;   // the last row's time
    std::size_t Frames = 0;
    std::optional<int> Car;      // of the first row that names one
    bool OtherCars = false;      // a later row names another
    std::optional<int> Pin;      // of the first frame
    bool OtherPins = false;      // a later frame has another
    std::optional<int> Version;  // of the first frame
    bool OtherVersions = false;
    std::size_t LaneChangePresses = 0;  // frames with the button down after one with it up
    std::int64_t WithoutSignalMs = 0;   // the no-signal stretches added up
    std::uint8_t BatteryFirst = 0;      // the first and last readings; 0 for none
    std::uint8_t BatteryLast = 0;
    std::uint8_t BatteryLowest = 0;  // the lowest reading (the highest byte); 0 for none
    std::string Date;                // of the first row's clock, "2026-06-01"; empty for none

    [[nodiscard]] std::int64_t DurationMs() const { return LastMs - FirstMs; }
};

// For each pixel column of the range drawn, what the column must show of one value: the
// points a line passes through in that column, in time order (the first, the lowest and the
// highest, the last), so that a spike however short is drawn.
struct PlotPoint {
    double TimeMs = 0;
    int Value = 0;
};

struct DecimatedLines {
    std::vector<PlotPoint> Throttle;
    std::vector<PlotPoint> Brake;
    std::vector<PlotPoint> Battery;  // battery bytes, frames without a reading left out
};

// Where a line is broken, so that it is not drawn across time without frames: the indices of
// the points whose gap from the point before is longer than `gapMs`, the `most` longest such
// gaps, in order.
[[nodiscard]] std::vector<std::size_t> LineBreaks(const std::vector<PlotPoint>& points,
                                                  double gapMs, std::size_t most);

// A whole recording, for drawing.
class RecordingPlot {
public:
    // Takes the rows in the recording's order (times never fall).
    void Add(const RecordRow& row);
    // Ends the last open no-signal stretch at the last row's time.
    void Finish();

    [[nodiscard]] const PlotSummary& Summary() const { return Summary_; }
    [[nodiscard]] const std::vector<std::int64_t>& Times() const { return Times_; }
    [[nodiscard]] const std::vector<PlotValues>& Values() const { return Values_; }
    [[nodiscard]] const std::vector<PlotEventAt>& Events() const { return Events_; }
    [[nodiscard]] const std::vector<PlotSpan>& NoSignal() const { return NoSignal_; }
    [[nodiscard]] const std::vector<std::int64_t>& LaneChangePresses() const { return Presses_; }
    // The time spent at each throttle band, in milliseconds.
    [[nodiscard]] const std::array<std::int64_t, ThrottleBands>& BandTimes() const {
        return BandMs_;
    }
    // Each band's share of the time counted, in percent (all 0 when no time was counted).
    [[nodiscard]] std::array<double, ThrottleBands> BandShares() const;

    // The frame shown at `timeMs`: the last one at or before it, as long as it holds
    // (LongestHold); none before the first frame or once it has stopped holding.
    [[nodiscard]] std::optional<std::size_t> FrameAt(double timeMs) const;
    // Whether `timeMs` lies in a no-signal stretch.
    [[nodiscard]] bool WithoutSignalAt(double timeMs) const;

    // The lines from `fromMs` to `toMs` over `columns` pixel columns: each column's first,
    // lowest, highest and last value (each once), and the frames just outside the range so
    // that the lines run to its edges. Every frame itself when there are fewer than the points.
    [[nodiscard]] DecimatedLines Decimate(double fromMs, double toMs, int columns) const;
    // Marks within the range (of `times`, in order), at most one a column.
    [[nodiscard]] static std::vector<double> DecimateMarks(const std::vector<std::int64_t>& times,
                                                           double fromMs, double toMs, int columns);
    // No-signal stretches within the range, each at least one column wide, those that touch
    // within a column joined.
    [[nodiscard]] std::vector<PlotSpan> DecimateSpans(double fromMs, double toMs,
                                                      int columns) const;
    // The times of the events of one kind.
    [[nodiscard]] std::vector<std::int64_t> EventTimes(RecordEvent kind) const;

    // What the reader left out at the end of the file (a cut last line), none for nothing.
    [[nodiscard]] const std::optional<Phrase>& LeftOut() const { return LeftOut_; }
    void SetLeftOut(std::optional<Phrase> leftOut) { LeftOut_ = std::move(leftOut); }

private:
    void Hold(std::int64_t untilMs);
    // Ends the open no-signal stretch, if any, at `atMs`.
    void EndSilence(std::int64_t atMs);
    // The first no-signal stretch that ends at or after `timeMs`.
    [[nodiscard]] std::vector<PlotSpan>::const_iterator SpanEndingFrom(double timeMs) const;

    PlotSummary Summary_;
    std::vector<std::int64_t> Times_;
    std::vector<PlotValues> Values_;
    std::vector<PlotEventAt> Events_;
    std::vector<PlotSpan> NoSignal_;
    std::vector<std::int64_t> Presses_;
    std::array<std::int64_t, ThrottleBands> BandMs_{};
    bool Rows_ = false;
    bool HeldFrame_ = false;  // the last row is a frame, whose time at its position runs
    bool ButtonDown_ = false;
    std::optional<std::int64_t> SilentSince_;
    std::optional<Phrase> LeftOut_;
};

// Reads a recording from `in` row by row into a plot. Throws RecordingFormatError naming the
// line for what is not a recording; what the reader tolerates is tolerated here.
[[nodiscard]] RecordingPlot PlotRecording(std::istream& in);

}  // namespace pace
