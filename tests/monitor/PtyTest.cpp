// SPDX-License-Identifier: GPL-3.0-or-later
// The test window on the real serial port, talking to the simulated transceiver on a
// pseudo-terminal. The timer is stepped by hand; only the serial I/O is waited for.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "Fakes.h"
#include "Frames.h"
#include "PtyWindow.h"
#include "QtSerialPort.h"
#include "Shown.h"
#include "SimTransceiver.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;
using TTMain::TForm1;

// Adds one waiting helper to the pseudo-terminal fixture, which supplies the window, the simulated
// transceiver, the refresh timer and LinkUp.
class MonitorOnPty : public MonitorOnPtyFixture {
protected:
    // Waits until the controls show `expected`, stepping the display refresh meanwhile.
    ::testing::AssertionResult ShowsSoon(const std::string& expected) {
        // QTest::qWaitFor keeps calling the lambda and processing Qt events until it returns true
        // or its timeout ends, so bytes arriving on the pseudo-terminal are read between checks.
        // Each call ticks the refresh timer by hand because the controls change only on a refresh.
        if (QTest::qWaitFor([&] {
                Refresh.Tick();
                return Shown(*Form) == expected;
            }))
            return ::testing::AssertionSuccess();
        // On timeout the message carries the last shown line, so a failure prints the actual
        // controls next to the expected text.
        return ::testing::AssertionFailure() << "shows: " << Shown(*Form);
    }
};

// After link-up no frame has been counted and the controls keep their starting state with the
// no-signal indicator shown. No dialog box is raised, so the link-up exchange is never taken for
// telemetry.
TEST_F(MonitorOnPty, TheHelloReplyIsNeverTelemetry) {
    LinkUp();
    EXPECT_EQ(Form->Monitor().FramesShown(), 0);
    EXPECT_EQ(Shown(*Form), "throttle 0, brake 0, LC sky blue, PIN 0, version '', no signal shown");
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(MonitorOnPty, ShowsEachTelemetryFrameAsItComes) {
    LinkUp();
    // Shown in the ready state as well; every case moves the throttle, so none passes by
    // leaving the previous frame on show.
    const struct {
        const char* Name;
        ByteString Content;
        const char* Expected;
    } cases[] = {
        {"throttle 128, brake empty, version 12", Bytes({1, 2, 34, 12, 0x80, 0, 0, 0x5A, 0x0C, 0}),
         "throttle 128, brake 0, LC sky blue, PIN 1234, version ' 12', no signal hidden"},
        {"LC 0x01", Bytes({1, 2, 0, 0, 200, 10, 0x01, 0, 1, 0}),
         "throttle 200, brake 10, LC yellow, PIN 0, version ' 1', no signal hidden"},
        {"LC 0xFF", Bytes({1, 2, 0, 0, 201, 10, 0xFF, 0, 1, 0}),
         "throttle 201, brake 10, LC yellow, PIN 0, version ' 1', no signal hidden"},
        {"LC 0 and version 0", Bytes({1, 2, 0, 0, 202, 10, 0, 0, 0, 0}),
         "throttle 202, brake 10, LC sky blue, PIN 0, version ' 0', no signal hidden"},
        {"PIN bytes above 99", Bytes({1, 2, 255, 255, 203, 255, 0, 0, 255, 0}),
         "throttle 203, brake 255, LC sky blue, PIN 25755, version ' 255', no signal hidden"},
        {"an eleventh byte", Bytes({1, 2, 99, 99, 204, 0, 0, 0, 7, 0, 0xFF}),
         "throttle 204, brake 0, LC sky blue, PIN 9999, version ' 7', no signal hidden"},
        {"escaped content bytes",
         Bytes({0x0D, 0x21, 0x21, 0x0D, 0x0D, 0x21, 0x21, 0x0D, 0x21, 0x0D}),
         "throttle 13, brake 33, LC yellow, PIN 1333, version ' 33', no signal hidden"},
    };
    // Each case must raise FramesShown by exactly one. A frame that is dropped or applied twice
    // then fails at its own case, which SCOPED_TRACE names.
    int frames = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim->SendFrame(c.Content);
        ++frames;
        EXPECT_TRUE(ShowsSoon(c.Expected));
        EXPECT_EQ(Form->Monitor().FramesShown(), frames);
    }
}

TEST_F(MonitorOnPty, AShortFrameChangesNothingAndTheNextFrameIsShown) {
    LinkUp();
    // A complete frame first, so the checks that follow start from a known shown line.
    Sim->SendFrame(Bytes({1, 2, 3, 0, 50, 60, 0, 0, 4, 0}));
    ASSERT_TRUE(
        ShowsSoon("throttle 50, brake 60, LC sky blue, PIN 3, version ' 4', no signal hidden"));
    // This frame is one byte short of the ten-byte content the other frames carry, and the next
    // one is empty. Neither may move the throttle from 50 or count as a frame.
    Sim->SendFrame(Bytes({1, 2, 3, 0, 99, 99, 1, 0, 4}));  // nine bytes
    Sim->SendFrame(Bytes({}));
    // Only the throttle differs from the first frame, so seeing 70 proves this frame reached the
    // display. The count of 2 confirms that both short frames were dropped.
    Sim->SendFrame(Bytes({1, 2, 3, 0, 70, 60, 0, 0, 4, 0}));
    EXPECT_TRUE(
        ShowsSoon("throttle 70, brake 60, LC sky blue, PIN 3, version ' 4', no signal hidden"));
    EXPECT_EQ(Form->Monitor().FramesShown(), 2);
}

TEST_F(MonitorOnPty, HelloReplyAndTelemetryInOneEventLeaveTheTelemetryQueued) {
    // In silent mode the simulator does not answer the probe itself, so the test decides exactly
    // which bytes come back.
    Sim->SetMode(SimTransceiver::Mode::Silent);
    Tick();  // probes the transceiver, which keeps quiet
    // Waits until the probe has reached the simulator, so the answer is not sent before the
    // question.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sim->HelloCount() == 1; }));
    const ByteString first = OnWire(TelemetryContent(1, 111, 0, 0, 1));
    // Both framed messages go out in one raw write, so the port can deliver them in a single read
    // event.
    Sim->SendRaw(OnWire(HelloReply) + first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Link().LinkFound(); }));
    // Once the link is found, the telemetry bytes are still unread: BytesWaiting equals the
    // encoded frame's size and nothing has been shown.
    EXPECT_EQ(Port.BytesWaiting(), first.size());
    EXPECT_EQ(Form->Monitor().FramesShown(), 0);

    // This frame's arrival makes the window read the port again. FramesShown reaching 2 shows the
    // queued frame was applied as well and not thrown away.
    Sim->SendFrame(TelemetryContent(2, 122, 0, 0, 2));
    EXPECT_TRUE(
        ShowsSoon("throttle 122, brake 0, LC sky blue, PIN 2, version ' 2', no signal hidden"));
    EXPECT_EQ(Form->Monitor().FramesShown(), 2);
}

TEST_F(MonitorOnPty, StartPollsOnceAndTheStreamIsShown) {
    LinkUp();
    Sim->SetTelemetry(TelemetryContent(4321, 230, 40, 1, 12));
    Form->ID->setCurrentIndex(23);
    Form->Start->click();
    // Start only arms the monitor; the poll is written on the next timer tick, which is stepped
    // here by hand.
    Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sim->PolledCarCode() == 0x33; }));
    EXPECT_TRUE(
        ShowsSoon("throttle 230, brake 40, LC yellow, PIN 4321, version ' 12', no signal hidden"));
    // More than 40 ticks, with frames in between.
    Sim->SetRate(500);
    // Each tick waits for a new frame before the next, so silence never builds up. Fifty ticks
    // pass the 40-tick mark named above without a clearing.
    for (int i = 0; i < 50; ++i) {
        const auto frames = Form->Monitor().FramesShown();
        Tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Monitor().FramesShown() > frames; }));
    }
    // The simulator saw a single poll across all ticks, so the monitor polls once per Start and
    // not once per tick.
    EXPECT_EQ(Sim->PollCarCodes().size(), 1u);
    EXPECT_EQ(Form->Monitor().SilenceClearings(), 0) << "frames keep coming";
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(MonitorOnPty, AVanishedTransceiverIsFoundAgainAndPolledAnew) {
    LinkUp();
    Form->Start->click();
    Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Monitor().FramesShown() > 0; }));
    ASSERT_TRUE(
        ShowsSoon("throttle 128, brake 0, LC yellow, PIN 1234, version ' 12', no signal hidden"));

    // Pulled out; plugged in again it is listed under a new name.
    auto replugged = std::make_unique<SimTransceiver>();
    // The port list is changed before the old transceiver vanishes, so the next probe finds the
    // replugged one at its new path.
    Ports.Entries = {{"sim", replugged->SlavePath()}};
    Sim->Vanish();
    // On the loss the window closes the port, stops monitoring and disables Start under its
    // "Start" label. It keeps the last frame's values and only shows the no-signal indicator.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Start->text() == "Start"; }));
    EXPECT_FALSE(Form->Start->isEnabled());
    EXPECT_FALSE(Form->Monitoring());
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_EQ(Shown(*Form),
              "throttle 128, brake 0, LC yellow, PIN 1234, version ' 12', no signal shown");
    EXPECT_TRUE(Dialogs.Boxes.empty());

    // The replugged simulator takes the old one's place; the old one is destroyed by this
    // assignment.
    Sim = std::move(replugged);
    LinkUp();
    Sim->SetTelemetry(TelemetryContent(4321, 17, 40, 0, 12));
    Form->Start->click();
    Tick();
    // A fresh poll after the relink shows that the found-again transceiver is polled anew and not
    // left streaming unpolled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sim->PolledCarCode() == 0x1C; }));
    EXPECT_TRUE(
        ShowsSoon("throttle 17, brake 40, LC sky blue, PIN 4321, version ' 12', no signal hidden"));
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

}  // namespace
}  // namespace pace::testing
