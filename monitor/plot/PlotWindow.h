// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows a whole recording: throttle, brake, lane-change presses, events,
// silences and battery over time, the share of the time at each throttle band, and the
// summary; and its picture written to a file.
#pragma once

#include <QChartView>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "Dialogs.h"
#include "RecordingPlot.h"

class QAction;
class QAreaSeries;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QMenuBar;
class QThread;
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

class PlotWindow : public QWidget {
    Q_OBJECT
public:
    // `name`: the file's name, the window's title. The window asks for files and shows what
    // fails through `dialogs` (the same dialogs owned by this window where they have an owner);
    // without them, through the real ones. It opens at a size that fits in the available area
    // of its screen.
    PlotWindow(RecordingPlot plot, const QString& name, QWidget* parent = nullptr);
    PlotWindow(RecordingPlot plot, const QString& name, Dialogs& dialogs,
               QWidget* parent = nullptr);
    PlotWindow(std::shared_ptr<const RecordingPlot> plot, const QString& name, Dialogs& dialogs,
               QWidget* parent = nullptr);
    ~PlotWindow() override;
    PlotWindow(const PlotWindow&) = delete;
    PlotWindow& operator=(const PlotWindow&) = delete;

    // Shows [from, to] seconds since the start, clamped to the recording, at least 10 ms.
    void ShowRange(double fromSeconds, double toSeconds);
    // The whole recording.
    void ResetRange();
    [[nodiscard]] double RangeFrom() const;
    [[nodiscard]] double RangeTo() const;
    // Shows the values of the frame at `seconds` in the pointer line.
    void PointAt(std::optional<double> seconds);
    // Moves the pointer by `frames` frames from where it is (from the range's first or last
    // frame when it is nowhere), moving the range when the frame lies outside it.
    void StepPointer(int frames);
    [[nodiscard]] std::optional<double> PointerSeconds() const { return PointerSeconds_; }
    // Draws the lines anew for the range and the plot's width.
    void Redraw();

    // Shows a second recording beside this one: its share of the time at each throttle band
    // beside this one's, its summary line, and its throttle line, faint, on the same time axis
    // from its own start. A later comparison takes its place.
    void Compare(std::shared_ptr<const RecordingPlot> other, const QString& name);
    [[nodiscard]] const QString& ComparedName() const { return ComparedName_; }

    // The folder Export Picture and Compare With start in: the recording's, then the one used
    // last. Without one (or when it is gone), the user's pictures or documents.
    void UseFolder(const QString& folder);
    [[nodiscard]] const QString& Folder() const { return Folder_; }

    // File, Export Picture: asks for a name and writes the picture of what is shown.
    void ExportPictureClick();
    // File, Compare With: asks for a recording and reads it off the user-interface thread.
    void CompareClick();

    // The window as its picture shows it: a title line in place of the menu bar, and neither
    // the pointer nor the focus.
    void ShowAsPicture(bool picture);

    [[nodiscard]] const RecordingPlot& Plot() const { return *Plot_; }

    QMenuBar* MenuBar = nullptr;
    QAction* ExportAction = nullptr;
    QAction* CompareAction = nullptr;
    QAction* CloseAction = nullptr;
    QAction* ResetZoomAction = nullptr;
    QLabel* Title = nullptr;  // shown in the picture only
    QLabel* Summary = nullptr;
    QLabel* CompareSummary = nullptr;  // shown while a recording is compared
    TimeChartView* Time = nullptr;
    QLabel* Pointer = nullptr;
    FocusChartView* Bands = nullptr;

signals:
    // A recording asked for with Compare With has been read (and shown, or refused).
    void CompareRead();

private:
    // `dialogs` null: the window's own real ones.
    PlotWindow(std::shared_ptr<const RecordingPlot> plot, const QString& name, Dialogs* dialogs,
               QWidget* parent);
    void MakeMenus();
    // Folder(), or `otherwise` when there is none.
    [[nodiscard]] QString StartFolder(QStandardPaths::StandardLocation otherwise) const;
    void MakeTimeChart();
    void MakeBandsChart();
    // The scale of the shares: the highest bar and a little room above it.
    void ScaleBands();
    void ShowBandsDescription();
    void ShowComparedSummary();
    // Shows `points` (values scaled by `scale`, times moved by `shiftMs`) in the parts of a
    // line, one part for each stretch of frames (at most MostLineParts), adding parts to the
    // chart as they are needed.
    template <class Scale>
    void ShowLine(std::vector<QLineSeries*>& parts, const std::vector<PlotPoint>& points,
                  double gapMs, Scale scale, double shiftMs = 0);

    std::unique_ptr<Dialogs> OwnBoxes_;
    Dialogs& Boxes_;
    std::shared_ptr<const RecordingPlot> Plot_;
    QString Name_;
    QString Folder_;
    double First_ = 0;  // the recording's first and last second
    double Last_ = 1;
    QCategoryAxis* TimeAxis_ = nullptr;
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
    QBarSeries* BandSeries_ = nullptr;
    QValueAxis* BandsAxis_ = nullptr;
    bool Redrawing_ = false;
    std::optional<double> PointerSeconds_;
    bool AsPicture_ = false;  // ShowAsPicture
    // The recording compared with this one, its name, its throttle line, and its shares.
    std::shared_ptr<const RecordingPlot> Compared_;
    QString ComparedName_;
    double ComparedShiftMs_ = 0;  // added to its times: its start at this one's
    std::vector<QLineSeries*> ComparedThrottle_;
    QBarSet* ComparedBands_ = nullptr;
    // Reads the recording to compare with; owned here, waited for when the window goes.
    std::unique_ptr<QThread> Reading_;
};

// No line is drawn in more parts than this; where the range holds more stretches of frames,
// the shortest gaps between them are bridged.
inline constexpr std::size_t MostLineParts = 64;

// The size a plot window opens at on a screen whose available area is `available`: at most
// 1200 by 800, and inside the area with room for the window's frame.
[[nodiscard]] QSize PlotWindowSize(QSize available);

// The size of an exported picture, in pixels.
inline constexpr QSize PictureSize{1600, 900};

// Throws std::runtime_error when `path` does not end in .png or .svg.
void CheckPictureName(const QString& path);

// Writes the window as a picture (ShowAsPicture): PNG or SVG by the name's ending, PictureSize.
// Throws std::runtime_error naming the file and the system's reason when it cannot be written
// whole; a picture of that name that was there is then left as it was, and no part file is left.
void ExportPicture(PlotWindow& window, const QString& path);

}  // namespace pace
