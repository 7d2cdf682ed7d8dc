// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotWindow.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#ifdef PACE_HAVE_SVG
#include <QSvgGenerator>
#endif
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "RecordFile.h"
#include "RecordingPlotText.h"

namespace pace {

namespace {

constexpr double MsPerSecond = 1000.0;
// The heights of the marks on the 0 to 255 scale: lane-change presses near the top, events
// near the bottom.
constexpr double PressHeight = 240;
constexpr double EventHeight = 12;
constexpr double Full = 255;

const QColor ThrottleColour(0, 128, 0);
const QColor BrakeColour(255, 0, 0);
const QColor BatteryColour(0, 90, 200);
const QColor SilenceColour(150, 150, 150, 90);

QString Hint() {
    return QStringLiteral(
        "Wheel or + and -: zoom · drag across: zoom to that span · arrows, Shift+drag or middle "
        "drag: move · Home: the whole recording");
}

// A tick step of 1, 2 or 5 times a power of ten giving some `ticks` ticks over `span`.
double TickStep(double span, double ticks = 10) {
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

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

QLineSeries* Line(const QString& name, const QColor& colour, double width) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    series->setPen(pen);
    return series;
}

QList<QPointF> MarkPoints(const std::vector<double>& times, double height) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(times.size()));
    for (const double t : times) points.append({t / MsPerSecond, height});
    return points;
}

}  // namespace

RecordingPlot ReadPlot(const QString& path) {
    // Opened as --replay opens a recording: never waiting on a pipe, refusing what is no file.
    return PlotRecordingFile(path.toStdString());
}

TimeChartView::TimeChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRubberBand(QChartView::HorizontalRubberBand);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    Cursor_ = new QGraphicsLineItem(chart);
    Cursor_->setPen(QPen(QColor(0, 0, 0, 110), 1, Qt::DashLine));
    Cursor_->setZValue(100);
    Cursor_->hide();
}

void TimeChartView::ShowCursor(std::optional<double> x) {
    if (!x) {
        Cursor_->hide();
        return;
    }
    const QRectF area = chart()->plotArea();
    Cursor_->setLine(*x, area.top(), *x, area.bottom());
    Cursor_->show();
}

double TimeChartView::SecondsAt(QPointF position) const {
    return chart()->mapToValue(chart()->mapFromScene(mapToScene(position.toPoint()))).x();
}

void TimeChartView::ZoomAround(double seconds, double factor) {
    auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
    const double from = axis->min();
    const double to = axis->max();
    if (OnRange) OnRange(seconds - (seconds - from) * factor, seconds + (to - seconds) * factor);
}

void TimeChartView::Pan(double share) {
    auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
    const double by = (axis->max() - axis->min()) * share;
    if (OnRange) OnRange(axis->min() + by, axis->max() + by);
}

void TimeChartView::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    ZoomAround(SecondsAt(event->position()), std::pow(0.8, steps));
    event->accept();
}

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
            Pan(-0.2);
            break;
        case Qt::Key_Right:
            Pan(0.2);
            break;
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
    if (OnPointer) {
        const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
        if (chart()->plotArea().contains(inChart)) {
            ShowCursor(inChart.x());
            OnPointer(chart()->mapToValue(inChart).x());
        } else {
            ShowCursor(std::nullopt);
            OnPointer(std::nullopt);
        }
    }
    QChartView::mouseMoveEvent(event);
}

void TimeChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (PanFrom_) {
        PanFrom_.reset();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void TimeChartView::leaveEvent(QEvent* event) {
    ShowCursor(std::nullopt);
    if (OnPointer) OnPointer(std::nullopt);
    QChartView::leaveEvent(event);
}

PlotWindow::PlotWindow(RecordingPlot plot, const QString& name, QWidget* parent)
    : QWidget(parent), Plot_(std::move(plot)) {
    setWindowTitle(name);
    const PlotSummary& s = Plot_.Summary();
    First_ = static_cast<double>(s.FirstMs) / MsPerSecond;
    Last_ = std::max(static_cast<double>(s.LastMs) / MsPerSecond, First_ + 1);
    QString summary = QString::fromStdString(SummaryText(s));
    if (!Plot_.LeftOut().empty())
        summary +=
            QStringLiteral(" · left out at the end: ") + QString::fromStdString(Plot_.LeftOut());

    Summary = new QLabel(summary, this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Summary->setAccessibleName(QStringLiteral("Summary"));
    QFont bold = Summary->font();
    bold.setBold(true);
    Summary->setFont(bold);

    MakeTimeChart();
    Pointer = new QLabel(Hint(), this);
    Pointer->setObjectName(QStringLiteral("Pointer"));
    Pointer->setAccessibleName(QStringLiteral("Value under the pointer"));
    MakeBandsChart();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Time, 3);
    layout->addWidget(Pointer);
    layout->addWidget(Bands, 2);
    setAccessibleName(QStringLiteral("Recording ") + name);
    setAccessibleDescription(summary);
    Time->setAccessibleDescription(summary);
    setTabOrder(Time, Bands);
    Time->setFocus();
    resize(1200, 800);
    ResetRange();
}

void PlotWindow::MakeTimeChart() {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));

    SilenceEdge_ = new QLineSeries(this);
    Silence_ = new QAreaSeries(SilenceEdge_);
    Silence_->setName(QStringLiteral("No signal"));
    Silence_->setBrush(SilenceColour);
    Silence_->setPen(Qt::NoPen);
    Throttle_ = {Line(QStringLiteral("Throttle"), ThrottleColour, 2)};
    Brake_ = {Line(QStringLiteral("Brake"), BrakeColour, 2)};
    Battery_ = {Line(QStringLiteral("Battery (V)"), BatteryColour, 1.5)};
    Presses_ = Marks(QStringLiteral("Lane change"), QScatterSeries::MarkerShapeTriangle,
                     QColor(230, 140, 0), 11);
    Starts_ =
        Marks(QStringLiteral("Start"), QScatterSeries::MarkerShapeRectangle, QColor(40, 40, 40), 9);
    Stops_ = Marks(QStringLiteral("Stop"), QScatterSeries::MarkerShapeRotatedRectangle,
                   QColor(120, 0, 160), 11);
    Losses_ =
        Marks(QStringLiteral("Lost"), QScatterSeries::MarkerShapeStar, QColor(200, 0, 100), 13);
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{
             Silence_, Battery_[0], Brake_[0], Throttle_[0], Presses_, Starts_, Stops_, Losses_})
        chart->addSeries(series);

    TimeAxis_ = new QValueAxis;
    TimeAxis_->setTitleText(QStringLiteral("Time since the start (s)"));
    TimeAxis_->setTickType(QValueAxis::TicksDynamic);
    TimeAxis_->setTickAnchor(0);
    auto* positions = new QValueAxis;
    positions->setRange(0, Full);
    positions->setTickCount(6);  // every 20 %: 0, 51, 102 ... 255
    positions->setLabelFormat(QStringLiteral("%d"));
    positions->setTitleText(QStringLiteral("Throttle and brake (0-255, as recorded)"));
    BatteryAxis_ = new QValueAxis;
    BatteryAxis_->setTitleText(QStringLiteral("Battery (V)"));
    BatteryAxis_->setLabelFormat(QStringLiteral("%.1f"));
    BatteryAxis_->setLinePenColor(BatteryColour);
    BatteryAxis_->setLabelsColor(BatteryColour);
    BatteryAxis_->setGridLineVisible(false);
    chart->addAxis(TimeAxis_, Qt::AlignBottom);
    chart->addAxis(positions, Qt::AlignLeft);
    chart->addAxis(BatteryAxis_, Qt::AlignRight);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(TimeAxis_);
        series->attachAxis(series == Battery_[0] ? BatteryAxis_ : positions);
    }
    // The battery's scale: its lowest and highest reading, a little apart.
    std::uint8_t low = 255, high = 0;
    for (const auto& v : Plot_.Values())
        if (v.BatteryByte != 0) {
            low = std::min(low, v.BatteryByte);
            high = std::max(high, v.BatteryByte);
        }
    if (high == 0)
        BatteryAxis_->setRange(0, 10);
    else
        BatteryAxis_->setRange(std::floor(BatteryVoltsOf(high) * 2 - 1) / 2,
                               std::ceil(BatteryVoltsOf(low) * 2 + 1) / 2);
    BatteryAxis_->setTickType(QValueAxis::TicksDynamic);
    BatteryAxis_->setTickAnchor(0);
    BatteryAxis_->setTickInterval(TickStep(BatteryAxis_->max() - BatteryAxis_->min(), 5));

    Time = new TimeChartView(chart, this);
    Time->setObjectName(QStringLiteral("Time"));
    Time->setAccessibleName(QStringLiteral("Throttle, brake and battery over time"));
    Time->OnRange = [this](double from, double to) { ShowRange(from, to); };
    Time->OnReset = [this] { ResetRange(); };
    Time->OnPointer = [this](std::optional<double> seconds) { PointAt(seconds); };
    connect(TimeAxis_, &QValueAxis::rangeChanged, this, [this](qreal from, qreal to) {
        // A span dragged across: the chart zoomed itself.
        if (!Redrawing_) ShowRange(from, to);
    });
    connect(chart, &QChart::plotAreaChanged, this, [this] { Redraw(); });
}

void PlotWindow::MakeBandsChart() {
    const auto shares = Plot_.BandShares();
    auto* set = new QBarSet(QStringLiteral("Share of the time"));
    set->setColor(ThrottleColour);
    set->setLabelColor(Qt::black);
    QStringList bands;
    QString description;
    double highest = 0;
    for (int band = 0; band < ThrottleBands; ++band) {
        const double share = shares[static_cast<std::size_t>(band)];
        set->append(std::round(share * 10) / 10);
        highest = std::max(highest, share);
        bands << QStringLiteral("%1 %").arg(band * 10);
        description +=
            QStringLiteral("%1 %: %2 % of the time. ").arg(band * 10).arg(share, 0, 'f', 1);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value %"));
    series->setLabelsPrecision(4);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setTitle(QStringLiteral("Where the throttle spends its time (each frame until the next, "
                                   "at most %1 ms)")
                        .arg(LongestHold.count()));
    chart->setMargins(QMargins(4, 0, 4, 4));
    auto* axisX = new QBarCategoryAxis;
    axisX->append(bands);
    axisX->setTitleText(QStringLiteral("Throttle position (nearest point of the throttle curve)"));
    auto* axisY = new QValueAxis;
    axisY->setRange(0, std::max(10.0, std::ceil(highest * 1.15 / 10) * 10));
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setTickInterval(TickStep(axisY->max(), 7));
    axisY->setLabelFormat(QStringLiteral("%d %"));
    axisY->setTitleText(QStringLiteral("Share of the time"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    Bands = new QChartView(chart, this);
    Bands->setObjectName(QStringLiteral("Bands"));
    Bands->setRenderHint(QPainter::Antialiasing);
    Bands->setFocusPolicy(Qt::StrongFocus);
    Bands->setAccessibleName(QStringLiteral("Share of the time at each throttle position"));
    Bands->setAccessibleDescription(description.trimmed());
}

void PlotWindow::ShowRange(double fromSeconds, double toSeconds) {
    const double whole = Last_ - First_;
    double span = std::clamp(toSeconds - fromSeconds, 0.01, whole);
    double from = std::clamp(fromSeconds, First_, Last_ - span);
    const double step = TickStep(span);
    Redrawing_ = true;
    TimeAxis_->setRange(from, from + span);
    TimeAxis_->setTickInterval(step);
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    TimeAxis_->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    Redrawing_ = false;
    Redraw();
}

void PlotWindow::ResetRange() { ShowRange(First_, Last_); }

double PlotWindow::RangeFrom() const { return TimeAxis_->min(); }
double PlotWindow::RangeTo() const { return TimeAxis_->max(); }

void PlotWindow::Redraw() {
    if (Redrawing_) return;
    Redrawing_ = true;
    const double from = TimeAxis_->min() * MsPerSecond;
    const double to = TimeAxis_->max() * MsPerSecond;
    const int columns = std::max(100, static_cast<int>(Time->chart()->plotArea().width()));
    const DecimatedLines lines = Plot_.Decimate(from, to, columns);
    // A gap of two columns or more without frames, longer than a frame holds, breaks a line.
    const double gap =
        std::max(static_cast<double>(LongestHold.count()), 2 * (to - from) / columns);
    const auto asIs = [](int v) { return static_cast<double>(v); };
    ShowLine(Throttle_, lines.Throttle, gap, asIs);
    ShowLine(Brake_, lines.Brake, gap, asIs);
    ShowLine(Battery_, lines.Battery, gap,
             [](int byte) { return BatteryVoltsOf(static_cast<std::uint8_t>(byte)); });
    QList<QPointF> edge;
    for (const auto& s : Plot_.DecimateSpans(from, to, columns)) {
        const double f = static_cast<double>(s.FromMs) / MsPerSecond;
        const double t = static_cast<double>(s.ToMs) / MsPerSecond;
        edge << QPointF(f, 0) << QPointF(f, Full) << QPointF(t, Full) << QPointF(t, 0);
    }
    SilenceEdge_->replace(edge);
    Presses_->replace(MarkPoints(
        RecordingPlot::DecimateMarks(Plot_.LaneChangePresses(), from, to, columns), PressHeight));
    const auto events = [&](RecordEvent kind) {
        return MarkPoints(RecordingPlot::DecimateMarks(Plot_.EventTimes(kind), from, to, columns),
                          EventHeight);
    };
    Starts_->replace(events(RecordEvent::Start));
    Stops_->replace(events(RecordEvent::Stop));
    Losses_->replace(events(RecordEvent::Lost));
    Redrawing_ = false;
}

template <class Scale>
void PlotWindow::ShowLine(std::vector<QLineSeries*>& parts, const std::vector<PlotPoint>& points,
                          double gapMs, Scale scale) {
    const auto breaks = LineBreaks(points, gapMs, MostLineParts - 1);
    QChart* chart = Time->chart();
    while (parts.size() < breaks.size() + 1) {
        auto* part = new QLineSeries;
        part->setPen(parts.front()->pen());
        chart->addSeries(part);
        for (QAbstractAxis* axis : parts.front()->attachedAxes()) part->attachAxis(axis);
        for (auto* marker : chart->legend()->markers(part)) marker->setVisible(false);
        parts.push_back(part);
    }
    std::size_t begin = 0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const std::size_t end = part < breaks.size()    ? breaks[part]
                                : part == breaks.size() ? points.size()
                                                        : begin;
        QList<QPointF> line;
        line.reserve(static_cast<qsizetype>(end - begin));
        for (std::size_t i = begin; i < end; ++i)
            line.append({points[i].TimeMs / MsPerSecond, scale(points[i].Value)});
        parts[part]->replace(line);
        begin = end;
    }
}

void PlotWindow::PointAt(std::optional<double> seconds) {
    if (!seconds) {
        Pointer->setText(Hint());
        return;
    }
    const double ms = *seconds * MsPerSecond;
    QString text = QStringLiteral("At %1 s").arg(*seconds, 0, 'f', 3);
    if (*seconds >= 60)
        text += QStringLiteral(" (%1)").arg(
            QString::fromStdString(DurationText(static_cast<std::int64_t>(std::llround(ms)))));
    Pointer->setText(text + QStringLiteral(": ") + QString::fromStdString(StateText(Plot_, ms)));
}

void CheckPictureName(const QString& path) {
    const std::string name = QuotedFileName(path.toStdString());
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        throw std::runtime_error("cannot write the picture " + name +
                                 ": its name must end in .png or .svg");
#ifndef PACE_HAVE_SVG
    if (suffix == QLatin1String("svg"))
        throw std::runtime_error("cannot write the picture " + name +
                                 ": this build writes PNG pictures only");
#endif
}

void ExportPicture(PlotWindow& window, const QString& path) {
    CheckPictureName(path);
    const std::string name = QuotedFileName(path.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the picture " + name + ": " +
                                 file.errorString().toStdString());
    // Laid out at the picture's size without being shown: the first rendering delivers the
    // resizes that a hidden window holds back, and the charts lay themselves out after them.
    window.resize(PictureSize);
    (void)window.grab();
    QCoreApplication::processEvents();
    window.Redraw();
    bool written = false;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("png")) {
        written = window.grab().toImage().save(&file, "PNG");
    } else {
#ifdef PACE_HAVE_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(PictureSize);
        svg.setViewBox(QRect(QPoint(0, 0), PictureSize));
        svg.setTitle(window.windowTitle());
        svg.setDescription(window.accessibleDescription());
        QPainter painter(&svg);
        window.render(&painter);
        written = painter.end();
#endif
    }
    written = written && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const std::string reason = file.error() != QFileDevice::NoError
                                       ? file.errorString().toStdString()
                                       : std::string("the picture could not be made");
        file.remove();
        throw std::runtime_error("cannot write the picture " + name + ": " + reason);
    }
}

}  // namespace pace
