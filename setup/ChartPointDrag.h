// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a point of the curve chart with the mouse: a press on a point's marker and a vertical
// move write the point into its grid cell as a whole number from 0 to 100, live, and move the
// chart's point with it. Release ends the drag; Escape puts the cell and the point back.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>

class QChartView;
class QLineSeries;
class QMouseEvent;

namespace TSetupMain {

class CurveGrid;

class ChartPointDrag : public QObject {
    Q_OBJECT
public:
    ChartPointDrag(QChartView* view, QLineSeries* series, CurveGrid* grid);
    ~ChartPointDrag() override;
    ChartPointDrag(const ChartPointDrag&) = delete;
    ChartPointDrag& operator=(const ChartPointDrag&) = delete;

    // The point whose marker is under `at` (viewport coordinates), or -1.
    [[nodiscard]] int PointAt(QPointF at) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(const QMouseEvent* event);
    void Move(const QMouseEvent* event);
    void Hover(QPointF at);
    void Restore();
    void End();
    // Points of the series in viewport coordinates and back.
    [[nodiscard]] QPointF ToViewport(QPointF value) const;
    [[nodiscard]] double ValueAt(QPointF at) const;

    QChartView* View_;
    // Kept apart from the view, whose events it still gets while the view is being destroyed.
    QWidget* Viewport_;
    QLineSeries* Series_;
    CurveGrid* Grid_;

    // The point pressed, -1 when none; the drag begins once the mouse has moved far enough.
    int Column_ = -1;
    bool Dragging_ = false;
    QPointF PressAt_;
    double Grip_ = 0;  // the vertical distance from the marker's centre to the press
    QString OldText_;
    QPointF OldPoint_;
    // Watches the whole application for Escape while a point is held.
    std::unique_ptr<QObject> EscapeWatch_;
};

}  // namespace TSetupMain
