// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotWindow.h"

#include <QAction>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsLineItem>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScatterSeries>
#include <QScreen>
#ifdef PACE_HAVE_SVG
#include <QSvgGenerator>
#endif
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "BoxText.h"
#include "PlotDialogs.h"
#include "RecordFile.h"
#include "RecordingPlotText.h"
#include "TimeText.h"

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
        "drag: move · Ctrl+arrows: frame by frame · Home: the whole recording");
}

// The faint line of a recording compared with the one shown.
const QColor ComparedColour(0, 128, 0, 80);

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

// The size the window opens at: PlotWindowSize for its screen, at least its least size.
QSize OpeningSize(const QWidget& window) {
    const QScreen* screen = window.screen();
    const QSize fitting =
        screen != nullptr ? PlotWindowSize(screen->availableGeometry().size()) : QSize(1200, 800);
    return fitting.expandedTo(window.minimumSizeHint());
}

#ifdef PACE_HAVE_SVG
// The installed family that text in the font `named` is drawn with: the family the font
// matches, or one the toolkit substitutes for it; none when neither is installed.
QString DrawnFamily(const QString& named, const QStringList& installed) {
    const QString drawn = QFontInfo(QFont(named)).family();
    if (installed.contains(drawn, Qt::CaseInsensitive)) return drawn;
    for (const QString& substitute : QFont::substitutes(named))
        if (installed.contains(substitute, Qt::CaseInsensitive)) return substitute;
    return {};
}

// The families an SVG picture names, each as the family its text was drawn with (a name such
// as the system's dialog font is an alias that no viewer has), then a generic family.
QByteArray WithDrawnFamilies(const QByteArray& svg) {
    const QRegularExpression named(QStringLiteral("font-family=\"([^\"]*)\""));
    const QStringList installed = QFontDatabase::families();
    const QString text = QString::fromUtf8(svg);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype from = 0;
    for (auto found = named.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const QString family = DrawnFamily(match.captured(1), installed)
                                   .remove(QLatin1Char('\''))
                                   .remove(QLatin1Char('"'))
                                   .toHtmlEscaped();
        const QString generic = QFontInfo(QFont(match.captured(1))).fixedPitch()
                                    ? QStringLiteral("monospace")
                                    : QStringLiteral("sans-serif");
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += QStringLiteral("font-family=\"") +
               (family.isEmpty() ? QString() : QLatin1Char('\'') + family + QStringLiteral("', ")) +
               generic + QLatin1Char('"');
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out.toUtf8();
}
#endif

}  // namespace

QSize PlotWindowSize(QSize available) {
    // The frame: its title bar and edges.
    constexpr QSize frame(48, 72);
    return QSize(1200, 800).boundedTo(available - frame);
}

RecordingPlot ReadPlot(const QString& path) {
    // Opened as --replay opens a recording: never waiting on a pipe, refusing what is no file.
    return PlotRecordingFile(path.toStdString());
}

FocusChartView::FocusChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
}

void FocusChartView::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    if (!hasFocus() || !FocusShown_) return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void FocusChartView::ShowFocus(bool shown) {
    FocusShown_ = shown;
    viewport()->update();
}

void FocusChartView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void FocusChartView::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}

TimeChartView::TimeChartView(QChart* chart, QWidget* parent) : FocusChartView(chart, parent) {
    setRubberBand(QChartView::HorizontalRubberBand);
    setMouseTracking(true);
    Cursor_ = new QGraphicsLineItem(chart);
    Cursor_->setPen(QPen(QColor(0, 0, 0, 110), 1, Qt::DashLine));
    Cursor_->setZValue(100);
    Cursor_->hide();
}

void TimeChartView::ShowCursorAt(std::optional<double> seconds) {
    auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).constFirst());
    if (!seconds || *seconds < axis->min() || *seconds > axis->max()) {
        Cursor_->hide();
        return;
    }
    const QRectF area = chart()->plotArea();
    const double x = chart()->mapToPosition({*seconds, 0}, chart()->series().constFirst()).x();
    Cursor_->setLine(x, area.top(), x, area.bottom());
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
        if (chart()->plotArea().contains(inChart))
            OnPointer(chart()->mapToValue(inChart).x());
        else
            OnPointer(std::nullopt);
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
    if (OnPointer) OnPointer(std::nullopt);
    QChartView::leaveEvent(event);
}

PlotWindow::PlotWindow(RecordingPlot plot, const QString& name, QWidget* parent)
    : PlotWindow(std::make_shared<const RecordingPlot>(std::move(plot)), name, nullptr, parent) {}

PlotWindow::PlotWindow(RecordingPlot plot, const QString& name, Dialogs& dialogs, QWidget* parent)
    : PlotWindow(std::make_shared<const RecordingPlot>(std::move(plot)), name, &dialogs, parent) {}

PlotWindow::PlotWindow(std::shared_ptr<const RecordingPlot> plot, const QString& name,
                       Dialogs& dialogs, QWidget* parent)
    : PlotWindow(std::move(plot), name, &dialogs, parent) {}

PlotWindow::PlotWindow(std::shared_ptr<const RecordingPlot> plot, const QString& name,
                       Dialogs* dialogs, QWidget* parent)
    : QWidget(parent),
      // The boxes and choosers appear over this window, not over the window that opened it.
      OwnBoxes_(dialogs != nullptr
                    ? dialogs->OwnedBy(this)
                    : QtDialogs(QGuiApplication::applicationDisplayName()).OwnedBy(this)),
      Boxes_(OwnBoxes_ ? *OwnBoxes_ : *dialogs),
      Plot_(std::move(plot)),
      Name_(name) {
    setWindowTitle(name);
    const PlotSummary& s = Plot_->Summary();
    First_ = static_cast<double>(s.FirstMs) / MsPerSecond;
    Last_ = std::max(static_cast<double>(s.LastMs) / MsPerSecond, First_ + 1);
    QString summary = QString::fromStdString(SummaryText(s));
    if (!Plot_->LeftOut().empty())
        summary +=
            QStringLiteral(" · left out at the end: ") + QString::fromStdString(Plot_->LeftOut());

    // The picture's title line: the file's name and the session's date.
    Title = new QLabel(
        s.Date.empty() ? name : name + QStringLiteral(" · ") + QString::fromStdString(s.Date),
        this);
    Title->setObjectName(QStringLiteral("Title"));
    QFont large = Title->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    Title->setFont(large);
    Title->hide();

    Summary = new QLabel(summary, this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Summary->setAccessibleName(QStringLiteral("Summary"));
    QFont bold = Summary->font();
    bold.setBold(true);
    Summary->setFont(bold);

    CompareSummary = new QLabel(this);
    CompareSummary->setObjectName(QStringLiteral("CompareSummary"));
    CompareSummary->setWordWrap(true);
    CompareSummary->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    CompareSummary->setAccessibleName(QStringLiteral("Summary of the recording compared"));
    CompareSummary->hide();

    MakeTimeChart();
    Pointer = new QLabel(Hint(), this);
    Pointer->setObjectName(QStringLiteral("Pointer"));
    Pointer->setAccessibleName(QStringLiteral("Value under the pointer"));
    // Broken into lines rather than widening the window past a small screen.
    Pointer->setWordWrap(true);
    MakeBandsChart();
    MakeMenus();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Title);
    layout->addWidget(Summary);
    layout->addWidget(CompareSummary);
    layout->addWidget(Time, 3);
    layout->addWidget(Pointer);
    layout->addWidget(Bands, 2);
    setAccessibleName(QStringLiteral("Recording ") + name);
    setAccessibleDescription(summary);
    Time->setAccessibleDescription(summary);
    setTabOrder(Time, Bands);
    Time->setFocus();
    resize(OpeningSize(*this));
    ResetRange();
}

PlotWindow::~PlotWindow() {
    // A recording still being read for a comparison: its thread ends with the reading.
    if (Reading_) Reading_->wait();
}

void PlotWindow::MakeMenus() {
    MenuBar = new QMenuBar(this);
    MenuBar->setAccessibleName(QStringLiteral("Menu bar"));
    QMenu* file = MenuBar->addMenu(QStringLiteral("&File"));
    file->setAccessibleName(QStringLiteral("File"));
    ExportAction = file->addAction(QStringLiteral("&Export Picture…"));
    ExportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(ExportAction, &QAction::triggered, this, &PlotWindow::ExportPictureClick);
    CompareAction = file->addAction(QStringLiteral("Com&pare With…"));
    connect(CompareAction, &QAction::triggered, this, &PlotWindow::CompareClick);
    file->addSeparator();
    CloseAction = file->addAction(QStringLiteral("&Close"));
    CloseAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    connect(CloseAction, &QAction::triggered, this, &QWidget::close);
    QMenu* view = MenuBar->addMenu(QStringLiteral("&View"));
    view->setAccessibleName(QStringLiteral("View"));
    ResetZoomAction = view->addAction(QStringLiteral("&Reset Zoom"));
    ResetZoomAction->setShortcut(QKeySequence(Qt::Key_Home));
    connect(ResetZoomAction, &QAction::triggered, this, &PlotWindow::ResetRange);
    // The shortcuts work wherever the focus is in the window.
    addActions({ExportAction, CompareAction, CloseAction, ResetZoomAction});
}

void PlotWindow::ShowAsPicture(bool picture) {
    AsPicture_ = picture;
    MenuBar->setVisible(!picture);
    Title->setVisible(picture);
    Pointer->setVisible(!picture);
    Time->ShowFocus(!picture);
    Bands->ShowFocus(!picture);
    Time->ShowCursorAt(picture ? std::nullopt : PointerSeconds_);
}

void PlotWindow::UseFolder(const QString& folder) {
    Folder_ = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString PlotWindow::StartFolder(QStandardPaths::StandardLocation otherwise) const {
    if (!Folder_.isEmpty() && QFileInfo(Folder_).isDir()) return Folder_;
    return QStandardPaths::writableLocation(otherwise);
}

void PlotWindow::ExportPictureClick() {
    const QString path = AskPictureName(
        Boxes_, QDir(StartFolder(QStandardPaths::PicturesLocation))
                    .filePath(QFileInfo(Name_).completeBaseName() + QStringLiteral(".png")));
    if (path.isEmpty()) return;
    UseFolder(QFileInfo(path).absolutePath());
    GuardedInBox(Boxes_, [&] {
        // Drawn at the picture's size in a window of its own, so that this one keeps its size.
        PlotWindow picture(Plot_, Name_, Boxes_);
        if (Compared_) picture.Compare(Compared_, ComparedName_);
        picture.ShowRange(RangeFrom(), RangeTo());
        ExportPicture(picture, path);
    });
}

void PlotWindow::CompareClick() {
    if (Reading_) return;
    const QString path =
        AskRecordingToCompare(Boxes_, StartFolder(QStandardPaths::DocumentsLocation));
    if (path.isEmpty()) return;
    UseFolder(QFileInfo(path).absolutePath());
    // Read off the user-interface thread: a long recording takes seconds.
    auto result = std::make_shared<std::variant<std::string, RecordingPlot>>();
    Reading_.reset(QThread::create([path, result] {
        try {
            *result = ReadPlot(path);
        } catch (const std::exception& e) {
            *result = std::string(e.what());
        }
    }));
    CompareAction->setEnabled(false);
    CompareSummary->setText(QStringLiteral("Reading %1…").arg(QFileInfo(path).fileName()));
    CompareSummary->show();
    connect(Reading_.get(), &QThread::finished, this, [this, path, result] {
        Reading_->wait();  // it has finished its work, and ends
        Reading_.reset();
        CompareAction->setEnabled(true);
        if (auto* plot = std::get_if<RecordingPlot>(result.get())) {
            Compare(std::make_shared<const RecordingPlot>(std::move(*plot)),
                    QFileInfo(path).fileName());
        } else {
            CompareSummary->setVisible(Compared_ != nullptr);
            if (Compared_) ShowComparedSummary();
            Boxes_.StandardError(BoxText(std::get<std::string>(*result)));
        }
        emit CompareRead();
    });
    Reading_->start();
}

void PlotWindow::Compare(std::shared_ptr<const RecordingPlot> other, const QString& name) {
    Compared_ = std::move(other);
    ComparedName_ = name;
    const PlotSummary& theirs = Compared_->Summary();
    ComparedShiftMs_ = First_ * MsPerSecond - static_cast<double>(theirs.FirstMs);
    Last_ =
        std::max(static_cast<double>(Plot_->Summary().LastMs) / MsPerSecond,
                 First_ + std::max(static_cast<double>(theirs.DurationMs()) / MsPerSecond, 1.0));
    ShowComparedSummary();
    CompareSummary->show();

    if (ComparedThrottle_.empty()) {
        auto* line = Line(QStringLiteral("Throttle of %1").arg(name), ComparedColour, 1.5);
        Time->chart()->addSeries(line);
        for (QAbstractAxis* axis : Throttle_.front()->attachedAxes()) line->attachAxis(axis);
        ComparedThrottle_.push_back(line);
    } else {
        ComparedThrottle_.front()->setName(QStringLiteral("Throttle of %1").arg(name));
    }
    if (ComparedBands_ == nullptr) {
        ComparedBands_ = new QBarSet(name);
        ComparedBands_->setColor(ComparedColour);
        ComparedBands_->setBorderColor(ThrottleColour);
        ComparedBands_->setLabelColor(Qt::black);
        BandSeries_->append(ComparedBands_);
    }
    ComparedBands_->setLabel(name);
    ComparedBands_->remove(0, ComparedBands_->count());
    for (const double share : Compared_->BandShares())
        ComparedBands_->append(std::round(share * 10) / 10);
    BandSeries_->barSets().constFirst()->setLabel(Name_);
    // Two bars a band: each as wide as it can be, and its share without the unit that the
    // axis gives, so that the labels of neighbours do not run into each other.
    BandSeries_->setBarWidth(0.9);
    BandSeries_->setLabelsFormat(QStringLiteral("@value"));
    ScaleBands();
    Bands->chart()->legend()->show();
    ShowBandsDescription();
    ResetRange();
}

void PlotWindow::ShowComparedSummary() {
    CompareSummary->setText(ComparedName_ + QStringLiteral(": ") +
                            QString::fromStdString(SummaryText(Compared_->Summary())));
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

    // Labelled by the window (ShowRange): in seconds, or as a clock for a long recording.
    TimeAxis_ = new QCategoryAxis;
    TimeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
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
    for (const auto& v : Plot_->Values())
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
    Time->OnStep = [this](int frames) { StepPointer(frames); };
    connect(TimeAxis_, &QValueAxis::rangeChanged, this, [this](qreal from, qreal to) {
        // A span dragged across: the chart zoomed itself.
        if (!Redrawing_) ShowRange(from, to);
    });
    connect(chart, &QChart::plotAreaChanged, this, [this] { Redraw(); });
}

void PlotWindow::MakeBandsChart() {
    const auto shares = Plot_->BandShares();
    auto* set = new QBarSet(QStringLiteral("Share of the time"));
    set->setColor(ThrottleColour);
    set->setLabelColor(Qt::black);
    QStringList bands;
    for (int band = 0; band < ThrottleBands; ++band) {
        set->append(std::round(shares[static_cast<std::size_t>(band)] * 10) / 10);
        bands << QStringLiteral("%1 %").arg(band * 10);
    }
    BandSeries_ = new QBarSeries;
    BandSeries_->append(set);
    BandSeries_->setLabelsVisible(true);
    BandSeries_->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    BandSeries_->setLabelsFormat(QStringLiteral("@value %"));
    BandSeries_->setLabelsPrecision(4);
    auto* chart = new QChart;
    chart->addSeries(BandSeries_);
    chart->legend()->hide();
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setTitle(QStringLiteral("Where the throttle spends its time (each frame until the next, "
                                   "at most %1 ms)")
                        .arg(LongestHold.count()));
    chart->setMargins(QMargins(4, 0, 4, 4));
    auto* axisX = new QBarCategoryAxis;
    axisX->append(bands);
    axisX->setTitleText(QStringLiteral("Throttle position (nearest point of the throttle curve)"));
    BandsAxis_ = new QValueAxis;
    auto* axisY = BandsAxis_;
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setLabelFormat(QStringLiteral("%d %"));
    axisY->setTitleText(QStringLiteral("Share of the time"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    BandSeries_->attachAxis(axisX);
    BandSeries_->attachAxis(axisY);
    Bands = new FocusChartView(chart, this);
    Bands->setObjectName(QStringLiteral("Bands"));
    Bands->setAccessibleName(QStringLiteral("Share of the time at each throttle position"));
    ScaleBands();
    ShowBandsDescription();
}

void PlotWindow::ScaleBands() {
    double highest = 0;
    for (const QBarSet* set : BandSeries_->barSets())
        for (int band = 0; band < set->count(); ++band) highest = std::max(highest, set->at(band));
    BandsAxis_->setRange(0, std::max(10.0, std::ceil(highest * 1.15 / 10) * 10));
    BandsAxis_->setTickInterval(TickStep(BandsAxis_->max(), 7));
}

void PlotWindow::ShowBandsDescription() {
    const auto shares = Plot_->BandShares();
    std::array<double, ThrottleBands> compared{};
    if (Compared_) compared = Compared_->BandShares();
    QString description;
    for (std::size_t band = 0; band < shares.size(); ++band) {
        description +=
            QStringLiteral("%1 %: %2 % of the time").arg(band * 10).arg(shares[band], 0, 'f', 1);
        if (Compared_)
            description +=
                QStringLiteral(", %1 % in %2").arg(compared[band], 0, 'f', 1).arg(ComparedName_);
        description += QStringLiteral(". ");
    }
    Bands->setAccessibleDescription(description.trimmed());
}

void PlotWindow::ShowRange(double fromSeconds, double toSeconds) {
    const double whole = Last_ - First_;
    double span = std::clamp(toSeconds - fromSeconds, 0.01, whole);
    double from = std::clamp(fromSeconds, First_, Last_ - span);
    const bool clock = Last_ - First_ > ClockAxisFromSeconds;
    TimeAxis_->setTitleText(clock ? QStringLiteral("Time since the start (h:mm:ss)")
                                  : QStringLiteral("Time since the start (s)"));
    const double step = clock ? ClockTickStep(span) : TickStep(span);
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    Redrawing_ = true;
    for (const QString& label : TimeAxis_->categoriesLabels()) TimeAxis_->remove(label);
    TimeAxis_->setRange(from, from + span);
    // A label at each multiple of the step within the range; the first category begins a step
    // before the first label, outside the range.
    const double first = std::ceil(from / step - 1e-9) * step;
    TimeAxis_->setStartValue(first - step);
    for (double t = first; t <= from + span + step * 1e-9; t += step) {
        const QString label = clock ? QString::fromStdString(ClockText(t, decimals))
                                    : QString::number(t, 'f', decimals);
        TimeAxis_->append(label, t);
    }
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
    const DecimatedLines lines = Plot_->Decimate(from, to, columns);
    // A gap of two columns or more without frames, longer than a frame holds, breaks a line.
    const double gap =
        std::max(static_cast<double>(LongestHold.count()), 2 * (to - from) / columns);
    const auto asIs = [](int v) { return static_cast<double>(v); };
    ShowLine(Throttle_, lines.Throttle, gap, asIs);
    ShowLine(Brake_, lines.Brake, gap, asIs);
    ShowLine(Battery_, lines.Battery, gap,
             [](int byte) { return BatteryVoltsOf(static_cast<std::uint8_t>(byte)); });
    QList<QPointF> edge;
    for (const auto& s : Plot_->DecimateSpans(from, to, columns)) {
        const double f = static_cast<double>(s.FromMs) / MsPerSecond;
        const double t = static_cast<double>(s.ToMs) / MsPerSecond;
        edge << QPointF(f, 0) << QPointF(f, Full) << QPointF(t, Full) << QPointF(t, 0);
    }
    SilenceEdge_->replace(edge);
    Presses_->replace(MarkPoints(
        RecordingPlot::DecimateMarks(Plot_->LaneChangePresses(), from, to, columns), PressHeight));
    const auto events = [&](RecordEvent kind) {
        return MarkPoints(RecordingPlot::DecimateMarks(Plot_->EventTimes(kind), from, to, columns),
                          EventHeight);
    };
    Starts_->replace(events(RecordEvent::Start));
    Stops_->replace(events(RecordEvent::Stop));
    Losses_->replace(events(RecordEvent::Lost));
    if (Compared_) {
        const DecimatedLines theirs =
            Compared_->Decimate(from - ComparedShiftMs_, to - ComparedShiftMs_, columns);
        ShowLine(ComparedThrottle_, theirs.Throttle, gap, asIs, ComparedShiftMs_);
    }
    Time->ShowCursorAt(AsPicture_ ? std::nullopt : PointerSeconds_);
    Redrawing_ = false;
}

template <class Scale>
void PlotWindow::ShowLine(std::vector<QLineSeries*>& parts, const std::vector<PlotPoint>& points,
                          double gapMs, Scale scale, double shiftMs) {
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
            line.append({(points[i].TimeMs + shiftMs) / MsPerSecond, scale(points[i].Value)});
        parts[part]->replace(line);
        begin = end;
    }
}

void PlotWindow::PointAt(std::optional<double> seconds) {
    PointerSeconds_ = seconds;
    Time->ShowCursorAt(seconds);
    if (!seconds) {
        Pointer->setText(Hint());
        return;
    }
    const double ms = *seconds * MsPerSecond;
    QString text = QStringLiteral("At %1 s").arg(*seconds, 0, 'f', 3);
    if (*seconds >= 60)
        text += QStringLiteral(" (%1)").arg(
            QString::fromStdString(DurationText(static_cast<std::int64_t>(std::llround(ms)))));
    Pointer->setText(text + QStringLiteral(": ") + QString::fromStdString(StateText(*Plot_, ms)));
}

void PlotWindow::StepPointer(int frames) {
    const std::vector<std::int64_t>& times = Plot_->Times();
    if (times.empty() || frames == 0) return;
    const auto last = static_cast<std::ptrdiff_t>(times.size()) - 1;
    std::ptrdiff_t index = 0;
    if (!PointerSeconds_) {
        // From the first frame of the range forwards, or its last backwards.
        const double edge = (frames > 0 ? RangeFrom() : RangeTo()) * MsPerSecond;
        index = frames > 0 ? std::lower_bound(times.begin(), times.end(), edge) - times.begin()
                           : std::upper_bound(times.begin(), times.end(), edge) - times.begin() - 1;
    } else {
        // From the frame the pointer shows: the last at or before it.
        const double at = *PointerSeconds_ * MsPerSecond;
        const std::ptrdiff_t shown =
            std::upper_bound(times.begin(), times.end(), at) - times.begin() - 1;
        const bool between = shown < 0 || static_cast<double>(times[shown]) < at;
        index = shown + frames + (frames < 0 && between ? 1 : 0);
    }
    index = std::clamp<std::ptrdiff_t>(index, 0, last);
    const double seconds =
        static_cast<double>(times[static_cast<std::size_t>(index)]) / MsPerSecond;
    if (seconds < RangeFrom() || seconds > RangeTo()) {
        const double span = RangeTo() - RangeFrom();
        ShowRange(seconds - span / 2, seconds + span / 2);
    }
    PointAt(seconds);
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
    const auto refuse = [&name](const QString& reason) {
        throw std::runtime_error("cannot write the picture " + name + ": " + reason.toStdString());
    };
    // Written beside the picture and put in its place only when whole: a picture that was
    // there stays as it was when anything fails, and the part written goes with the file object.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) refuse(file.errorString());
    // The window as its picture shows it, until the picture is made.
    struct AsPicture {
        PlotWindow& Window;
        explicit AsPicture(PlotWindow& window) : Window(window) { Window.ShowAsPicture(true); }
        ~AsPicture() { Window.ShowAsPicture(false); }
        AsPicture(const AsPicture&) = delete;
        AsPicture& operator=(const AsPicture&) = delete;
    } asPicture(window);
    // Laid out at the picture's size without being shown: the first rendering delivers the
    // resizes that a hidden window holds back, and the charts lay themselves out after them.
    window.resize(PictureSize);
    (void)window.grab();
    QCoreApplication::processEvents();
    window.Redraw();
    // Made in memory first: a write to the file that falls short is then written on, so
    // that the write that fails outright tells the system's reason.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("png")) {
        made = window.grab().toImage().save(&buffer, "PNG");
    } else {
#ifdef PACE_HAVE_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(PictureSize);
        svg.setViewBox(QRect(QPoint(0, 0), PictureSize));
        svg.setTitle(window.windowTitle());
        svg.setDescription(window.accessibleDescription());
        QPainter painter(&svg);
        window.render(&painter);
        made = painter.end();
        bytes = WithDrawnFamilies(bytes);
#endif
    }
    if (!made) refuse(QStringLiteral("the picture could not be made"));
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + written, bytes.size() - written);
        if (part <= 0) refuse(file.errorString());
        written += part;
    }
    if (!file.commit()) refuse(file.errorString());
}

}  // namespace pace
