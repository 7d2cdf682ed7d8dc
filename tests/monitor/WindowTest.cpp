// SPDX-License-Identifier: GPL-3.0-or-later
// The test window on the in-memory port, the tick timer stepped by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Fakes.h"
#include "Frames.h"
#include "MarkingTranslator.h"
#include "MonitorLayout.h"
#include "MonitorOnSeams.h"
#include "QtTickTimer.h"
#include "Shown.h"
#include "TTMain.h"
#include "Waiting.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;
using TTMain::TForm1;

// The window on the in-memory seams: COM1 stays silent, COM3 answers the hello byte.
struct WindowHarness : MonitorOnSeams<> {
    WindowHarness() {
        // The port list must be in place before Make, because building the window reads it once,
        // which is why the first test finds Ports.Reads at 1.
        Ports.SetPorts({"COM1", "COM3"});
        Make();
    }

    void Ticks(int n) {
        // Each Tick steps the hand-driven timer once, which runs one probe step while discovering
        // and one monitor step while monitoring.
        for (int i = 0; i < n; ++i) Tick();
    }
    // After Close or a loss: ticks until COM3 has been probed again, then it answers.
    void FindAgain() {
        // COM3 is index 1 in the list set up above, so the loop stops once COM3 has been opened
        // for its probe; ten ticks are plenty for a two-port cycle.
        for (int i = 0; i < 10 && !(Form->Link().PortIndex() == 1 && Port.IsOpen()); ++i) Tick();
        ASSERT_EQ(Port.Device, "COM3");
        // The hello reply only marks the link as found; Start is enabled by the tick after it, as
        // the probing test shows.
        Port.Receive(OnWire(HelloReply));
        Tick();
        ASSERT_TRUE(Form->Start->isEnabled());
    }
    void StartMonitoring() {
        // LinkUp comes from MonitorOnSeams and leaves the window ready, with Start enabled; the
        // click then turns it into Close.
        LinkUp();
        Form->Start->click();
        ASSERT_EQ(Form->Start->text(), "Close");
    }
    // A telemetry frame arriving, put on the controls at once.
    void Show(const ByteString& content) {
        // Receive runs the window's receive handling at once; RefreshDisplay then puts the frame
        // on the controls without waiting for the refresh timer.
        Port.Receive(OnWire(content));
        Form->RefreshDisplay();
    }
    // The poll commands written so far.
    std::vector<ByteString> Polls() const {
        // A poll is a two-byte command starting with 'C' (0x43); every other write, such as hello
        // or link-up, starts with another byte and is skipped.
        std::vector<ByteString> polls;
        for (const auto& w : Port.Writes)
            if (!w.Bytes.empty() && w.Bytes[0] == 'C') polls.push_back(w.Bytes);
        return polls;
    }
};

class TestWindow : public ::testing::Test, protected WindowHarness {};

TEST_F(TestWindow, StartsWithTheDesignedWindowAndLooksForTheTransceiver) {
    EXPECT_EQ(Form->windowTitle(), "Valdrenna Throttle Test V1.1");
    // The designed area keeps its size; the window grows by the menu bar's height.
    EXPECT_EQ(Form->DesignedArea()->size(), TTMain::Layout::ClientArea);
    // The designed area sits just below the menu bar, so its top equals the bar's height.
    EXPECT_EQ(Form->DesignedArea()->pos(), QPoint(0, Form->MenuBar()->height()));
    EXPECT_GT(Form->MenuBar()->height(), 0);
    EXPECT_EQ(Form->size(), TTMain::Layout::ClientArea + QSize(0, Form->MenuBar()->height()));
    EXPECT_EQ(Form->palette().color(QPalette::Window), SkyBlue);
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowSystemMenuHint);
    // The second family is a fallback for systems without the first.
    EXPECT_EQ(Form->font().families(), (QStringList{"MS Sans Serif", "Liberation Sans"}));
    EXPECT_EQ(Form->font().pointSize(), 8);

    // Where the controls stand, and that their texts fit, is checked in LayoutTest.
    const struct {
        const char* Name;
        const char* Caption;
    } controls[] = {
        {"Label1", "ID"},      {"Label2", "Throttle"},
        {"Label3", "Brake"},   {"NoSignal", "No Signal"},
        {"Label6", "Version"}, {"Start", "Start"},
        {"Label7", "PIN"},     {"ID", " 1"},
        {"LC", "Lane Change"}, {"Version", ""},
        {"Brake", nullptr},    {"Throttle", nullptr},
        {"PIN", "0"},          {"CName", ""},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.Name);
        const auto* widget = Form->findChild<QWidget*>(c.Name);
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->isHidden());
        // A null caption marks the bars, which are only checked to exist and be visible.
        if (!c.Caption) continue;
        QString text;
        // Each cast that matches overwrites text; a widget of none of these kinds leaves it empty,
        // which fails any non-empty caption.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        if (const auto* box = qobject_cast<const QLineEdit*>(widget)) text = box->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) text = combo->currentText();
        EXPECT_EQ(text, c.Caption);
    }

    QStringList items;
    // Entries 1 to 16 carry a leading space and 17 to 24 none, so all the numbers line up in
    // width.
    for (int i = 0; i < Form->ID->count(); ++i) items << Form->ID->itemText(i);
    EXPECT_EQ(items, (QStringList{" 1", " 2",  " 3",  " 4",  " 5",  " 6",  " 7",  " 8",
                                  " 9", " 10", " 11", " 12", " 13", " 14", " 15", " 16",
                                  "17", "18",  "19",  "20",  "21",  "22",  "23",  "24"}));
    EXPECT_EQ(Form->ID->currentIndex(), 0);
    EXPECT_TRUE(Form->ID->isEditable());
    // Without a completer, typed text is never completed into an entry behind the user's back.
    EXPECT_EQ(Form->ID->completer(), nullptr);

    for (auto* bar : {Form->Throttle, Form->Brake}) {
        EXPECT_EQ(bar->orientation(), Qt::Vertical);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 255);
    }
    // PIN is cast to its QLineEdit base so that all three boxes share one loop element type.
    for (const QLineEdit* box : {Form->Version, static_cast<QLineEdit*>(Form->PIN), Form->CName})
        EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(Form->PIN->Decimals(), 0);
    EXPECT_EQ(Form->LC->frameShadow(), QFrame::Raised);
    EXPECT_EQ(Form->LC->lineWidth(), 2);
    // At start no frame has arrived: the bars are zero, LC is sky blue and No Signal is showing.
    EXPECT_EQ(Shown(*Form), "throttle 0, brake 0, LC sky blue, PIN 0, version '', no signal shown");

    EXPECT_FALSE(Form->Start->isEnabled());
    EXPECT_EQ(Form->Start->focusPolicy(), Qt::NoFocus);
    // One read of the port list, the timer running, no port chosen yet (index -1) and no message
    // box is the state before the first tick.
    EXPECT_EQ(Ports.Reads, 1);
    EXPECT_TRUE(Timer.On);
    EXPECT_EQ(Form->Link().PortIndex(), -1);
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(TestWindow, TabReachesOnlyTheIdBox) {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    Form->ID->setFocus();
    ASSERT_TRUE(Form->ID->hasFocus());
    // Start has NoFocus and everything else is read-only or not a focus target, so Tab and Backtab
    // keep landing on the ID box.
    for (auto key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(Form->ID->hasFocus())
            << "focus on " << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(TestWindow, ProbesThePortsAndEnablesStartAtTheLinkUp) {
    // The first tick probes COM1, which stays silent; the second moves on to COM3.
    Tick();
    EXPECT_EQ(Form->CName->text(), "COM1");
    EXPECT_FALSE(Form->Start->isEnabled());
    Tick();
    EXPECT_EQ(Form->CName->text(), "COM3");
    Port.Receive(OnWire(HelloReply));
    // LinkFound turns true inside the receive event, but Start waits for the next tick.
    EXPECT_TRUE(Form->Link().LinkFound());
    EXPECT_FALSE(Form->Start->isEnabled());
    Tick();
    EXPECT_TRUE(Form->Start->isEnabled());
    // Once the link is up, the probe timer stops; the monitor restarts it at Start.
    EXPECT_FALSE(Timer.On);
    // On COM3 the hello byte 0x4E went out first, then the seven-byte link-up ending in this
    // program's byte 0x0A.
    EXPECT_EQ(Port.WrittenTo("COM3"), Bytes({0x4E, 'Z', 'S', 0, 'E', 0, 'P', 0x0A}));
    EXPECT_EQ(Form->Start->text(), "Start");
}

TEST_F(TestWindow, StartPollsTheCarOfTheIdBoxOnceOnTheFirstTick) {
    const struct {
        const char* Name;
        std::function<void(QComboBox*)> Choose;
        int CarCode;
    } cases[] = {
        {"entry \" 1\"", [](QComboBox*) {}, 0x1C},
        {"entry \"24\"", [](QComboBox* id) { id->setCurrentIndex(23); }, 0x33},
        {"entry \" 5\"", [](QComboBox* id) { id->setCurrentIndex(4); }, 0x20},
        {"typed 5", [](QComboBox* id) { id->setEditText("5"); }, 0x20},
        {"typed ' 17 '", [](QComboBox* id) { id->setEditText(" 17 "); }, 0x2C},
        {"typed 05", [](QComboBox* id) { id->setEditText("05"); }, 0x1B},
        {"typed abc", [](QComboBox* id) { id->setEditText("abc"); }, 0x1B},
        {"typed nothing", [](QComboBox* id) { id->setEditText(""); }, 0x1B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh harness for each case keeps the writes, timer and ID box of one case out of the
        // next.
        WindowHarness t;
        t.LinkUp();
        c.Choose(t.Form->ID);
        const auto writesBefore = t.Port.Writes.size();
        t.Form->Start->click();
        // Start only arms the timer; the poll is written on the first tick after it.
        EXPECT_EQ(t.Port.Writes.size(), writesBefore) << "nothing is written at the click";
        EXPECT_TRUE(t.Timer.On);
        t.Tick();
        EXPECT_EQ(t.Polls(), std::vector<ByteString>{Bytes({0x43, c.CarCode})});
        t.Form->ID->setCurrentIndex(10);  // no effect until Close and Start
        // Sixty more ticks write nothing, so the poll goes out once per Start and a changed ID is
        // only read at the next Start.
        t.Ticks(60);
        EXPECT_EQ(t.Polls().size(), 1u);
        EXPECT_EQ(t.Port.Writes.size(), writesBefore + 1);
        EXPECT_EQ(t.Form->ID->count(), 24);
    }
}

TEST_F(TestWindow, TypedTextNeverBecomesAnEntry) {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    Form->ID->setFocus();
    Form->ID->lineEdit()->selectAll();
    QTest::keyClicks(Form->ID->lineEdit(), "5");
    QTest::keyClick(Form->ID->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Form->ID->count(), 24);
    EXPECT_EQ(Form->ID->currentText(), "5");
    Form->ID->lineEdit()->selectAll();
    QTest::keyClicks(Form->ID->lineEdit(), "99");
    QTest::keyClick(Form->ID->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Form->ID->count(), 24);
    EXPECT_EQ(Form->ID->currentText(), "99");
}

TEST_F(TestWindow, FirstStartWithASilentTransceiverClearsOnThe43rdTick) {
    LinkUp();
    // A frame that arrives before Start is still shown.
    Show(TelemetryContent(1234, 250, 100, 1, 12));  // shown while ready too
    const std::string telemetry =
        "throttle 250, brake 100, LC yellow, PIN 1234, version ' 12', no signal hidden";
    ASSERT_EQ(Shown(*Form), telemetry);
    Form->Start->click();
    // The first 42 silent ticks keep the last telemetry on screen.
    Ticks(42);
    EXPECT_EQ(Shown(*Form), telemetry);
    Tick();
    // The 43rd clears the bars and LC and shows No Signal, but keeps PIN and version.
    EXPECT_EQ(Shown(*Form),
              "throttle 0, brake 0, LC sky blue, PIN 1234, version ' 12', no signal shown");
    EXPECT_EQ(Form->Monitor().SilenceClearings(), 1);
    Tick();
    // Every further silent tick counts as one more clearing.
    EXPECT_EQ(Form->Monitor().SilenceClearings(), 2);
}

TEST_F(TestWindow, StartAfterAClearedSilenceClearsOnTheFourthTick) {
    StartMonitoring();
    Ticks(43);
    ASSERT_EQ(Form->Monitor().SilenceClearings(), 1);

    Form->Start->click();  // Close
    FindAgain();
    Form->Start->click();  // Start
    // After a cleared silence, the next Start clears after four silent ticks instead of 43.
    Ticks(3);
    EXPECT_EQ(Form->Monitor().SilenceClearings(), 1);
    Tick();
    EXPECT_EQ(Form->Monitor().SilenceClearings(), 2);
    // One poll for each of the two Starts.
    EXPECT_EQ(Polls().size(), 2u);
}

TEST_F(TestWindow, CloseGoesBackToDiscoveryAndKeepsTheLastTelemetry) {
    StartMonitoring();
    Tick();
    Show(TelemetryContent(4711, 200, 30, 0xFF, 3));
    Form->Start->click();
    EXPECT_EQ(Form->Start->text(), "Start");
    // Close returns to discovery: Start is disabled until the transceiver has been found again.
    EXPECT_FALSE(Form->Start->isEnabled());
    EXPECT_EQ(Shown(*Form),
              "throttle 200, brake 30, LC yellow, PIN 4711, version ' 3', no "
              "signal shown");
    // Close reads the port list a second time and forgets the chosen port.
    EXPECT_EQ(Ports.Reads, 2);
    EXPECT_EQ(Form->Link().PortIndex(), -1);
    EXPECT_FALSE(Form->Link().LinkFound());
    EXPECT_TRUE(Port.IsOpen()) << "the port stays open until the next probe tick";
    const auto written = Port.Writes.size();

    // Telemetry arriving before the probe closes the port is still shown.
    Show(TelemetryContent(4711, 180, 30, 0, 3));
    EXPECT_EQ(Shown(*Form),
              "throttle 180, brake 30, LC sky blue, PIN 4711, version ' 3', no "
              "signal hidden");

    // This tick belongs to the probe cycle, which begins again at COM1 after closing COM3.
    Tick();  // a probe tick, no monitor tick any more: closes COM3, probes COM1
    EXPECT_EQ(Port.Device, "COM1");
    EXPECT_EQ(Port.Writes.size(), written + 1);
    // The only byte written on COM1 is the hello byte 0x4E.
    EXPECT_EQ(Port.Writes.back().Bytes, Bytes({0x4E}));
    EXPECT_EQ(Form->CName->text(), "COM1");
}

TEST_F(TestWindow, HelloReplyEndsTheReceiveEventAndLeavesTheRestQueued) {
    Tick();
    Tick();  // COM3 probed
    const ByteString frame = OnWire(TelemetryContent(0, 77, 0, 0, 1));
    // The hello reply and a telemetry frame arrive in one receive event.
    Port.Receive(OnWire(HelloReply) + frame);
    EXPECT_TRUE(Form->Link().LinkFound());
    // Handling stops after the hello reply, so the frame's bytes stay waiting in the port and
    // nothing is shown.
    EXPECT_EQ(Port.BytesWaiting(), frame.size());
    EXPECT_EQ(Form->Monitor().FramesShown(), 0);

    Port.Receive(OnWire(TelemetryContent(0, 88, 0, 0, 1)));
    // The next receive event handles the queued frame first and then the new one, so two frames
    // count.
    EXPECT_EQ(Form->Monitor().FramesShown(), 2);
    EXPECT_EQ(Port.BytesWaiting(), 0u);
    Form->RefreshDisplay();
    // Both frames were handled, and the bars show the newer one.
    EXPECT_EQ(Form->Throttle->value(), 88);
}

TEST_F(TestWindow, ShortFramesAndTheHelloReplyAreNotTelemetry) {
    StartMonitoring();
    Ticks(3);
    // This frame resets the silent-tick count; the five ticks after it bring it to 5.
    Show(TelemetryContent(99, 10, 20, 0, 5));
    Ticks(5);
    ASSERT_EQ(Form->Monitor().SilentTicks(), 5);
    const auto before = Shown(*Form);
    // Empty content, nine bytes and the hello reply are each not taken as telemetry: the display
    // stays the same and the silence count is not reset.
    for (const auto& content : {Bytes({}), Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}), HelloReply}) {
        Show(content);
        EXPECT_EQ(Shown(*Form), before);
        EXPECT_EQ(Form->Monitor().SilentTicks(), 5);
    }
    EXPECT_EQ(Form->Monitor().FramesShown(), 1);
}

TEST_F(TestWindow, TheLostTransceiverSendsTheWindowBackToDiscoveryWithoutAMessage) {
    const struct {
        const char* State;
        bool Monitoring;
    } cases[] = {{"ready", false}, {"monitoring", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        WindowHarness t;
        t.LinkUp();
        if (c.Monitoring) {
            t.Form->Start->click();
            t.Tick();
            t.Show(TelemetryContent(5, 6, 7, 1, 8));
        }
        // Losing the device in either state ends monitoring without a message box, restarts the
        // timer and reads the port list again.
        t.Port.Lose();
        EXPECT_EQ(t.Form->Start->text(), "Start");
        EXPECT_FALSE(t.Form->Start->isEnabled());
        EXPECT_FALSE(t.Form->NoSignal->isHidden());
        EXPECT_FALSE(t.Form->Monitoring());
        EXPECT_TRUE(t.Timer.On);
        EXPECT_EQ(t.Ports.Reads, 2);
        EXPECT_TRUE(t.Dialogs.Boxes.empty());

        // Plugged in again: found anew, and Start polls again.
        t.FindAgain();
        t.Form->Start->click();
        t.Tick();
        // The monitoring case had already polled once before the loss.
        EXPECT_EQ(t.Polls().size(), c.Monitoring ? 2u : 1u);
        // The ID box still shows " 1", so the new poll carries 0x1C.
        EXPECT_EQ(t.Port.Writes.back().Bytes, Bytes({0x43, 0x1C}));
    }
}

// A port whose device vanishes in the middle of a write.
class VanishingPort : public FakeSerialPort {
public:
    // With VanishOnWrite set, the write loses the device and reports failure instead of writing.
    bool Write(const ByteString& bytes) override {
        if (!VanishOnWrite) return FakeSerialPort::Write(bytes);
        Lose();
        return false;
    }
    bool VanishOnWrite = false;
};

TEST(TestWindowLoss, DuringThePollWriteSendsTheWindowBackToDiscovery) {
    WindowOnSeams<TForm1, VanishingPort> w;
    w.Ports.SetPorts({"COM3"});
    auto& form = w.Make();
    w.Timer.Tick();
    w.Port.Receive(OnWire(HelloReply));
    w.Timer.Tick();
    ASSERT_TRUE(form.Start->isEnabled());
    form.Start->click();
    w.Port.VanishOnWrite = true;
    // The first monitor tick writes the poll, which makes the device vanish.
    w.Timer.Tick();
    EXPECT_EQ(form.Start->text(), "Start");
    EXPECT_FALSE(form.Start->isEnabled());
    EXPECT_FALSE(form.Monitoring());
    EXPECT_FALSE(form.NoSignal->isHidden());
    EXPECT_TRUE(w.Timer.On);
    // A loss during the poll write leads back to discovery without the error box that a failed
    // write shows.
    EXPECT_TRUE(w.Dialogs.Boxes.empty());
}

TEST_F(TestWindow, LosingAPortWhileProbingChangesNothing) {
    Tick();
    // A loss while probing does not read the port list again; the probe cycle just goes on.
    Port.Lose();
    EXPECT_EQ(Ports.Reads, 1);
    EXPECT_EQ(Form->CName->text(), "COM1");
    EXPECT_TRUE(Dialogs.Boxes.empty());
    Tick();
    EXPECT_EQ(Form->CName->text(), "COM3");
}

TEST_F(TestWindow, FailedPollWriteShowsTheErrorAndIsRetriedOnTheNextTick) {
    StartMonitoring();
    Port.FailWrite = true;
    // Each tick retries the poll write and shows its own error box, so two ticks give two boxes.
    Tick();
    Tick();
    ASSERT_EQ(Dialogs.Boxes.size(), 2u);
    EXPECT_EQ(Dialogs.Boxes[0].Kind, "error");
    EXPECT_EQ(Dialogs.Boxes[0].Text, "write failed.");
    // The poll phase moves on only after a successful write.
    EXPECT_EQ(Form->Monitor().PollPhase(), 0);
    Port.FailWrite = false;
    Tick();
    // Only the write that succeeded shows up among the port's writes.
    EXPECT_EQ(Polls(), std::vector<ByteString>{Bytes({0x43, 0x1C})});
    EXPECT_EQ(Form->Monitor().PollPhase(), 1);
}

TEST(TestWindowTicks, DoNotRunAgainWhileABoxOpenedByATickIsShowing) {
    WindowOnSeams<TForm1> w;
    w.Ports.SetPorts({"COM3"});
    auto& form = w.Make();
    w.Timer.Tick();
    w.Port.Receive(OnWire(HelloReply));
    // The link-up command is the first write after the hello reply, so this tick's link-up fails.
    w.Port.FailWrite = true;  // the link-up command fails
    int nested = 0;
    // A real error box runs the event loop, and with it the probe timer, while it is open.
    w.Dialogs.OnError = [&](const QString&) {
        ++nested;
        w.Timer.Tick();
        w.Timer.Tick();
    };
    w.Timer.Tick();
    EXPECT_EQ(w.Dialogs.Boxes.size(), 1u);
    // The ticks made while the box is open do not run the link-up again, so there is one box and
    // one nested call.
    EXPECT_EQ(nested, 1);
    EXPECT_FALSE(form.Start->isEnabled());
    // The failed link-up leaves Start disabled and the timer running, so the next tick retries it.
    EXPECT_TRUE(w.Timer.On) << "the next tick tries the link-up again";

    w.Port.FailWrite = false;
    w.Timer.Tick();
    EXPECT_TRUE(form.Start->isEnabled());
    // The retried link-up succeeds and shows no further box.
    EXPECT_EQ(w.Dialogs.Boxes.size(), 1u);
}

TEST_F(TestWindow, FailedDiscardAtStartShowsTheErrorAndSendsNoPoll) {
    LinkUp();
    Port.FailDiscard = true;
    // Start fails at discarding the port's input, so the caption becomes Close but monitoring
    // never begins.
    Form->Start->click();
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "discard failed.");
    EXPECT_EQ(Form->Start->text(), "Close");
    EXPECT_FALSE(Form->Monitoring());
    Ticks(5);
    // While not monitoring, the ticks write no poll.
    EXPECT_TRUE(Polls().empty());

    Port.FailDiscard = false;
    // The caption reads Close, so this click takes the Close branch back to discovery.
    Form->Start->click();  // takes the Close branch
    EXPECT_EQ(Form->Start->text(), "Start");
    EXPECT_FALSE(Form->Start->isEnabled());
    EXPECT_TRUE(Timer.On);
}

// Start's caption in the user's language: Start and Close follow the window's state, never
// the caption's text; and the designed captions and names go through the translation.
TEST(TranslatedTestWindow, StartsAndClosesWhateverItsCaptionReads) {
    // The translator must exist before the window, so its captions and accessible names go through
    // it when the window is built; each translated text is wrapped in » and «.
    const MarkingTranslator translation({QStringLiteral("TTMain::TForm1")});
    WindowHarness w;
    EXPECT_EQ(w.Form->Start->text(), "\u00bbStart\u00ab");
    for (const QLabel* label : {w.Form->Label1, w.Form->Label2, w.Form->Label3, w.Form->NoSignal,
                                w.Form->Label6, w.Form->Label7, w.Form->LC})
        EXPECT_TRUE(label->text().startsWith(u'\u00bb')) << label->objectName().toStdString();
    for (const QWidget* named : std::initializer_list<const QWidget*>{
             w.Form->ID, w.Form->LC, w.Form->Version, w.Form->Brake, w.Form->Throttle, w.Form->PIN,
             w.Form->CName})
        EXPECT_TRUE(named->accessibleName().startsWith(u'\u00bb'))
            << named->objectName().toStdString();

    w.LinkUp();
    w.Form->Start->click();
    // Monitoring starts even though the caption reads »Start« rather than Start.
    EXPECT_TRUE(w.Form->Monitoring());
    EXPECT_EQ(w.Form->Start->text(), "\u00bbClose\u00ab");
    w.Tick();
    EXPECT_EQ(w.Polls(), std::vector<ByteString>{Bytes({0x43, 0x1C})});

    // The second click closes because the window is monitoring, not because of its caption.
    w.Form->Start->click();
    EXPECT_FALSE(w.Form->Monitoring());
    EXPECT_EQ(w.Form->Start->text(), "\u00bbStart\u00ab");
    EXPECT_FALSE(w.Form->Start->isEnabled());
}

TEST_F(TestWindow, ClosingTheWindowClosesThePortAndStopsTheTimer) {
    StartMonitoring();
    Tick();
    // Closing the window closes COM3 and stops the timer, and shows no message box.
    Form->close();
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_EQ(Port.Log.back(), "close COM3");
    EXPECT_FALSE(Timer.On);
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets the paint still reach the widget; the filter only counts it.
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
    int Paints = 0;
};

TEST_F(TestWindow, AStreamOfFramesRepaintsTheBarsOncePerRefresh) {
    // The window again, on the real refresh timer.
    QtTickTimer refresh(TForm1::RefreshInterval);
    // The old window is destroyed first, then a new one is built on the same seams but with the
    // real refresh timer.
    Form.reset();
    Form =
        std::make_unique<TForm1>(SeamsOf(Port, Ports, Timer, refresh, Clock.AsFunction(), Dialogs));
    // The guard destroys the window while refresh, which it was built on, still exists, since
    // locals are destroyed in reverse order.
    const auto done = qScopeGuard([this] { Form.reset(); });
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    StartMonitoring();
    Tick();
    // Paints left over from showing and starting are handled before the counters are installed, so
    // only frame repaints are counted.
    QApplication::processEvents();
    PaintCounter throttlePaints, brakePaints;
    Form->Throttle->installEventFilter(&throttlePaints);
    Form->Brake->installEventFilter(&brakePaints);

    // A frame every millisecond, each on its own turn of the event loop, so that a repaint the
    // window asks for can happen between any two frames; the real refresh timer runs.
    constexpr int Frames = 200;
    int sent = 0;
    const auto frame = [](int i) {
        // The last frame, i = 199, gives throttle 199, brake 255 - 199 = 56, LC flag 1 (yellow),
        // PIN 199 and version 199, which is what the summary below expects.
        return TelemetryContent(i, i % 256, 255 - i % 256, i % 2, i % 256);
    };
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(1);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        // The window's clock goes no faster than the real one, which runs the refresh timer.
        Clock.Advance(1ms);
        Port.Receive(OnWire(frame(sent)));
        if (++sent == Frames) feeder.stop();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    feeder.start();
    // The loop keeps turning while it waits, so the feeder's 1 ms timer fires on time.
    (void)pace::testing::PumpUntil([&] { return sent == Frames && !Form->RefreshPending(); }, 30s);
    const qint64 took = elapsed.elapsed();
    ASSERT_EQ(sent, Frames);
    ASSERT_FALSE(Form->RefreshPending());
    // The last refresh's paint is handled here, so it is counted.
    QApplication::processEvents();  // the last refresh's paint

    EXPECT_EQ(Form->Monitor().FramesShown(), Frames);
    EXPECT_EQ(Shown(*Form),
              "throttle 199, brake 56, LC yellow, PIN 199, version ' 199', no "
              "signal hidden");
    // Refreshes lie at least one refresh period apart (a coarse timer may fire up to 5 % early),
    // the first at the first frame: at most took / period + 1 of them. The bars'
    // values change with every frame, so the refreshes repaint them.
    const double period = static_cast<double>(TForm1::RefreshInterval.count());
    // For example, if took were 300 ms and the period 100 ms, 300 / 95 truncates to 3, so each bar
    // may be painted at most 4 times.
    const int refreshes = static_cast<int>(static_cast<double>(took) / (0.95 * period));
    SCOPED_TRACE(std::to_string(Frames) + " frames in " + std::to_string(took) + " ms");
    for (const auto* counter : {&throttlePaints, &brakePaints}) {
        EXPECT_GE(counter->Paints, 1);
        EXPECT_LE(counter->Paints, refreshes + 1);
    }
}

TEST_F(TestWindow, AFrameAfterAQuietRefreshIntervalIsShownAtOnceAndAQuickerOneWaits) {
    StartMonitoring();
    Tick();  // the poll; the last refresh is now 200 ms old
    // The bars' values, and a frame that sets them to value and 255 - value.
    const auto bars = [this] { return std::pair(Form->Throttle->value(), Form->Brake->value()); };
    const auto shows = [](int value) { return std::pair(value, 255 - value); };
    const auto receive = [this](int value) {
        Port.Receive(OnWire(TelemetryContent(1, value, 255 - value, 0, 1)));
    };

    receive(10);
    // The first frame after a quiet interval is shown at once.
    EXPECT_EQ(bars(), shows(10));
    EXPECT_FALSE(Form->RefreshPending());

    // Within the interval: the frame waits for its end, and so does one after it.
    Clock.Advance(TForm1::RefreshInterval - 5ms);
    receive(20);
    // This frame arrives 5 ms before the interval ends, so it is held back until the refresh.
    EXPECT_TRUE(Form->RefreshPending());
    Clock.Advance(4ms);
    receive(30);
    // The held frame is replaced by the newer one; the bars still show 10.
    EXPECT_EQ(bars(), shows(10));
    ASSERT_TRUE(Form->RefreshPending());
    Clock.Advance(TForm1::RefreshInterval);
    Refresh.Tick();
    EXPECT_FALSE(Form->RefreshPending());
    // The refresh timer's tick shows only the newest frame, 30.
    EXPECT_EQ(bars(), shows(30));

    // A whole interval after that refresh, at once again.
    Clock.Advance(TForm1::RefreshInterval);
    receive(40);
    EXPECT_EQ(bars(), shows(40));
    EXPECT_FALSE(Form->RefreshPending());

    // A timer that is late when the interval is over holds nothing back: the next frame is
    // shown at once (the loop does not run here, so the timer cannot fire).
    Clock.Advance(1ms);
    receive(50);
    // This frame comes 1 ms after the last refresh and waits.
    ASSERT_TRUE(Form->RefreshPending());
    Clock.Advance(TForm1::RefreshInterval);
    receive(60);
    // The interval is now over and the timer has not fired, so the next frame is shown at once and
    // clears the pending refresh.
    EXPECT_EQ(bars(), shows(60));
    EXPECT_FALSE(Form->RefreshPending());
}

}  // namespace
}  // namespace pace::testing
