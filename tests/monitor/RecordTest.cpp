// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a session from the test window, and playing the recording back: the window on
// the real serial port records what the simulated transceiver on a pseudo-terminal sends; the
// file, read back, plays to the same shown values, silence included. The timer and the clock
// are stepped by hand.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Fakes.h"
#include "Frames.h"
#include "MonitorOnSeams.h"
#include "PtyWindow.h"
#include "QtSerialPort.h"
#include "RecordFormat.h"
#include "RecordingSource.h"
#include "SimTransceiver.h"
#include "TTMain.h"
#include "Telemetry.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;
using TTMain::TForm1;

// What the window showed, in order: the display after each frame applied, and each onset of a
// silence clearing.
class ShownSequence {
public:
    void Frame(const TForm1& form) { Items.push_back(Describe(form.Monitor().Display())); }
    void AfterTick(const TForm1& form) {
        const bool clearing = form.Monitor().SilenceClearings() > Clearings_;
        Clearings_ = form.Monitor().SilenceClearings();
        if (clearing && !InSilence_) Items.push_back("no signal");
        InSilence_ = InSilence_ || clearing;
    }
    void FrameArrived() { InSilence_ = false; }
    std::vector<std::string> Items;

private:
    static std::string Describe(const TelemetryDisplay& d) {
        const auto& f = d.Fields;
        return "PIN " + std::to_string(f.Pin) + " throttle " + std::to_string(f.Throttle) +
               " brake " + std::to_string(f.Brake) + (f.LaneChange ? " LC" : "") + " version '" +
               d.Version + "'";
    }
    long long Clearings_ = 0;
    bool InSilence_ = false;
};

const WallTime Wall{2026, 7, 1, 9, 30, 0, 0, 120};

class RecordOnPty : public MonitorOnPtyFixture {
protected:
    RecordOnPty()
        : File(std::make_unique<RecordFile>(
              Dir.filePath(QStringLiteral("session.csv")).toStdString())),
          Recorder(*File, Clock.AsFunction(), [] { return Wall; }) {
        Form->RecordTo(Recorder);
    }
    ~RecordOnPty() override { Form.reset(); }

    void AfterTick() override { Seen.AfterTick(*Form); }
    // Sends one frame 40 ms after the last event and waits until the window has applied it.
    void Send(const ByteString& content) {
        const auto before = Form->Monitor().FramesShown();
        Clock.Advance(40ms);
        Sim->SendFrame(content);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Monitor().FramesShown() > before; }));
        Seen.FrameArrived();
        Seen.Frame(*Form);
    }
    [[nodiscard]] std::string FileText() const {
        return TestFileText(Dir.filePath(QStringLiteral("session.csv")));
    }

    QTemporaryDir Dir;
    std::unique_ptr<RecordFile> File;
    TelemetryRecorder Recorder;
    ShownSequence Seen;
};

// Plays `source` into a window of its own, as the transceiver would after the poll: the
// window's ticks every 200 ms, each frame at its time. Returns what the window showed.
std::vector<std::string> PlayThroughWindow(TelemetrySource& source) {
    struct Player : MonitorOnSeams<> {
        void AfterTick() override { Seen.AfterTick(*Form); }
        ShownSequence Seen;
    } w;
    w.Ports.SetPorts({"demo"});
    auto& form = w.Make();
    w.LinkUpAndStart();  // the poll, on the third tick
    EXPECT_EQ(w.Port.WrittenTo("demo").substr(8), PollCommand(CarCodeFor(0)));
    // Time since the poll.
    std::chrono::milliseconds now{0};
    const auto tickAt = [&](std::chrono::milliseconds at) {
        w.Clock.Advance(at - now);
        now = at;
        w.Timer.Tick();
        w.AfterTick();
    };
    source.Restart(CarCodeFor(0));
    std::chrono::milliseconds nextTick{200};
    while (const auto frame = source.Next()) {
        for (; nextTick <= frame->At; nextTick += 200ms) tickAt(nextTick);
        w.Clock.Advance(frame->At - now);
        now = frame->At;
        w.Port.Receive(ReplyFrameOnWire(TelemetryFrameContent(frame->Fields)));
        w.Seen.FrameArrived();
        w.Seen.Frame(form);
    }
    // After the end the frames stop: No Signal follows.
    for (int i = 0; i < 45; ++i, nextTick += 200ms) tickAt(nextTick);
    EXPECT_TRUE(form.Monitor().Display().NoSignal);
    return w.Seen.Items;
}

TEST_F(RecordOnPty, RecordsEveryFrameAndEventAndReplaysToTheSameShownValues) {
    LinkUp();
    // Only the frames sent below: the device streams nothing of its own after the poll.
    Sim->SetMode(SimTransceiver::Mode::Silent);
    Form->ID->setCurrentIndex(6);  // car 7
    Form->Start->click();
    Tick();  // the poll: the recording's start
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sim->PolledCarCode() == 0x22; }));

    // Every field varies, escaped bytes and PIN bytes above 99 among them.
    const std::vector<ByteString> before = {
        Bytes({1, 2, 34, 12, 0x80, 0, 0, 7, 12, 7}),
        Bytes({9, 9, 0, 0, 0, 255, 1, 0, 0, 0}),
        Bytes({0x0D, 0x21, 99, 99, 255, 0x0D, 0xFF, 0x21, 255, 255}),
        Bytes({1, 2, 200, 150, 0x21, 0x21, 0, 7, 1, 1}),
    };
    const std::vector<ByteString> after = {Bytes({1, 2, 5, 0, 17, 18, 1, 7, 19, 100})};
    for (const auto& content : before) Send(content);
    for (int i = 0; i < 45; ++i) Tick();  // a silence: cleared on the 40th tick, and again after
    ASSERT_GT(Form->Monitor().SilenceClearings(), 1);
    for (const auto& content : after) Send(content);
    Clock.Advance(100ms);
    Form->Start->click();  // Close
    EXPECT_TRUE(Dialogs.Boxes.empty());

    const std::string text = FileText();
    ASSERT_EQ(text.substr(0, RecordHeader.size() + 2), std::string(RecordHeader) + "\r\n");
    std::vector<RecordRow> rows;
    {
        std::istringstream in(text);
        RecordingReader reader(in);
        while (auto row = reader.Next()) rows.push_back(std::move(*row));
    }
    std::vector<ByteString> sent = before;
    sent.insert(sent.end(), after.begin(), after.end());
    ASSERT_EQ(rows.size(), sent.size() + 3);
    EXPECT_EQ(rows.front().Event, RecordEvent::Start);
    EXPECT_EQ(rows[1 + before.size()].Event, RecordEvent::NoSignal);
    EXPECT_EQ(rows.back().Event, RecordEvent::Stop);
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 2));
        EXPECT_EQ(rows[i].Car, 7);
        EXPECT_EQ(rows[i].Clock, "2026-07-01T09:30:00.000+02:00");
        if (i > 0) {
            EXPECT_GT(rows[i].Time, rows[i - 1].Time) << "time rises";
        }
        if (!rows[i].Frame) continue;
        const auto expected = DecodeTelemetry(sent[next++]);
        ASSERT_TRUE(expected);
        EXPECT_EQ(rows[i].Frame->Pin, expected->Pin);
        EXPECT_EQ(rows[i].Frame->Throttle, expected->Throttle);
        EXPECT_EQ(rows[i].Frame->Brake, expected->Brake);
        EXPECT_EQ(rows[i].Frame->LaneChange, expected->LaneChange);
        EXPECT_EQ(rows[i].Frame->Version, expected->Version);
        EXPECT_EQ(BatteryVolts(rows[i].Frame->BatteryByte), BatteryVolts(expected->BatteryByte));
    }
    EXPECT_EQ(next, sent.size());
    EXPECT_EQ(rows[1].Time, 40ms);
    EXPECT_EQ(rows.back().Time - rows[rows.size() - 2].Time, 100ms);

    EXPECT_EQ(Seen.Items.size(), sent.size() + 1);  // the frames and one silence
    // Played back: the same, and then the silence after the recording's end.
    RecordingSource source(std::make_unique<std::istringstream>(text));
    auto expected = Seen.Items;
    expected.push_back("no signal");
    EXPECT_EQ(PlayThroughWindow(source), expected);
}

// A recorder whose output fails from the write numbered FailAt (from 1) on, as a full disk does.
class FailingOutput : public RecordOutput {
public:
    void Append(std::string_view text) override {
        if (++Writes >= FailAt) throw std::runtime_error("No space left on device");
        Text += text;
    }
    int Writes = 0;
    int FailAt = 1000;
    std::string Text;
};

// The test window on the seams, linked up and started, recording into an output that can be
// made to fail.
struct RecordingOnSeams : MonitorOnSeams<> {
    RecordingOnSeams() {
        Ports.SetPorts({"sim"});
        Make();
        Form->RecordTo(Recorder);
        LinkUpAndStart();
    }
    FailingOutput Output;
    TelemetryRecorder Recorder{Output, Clock.AsFunction(), [] { return Wall; }};
};

TEST(RecordingWindow, AFailedWriteShowsOneBoxAndTheMonitoringGoesOn) {
    RecordingOnSeams w;
    auto& form = *w.Form;
    FailingOutput& output = w.Output;
    output.FailAt = output.Writes + 2;  // the second frame fails
    for (int throttle = 1; throttle <= 4; ++throttle) {
        w.Port.Receive(ReplyFrameOnWire(TelemetryContent(1, throttle, 0, 0, 1)));
        // The box is not shown inside the receive handler, but right after it.
        EXPECT_EQ(w.Dialogs.Boxes.size(), throttle <= 2 ? 0u : 1u) << throttle;
        QCoreApplication::processEvents();
    }
    form.RefreshDisplay();
    EXPECT_EQ(form.Monitor().FramesShown(), 4);
    EXPECT_EQ(form.Monitor().Display().Fields.Throttle, 4);
    for (int i = 0; i < 45; ++i) w.Timer.Tick();
    form.Start->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(w.Dialogs.Boxes[0].Kind, "error");
    EXPECT_EQ(w.Dialogs.Boxes[0].Text, "No space left on device.");
    EXPECT_TRUE(w.Recorder.Failed());
    // Header, start and the first frame only.
    EXPECT_EQ(std::count(output.Text.begin(), output.Text.end(), '\n'), 3);
}

TEST(RecordingWindow, TheLossOfTheTransceiverAndClosingTheWindowAreRecorded) {
    RecordingOnSeams w;
    auto& form = w.Form;
    FailingOutput& output = w.Output;
    w.Clock.Advance(1s);
    w.Port.Lose();
    w.Clock.Advance(1s);
    w.LinkUpAndStart();  // the poll, three ticks of 200 ms later
    w.Clock.Advance(1s);
    form->FormClose();
    EXPECT_EQ(output.Text, std::string(RecordHeader) +
                               "\r\n"
                               "0.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,start\r\n"
                               "1.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,lost\r\n"
                               "2.600,2026-07-01T09:30:00.000+02:00,1,,,,,,,start\r\n"
                               "3.600,2026-07-01T09:30:00.000+02:00,1,,,,,,,stop\r\n");
}

TEST(RecordingWindow, TheStopRowIsTheLastRowOfARun) {
    RecordingOnSeams w;
    auto& form = *w.Form;
    FailingOutput& output = w.Output;
    w.Port.Receive(ReplyFrameOnWire(TelemetryContent(1, 10, 0, 0, 1)));
    w.Clock.Advance(1s);
    form.Start->click();
    // The port stays open until the next probe tick: the transceiver streams on meanwhile.
    // The window shows those frames, but the run has ended.
    for (int throttle = 11; throttle <= 18; ++throttle) {
        w.Clock.Advance(20ms);
        w.Port.Receive(ReplyFrameOnWire(TelemetryContent(1, throttle, 0, 0, 1)));
    }
    form.RefreshDisplay();
    EXPECT_EQ(form.Throttle->value(), 18);
    EXPECT_EQ(output.Text, std::string(RecordHeader) +
                               "\r\n"
                               "0.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,start\r\n"
                               "0.000,2026-07-01T09:30:00.000+02:00,1,1,10,0,0,1,30.00,\r\n"
                               "1.000,2026-07-01T09:30:00.000+02:00,1,,,,,,,stop\r\n");
}

}  // namespace
}  // namespace pace::testing
