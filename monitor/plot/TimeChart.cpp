// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeChart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace pace {

namespace {

// The heights of the marks on the 0 to 255 scale: lane-change presses near the top, events
// near the bottom.
constexpr double PressHeight = 240;
// Events sit low on the scale and lane-change presses high on it, so the two kinds of mark never
// overlap at the same time.
constexpr double EventHeight = 12;
// The top of the left axis. Each silence span is drawn as a box from 0 up to this height, so it
// fills the whole scale of throttle and brake.
constexpr double Full = 255;

const QColor BrakeColour(255, 0, 0);
const QColor BatteryColour(0, 90, 200);
// An alpha of 90 out of 255 keeps the lines behind the grey silence spans visible.
const QColor SilenceColour(150, 150, 150, 90);

// Makes a scatter series for one kind of mark, not yet in a chart. Its border is a darker shade of
// its fill, so the marks stand out over lines of a similar colour.
QScatterSeries* Marks(const QString& name, QScatterSeries::MarkerShape shape, const QColor& colour,
                      double size) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(colour);
    series->setBorderColor(colour.darker(150));
    return series;
}

// Places each time, given in milliseconds, at `height` on the 0 to 255 scale, in seconds along the
// time axis. For example, 61500 ms at height 240 becomes (61.5, 240).
QList<QPointF> MarkPoints(const std::vector<double>& times, double height) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(times.size()));
    for (const double t : times) points.append({t / MsPerSecond, height});
    return points;
}

// The scale for throttle and brake, which are drawn as recorded, from 0 to 255. ShowLineParts
// takes a plain function pointer, so each scale is a free function.
double AsIs(int value) { return static_cast<double>(value); }

// The battery line's points carry the battery byte. It is cast back to a byte and turned into
// volts by BatteryVoltsOf.
double BatteryVolts(int byte) { return BatteryVoltsOf(static_cast<std::uint8_t>(byte)); }

// The battery's scale: its lowest and highest reading, a little apart.
void ScaleBattery(QValueAxis& axis, const RecordingPlot& plot) {
    // These start inverted (low at 255, high at 0) so that the first reading sets both. Bytes of 0
    // are left out.
    std::uint8_t low = 255, high = 0;
    for (const auto& v : plot.Values())
        if (v.BatteryByte != 0) {
            low = std::min(low, v.BatteryByte);
            high = std::max(high, v.BatteryByte);
        }
    // If high is still 0, no frame had a non-zero byte, and a fixed range of 0 to 10 is used.
    // Otherwise each bound is put half a volt further out and rounded outward to a half volt. For
    // example, 12.3 V as the lower bound gives floor(24.6 - 1) / 2 = 11.5, and 12.3 V as the upper
    // bound gives ceil(24.6 + 1) / 2 = 13.
    if (high == 0)
        axis.setRange(0, 10);
    else
        axis.setRange(std::floor(BatteryVoltsOf(high) * 2 - 1) / 2,
                      std::ceil(BatteryVoltsOf(low) * 2 + 1) / 2);
    // Dynamic ticks anchored at 0 fall on multiples of the step, with about five across the span.
    // For a range of 11.5 to 13, 1.5 / 5 = 0.3 becomes a step of 0.5, so the ticks fall at 11.5,
    // 12, 12.5 and 13.
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(TickStep(axis.max() - axis.min(), 5));
}

}  // namespace

// Takes the power of ten at or below span / ticks, then returns the first of 1, 2 or 5 times it
// that is not smaller. If raw is above five times that power, it returns ten times it. Examples:
// raw 3.7 gives 5, and raw 7 gives 10. A span of 0 gives a step of 0.
double TickStep(double span, double ticks) {
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

// The pen width is set as a fraction, so the battery's 1.5 is kept. Until a chart takes the series
// with addSeries, nothing owns it.
QLineSeries* MakeLine(const QString& name, const QColor& colour, double width) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    series->setPen(pen);
    return series;
}

// StrongFocus lets the chart take the keyboard both by Tab and by a click, and the keys of
// TimeChartView depend on that.
FocusChartView::FocusChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
}

// Draws the chart first and then the frame on top of it. The frame is drawn only while the chart
// has the focus and ShowFocus has not turned it off. It is inset by 1.5 pixels, half the 3-pixel
// pen, so the whole stroke stays inside the viewport.
void FocusChartView::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    if (!hasFocus() || !FocusShown_) return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// The frame exists only in paintEvent, so the viewport is asked to repaint for the change to show.
void FocusChartView::ShowFocus(bool shown) {
    FocusShown_ = shown;
    viewport()->update();
}

// A change of focus alone does not repaint the chart. This update makes the frame appear or
// disappear with the focus.
void FocusChartView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void FocusChartView::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}

// A dragged horizontal rubber band zooms through QChartView's own handling. Mouse tracking reports
// moves with no button held, so the pointer follows the mouse. The cursor line is an item of the
// chart, drawn above the series at z 100, and it stays hidden until ShowCursorAt gives it a time
// inside the range.
TimeChartView::TimeChartView(QChart* chart, QWidget* parent) : FocusChartView(chart, parent) {
    setRubberBand(QChartView::HorizontalRubberBand);
    setMouseTracking(true);
    Cursor_ = new QGraphicsLineItem(chart);
    Cursor_->setPen(QPen(QColor(0, 0, 0, 110), 1, Qt::DashLine));
    Cursor_->setZValue(100);
    Cursor_->hide();
}

// The first horizontal axis is the time axis, and its minimum and maximum are the range shown. A
// time outside that range would map off the plot, so the line is hidden.
void TimeChartView::ShowCursorAt(std::optional<double> seconds) {
    auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
    if (!seconds || *seconds < axis->min() || *seconds > axis->max()) {
        Cursor_->hide();
        return;
    }
    const QRectF area = chart()->plotArea();
    // Maps the time to an x position through the first series' axes; the y value of 0 is ignored.
    // The line spans the full height of the plot area.
    const double x = chart()->mapToPosition({*seconds, 0}, chart()->series().constFirst()).x();
    Cursor_->setLine(x, area.top(), x, area.bottom());
    Cursor_->show();
}

// Converts from the widget to the scene, then to chart coordinates, then to axis values, and keeps
// only the time. A position outside the plot area still gives a time, lying beyond the range.
double TimeChartView::SecondsAt(QPointF position) const {
    return chart()->mapToValue(chart()->mapFromScene(mapToScene(position.toPoint()))).x();
}

// Keeps `seconds` at the same place on screen while scaling the span by `factor`. For example,
// with a range of 10 to 30, seconds at 20 and a factor of 0.5, the new range is 15 to 25. Nothing
// changes here; OnRange, when set, applies and clamps the result.
void TimeChartView::ZoomAround(double seconds, double factor) {
    auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
    const double from = axis->min();
    const double to = axis->max();
    if (OnRange) OnRange(seconds - (seconds - from) * factor, seconds + (to - seconds) * factor);
}

// Moves the range by `share` of its width while keeping the width. For example, a share of 0.2 on
// 10 to 30 gives 14 to 34.
void TimeChartView::Pan(double share) {
    auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
    const double by = (axis->max() - axis->min()) * share;
    if (OnRange) OnRange(axis->min() + by, axis->max() + by);
}

// One notch of the wheel is 120. Each notch forward scales the span by 0.8 around the time under
// the mouse, and each notch back scales it by 1 / 0.8. A wheel with no vertical movement changes
// nothing.
void TimeChartView::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    ZoomAround(SecondsAt(event->position()), std::pow(0.8, steps));
    event->accept();
}

// Plus and equals halve the span around its middle, and minus doubles it. Left and right pan by a
// fifth of the span, or with Ctrl step the pointer one frame. Home and 0 reset the range. Any
// other key goes to QChartView and returns early, so it is not marked accepted here.
void TimeChartView::keyPressEvent(QKeyEvent* event) {
    auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
    const double middle = (axis->min() + axis->max()) / 2;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomAround(middle, 0.5);
            break;
        case Qt::Key_Minus:
            ZoomAround(middle, 2.0);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int direction = event->key() == Qt::Key_Left ? -1 : 1;
            if (event->modifiers() & Qt::ControlModifier) {
                if (OnStep) OnStep(direction);
            } else {
                Pan(0.2 * direction);
            }
            break;
        }
        case Qt::Key_Home:
        case Qt::Key_0:
            if (OnReset) OnReset();
            break;
        default:
            QChartView::keyPressEvent(event);
            return;
    }
    event->accept();
}

// A middle press, or a left press with Shift, starts a drag that moves the range. The range at the
// moment of the press is kept, so each move is measured from the start of the drag rather than
// added up. Every other press, including a plain left drag, goes to QChartView for its rubber
// band.
void TimeChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier))) {
        auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
        PanFrom_ = event->position();
        PanRangeFrom_ = axis->min();
        PanRangeTo_ = axis->max();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void TimeChartView::mouseMoveEvent(QMouseEvent* event) {
    // Dragging to the right moves the range to earlier times by the pixels moved, as a share of
    // the plot's width, times the span at the press. For example, with an 800-pixel plot showing 0
    // to 40 s, a drag of 200 pixels to the right gives -10, so the range becomes -10 to 30 before
    // the window clamps it. A plot with no width is skipped.
    if (PanFrom_) {
        const double width = chart()->plotArea().width();
        if (width > 0 && OnRange) {
            const double by =
                (PanFrom_->x() - event->position().x()) / width * (PanRangeTo_ - PanRangeFrom_);
            OnRange(PanRangeFrom_ + by, PanRangeTo_ + by);
        }
        event->accept();
        return;
    }
    // Reports a time only inside the plot area; over the axes or the legend, the pointer is
    // reported as gone. The base class still receives the move for its rubber band.
    if (OnPointer) {
        const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
        if (chart()->plotArea().contains(inChart))
            OnPointer(chart()->mapToValue(inChart).x());
        else
            OnPointer(std::nullopt);
    }
    QChartView::mouseMoveEvent(event);
}

// Ends a drag begun in mousePressEvent. The base class never saw that press, so it gets no release
// either.
void TimeChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (PanFrom_) {
        PanFrom_.reset();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

// No move inside the plot will report the mouse leaving, so the pointer is cleared here.
void TimeChartView::leaveEvent(QEvent* event) {
    if (OnPointer) OnPointer(std::nullopt);
    QChartView::leaveEvent(event);
}

TimeLines MakeTimeLines(const RecordingPlot& plot, QObject* owner) {
    TimeLines lines;
    auto* chart = new QChart;
    lines.Chart = chart;
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));

    // The edge belongs to `owner` rather than to the area series, which is the series the chart
    // holds. The edge's spans rise from 0 to Full and fall back, giving grey boxes.
    lines.SilenceEdge = new QLineSeries(owner);
    lines.Silence = new QAreaSeries(lines.SilenceEdge);
    //: The legend's name of the grey spans where the recording had no telemetry.
    lines.Silence->setName(QCoreApplication::translate("pace::TimeChart", "No signal"));
    lines.Silence->setBrush(SilenceColour);
    lines.Silence->setPen(Qt::NoPen);
    //: The legend's name of the throttle position's line.
    lines.Throttle = {
        MakeLine(QCoreApplication::translate("pace::TimeChart", "Throttle"), ThrottleColour, 2)};
    //: The legend's name of the brake position's line.
    lines.Brake = {
        MakeLine(QCoreApplication::translate("pace::TimeChart", "Brake"), BrakeColour, 2)};
    lines.Battery = {MakeLine(QCoreApplication::translate("pace::TimeChart", "Battery (V)"),
                              BatteryColour, 1.5)};
    //: The legend's name of the marks where the lane-change button was pressed.
    lines.Presses = Marks(QCoreApplication::translate("pace::TimeChart", "Lane change"),
                          QScatterSeries::MarkerShapeTriangle, QColor(230, 140, 0), 11);
    //: The legend's name of the marks where monitoring was started.
    lines.Starts = Marks(QCoreApplication::translate("pace::TimeChart", "Start"),
                         QScatterSeries::MarkerShapeRectangle, QColor(40, 40, 40), 9);
    //: The legend's name of the marks where monitoring was stopped.
    lines.Stops = Marks(QCoreApplication::translate("pace::TimeChart", "Stop"),
                        QScatterSeries::MarkerShapeRotatedRectangle, QColor(120, 0, 160), 11);
    //: The legend's name of the marks where the transceiver was lost.
    lines.Losses = Marks(QCoreApplication::translate("pace::TimeChart", "Lost"),
                         QScatterSeries::MarkerShapeStar, QColor(200, 0, 100), 13);
    // The legend lists the series in this order. Only the first part of each line is added here;
    // ShowLineParts adds further parts later.
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{
             lines.Silence, lines.Battery[0], lines.Brake[0], lines.Throttle[0], lines.Presses,
             lines.Starts, lines.Stops, lines.Losses})
        chart->addSeries(series);

    // A category axis lets the window put its own labels, in seconds or as clock text, at chosen
    // values, with each label placed on its value.
    lines.TimeAxis = new QCategoryAxis;
    lines.TimeAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    auto* positions = new QValueAxis;
    positions->setRange(0, Full);
    positions->setTickCount(6);  // every 20 %: 0, 51, 102 ... 255
    positions->setLabelFormat(QStringLiteral("%d"));
    positions->setTitleText(
        QCoreApplication::translate("pace::TimeChart", "Throttle and brake (0-255, as recorded)"));
    auto* battery = new QValueAxis;
    lines.BatteryAxis = battery;
    battery->setTitleText(QCoreApplication::translate("pace::TimeChart", "Battery (V)"));
    battery->setLabelFormat(QStringLiteral("%.1f"));
    battery->setLinePenColor(BatteryColour);
    battery->setLabelsColor(BatteryColour);
    battery->setGridLineVisible(false);
    chart->addAxis(lines.TimeAxis, Qt::AlignBottom);
    chart->addAxis(positions, Qt::AlignLeft);
    chart->addAxis(battery, Qt::AlignRight);
    // Every series added so far uses the time axis, the silence and the marks included. Only the
    // battery's first part uses the volts axis on the right; parts added later copy the axes of
    // their first part.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(lines.TimeAxis);
        series->attachAxis(series == lines.Battery[0] ? battery : positions);
    }
    // The battery axis is scaled once here from every frame, so it stays fixed as the range
    // changes.
    ScaleBattery(*battery, plot);
    return lines;
}

// The gap is two columns' worth of time, but never less than LongestHold. For example, 60 s shown
// over 600 columns gives 200 ms.
double LineGapMs(double fromMs, double toMs, int columns) {
    return std::max(static_cast<double>(LongestHold.count()), 2 * (toMs - fromMs) / columns);
}

// Lines, silence spans and marks are all decimated for the same range and column count. Each
// series is replaced on every call, so nothing is left over from the previous range.
double DrawTimeLines(TimeLines& lines, const RecordingPlot& plot, double fromMs, double toMs,
                     int columns) {
    const DecimatedLines decimated = plot.Decimate(fromMs, toMs, columns);
    const double gap = LineGapMs(fromMs, toMs, columns);
    ShowLineParts(*lines.Chart, lines.Throttle, decimated.Throttle, gap, AsIs);
    ShowLineParts(*lines.Chart, lines.Brake, decimated.Brake, gap, AsIs);
    ShowLineParts(*lines.Chart, lines.Battery, decimated.Battery, gap, BatteryVolts);
    // Each silence span adds four points: up at its start, across the top, and down at its end.
    // Between spans the edge runs along 0, where the area has no height.
    QList<QPointF> edge;
    for (const auto& s : plot.DecimateSpans(fromMs, toMs, columns)) {
        const double f = static_cast<double>(s.FromMs) / MsPerSecond;
        const double t = static_cast<double>(s.ToMs) / MsPerSecond;
        edge << QPointF(f, 0) << QPointF(f, Full) << QPointF(t, Full) << QPointF(t, 0);
    }
    lines.SilenceEdge->replace(edge);
    lines.Presses->replace(
        MarkPoints(RecordingPlot::DecimateMarks(plot.LaneChangePresses(), fromMs, toMs, columns),
                   PressHeight));
    // The three kinds of event share the same decimation and height; only the times read for each
    // kind differ.
    const auto events = [&](RecordEvent kind) {
        return MarkPoints(
            RecordingPlot::DecimateMarks(plot.EventTimes(kind), fromMs, toMs, columns),
            EventHeight);
    };
    lines.Starts->replace(events(RecordEvent::Start));
    lines.Stops->replace(events(RecordEvent::Stop));
    lines.Losses->replace(events(RecordEvent::Lost));
    return gap;
}

// `parts` must already hold the first part, the one named in the legend, because the new parts
// copy its pen and axes. The breaks returned by LineBreaks are indices into `points`, limited to
// MostLineParts - 1 of them.
void ShowLineParts(QChart& chart, std::vector<QLineSeries*>& parts,
                   const std::vector<PlotPoint>& points, double gapMs, double (*scale)(int),
                   double shiftMs) {
    const auto breaks = LineBreaks(points, gapMs, MostLineParts - 1);
    // Added parts hide their legend markers, so each line keeps a single legend entry. Parts are
    // only ever added: when a range has fewer stretches, the extra parts are left empty.
    while (parts.size() < breaks.size() + 1) {
        auto* part = new QLineSeries;
        part->setPen(parts.front()->pen());
        chart.addSeries(part);
        for (QAbstractAxis* axis : parts.front()->attachedAxes()) part->attachAxis(axis);
        for (auto* marker : chart.legend()->markers(part)) marker->setVisible(false);
        parts.push_back(part);
    }
    std::size_t begin = 0;
    // Each part ends at its break, and the part after the last break takes the remaining points.
    // Any later parts get an end equal to begin, so they are emptied. For example, 10 points with
    // breaks {4, 7} across 4 parts give 0 to 3, 4 to 6, 7 to 9, and an empty fourth part.
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const std::size_t end = part < breaks.size()    ? breaks[part]
                                : part == breaks.size() ? points.size()
                                                        : begin;
        QList<QPointF> line;
        line.reserve(static_cast<qsizetype>(end - begin));
        for (std::size_t i = begin; i < end; ++i)
            line.append({(points[i].TimeMs + shiftMs) / MsPerSecond, scale(points[i].Value)});
        parts[part]->replace(line);
        begin = end;
    }
}

}  // namespace pace
