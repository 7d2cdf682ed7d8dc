// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSetupMain.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "AnsiCodePage.h"
#include "ChartPointDrag.h"
#include "Commands.h"
#include "CurveCells.h"
#include "CurveMath.h"
#include "CurveText.h"
#include "Hint.h"
#include "LocaleNumber.h"
#include "PhraseText.h"
#include "PlaceLabel.h"
#include "SetupChecks.h"
#include "SetupLayout.h"
#include "WindowLook.h"

namespace TSetupMain {

namespace {

using pace::SkyBlue;
constexpr QColor CurveColour(255, 0, 128);

// Sets a control's place and size in pixels of the design.
void Place(QWidget* control, const QRect& place) { control->setGeometry(place); }

// The chart clips the series' own markers to the plot area, which cuts the markers of points on
// its edges (0 % and 100 %). This item draws those markers again, whole, above the plot.
class EdgeMarkers : public QGraphicsObject {
public:
    EdgeMarkers(QChart* chart, QLineSeries* series)
        : QGraphicsObject(chart), Chart_(chart), Series_(series) {
        setZValue(1000);
        const auto refresh = [this] { update(); };
        connect(series, &QXYSeries::pointAdded, this, refresh);
        connect(series, &QXYSeries::pointsReplaced, this, refresh);
        connect(series, &QXYSeries::pointsRemoved, this, refresh);
        connect(series, &QXYSeries::pointRemoved, this, refresh);
        connect(series, &QXYSeries::pointReplaced, this, refresh);
        connect(chart, &QChart::plotAreaChanged, this, refresh);
    }

    [[nodiscard]] QRectF boundingRect() const override { return Chart_->boundingRect(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (!Series_->pointsVisible()) return;
        const qreal radius = Series_->markerSize();
        const QRectF inner = Chart_->plotArea().adjusted(radius, radius, -radius, -radius);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Series_->color());
        for (const QPointF& point : Series_->points()) {
            const QPointF at = Chart_->mapToPosition(point, Series_);
            // Markers wholly inside the plot are the series' own; points far outside the axes
            // stay unmarked.
            if (inner.contains(at) || !Chart_->plotArea().contains(at)) continue;
            painter->drawEllipse(at, radius, radius);
        }
    }

private:
    QChart* Chart_;
    QLineSeries* Series_;
};

}  // namespace

TForm1::TForm1(const pace::WindowSeams& seams, QWidget* parent)
    : TransceiverWindow(
          seams,
          pace::DiscoverySettings{pace::SetupLinkUpLastByte, pace::ScanTimerStart::KeepPeriod,
                                  pace::ReceiveRule::DecodeWholeEvent},
          pace::DiscoveryHooks{
              .Rescan = [this] { FormCreate(); },
              .LinkUp = [this] { LinkUp(); },
              .Lost = [this] { Lost(); },
              .Frame = [this](const pace::ByteString& frame) { ComPortRxChar(frame); },
          },
          parent) {
    // A plain top-level window of fixed size with a close box only: it keeps its entry in
    // the task bar, which a tool window would lose.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromLatin1(WindowCaption));
    SetDesignedSize(Layout::ClientArea, Sizing::Fixed);
    pace::SetDesignLook(this);

    BuildControls();
    BuildCurveEditing();
    BuildSetupActions();
    BuildStatusLine();
    SetTabOrder();
    CarId->setFocus();
    // Setup files are the user's documents: their first folder is the documents folder, as
    // the system's own programs start there.
    SetupFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    Timer1.OnTick = [this] { Timer1Find(); };
    FormCreate();
}

void TForm1::BuildControls() {
    QWidget* const area = DesignedArea();
    CName = new QLineEdit(area);
    Place(CName, Layout::CName);
    CName->setReadOnly(true);
    CName->setFocusPolicy(Qt::ClickFocus);
    //: The name a screen reader gives the box that shows the transceiver's port
    CName->setAccessibleName(tr("Port"));

    //: A designed label left of the car ID box: a few letters only
    Label3 = new QLabel(tr("ID"), area);
    pace::PlaceLabel(*Label3, Layout::Label3);

    CarId = new QComboBox(area);
    CarId->setEditable(true);
    for (int id = 1; id <= pace::HighestCarId; ++id) CarId->addItem(QString::number(id));
    CarId->setCurrentIndex(0);
    // Typed text never becomes an entry, and nothing completes it while typing.
    CarId->setInsertPolicy(QComboBox::NoInsert);
    CarId->setCompleter(nullptr);
    Place(CarId, Layout::CarId);
    CarId->setAccessibleName(tr("ID"));
    // Screen readers on some platforms name a combo box by the label it is the buddy of.
    Label3->setBuddy(CarId);

    //: A designed label left of the driver name box: short
    Label9 = new QLabel(tr("Driver:"), area);
    pace::PlaceLabel(*Label9, Layout::Label9);

    OwnerName = new QLineEdit(QStringLiteral("Valdrena"), area);
    OwnerName->setMaxLength(std::numeric_limits<int>::max());
    Place(OwnerName, Layout::OwnerName);
    OwnerName->setAccessibleName(tr("Driver"));
    connect(OwnerName, &QLineEdit::textChanged, this, &TForm1::OwnerNameChange);

    //: A designed label left of the PIN box: a few letters only
    Label1 = new QLabel(tr("PIN"), area);
    pace::PlaceLabel(*Label1, Layout::Label1);

    PIN = new TNumEdit(area);
    PIN->SetValue(7149);
    PIN->SetDecimals(0);
    Place(PIN, Layout::PIN);
    PIN->setAccessibleName(tr("PIN"));

    //: A designed button that sends the driver name: short
    SendDriver = new QPushButton(tr("Send Driver"), area);
    Place(SendDriver, Layout::SendDriver);
    SendDriver->setEnabled(false);
    connect(SendDriver, &QPushButton::clicked, this, &TForm1::SendDriverClick);

    //: A designed button that sends the car ID and PIN: short; "&&" shows one "&"
    SetId = new QPushButton(tr("Send ID && PIN"), area);
    Place(SetId, Layout::SetId);
    SetId->setEnabled(false);
    connect(SetId, &QPushButton::clicked, this, &TForm1::SetIdClick);

    //: A designed label above the curve number and the grid of the curve's points in percent
    Label2 = new QLabel(tr("Throttle Curve %"), area);
    pace::PlaceLabel(*Label2, Layout::Label2);

    CurveSelect = new QComboBox(area);
    for (int n = 0; n <= 9; ++n) CurveSelect->addItem(QString::number(n));
    CurveSelect->setMaxVisibleItems(10);
    CurveSelect->setCurrentIndex(0);
    Place(CurveSelect, Layout::CurveSelect);
    CurveSelect->setAccessibleName(tr("Throttle Curve"));
    // Screen readers on some platforms name a combo box by the label it is the buddy of.
    Label2->setBuddy(CurveSelect);

    Curve = new CurveGrid(pace::CurveColumns, Layout::CurveCellWidth, area);
    Place(Curve, Layout::Curve);
    Curve->FitRowHeight();
    Curve->setFocusPolicy(Qt::ClickFocus);
    pace::SetDesignBackground(Curve, SkyBlue);
    connect(Curve, &CurveGrid::CellClicked, this, &TForm1::CurveExit);
    connect(Curve, &CurveGrid::Exited, this, &TForm1::CurveExit);

    BuildChart();

    //: A designed label left of a narrow box: the curve's lowest point
    Label7 = new QLabel(tr("Min:"), area);
    pace::PlaceLabel(*Label7, Layout::Label7);
    Min = new TNumEdit(area);
    Min->SetDecimals(1);
    Place(Min, Layout::Min);
    Min->setAccessibleName(tr("Min"));

    //: A designed label left of a narrow box: the curve's highest point
    Label5 = new QLabel(tr("Max:"), area);
    pace::PlaceLabel(*Label5, Layout::Label5);
    Max = new TNumEdit(area);
    Max->SetValue(100);
    Max->SetDecimals(1);
    Place(Max, Layout::Max);
    Max->setAccessibleName(tr("Max"));

    //: A designed label left of a narrow box: how the curve bends
    Label6 = new QLabel(tr("Shape:"), area);
    pace::PlaceLabel(*Label6, Layout::Label6);
    Shape = new TNumEdit(area);
    Shape->SetValue(1);
    Shape->SetDecimals(1);
    Place(Shape, Layout::Shape);
    Shape->setAccessibleName(tr("Shape"));

    for (TNumEdit* box : {Min, Max, Shape}) box->installEventFilter(this);

    //: A narrow designed button that computes the curve from Min, Max and Shape: one short word
    SetCurve = new QPushButton(tr("Set Curve"), area);
    Place(SetCurve, Layout::SetCurve);
    connect(SetCurve, &QPushButton::clicked, this, &TForm1::SetCurveClick);

    //: A designed button that sends the curve shown: short
    SendCurve = new QPushButton(tr("Send Throttle Curve"), area);
    Place(SendCurve, Layout::SendCurve);
    SendCurve->setEnabled(false);
    connect(SendCurve, &QPushButton::clicked, this, &TForm1::SendCurveClick);

    for (QPushButton* button : {SendDriver, SetId, SetCurve, SendCurve}) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
    }
}

void TForm1::BuildStatusLine() {
    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setAccessibleName(tr("Status"));
    StatusLine->setFont(QApplication::font(StatusLine));
    StatusLine->setContentsMargins(6, 2, 6, 2);
    StatusLine->setWordWrap(true);
    StatusLine->setTextFormat(Qt::PlainText);
    StatusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long text wraps within the window's width rather than widening the window.
    StatusLine->setFixedWidth(Layout::ClientArea.width());
    StatusLine->hide();
    layout()->addWidget(StatusLine);
}

void TForm1::ShowStatus(const QString& text) {
    NameWarned_ = false;
    StatusLine->setText(text);
    StatusLine->setVisible(!text.isEmpty());
}

void TForm1::OwnerNameChange() {
    const QString text = OwnerName->text();
    const QString held =
        QString::fromStdString(pace::FromAnsiCodePage(pace::ToAnsiCodePage(text.toStdString())));
    if (held == text) {
        pace::SetHint(*OwnerName, QString());
        if (NameWarned_) ShowStatus(QString());
        return;
    }
    //: %1 is the driver name as the throttle will hold it
    const QString warning =
        tr("The throttle will hold “%1”: a character it cannot show goes out as “?”.").arg(held);
    pace::SetHint(*OwnerName, warning);
    ShowStatus(warning);
    NameWarned_ = true;
}

void TForm1::BuildChart() {
    QWidget* const area = DesignedArea();
    auto* chart = new QChart();
    chart->legend()->hide();
    chart->setTitle(QString());
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // Margins of 0 % left and bottom, 5 % top and 3 % right of the chart's size.
    constexpr int width = Layout::Chart1.width();
    constexpr int height = Layout::Chart1.height();
    chart->setMargins(QMargins(0, qRound(height * 0.05), qRound(width * 0.03), 0));

    CurvePoints = new QLineSeries();
    CurvePoints->setColor(CurveColour);
    CurvePoints->setPointsVisible(true);
    CurvePoints->setPointLabelsVisible(false);
    chart->addSeries(CurvePoints);
    CurvePoints->setMarkerSize(4);

    const QFont axisFont = font();
    auto makeAxis = [&](const QString& title, Qt::Alignment side) {
        auto* axis = new QValueAxis();
        axis->setRange(0, 100);
        axis->setTickCount(6);
        axis->setLabelFormat(QStringLiteral("%d"));
        axis->setTitleText(title);
        axis->setLabelsFont(axisFont);
        axis->setTitleFont(axisFont);
        chart->addAxis(axis, side);
        CurvePoints->attachAxis(axis);
    };
    //: The chart's axis of how far the throttle's trigger is pulled
    makeAxis(tr("Throttle Position"), Qt::AlignBottom);
    //: The chart's axis of the power the car's motor gets
    makeAxis(tr("Motor Drive"), Qt::AlignLeft);
    new EdgeMarkers(chart, CurvePoints);

    Chart1 = new QChartView(chart, area);
    Chart1->setFrameShape(QFrame::NoFrame);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setRubberBand(QChartView::NoRubberBand);
    Chart1->setInteractive(false);
    Chart1->setFocusPolicy(Qt::NoFocus);
    Chart1->setBackgroundBrush(Qt::white);
    // A few dozen items that move with every layout: finding them by a spatial index costs
    // more, at the first paint and after, than going through them all.
    Chart1->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    Place(Chart1, Layout::Chart1);
}

void TForm1::SetTabOrder() {
    const std::vector<QWidget*> order{CarId, SetId, SendCurve, Shape,      Max,        SetCurve,
                                      Min,   PIN,   OwnerName, SendDriver, CurveSelect};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

template <class Operation>
void TForm1::Guard(Operation&& operation) {
    pace::Guarded(Dialogs_, std::forward<Operation>(operation));
}

void TForm1::FormCreate() {
    Guard([this] {
        Discovery_.Scan();
        // No cell drawn as selected; but a re-scan never takes the cell away from a user who
        // is editing it.
        if (!Curve->HasFocusWithin()) Curve->ClearCurrentCell();
    });
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Activation comes again with every return to the window; only the first counts. The
    // window is shown with it, so that its first paint has the curve: where nothing activates
    // it (no window manager), or activates it only after it is painted, the showing counts.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !Activated_) {
        Activated_ = true;
        FormActivate();
    }
    return handled;
}

void TForm1::FormActivate() {
    Guard([this] { CalcCurve(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == Min || watched == Max || watched == Shape)) {
        // The box finishes its own handling of the click first, which may move the cursor.
        watched->event(event);
        ShapeEnter(static_cast<TNumEdit*>(watched));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::ShapeEnter(TNumEdit* sender) { sender->selectAll(); }

void TForm1::Timer1Find() {
    // A box opened by this handler runs the event loop: no tick in between.
    if (InTick_) return;
    const QScopedValueRollback inTick(InTick_, true);
    Guard([this] { Discovery_.Timer1Find(); });
}

void TForm1::ComPortRxChar(const pace::ByteString& /*frame*/) {
    // Nothing but the hello reply, which discovery takes, has any effect here.
}

void TForm1::LinkUp() {
    SendDriver->setEnabled(true);
    SetId->setEnabled(true);
    SendCurve->setEnabled(true);
}

void TForm1::Lost() {
    // The port is gone: nothing may be sent until a transceiver answers again.
    SendDriver->setEnabled(false);
    SetId->setEnabled(false);
    SendCurve->setEnabled(false);
    FormCreate();
}

void TForm1::SetIdClick() {
    Guard([this] {
        const auto pinRangeError = [this] {
            Dialogs_.Message(tr(PinRangeText), tr(PinRangeCaption));
        };
        // The first read rounds the box's text to a whole number; the later reads see it so.
        if (!(PIN->Value() >= 0)) return pinRangeError();
        if (PIN->Value() >= 10000) return pinRangeError();
        IdCommand = Sender_.Send(ShownThrottle(), pace::SentIdentity{}).Payload;
    });
}

void TForm1::SendDriverClick() {
    Guard([this] {
        const QString text = OwnerName->text();
        const std::string bytes = pace::ToAnsiCodePage(text.toStdString());
        (void)Sender_.Send(ShownThrottle(),
                           pace::SentName{text, QByteArray::fromStdString(bytes), {}, 0});
    });
}

pace::ThrottleKey TForm1::ShownThrottle() {
    std::vector<std::string> entries;
    for (int i = 0; i < CarId->count(); ++i) entries.push_back(CarId->itemText(i).toStdString());
    const std::uint8_t car =
        pace::CarByteFor(pace::EntryForText(entries, CarId->currentText().toStdString()));
    // Whole, and within what a record's line holds; a PIN outside 0 to 9999 stays outside.
    const double pin = PIN->Value();
    const double whole = std::isnan(pin) ? -1.0 : std::clamp(std::trunc(pin), -1e9, 1e9);
    return {car, static_cast<int>(whole)};
}

double TForm1::ReadCell(int column) const {
    return pace::ReadCell(Curve->CellText(column), pace::SystemDecimalSeparator());
}

void TForm1::CalcCurve() {
    CurvePoints->clear();
    const double min = Min->Value();
    const double max = Max->Value();
    const double shape = Shape->Value();
    pace::ForEachCurvePoint(min, max, shape, [this](int column, std::int64_t point) {
        Curve->SetCellText(column, pace::PointText(point, pace::SystemDecimalSeparator()));
        CurvePoints->append(10.0 * column, ReadCell(column));
    });
}

void TForm1::SetCurveClick() {
    Guard([this] { CalcCurve(); });
}

void TForm1::CurveExit() {
    Guard([this] {
        CurvePoints->clear();
        for (int c = 0; c < pace::CurveColumns; ++c) CurvePoints->append(10.0 * c, ReadCell(c));
    });
}

void TForm1::SendCurveClick() {
    Guard([this] {
        pace::SentCurveNumbered curve;
        curve.Number = std::max(0, CurveSelect->currentIndex());
        // Every point is read and checked, in column order, before the user is asked to prepare
        // the throttle: the first one out of range refuses the curve, and no cell after it is
        // read. Nothing is built for a refused curve.
        for (int c = 0; c < pace::CurveColumns; ++c) {
            const double v = ReadCell(c);
            if (!pace::PointInRange(v)) {
                Dialogs_.Message(tr(CurveRangeText), tr(CurveRangeCaption));
                return;
            }
            curve.Curve.Points[static_cast<std::size_t>(c)] = v;
        }
        curve.Curve.Min = Min->Value();
        curve.Curve.Max = Max->Value();
        curve.Curve.Shape = Shape->Value();
        CurveCommand = Sender_.Send(ShownThrottle(), curve).Payload;
    });
}

void TForm1::BuildCurveEditing() {
    CopyCurve = new QAction(tr(CopyCurveText), this);
    CopyCurve->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(CopyCurve, &QAction::triggered, this, &TForm1::CopyCurveClick);
    PasteCurve = new QAction(tr(PasteCurveText), this);
    PasteCurve->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(PasteCurve, &QAction::triggered, this, &TForm1::PasteCurveClick);
    for (QAction* action : {CopyCurve, PasteCurve}) {
        // The keys work while the grid or its editor has the focus; the menus show them.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setShortcutVisibleInContextMenu(true);
        Curve->addAction(action);
    }
    //: %1 and %2 are the keys, as "Ctrl+Shift+C" and "Ctrl+Shift+V"
    Curve->setAccessibleDescription(
        tr("%1 copies the curve, %2 pastes a curve")
            .arg(CopyCurve->shortcut().toString(QKeySequence::NativeText),
                 PasteCurve->shortcut().toString(QKeySequence::NativeText)));
    connect(Curve, &CurveGrid::ValuesPasted, this, &TForm1::PasteCurveValues);

    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        auto* menu = new QMenu(Chart1);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addActions({CopyCurve, PasteCurve});
        menu->popup(Chart1->viewport()->mapToGlobal(at));
    });
    new ChartPointDrag(Chart1, CurvePoints, Curve);
}

void TForm1::CopyCurveClick() {
    std::vector<std::string> cells;
    for (int c = 0; c < pace::CurveColumns; ++c) cells.push_back(Curve->CellText(c).toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(pace::CurveLine(cells)));
}

void TForm1::PasteCurveClick() { PasteCurveValues(QGuiApplication::clipboard()->text(), 0); }

void TForm1::PasteCurveValues(const QString& text, int firstColumn) {
    if (static_cast<std::size_t>(text.size()) > pace::MaxCurvePasteCharacters) {
        Dialogs_.Message(pace::Translated(pace::OversizedPasteText()), tr(PasteCurveText));
        return;
    }
    const std::string utf8 = text.toStdString();
    const auto values = pace::CurveValues(utf8, pace::SystemDecimalSeparator().toStdString());
    if (values.empty()) return;
    const pace::CurvePlacement placed =
        pace::PlaceCurveValues(values.size(), firstColumn, pace::CurveColumns);
    for (int i = 0; i < placed.Written; ++i)
        Curve->SetCellText(firstColumn + i, QString::fromStdString(
                                                std::string(values[static_cast<std::size_t>(i)])));
    // The chart follows as when the user leaves the grid, with the same errors.
    CurveExit();
    if (placed.Ignored > 0) {
        const int ignored = static_cast<int>(
            std::min<std::size_t>(placed.Ignored, std::numeric_limits<int>::max()));
        Dialogs_.Message(ignored == 1 ? tr("1 value was left out: the curve has no more points.")
                                      : tr("%n values were left out: the curve has no more points.",
                                           nullptr, ignored),
                         tr(PasteCurveText));
    }
}

}  // namespace TSetupMain
