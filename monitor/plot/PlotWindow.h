// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows a whole recording: throttle, brake, lane-change presses, events,
// silences and battery over time (TimeChart.h), the share of the time at each throttle band,
// and the summary; and its picture written to a file (PictureExport.h).
#pragma once

#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "BackgroundReads.h"
#include "Dialogs.h"
#include "PictureExport.h"
#include "RecordingPlot.h"
#include "TimeChart.h"

class QAction;
class QBarSeries;
class QBarSet;
class QMenuBar;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace pace {

// Reads the recording `path` for a plot. Throws std::runtime_error: "'FILE' is not a
// recording: line N: what is wrong", or naming the file and the system's reason when it
// cannot be read.
[[nodiscard]] RecordingPlot ReadPlot(const QString& path);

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
    // The legend's name of the compared recording's throttle line.
    [[nodiscard]] static QString ComparedThrottleName(const QString& name);

    std::unique_ptr<Dialogs> OwnBoxes_;
    Dialogs& Boxes_;
    std::shared_ptr<const RecordingPlot> Plot_;
    QString Name_;
    QString Folder_;
    double First_ = 0;  // the recording's first and last second
    double Last_ = 1;
    // The chart over time's lines, marks and axes.
    TimeLines Lines_;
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
    // Reads the recording to compare with; waited for when the window goes.
    BackgroundReads Reading_;
};

// The size a plot window opens at on a screen whose available area is `available`: at most
// 1200 by 800, and inside the area with room for the window's frame.
[[nodiscard]] QSize PlotWindowSize(QSize available);

}  // namespace pace
