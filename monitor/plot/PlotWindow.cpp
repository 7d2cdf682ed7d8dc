// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotWindow.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "BoxText.h"
#include "PhraseText.h"
#include "PlotDialogs.h"
#include "RecordFile.h"
#include "RecordingPlotText.h"
#include "TimeText.h"

namespace pace {

namespace {

QString Hint() {
    //: The line under the chart while the pointer is elsewhere: the keys and the mouse.
    return PlotWindow::tr(
        "Wheel or + and -: zoom · drag across: zoom to that span · arrows, Shift+drag or middle "
        "drag: move · Ctrl+arrows: frame by frame · Home: the whole recording");
}

// The summary line in the user's language.
QString SummaryLine(const PlotSummary& summary) {
    QStringList parts;
    for (const Phrase& part : SummaryParts(summary)) parts << Translated(part);
    return parts.join(QString::fromUtf8(SummaryJoint));
}

// The faint line of a recording compared with the one shown.
const QColor ComparedColour(0, 128, 0, 80);

// The size the window opens at: PlotWindowSize for its screen, at least its least size.
QSize OpeningSize(const QWidget& window) {
    const QScreen* screen = window.screen();
    const QSize fitting =
        screen != nullptr ? PlotWindowSize(screen->availableGeometry().size()) : QSize(1200, 800);
    return fitting.expandedTo(window.minimumSizeHint());
}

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
    QString summary = SummaryLine(s);
    if (Plot_->LeftOut())
        //: The summary, then what the recording holds at its end that could not be read.
        summary = tr("%1 · left out at the end: %2").arg(summary, Translated(*Plot_->LeftOut()));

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
    Summary->setAccessibleName(tr("Summary"));
    QFont bold = Summary->font();
    bold.setBold(true);
    Summary->setFont(bold);

    CompareSummary = new QLabel(this);
    CompareSummary->setObjectName(QStringLiteral("CompareSummary"));
    CompareSummary->setWordWrap(true);
    CompareSummary->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    CompareSummary->setAccessibleName(tr("Summary of the recording compared"));
    CompareSummary->hide();

    MakeTimeChart();
    Pointer = new QLabel(Hint(), this);
    Pointer->setObjectName(QStringLiteral("Pointer"));
    Pointer->setAccessibleName(tr("Value under the pointer"));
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
    //: The window's name for a screen reader: the recording's file name.
    setAccessibleName(tr("Recording %1").arg(name));
    setAccessibleDescription(summary);
    Time->setAccessibleDescription(summary);
    setTabOrder(Time, Bands);
    Time->setFocus();
    resize(OpeningSize(*this));
    ResetRange();
}

// A recording still being read for a comparison ends with its reading as Reading_ goes.
PlotWindow::~PlotWindow() = default;

void PlotWindow::MakeMenus() {
    MenuBar = new QMenuBar(this);
    MenuBar->setAccessibleName(tr("Menu bar"));
    QMenu* file = MenuBar->addMenu(tr("&File"));
    //: The File menu's name for a screen reader, without its accelerator.
    file->setAccessibleName(tr("File"));
    ExportAction = file->addAction(tr("&Export Picture…"));
    ExportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(ExportAction, &QAction::triggered, this, &PlotWindow::ExportPictureClick);
    CompareAction = file->addAction(tr("Com&pare With…"));
    connect(CompareAction, &QAction::triggered, this, &PlotWindow::CompareClick);
    file->addSeparator();
    //: Closes the plot window.
    CloseAction = file->addAction(tr("&Close"));
    CloseAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    connect(CloseAction, &QAction::triggered, this, &QWidget::close);
    QMenu* view = MenuBar->addMenu(tr("&View"));
    //: The View menu's name for a screen reader, without its accelerator.
    view->setAccessibleName(tr("View"));
    ResetZoomAction = view->addAction(tr("&Reset Zoom"));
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
    return ChooserStart(Folder_, otherwise);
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
    if (Reading_.Running()) return;
    const QString path =
        AskRecordingToCompare(Boxes_, StartFolder(QStandardPaths::DocumentsLocation));
    if (path.isEmpty()) return;
    UseFolder(QFileInfo(path).absolutePath());
    // Read off the user-interface thread: a long recording takes seconds.
    Reading_.Start([path] { return ReadPlot(path); },
                   [this, path](ReadOutcome<RecordingPlot> read) {
                       CompareAction->setEnabled(true);
                       if (read.Value) {
                           Compare(std::make_shared<const RecordingPlot>(std::move(*read.Value)),
                                   QFileInfo(path).fileName());
                       } else {
                           CompareSummary->setVisible(Compared_ != nullptr);
                           if (Compared_) ShowComparedSummary();
                           Boxes_.StandardError(BoxText(read.Why));
                       }
                       emit CompareRead();
                   });
    CompareAction->setEnabled(false);
    //: While the recording to compare with is read: its file name.
    CompareSummary->setText(tr("Reading %1…").arg(QFileInfo(path).fileName()));
    CompareSummary->show();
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
        auto* line = MakeLine(ComparedThrottleName(name), ComparedColour, 1.5);
        Time->chart()->addSeries(line);
        for (QAbstractAxis* axis : Lines_.Throttle.front()->attachedAxes()) line->attachAxis(axis);
        ComparedThrottle_.push_back(line);
    } else {
        ComparedThrottle_.front()->setName(ComparedThrottleName(name));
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

QString PlotWindow::ComparedThrottleName(const QString& name) {
    //: The legend's name of the throttle line of the recording compared: its file name.
    return tr("Throttle of %1").arg(name);
}

void PlotWindow::ShowComparedSummary() {
    //: The recording compared: its file name, then its summary.
    CompareSummary->setText(tr("%1: %2").arg(ComparedName_, SummaryLine(Compared_->Summary())));
}

void PlotWindow::MakeTimeChart() {
    Lines_ = MakeTimeLines(*Plot_, this);
    Time = new TimeChartView(Lines_.Chart, this);
    Time->setObjectName(QStringLiteral("Time"));
    Time->setAccessibleName(tr("Throttle, brake and battery over time"));
    Time->OnRange = [this](double from, double to) { ShowRange(from, to); };
    Time->OnReset = [this] { ResetRange(); };
    Time->OnPointer = [this](std::optional<double> seconds) { PointAt(seconds); };
    Time->OnStep = [this](int frames) { StepPointer(frames); };
    connect(Lines_.TimeAxis, &QValueAxis::rangeChanged, this, [this](qreal from, qreal to) {
        // A span dragged across: the chart zoomed itself.
        if (!Redrawing_) ShowRange(from, to);
    });
    connect(Lines_.Chart, &QChart::plotAreaChanged, this, [this] { Redraw(); });
}

void PlotWindow::MakeBandsChart() {
    const auto shares = Plot_->BandShares();
    //: The bars of the recording shown, in the legend while another is compared.
    auto* set = new QBarSet(tr("Share of the time"));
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
    chart->setTitle(
        tr("Where the throttle spends its time (each frame until the next, at most %1 ms)")
            .arg(LongestHold.count()));
    chart->setMargins(QMargins(4, 0, 4, 4));
    auto* axisX = new QBarCategoryAxis;
    axisX->append(bands);
    axisX->setTitleText(tr("Throttle position (nearest point of the throttle curve)"));
    BandsAxis_ = new QValueAxis;
    auto* axisY = BandsAxis_;
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setLabelFormat(QStringLiteral("%d %"));
    //: The title of the axis of the bars' heights.
    axisY->setTitleText(tr("Share of the time"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    BandSeries_->attachAxis(axisX);
    BandSeries_->attachAxis(axisY);
    Bands = new FocusChartView(chart, this);
    Bands->setObjectName(QStringLiteral("Bands"));
    Bands->setAccessibleName(tr("Share of the time at each throttle position"));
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
        const QString position = QString::number(band * 10);
        const QString share = QString::number(shares[band], 'f', 1);
        if (Compared_)
            //: For a screen reader: a throttle band, the share of the time in it, and the same
            //: share in the recording compared (its file name).
            description +=
                tr("%1 %: %2 % of the time, %3 % in %4")
                    .arg(position, share, QString::number(compared[band], 'f', 1), ComparedName_);
        else
            //: For a screen reader: a throttle band and the share of the time in it.
            description += tr("%1 %: %2 % of the time").arg(position, share);
        description += QStringLiteral(". ");
    }
    Bands->setAccessibleDescription(description.trimmed());
}

void PlotWindow::ShowRange(double fromSeconds, double toSeconds) {
    const double whole = Last_ - First_;
    double span = std::clamp(toSeconds - fromSeconds, 0.01, whole);
    double from = std::clamp(fromSeconds, First_, Last_ - span);
    const bool clock = Last_ - First_ > ClockAxisFromSeconds;
    Lines_.TimeAxis->setTitleText(clock ? tr("Time since the start (h:mm:ss)")
                                        : tr("Time since the start (s)"));
    const double step = clock ? ClockTickStep(span) : TickStep(span);
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    Redrawing_ = true;
    for (const QString& label : Lines_.TimeAxis->categoriesLabels()) Lines_.TimeAxis->remove(label);
    Lines_.TimeAxis->setRange(from, from + span);
    // A label at each multiple of the step within the range; the first category begins a step
    // before the first label, outside the range.
    const double first = std::ceil(from / step - 1e-9) * step;
    Lines_.TimeAxis->setStartValue(first - step);
    for (double t = first; t <= from + span + step * 1e-9; t += step) {
        const QString label = clock ? QString::fromStdString(ClockText(t, decimals))
                                    : QString::number(t, 'f', decimals);
        Lines_.TimeAxis->append(label, t);
    }
    Redrawing_ = false;
    Redraw();
}

void PlotWindow::ResetRange() { ShowRange(First_, Last_); }

double PlotWindow::RangeFrom() const { return Lines_.TimeAxis->min(); }
double PlotWindow::RangeTo() const { return Lines_.TimeAxis->max(); }

void PlotWindow::Redraw() {
    if (Redrawing_) return;
    Redrawing_ = true;
    const double from = Lines_.TimeAxis->min() * MsPerSecond;
    const double to = Lines_.TimeAxis->max() * MsPerSecond;
    const int columns = std::max(100, static_cast<int>(Time->chart()->plotArea().width()));
    const double gap = DrawTimeLines(Lines_, *Plot_, from, to, columns);
    if (Compared_) {
        const DecimatedLines theirs =
            Compared_->Decimate(from - ComparedShiftMs_, to - ComparedShiftMs_, columns);
        ShowLineParts(
            *Lines_.Chart, ComparedThrottle_, theirs.Throttle, gap,
            [](int v) { return static_cast<double>(v); }, ComparedShiftMs_);
    }
    Time->ShowCursorAt(AsPicture_ ? std::nullopt : PointerSeconds_);
    Redrawing_ = false;
}

void PlotWindow::PointAt(std::optional<double> seconds) {
    PointerSeconds_ = seconds;
    Time->ShowCursorAt(seconds);
    if (!seconds) {
        Pointer->setText(Hint());
        return;
    }
    const double ms = *seconds * MsPerSecond;
    const QString at = QString::number(*seconds, 'f', 3);
    const QString state = Translated(StatePhrase(*Plot_, ms));
    if (*seconds < 60) {
        //: The pointer's time in seconds, then what the recording shows there.
        Pointer->setText(tr("At %1 s: %2").arg(at, state));
        return;
    }
    const QString duration =
        QString::fromStdString(DurationText(static_cast<std::int64_t>(std::llround(ms))));
    //: The pointer's time in seconds and in hours, minutes and seconds, then what the recording
    //: shows there.
    Pointer->setText(tr("At %1 s (%2): %3").arg(at, duration, state));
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

}  // namespace pace
