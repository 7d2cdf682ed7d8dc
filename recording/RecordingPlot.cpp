// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPlot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace pace {

namespace {

// The index of the column of `timeMs`, from 0 to columns - 1.
struct Columns {
    double FromMs;
    double PerColumn;
    int Count;
    // Of floors the time's offset in columns and clamps it into 0 to Count - 1, so times before or
    // after the range land in the edge columns. With FromMs 1000, PerColumn 10 and Count 100, time
    // 1025 gives floor(2.5) = 2, time 990 gives -1 clamped to 0, and time 3000 gives 200 clamped
    // to 99.
    [[nodiscard]] int Of(double timeMs) const {
        const double c = std::floor((timeMs - FromMs) / PerColumn);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(Count - 1)));
    }
};

// One value's first, lowest, highest and last frame in a column, and their emission.
class ColumnExtremes {
public:
    // Out_ is a reference, so the vector passed in must outlive this object; in Decimate both live
    // in the same scope.
    explicit ColumnExtremes(std::vector<PlotPoint>& out) : Out_(out) {}
    // The first value after a flush opens the column with all four picks at that frame; later
    // values move the lowest and highest only on a strict change, so ties keep the earlier frame.
    void Take(std::size_t index, int value) {
        if (!Open_) {
            First_ = Low_ = High_ = Last_ = index;
            LowValue_ = HighValue_ = value;
            Open_ = true;
            return;
        }
        if (value < LowValue_) {
            Low_ = index;
            LowValue_ = value;
        }
        if (value > HighValue_) {
            High_ = index;
            HighValue_ = value;
        }
        Last_ = index;
    }
    template <class ValueOf>
    void Flush(const std::vector<std::int64_t>& times, ValueOf valueOf) {
        if (!Open_) return;
        // Frame indices follow time order, so sorting them emits the points in time order. Unique
        // drops a frame that is several picks at once, so a column of one frame emits one point.
        std::size_t picked[] = {First_, Low_, High_, Last_};
        std::sort(std::begin(picked), std::end(picked));
        const auto end = std::unique(std::begin(picked), std::end(picked));
        for (auto* i = std::begin(picked); i != end; ++i)
            Out_.push_back({static_cast<double>(times[*i]), valueOf(*i)});
        // Closing the column lets the next Take start a fresh one, and makes a second Flush a
        // no-op.
        Open_ = false;
    }

private:
    std::vector<PlotPoint>& Out_;
    bool Open_ = false;
    std::size_t First_ = 0, Low_ = 0, High_ = 0, Last_ = 0;
    int LowValue_ = 0, HighValue_ = 0;
};

// The date of an ISO 8601 time, "2026-06-01"; empty when it begins with none.
std::string DateOf(const std::string& clock) {
    // The clock must begin with the pattern of four digits, a dash, two digits, a dash and two
    // digits; anything shorter or different yields no date.
    if (clock.size() < 10) return {};
    for (std::size_t i = 0; i < 10; ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? clock[i] != '-' : (clock[i] < '0' || clock[i] > '9')) return {};
    }
    return clock.substr(0, 10);
}

}  // namespace

int ThrottleBand(int throttle) {
    const int t = std::clamp(throttle, 0, 255);
    // This computes round(t × 10 / 255) with halves rounded up, in integers. For example, 12 gives
    // 495 / 510 = 0, 13 gives 515 / 510 = 1, and 255 gives 5355 / 510 = 10.
    return (t * 20 + 255) / 510;
}

std::vector<std::size_t> LineBreaks(const std::vector<PlotPoint>& points, double gapMs,
                                    std::size_t most) {
    std::vector<std::size_t> breaks;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].TimeMs - points[i - 1].TimeMs > gapMs) breaks.push_back(i);
    // With no more gaps than allowed, the breaks are already in index order and are returned as
    // found.
    if (breaks.size() <= most) return breaks;
    const auto gap = [&](std::size_t i) { return points[i].TimeMs - points[i - 1].TimeMs; };
    // The longest first; of equal ones the earlier.
    std::stable_sort(breaks.begin(), breaks.end(),
                     [&](std::size_t a, std::size_t b) { return gap(a) > gap(b); });
    // Only the `most` longest gaps survive, and sorting again restores index order for the
    // drawing. A `most` of 0 leaves no breaks.
    breaks.resize(most);
    std::sort(breaks.begin(), breaks.end());
    return breaks;
}

// The previous frame's throttle band is credited with the time until this row, capped at
// LongestHold. HeldFrame_ makes only the first row after a frame credit it. For example, a frame
// at 1000 with throttle 128 (band 5) followed by a row at 1040 adds 40 ms; a row at 2000 would add
// 500 ms.
void RecordingPlot::Hold(std::int64_t untilMs) {
    if (Times_.empty() || !HeldFrame_) return;
    const std::int64_t held = std::min<std::int64_t>(untilMs - Times_.back(), LongestHold.count());
    BandMs_[static_cast<std::size_t>(ThrottleBand(Values_.back().Throttle))] += held;
    HeldFrame_ = false;
}

void RecordingPlot::Add(const RecordRow& row) {
    const std::int64_t t = row.Time.count();
    // The row before this one; a silence begins there.
    const std::int64_t before = Rows_ ? Summary_.LastMs : t;
    if (!Rows_) {
        Summary_.FirstMs = t;
        Summary_.Date = DateOf(row.Clock);
    }
    Rows_ = true;
    Summary_.LastMs = t;
    // Hold runs before this row's own frame is stored, so it credits the frame before it.
    Hold(t);
    if (row.Car) {
        if (!Summary_.Car)
            Summary_.Car = row.Car;
        else if (*Summary_.Car != *row.Car)
            Summary_.OtherCars = true;
    }
    if (row.Event) {
        Events_.push_back({t, *row.Event});
        if (*row.Event == RecordEvent::NoSignal) {
            // The window writes the row once the silence has lasted a while: it began at the
            // row before, the last frame (or the start, when no frame came).
            if (!SilentSince_) SilentSince_ = before;
        } else {
            // Any other event closes an open silence at the event's time.
            EndSilence(t);
        }
        return;
    }
    // A row with neither a frame nor an event still moves LastMs and the car noted above.
    if (!row.Frame) return;
    EndSilence(t);
    const auto& f = *row.Frame;
    const PlotValues v{static_cast<std::uint8_t>(f.Throttle), static_cast<std::uint8_t>(f.Brake),
                       f.LaneChange, static_cast<std::uint8_t>(f.BatteryByte)};
    const auto note = [](std::optional<int>& first, bool& others, int value) {
        if (!first)
            first = value;
        else if (*first != value)
            others = true;
    };
    note(Summary_.Pin, Summary_.OtherPins, static_cast<int>(f.Pin));
    note(Summary_.Version, Summary_.OtherVersions, static_cast<int>(f.Version));
    // A battery byte of 0 means no reading and is left out of the battery summary. Because volts
    // are 270 / byte, the largest byte is the lowest voltage.
    if (v.BatteryByte != 0) {
        if (Summary_.BatteryFirst == 0) Summary_.BatteryFirst = v.BatteryByte;
        Summary_.BatteryLast = v.BatteryByte;
        Summary_.BatteryLowest = std::max(Summary_.BatteryLowest, v.BatteryByte);
    }
    // A press is counted on the change from up to down. Event rows return before ButtonDown_ is
    // updated, so a button held across an event still counts once.
    if (v.LaneChange && !ButtonDown_) {
        ++Summary_.LaneChangePresses;
        Presses_.push_back(t);
    }
    ButtonDown_ = v.LaneChange;
    ++Summary_.Frames;
    Times_.push_back(t);
    Values_.push_back(v);
    HeldFrame_ = true;
}

void RecordingPlot::EndSilence(std::int64_t atMs) {
    if (!SilentSince_) return;
    NoSignal_.push_back({*SilentSince_, atMs});
    Summary_.WithoutSignalMs += atMs - *SilentSince_;
    SilentSince_.reset();
}

// An open silence ends at the last row's time. Calling this again is harmless, because EndSilence
// resets the open stretch.
void RecordingPlot::Finish() { EndSilence(Summary_.LastMs); }

std::array<double, ThrottleBands> RecordingPlot::BandShares() const {
    std::array<double, ThrottleBands> shares{};
    std::int64_t total = 0;
    for (const auto ms : BandMs_) total += ms;
    // With no time counted, all shares stay 0 instead of dividing by zero.
    if (total == 0) return shares;
    for (std::size_t i = 0; i < shares.size(); ++i)
        shares[i] = 100.0 * static_cast<double>(BandMs_[i]) / static_cast<double>(total);
    return shares;
}

std::optional<std::size_t> RecordingPlot::FrameAt(double timeMs) const {
    // upper_bound finds the first frame after the time, so the one before it is the last frame at
    // or before it. With times 0, 40 and 80, time 50 picks index 1; time 700 picks index 2, but
    // 620 ms exceeds LongestHold, so the result is none.
    const auto after =
        std::upper_bound(Times_.begin(), Times_.end(), timeMs,
                         [](double t, std::int64_t at) { return t < static_cast<double>(at); });
    if (after == Times_.begin()) return std::nullopt;
    const auto index = static_cast<std::size_t>(std::distance(Times_.begin(), after) - 1);
    if (timeMs - static_cast<double>(Times_[index]) > static_cast<double>(LongestHold.count()))
        return std::nullopt;
    return index;
}

std::vector<PlotSpan>::const_iterator RecordingPlot::SpanEndingFrom(double timeMs) const {
    // Binary search needs NoSignal_ sorted by end. The stretches are appended in row order, and
    // row times never fall.
    return std::lower_bound(
        NoSignal_.begin(), NoSignal_.end(), timeMs,
        [](const PlotSpan& s, double t) { return static_cast<double>(s.ToMs) < t; });
}

bool RecordingPlot::WithoutSignalAt(double timeMs) const {
    const auto span = SpanEndingFrom(timeMs);
    // The first stretch ending at or after the time contains it only if it also starts at or
    // before it.
    return span != NoSignal_.end() && static_cast<double>(span->FromMs) <= timeMs;
}

DecimatedLines RecordingPlot::Decimate(double fromMs, double toMs, int columns) const {
    DecimatedLines out;
    if (Times_.empty() || columns <= 0 || !(toMs > fromMs)) return out;
    const auto lessThan = [](std::int64_t at, double t) { return static_cast<double>(at) < t; };
    const auto greater = [](double t, std::int64_t at) { return t < static_cast<double>(at); };
    // first is the first frame at or after fromMs, and last is one past the last frame at or
    // before toMs.
    auto first = static_cast<std::size_t>(
        std::lower_bound(Times_.begin(), Times_.end(), fromMs, lessThan) - Times_.begin());
    auto last = static_cast<std::size_t>(
        std::upper_bound(Times_.begin(), Times_.end(), toMs, greater) - Times_.begin());
    // One frame beyond each edge, so that the lines run to the edges.
    if (first > 0) --first;
    if (last < Times_.size()) ++last;
    const std::size_t count = last - first;
    const auto throttle = [&](std::size_t i) { return static_cast<int>(Values_[i].Throttle); };
    const auto brake = [&](std::size_t i) { return static_cast<int>(Values_[i].Brake); };
    const auto battery = [&](std::size_t i) { return static_cast<int>(Values_[i].BatteryByte); };
    // Up to four frames per column, every frame is returned as it is; battery points skip frames
    // without a reading.
    if (count <= 4 * static_cast<std::size_t>(columns)) {
        for (std::size_t i = first; i < last; ++i) {
            const auto t = static_cast<double>(Times_[i]);
            out.Throttle.push_back({t, throttle(i)});
            out.Brake.push_back({t, brake(i)});
            if (Values_[i].BatteryByte != 0) out.Battery.push_back({t, battery(i)});
        }
        return out;
    }
    out.Throttle.reserve(4 * static_cast<std::size_t>(columns) + 2);
    out.Brake.reserve(4 * static_cast<std::size_t>(columns) + 2);
    const Columns grid{fromMs, (toMs - fromMs) / columns, columns};
    ColumnExtremes t(out.Throttle), b(out.Brake), v(out.Battery);
    // -2 is a column no frame gets (edge frames get -1 and columns), so the first frame always
    // opens a column. Flushing the still-empty trackers does nothing.
    int column = -2;
    for (std::size_t i = first; i < last; ++i) {
        const auto at = static_cast<double>(Times_[i]);
        // The frames beyond the edges are columns of their own.
        const int c = at < fromMs ? -1 : at > toMs ? columns : grid.Of(at);
        if (c != column) {
            t.Flush(Times_, throttle);
            b.Flush(Times_, brake);
            v.Flush(Times_, battery);
            column = c;
        }
        t.Take(i, throttle(i));
        b.Take(i, brake(i));
        if (Values_[i].BatteryByte != 0) v.Take(i, battery(i));
    }
    // The last column is still open after the loop and is emitted here.
    t.Flush(Times_, throttle);
    b.Flush(Times_, brake);
    v.Flush(Times_, battery);
    return out;
}

std::vector<double> RecordingPlot::DecimateMarks(const std::vector<std::int64_t>& times,
                                                 double fromMs, double toMs, int columns) {
    std::vector<double> marks;
    if (columns <= 0 || !(toMs > fromMs)) return marks;
    const Columns grid{fromMs, (toMs - fromMs) / columns, columns};
    // `times` must be in ascending order for this search and for the early stop below.
    auto i = std::lower_bound(times.begin(), times.end(), fromMs, [](std::int64_t at, double t) {
        return static_cast<double>(at) < t;
    });
    // Of never returns -1, so the first time in range always makes a mark. After that, each mark
    // is the earliest time in its column. With 100 columns over 0 to 1000 ms, times 3, 7 and 12
    // fall in columns 0, 0 and 1, giving marks 3 and 12.
    int column = -1;
    for (; i != times.end() && static_cast<double>(*i) <= toMs; ++i) {
        const int c = grid.Of(static_cast<double>(*i));
        if (c == column) continue;
        column = c;
        marks.push_back(static_cast<double>(*i));
    }
    return marks;
}

std::vector<PlotSpan> RecordingPlot::DecimateSpans(double fromMs, double toMs, int columns) const {
    std::vector<PlotSpan> spans;
    if (columns <= 0 || !(toMs > fromMs)) return spans;
    const double perColumn = (toMs - fromMs) / columns;
    // With 0 to 1000 ms over 300 columns, each column is 3.33 ms, so the width is 4 ms.
    const auto width = static_cast<std::int64_t>(std::ceil(perColumn));
    for (auto i = SpanEndingFrom(fromMs);
         i != NoSignal_.end() && static_cast<double>(i->FromMs) <= toMs; ++i) {
        PlotSpan s = *i;
        // A stretch shorter than a column is widened to one column, so it stays visible. One that
        // starts within a column of the previous end is merged into it.
        if (s.ToMs - s.FromMs < width) s.ToMs = s.FromMs + width;
        if (!spans.empty() && s.FromMs <= spans.back().ToMs + width)
            spans.back().ToMs = std::max(spans.back().ToMs, s.ToMs);
        else
            spans.push_back(s);
    }
    return spans;
}

std::vector<std::int64_t> RecordingPlot::EventTimes(RecordEvent kind) const {
    std::vector<std::int64_t> times;
    // The events are kept in row order, so the times come out ascending, as DecimateMarks needs.
    for (const auto& e : Events_)
        if (e.Kind == kind) times.push_back(e.TimeMs);
    return times;
}

RecordingPlot PlotRecording(std::istream& in) {
    RecordingPlot plot;
    // A format error thrown by the reader passes out of this function, and no plot is returned.
    RecordingReader reader(in);
    while (auto row = reader.Next()) plot.Add(*row);
    plot.Finish();
    // The reader knows what it left out only once Next has returned none, so this is copied after
    // the loop.
    plot.SetLeftOut(reader.LeftOut());
    return plot;
}

}  // namespace pace
