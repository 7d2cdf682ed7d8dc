// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTMain.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringList>
#include <utility>

#include "BoxText.h"
#include "Commands.h"
#include "Identity.h"
#include "MonitorLayout.h"
#include "PlaceLabel.h"
#include "PlotWindow.h"
#include "WindowLook.h"

namespace TTMain {

namespace {

using pace::SkyBlue;
const QColor Yellow(255, 255, 0);

const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);

// A caption at its place (PlaceLabel).
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    pace::PlaceLabel(*label, place);
    return label;
}

// A read-only edit box that the mouse can focus and Tab passes over.
void MakeDisplayBox(QLineEdit* box, const char* name, const QRect& place) {
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

std::vector<std::string> TForm1::IdEntries() {
    std::vector<std::string> entries;
    for (int id = 1; id <= pace::HighestCarId; ++id)
        entries.push_back(std::string(id <= 16 ? " " : "") += std::to_string(id));
    return entries;
}

TForm1::TForm1(const pace::WindowSeams& seams, QWidget* parent)
    : TransceiverWindow(
          seams,
          {pace::MonitorLinkUpLastByte, pace::ScanTimerStart::RestartPeriod,
           pace::ReceiveRule::ReturnAfterHello},
          {
              .Rescan = [this] { FormCreate(); },
              .LinkUp = [this] { Start->setEnabled(true); },
              .Lost =
                  [this] {
                      Monitor_.Lose();
                      pace::Guarded(Dialogs_, [this] { BackToDiscovery(); });
                  },
              .Frame = [this](const pace::ByteString& frame) { ComPortRxChar(frame); },
              .ReceiveEnded = [this] { ReceiveEnded(); },
          },
          parent,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Clock_(seams.Clock),
      Refresh_(seams.Refresh),
      Recordings_(Monitor_, Clock_) {
    BuildControls();
    BuildFileMenu();

    Refresh_.SwitchOff();
    Refresh_.OnTick = [this] { RefreshDisplay(); };
    // The display follows the monitor first, then the recording.
    Monitor_.Follow([this](const pace::MonitorEvent& event) { FollowOnDisplay(event); });
    Monitor_.Follow([this](const pace::MonitorEvent& event) { Recordings_.Follow(event); });
    Recordings_.OnFailed = [this](const pace::Phrase& why) { ShowRecordingFailure(why); };
    Recordings_.OnChanged = [this] { RecordingsChanged(); };

    Timer1.OnTick = [this] { OnTimer1(); };
    pace::Guarded(Dialogs_, [this] { FormCreate(); });
}

void TForm1::BuildControls() {
    QWidget* const area = DesignedArea();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(pace::MonitorIdentity.Caption));
    SetDesignedSize(Layout::ClientArea, Sizing::Resizable);

    pace::SetDesignLook(this);

    // The captions' translations must fit their designed places (a label may grow into the
    // room to its right up to the next control).
    //: The caption of the car ID box; 24 pixels up to the box.
    Label1 = MakeLabel(area, "Label1", tr("ID"), Layout::Label1);
    //: The caption under the throttle's bar (its position); 64 pixels up to "Brake".
    Label2 = MakeLabel(area, "Label2", tr("Throttle"), Layout::Label2);
    //: The caption under the brake's bar; 38 pixels up to the window's edge.
    Label3 = MakeLabel(area, "Label3", tr("Brake"), Layout::Label3);
    //: Shown while no telemetry comes; 80 pixels up to "Throttle".
    NoSignal = MakeLabel(area, "NoSignal", tr("No Signal"), Layout::NoSignal);
    //: The caption of the throttle's firmware version box.
    Label6 = MakeLabel(area, "Label6", tr("Version"), Layout::Label6);

    Start = new QPushButton(StartCaption(), area);
    Start->setObjectName(QStringLiteral("Start"));
    Start->setGeometry(Layout::Start);
    Start->setFocusPolicy(Qt::NoFocus);
    Start->setAutoDefault(false);
    connect(Start, &QPushButton::clicked, this, [this] { StartClick(); });

    //: The caption of the PIN box; 24 pixels up to the box.
    Label7 = MakeLabel(area, "Label7", tr("PIN"), Layout::Label7);

    ID = new QComboBox(area);
    ID->setObjectName(QStringLiteral("ID"));
    ID->setGeometry(Layout::ID);
    ID->setEditable(true);
    ID->setCompleter(nullptr);
    ID->setInsertPolicy(QComboBox::NoInsert);
    ID->setMaxVisibleItems(8);
    for (const auto& entry : IdEntries()) ID->addItem(QString::fromStdString(entry));
    ID->setCurrentIndex(0);
    ID->setAccessibleName(Label1->text());
    // Screen readers on some platforms name a combo box by the label it is the buddy of.
    Label1->setBuddy(ID);

    //: The lane-change button's panel, yellow while the button is pressed; 73 x 33 pixels.
    LC = new QLabel(tr("Lane Change"), area);
    LC->setObjectName(QStringLiteral("LC"));
    LC->setGeometry(Layout::LC);
    LC->setAlignment(Qt::AlignCenter);
    LC->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LC->setLineWidth(2);
    LC->setAutoFillBackground(true);
    LC->setAccessibleName(LC->text());
    ShowLaneChange(false);

    Version = new QLineEdit(area);
    MakeDisplayBox(Version, "Version", Layout::Version);
    //: The version box's name for a screen reader.
    Version->setAccessibleName(tr("Version"));

    Brake = new LevelBar(Red, area);
    Brake->setObjectName(QStringLiteral("Brake"));
    Brake->setGeometry(Layout::Brake);
    //: The brake bar's name for a screen reader.
    Brake->setAccessibleName(tr("Brake"));

    Throttle = new LevelBar(Green, area);
    Throttle->setObjectName(QStringLiteral("Throttle"));
    Throttle->setGeometry(Layout::Throttle);
    //: The throttle bar's name for a screen reader.
    Throttle->setAccessibleName(tr("Throttle"));

    PIN = new TNumEdit(area);
    MakeDisplayBox(PIN, "PIN", Layout::PIN);
    PIN->SetDecimals(0);
    //: The PIN box's name for a screen reader.
    PIN->setAccessibleName(tr("PIN"));

    CName = new QLineEdit(area);
    MakeDisplayBox(CName, "CName", Layout::CName);
    //: The name for a screen reader of the box that shows the serial port being probed.
    CName->setAccessibleName(tr("Port"));

    setTabOrder(ID, Version);
    setTabOrder(Version, LC);
    setTabOrder(LC, Brake);
    setTabOrder(Brake, Throttle);
    setTabOrder(Throttle, PIN);
    setTabOrder(PIN, CName);
}

void TForm1::FormCreate() {
    Start->setEnabled(false);
    Timer1OnTimer_ = &TForm1::Timer1Find;
    Discovery_.Scan();
}

void TForm1::FormClose() {
    Monitor_.Stop();
    Discovery_.Close();
}

void TForm1::RecordTo(pace::TelemetryRecorder& recorder) { Recordings_.RecordTo(recorder); }

void TForm1::StopRecordingTo(pace::TelemetryRecorder& recorder) {
    Recordings_.StopRecordingTo(recorder);
}

void TForm1::KeepSessionsIn(const QString& folder) { Recordings_.KeepSessionsIn(folder); }

void TForm1::KeepNoSessions() { Recordings_.KeepNoSessions(); }

void TForm1::ShowRecordingFailure(const pace::Phrase& why) {
    // Not inside the handler that wrote: its box would run events in the middle of it.
    QMetaObject::invokeMethod(
        this, [this, text = pace::BoxText(why)] { Dialogs_.StandardError(text); },
        Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
    pace::Guarded(Dialogs_, [this] { FormClose(); });
    // The plot windows it opened close with it.
    for (auto* plot : findChildren<pace::PlotWindow*>(Qt::FindDirectChildrenOnly)) plot->close();
    // The place remembered for the next run is the window's own, without the recording line.
    if (RecordingLine != nullptr) ShowRecordingLine(false);
    event->accept();
}

void TForm1::StartClick() {
    pace::Guarded(Dialogs_, [this] {
        if (!Started_) {
            Started_ = true;
            Start->setText(CloseCaption());
            Discovery_.ResetDecoder();
            const bool linked = Discovery_.Linked();
            VaComm1.DiscardQueues();
            // The transceiver may vanish during the discard: its loss has sent the window back
            // to searching then, and there is nothing to monitor.
            if (linked && !Discovery_.Linked()) return;
            const int entry = pace::EntryForText(IdEntries(), ID->currentText().toStdString());
            Monitor_.Start(pace::CarCodeFor(entry));
            Timer1OnTimer_ = &TForm1::Timer1Timer;
            Timer1.Restart();
        } else {
            Monitor_.Stop();
            BackToDiscovery();
        }
    });
}

void TForm1::CloseLinkAndSearch() {
    Monitor_.Stop();
    BackToDiscovery();
}

QString TForm1::StartCaption() {
    //: The button that begins monitoring the car chosen; 73 x 27 pixels.
    return tr("Start");
}

QString TForm1::CloseCaption() {
    //: The Start button while monitoring: it stops, back to looking for the transceiver;
    //: 73 x 27 pixels.
    return tr("Close");
}

void TForm1::BackToDiscovery() {
    Started_ = false;
    Start->setText(StartCaption());
    FormCreate();
    RefreshDisplay();
}

void TForm1::OnTimer1() {
    // A tick handler that shows a box runs a nested event loop; the ticks that come meanwhile
    // are skipped rather than stacking up boxes.
    if (TickRunning_) return;
    const QScopedValueRollback running(TickRunning_, true);
    ShowRecordingLine();
    (this->*Timer1OnTimer_)();
}

void TForm1::Timer1Find() {
    pace::Guarded(Dialogs_, [this] { Discovery_.Timer1Find(); });
}

void TForm1::Timer1Timer() {
    pace::Guarded(Dialogs_, [this] {
        // What happened is told to the display and the recording as it happens.
        (void)Monitor_.Tick([this](const pace::ByteString& command) {
            // Whether every byte went out is not looked at; the poll is not repeated.
            (void)VaComm1.Write(command);
        });
    });
}

void TForm1::ComPortRxChar(const pace::ByteString& frame) {
    pace::Guarded(Dialogs_, [&] {
        const auto telemetry = pace::DecodeTelemetry(frame);
        if (!telemetry) return;
        Monitor_.TakeFrame(*telemetry);
    });
}

void TForm1::FollowOnDisplay(const pace::MonitorEvent& event) {
    using Kind = pace::MonitorEvent::Kind;
    switch (event.What) {
        case Kind::Frame:
            // Shown when the frames of this receive event are through (ReceiveEnded).
            FrameShown_ = true;
            break;
        case Kind::Silence:
            RefreshDisplay();
            break;
        case Kind::Started:
        case Kind::Stopped:
        case Kind::Lost:
            // Close and the loss put No Signal on the controls as they go back to discovery.
            break;
    }
}

void TForm1::ReceiveEnded() {
    if (!FrameShown_) return;
    FrameShown_ = false;
    // Once the interval is over the frame is shown at once, also when the refresh tick is
    // still pending then: a late tick never holds a frame back.
    if (Pacing_.WaitBeforeRefresh(Clock_())) {
        if (!Refresh_.IsOn()) Refresh_.Restart();
    } else {
        RefreshDisplay();
    }
}

void TForm1::RefreshDisplay() {
    Refresh_.SwitchOff();
    Pacing_.Refreshed(Clock_());
    const auto& d = Monitor_.Display();
    const auto& f = d.Fields;
    const auto& shown = Shown_.Fields;
    if (f.Throttle != shown.Throttle) Throttle->setValue(f.Throttle);
    if (f.Brake != shown.Brake) Brake->setValue(f.Brake);
    if (f.LaneChange != shown.LaneChange) ShowLaneChange(f.LaneChange);
    if (f.Pin != shown.Pin) PIN->SetValue(f.Pin);
    if (d.Version != Shown_.Version) Version->setText(QString::fromStdString(d.Version));
    if (d.NoSignal != Shown_.NoSignal) NoSignal->setVisible(d.NoSignal);
    Shown_ = d;
}

void TForm1::ShowLaneChange(bool pressed) {
    pace::SetDesignBackground(LC, pressed ? Yellow : SkyBlue);
    // What the colour says, for a screen reader.
    if (pressed)
        //: For a screen reader: the lane-change button held down.
        LC->setAccessibleDescription(tr("Pressed"));
    else
        //: For a screen reader: the lane-change button let go.
        LC->setAccessibleDescription(tr("Released"));
}

}  // namespace TTMain
