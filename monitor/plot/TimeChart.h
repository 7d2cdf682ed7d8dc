// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's chart over time: its view (zoom, move, the pointer), and its lines, marks
// and axes made for a recording and drawn for a range.
#pragma once

#include <QChartView>
#include <QColor>
#include <QPointF>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "RecordingPlot.h"

class QAreaSeries;
class QCategoryAxis;
class QGraphicsLineItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace pace {

inline constexpr double MsPerSecond = 1000.0;

// The colour of the throttle's line and bars.
inline const QColor ThrottleColour(0, 128, 0);

// No line is drawn in more parts than this; where the range holds more stretches of frames,
// the shortest gaps between them are bridged.
inline constexpr std::size_t MostLineParts = 64;

// A chart that shows when it has the keyboard focus: a frame in the highlight colour.
class FocusChartView : public QChartView {
    Q_OBJECT
public:
    explicit FocusChartView(QChart* chart, QWidget* parent = nullptr);

    // Whether the frame is drawn when the chart has the focus (not in a picture).
    void ShowFocus(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool FocusShown_ = true;
};

// The chart over time: zooms with the wheel, + and -, and a dragged span; moves with the arrow
// keys and a drag with Shift or the middle button; Home (or 0) shows the whole recording;
// Ctrl with the left or right arrow moves the pointer from frame to frame.
class TimeChartView : public FocusChartView {
    Q_OBJECT
public:
    explicit TimeChartView(QChart* chart, QWidget* parent = nullptr);

    // The pointer moved to `seconds` since the start; none when it left the plot.
    std::function<void(std::optional<double> seconds)> OnPointer;
    // The range is to become [from, to] seconds (clamped by the window); Home resets it.
    std::function<void(double from, double to)> OnRange;
    std::function<void()> OnReset;
    // The pointer is to move by `frames` frames (-1: the one before, 1: the next).
    std::function<void(int frames)> OnStep;

    // Draws the pointer's line at `seconds` since the start; none, or a time outside the range
    // shown, hides it.
    void ShowCursorAt(std::optional<double> seconds);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] double SecondsAt(QPointF position) const;
    void ZoomAround(double seconds, double factor);
    void Pan(double share);

    QGraphicsLineItem* Cursor_ = nullptr;  // the pointer's time, across the plot
    std::optional<QPointF> PanFrom_;
    double PanRangeFrom_ = 0;
    double PanRangeTo_ = 0;
};

// The chart over time with its lines, marks and axes.
struct TimeLines {
    QChart* Chart = nullptr;
    // Labelled by the window: in seconds, or as a clock for a long recording.
    QCategoryAxis* TimeAxis = nullptr;
    QValueAxis* BatteryAxis = nullptr;
    // The lines, each in parts: the first is the one the legend names.
    std::vector<QLineSeries*> Throttle;
    std::vector<QLineSeries*> Brake;
    std::vector<QLineSeries*> Battery;
    QLineSeries* SilenceEdge = nullptr;
    QAreaSeries* Silence = nullptr;
    QScatterSeries* Presses = nullptr;
    QScatterSeries* Starts = nullptr;
    QScatterSeries* Stops = nullptr;
    QScatterSeries* Losses = nullptr;
};

// The chart over time for `plot`, its battery axis scaled to the readings; nothing drawn yet.
// The edge of the silences belongs to `owner`, the rest to the chart.
[[nodiscard]] TimeLines MakeTimeLines(const RecordingPlot& plot, QObject* owner);

// Draws the lines and marks of `plot` from `fromMs` to `toMs` in `columns` columns; the gap
// that breaks a line (LineGapMs).
double DrawTimeLines(TimeLines& lines, const RecordingPlot& plot, double fromMs, double toMs,
                     int columns);

// A gap without frames that breaks a line: two columns or more, longer than a frame holds.
[[nodiscard]] double LineGapMs(double fromMs, double toMs, int columns);

// Shows `points` (values scaled by `scale`, times moved by `shiftMs`) in the parts of a line
// in `chart`, one part for each stretch of frames (at most MostLineParts), adding parts to the
// chart as they are needed.
void ShowLineParts(QChart& chart, std::vector<QLineSeries*>& parts,
                   const std::vector<PlotPoint>& points, double gapMs, double (*scale)(int),
                   double shiftMs = 0);

// A line named `name`, not yet in a chart.
[[nodiscard]] QLineSeries* MakeLine(const QString& name, const QColor& colour, double width);

// A tick step of 1, 2 or 5 times a power of ten giving some `ticks` ticks over `span`.
[[nodiscard]] double TickStep(double span, double ticks = 10);

}  // namespace pace
