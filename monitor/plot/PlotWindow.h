// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows a whole recording: throttle, brake, lane-change presses, events,
// silences and battery over time, the share of the time at each throttle band, and the
// summary; and its picture written to a file.
#pragma once

#include <QChartView>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "RecordingPlot.h"

class QAreaSeries;
class QGraphicsLineItem;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace pace {

// Reads the recording `path` for a plot. Throws std::runtime_error: "'FILE' is not a
// recording: line N: what is wrong", or naming the file and the system's reason when it
// cannot be read.
[[nodiscard]] RecordingPlot ReadPlot(const QString& path);

// The chart over time: zooms with the wheel, + and -, and a dragged span; moves with the arrow
// keys and a drag with Shift or the middle button; Home (or 0) shows the whole recording.
class TimeChartView : public QChartView {
    Q_OBJECT
public:
    explicit TimeChartView(QChart* chart, QWidget* parent = nullptr);

    // The pointer moved to `seconds` since the start; none when it left the plot.
    std::function<void(std::optional<double> seconds)> OnPointer;
    // The range is to become [from, to] seconds (clamped by the window); Home resets it.
    std::function<void(double from, double to)> OnRange;
    std::function<void()> OnReset;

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

    void ShowCursor(std::optional<double> x);

    QGraphicsLineItem* Cursor_ = nullptr;  // the pointer's time, across the plot
    std::optional<QPointF> PanFrom_;
    double PanRangeFrom_ = 0;
    double PanRangeTo_ = 0;
};

class PlotWindow : public QWidget {
    Q_OBJECT
public:
    // `name`: the file's name, the window's title.
    PlotWindow(RecordingPlot plot, const QString& name, QWidget* parent = nullptr);

    // Shows [from, to] seconds since the start, clamped to the recording, at least 10 ms.
    void ShowRange(double fromSeconds, double toSeconds);
    // The whole recording.
    void ResetRange();
    [[nodiscard]] double RangeFrom() const;
    [[nodiscard]] double RangeTo() const;
    // Shows the values of the frame at `seconds` in the pointer line.
    void PointAt(std::optional<double> seconds);
    // Draws the lines anew for the range and the plot's width.
    void Redraw();

    [[nodiscard]] const RecordingPlot& Plot() const { return Plot_; }

    QLabel* Summary = nullptr;
    TimeChartView* Time = nullptr;
    QLabel* Pointer = nullptr;
    QChartView* Bands = nullptr;

private:
    void MakeTimeChart();
    void MakeBandsChart();
    // Shows `points` (values scaled by `scale`) in the parts of a line, one part for each
    // stretch of frames (at most MostLineParts), adding parts to the chart as they are needed.
    template <class Scale>
    void ShowLine(std::vector<QLineSeries*>& parts, const std::vector<PlotPoint>& points,
                  double gapMs, Scale scale);

    RecordingPlot Plot_;
    double First_ = 0;  // the recording's first and last second
    double Last_ = 1;
    QValueAxis* TimeAxis_ = nullptr;
    QValueAxis* BatteryAxis_ = nullptr;
    // The lines, each in parts: the first is the one the legend names.
    std::vector<QLineSeries*> Throttle_;
    std::vector<QLineSeries*> Brake_;
    std::vector<QLineSeries*> Battery_;
    QLineSeries* SilenceEdge_ = nullptr;
    QAreaSeries* Silence_ = nullptr;
    QScatterSeries* Presses_ = nullptr;
    QScatterSeries* Starts_ = nullptr;
    QScatterSeries* Stops_ = nullptr;
    QScatterSeries* Losses_ = nullptr;
    bool Redrawing_ = false;
};

// No line is drawn in more parts than this; where the range holds more stretches of frames,
// the shortest gaps between them are bridged.
inline constexpr std::size_t MostLineParts = 64;

// The size of an exported picture, in pixels.
inline constexpr QSize PictureSize{1600, 900};

// Throws std::runtime_error when `path` does not end in .png or .svg.
void CheckPictureName(const QString& path);

// Writes the window as a picture: PNG or SVG by the name's ending, PictureSize. Throws
// std::runtime_error naming the file and the system's reason when it cannot be written whole;
// a picture of that name that was there is then left as it was, and no part file is left.
void ExportPicture(PlotWindow& window, const QString& path);

}  // namespace pace
