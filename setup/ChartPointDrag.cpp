// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPointDrag.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <utility>

#include "CurveCells.h"
#include "CurveGrid.h"
#include "CurveText.h"
#include "LocaleNumber.h"

namespace TSetupMain {

namespace {

// How far from a marker's edge a press still takes the point, in pixels.
constexpr double GripSlack = 3;

// Takes Escape from every widget of the application and hands it to `escape`.
class EscapeFilter : public QObject {
public:
    // Installing on the application object means this filter sees key events for every widget of
    // the program until End removes it again.
    explicit EscapeFilter(std::function<void()> escape) : Escape_(std::move(escape)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool key =
            event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        // Any other event or key goes on to its receiver untouched.
        if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        // Accepting the override keeps Escape from any shortcut; the key press follows.
        event->accept();
        // Only the key press calls Escape_. The ShortcutOverride is swallowed without calling it,
        // so one Escape press calls Escape_ once.
        if (event->type() == QEvent::KeyPress) Escape_();
        return true;
    }

private:
    std::function<void()> Escape_;
};

}  // namespace

ChartPointDrag::ChartPointDrag(QChartView* view, QLineSeries* series, CurveGrid* grid)
    : QObject(view), View_(view), Viewport_(view->viewport()), Series_(series), Grid_(grid) {
    // With tracking on, the viewport gets mouse moves with no button held, which Hover needs to
    // set the cursor over markers.
    Viewport_->setMouseTracking(true);
    Viewport_->installEventFilter(this);
}

ChartPointDrag::~ChartPointDrag() = default;

QPointF ChartPointDrag::ToViewport(QPointF value) const {
    QChart* chart = View_->chart();
    // The value goes to a chart item position, then to scene coordinates, then through the view's
    // transform to the viewport. ValueAt runs the same chain backwards.
    return View_->mapFromScene(chart->mapToScene(chart->mapToPosition(value, Series_)));
}

double ChartPointDrag::ValueAt(QPointF at) const {
    QChart* chart = View_->chart();
    // The position is rounded to whole pixels before mapping. Only the value's y is kept, because
    // a drag only changes a point vertically.
    return chart->mapToValue(chart->mapFromScene(View_->mapToScene(at.toPoint())), Series_).y();
}

int ChartPointDrag::PointAt(QPointF at) const {
    QChart* chart = View_->chart();
    const QRectF plot = chart->plotArea();
    // The distance is measured from the point's viewport position. With a marker size of 10, a
    // press up to 13 pixels from it still takes the point.
    const double reach = Series_->markerSize() + GripSlack;
    int nearest = -1;
    double best = reach;
    const QList<QPointF> points = Series_->points();
    for (int i = 0; i < points.size(); ++i) {
        // Only markers that are drawn: a point beyond the axes has none.
        if (!plot.contains(chart->mapToPosition(points[i], Series_))) continue;
        const QPointF d = ToViewport(points[i]) - at;
        const double distance = std::hypot(d.x(), d.y());
        // Because of <=, a later point at the same distance wins, so of two markers drawn on top
        // of each other the higher index is taken.
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

bool ChartPointDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Viewport_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton) break;
                Press(mouse);
                // The press is swallowed only when it took a point. Otherwise the chart view
                // handles it as usual.
                return Column_ >= 0;
            }
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (Column_ >= 0 && (mouse->buttons() & Qt::LeftButton)) {
                    Move(mouse);
                    return true;
                }
                // While no point is held, moves only update the cursor.
                if (Column_ < 0) Hover(mouse->position());
                break;
            }
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && Column_ >= 0) {
                    End();
                    // The cursor is set again for wherever the mouse now is, since the released
                    // point may have moved away from under it.
                    Hover(static_cast<QMouseEvent*>(event)->position());
                    return true;
                }
                break;
            case QEvent::Leave:
                // While a point is held, the cursor is kept even when the mouse leaves the
                // viewport.
                if (Column_ < 0) Viewport_->unsetCursor();
                break;
            default:
                break;
        }
    }
    return false;
}

void ChartPointDrag::Press(const QMouseEvent* event) {
    // Ending first drops any earlier hold and its Escape filter, so a new press never leaves two
    // filters installed.
    End();
    const int column = PointAt(event->position());
    if (column < 0) return;
    Column_ = column;
    Dragging_ = false;
    PressAt_ = event->position();
    // Grip_ keeps the offset between the press and the marker, so the point does not jump to the
    // cursor on the first move. For example, a press 4 px below the marker gives Grip_ 4, and the
    // mouse at y 200 reads the value at y 196.
    Grip_ = PressAt_.y() - ToViewport(Series_->at(column)).y();
    OldText_ = Grid_->CellText(column);
    OldPoint_ = Series_->at(column);
    // Escape reaches the drag wherever the keyboard focus is.
    EscapeWatch_ = std::make_unique<EscapeFilter>([this] {
        // Restore must come before End: it needs Column_ and Dragging_, which End clears.
        Restore();
        End();
    });
}

void ChartPointDrag::Move(const QMouseEvent* event) {
    const QPointF at = event->position();
    if (!Dragging_) {
        // Only vertical travel counts. Below startDragDistance nothing is written, and Restore has
        // nothing to put back.
        if (std::abs(at.y() - PressAt_.y()) < QApplication::startDragDistance()) return;
        Dragging_ = true;
    }
    // The chart was redrawn from the grid meanwhile and no longer has the point.
    if (Column_ >= Series_->count()) return End();
    // For example, a chart value of 42.6 gives 43, 120 gives 100 and -5 gives 0.
    const int point = pace::DraggedPoint(ValueAt(QPointF(at.x(), at.y() - Grip_)));
    const QString text = pace::PointText(point, pace::SystemDecimalSeparator());
    // Each write happens only on a change, so moves within the same whole number write nothing.
    // The point keeps its x.
    if (Grid_->CellText(Column_) != text) Grid_->SetCellText(Column_, text);
    const QPointF moved(Series_->at(Column_).x(), point);
    if (Series_->at(Column_) != moved) Series_->replace(Column_, moved);
}

void ChartPointDrag::Hover(QPointF at) {
    if (PointAt(at) >= 0)
        Viewport_->setCursor(Qt::SizeVerCursor);
    else
        Viewport_->unsetCursor();
}

void ChartPointDrag::Restore() {
    // Before the drag began nothing was written, so a press that never moved restores nothing.
    if (!Dragging_) return;
    Grid_->SetCellText(Column_, OldText_);
    // The cell is always written back, but the series only while it still has that point.
    if (Column_ < Series_->count()) Series_->replace(Column_, OldPoint_);
}

void ChartPointDrag::End() {
    // Not deleted here: End may run inside the watch's own filter.
    if (EscapeWatch_) {
        qApp->removeEventFilter(EscapeWatch_.get());
        // release() hands the filter to deleteLater, which deletes it once control is back in the
        // event loop; EscapeWatch_ is empty from here on.
        EscapeWatch_.release()->deleteLater();
    }
    // With no point held, End only removes the filter.
    if (Column_ < 0) return;
    Column_ = -1;
    Dragging_ = false;
}

}  // namespace TSetupMain
