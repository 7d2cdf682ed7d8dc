// SPDX-License-Identifier: GPL-3.0-or-later
// A device that takes no byte at all (its terminal's output stopped from the start): the
// probe hands it the hello without waiting. A transceiver that stops reading: once the terminal's
// queue towards it is full (about 20 KB on Linux), a write waits for its time-out of a second and
// no longer, the setup window says the frame was not taken, and both windows work on once the
// device reads again.
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <QTest>
#include <chrono>
#include <string>

#include "Harness.h"
#include "QueueFiller.h"
#include "Telemetry.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// The write time-out is a second; a write that gave up sooner did not wait for it, and one
// that took far longer blocked the window past it.
constexpr auto AtLeast = 950ms;
constexpr auto AtMost = 3s;

::testing::AssertionResult WaitedForTheTimeOut(const RecordingPort::WriteCall& w) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(w.Took).count();
    if (w.Result) return ::testing::AssertionFailure() << "the write went through";
    if (w.Took < AtLeast || w.Took > AtMost)
        return ::testing::AssertionFailure() << "the write gave up after " << ms << " ms";
    return ::testing::AssertionSuccess() << "gave up after " << ms << " ms";
}

bool EndsWith(const ByteString& text, const ByteString& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The setup window linked with a transceiver that then stops reading.
class SetupStall : public ::testing::Test {
protected:
    void SetUp() override {
        h.Ports.SetDevices({Sim.SlavePath()});
        h.Make();
        LinkUpWith(h, Sim);
        h.Form->PIN->setText("77");
        Sim.SetMode(SimTransceiver::Mode::StopReading);
    }
    [[nodiscard]] int Errors() const {
        int n = 0;
        for (const auto& box : h.Dialogs.Boxes) n += box.Kind == "error";
        return n;
    }
    // The user sends again and again; the terminal takes frames until its queue is full.
    // Returns how many sends went through before one failed.
    int SendUntilAnError() {
        int sent = 0;
        while (Errors() == 0 && sent < 2000) {
            h.Form->SetId->click();
            if (Errors() == 0) ++sent;
        }
        return sent;
    }

    SimTransceiver Sim;
    WindowOnPty<TSetupMain::TForm1> h;
};

TEST_F(SetupStall, ASendFailsAfterTheTimeOutWithTheErrorAndTheWindowWorksOn) {
    const int sent = SendUntilAnError();
    ASSERT_EQ(Errors(), 1);
    EXPECT_GT(sent, 100) << "the queue took only " << sent << " frames";
    EXPECT_TRUE(WaitedForTheTimeOut(h.Port.Writes.back()));
    EXPECT_EQ(h.Dialogs.Boxes.back().Text,
              QString::fromLatin1(TSetupMain::WriteTimeoutText) + QLatin1Char('.'));

    // Stalled for good: the next send waits as long and fails the same way.
    h.Form->SetId->click();
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(WaitedForTheTimeOut(h.Port.Writes.back()));
    EXPECT_TRUE(h.Link().Linked());
    EXPECT_TRUE(LinkedControlsEnabled(*h.Form));
    EXPECT_EQ(h.Port.Losses, 0);

    // Reading again, the device gets the next send in full, with no error.
    Sim.SetMode(SimTransceiver::Mode::Normal);
    h.Form->PIN->setText("78");
    h.Form->SetId->click();
    const ByteString frame = BuildDataFrame(DataFrameSize, TiPayload(78, CarByteFor(0)));
    EXPECT_TRUE(h.Port.Writes.back().Result);
    EXPECT_TRUE(QTest::qWaitFor([&] { return EndsWith(Sim.Received(), frame); }, 10'000));
    EXPECT_EQ(Errors(), 2);
}

// A send that times out must not take with it the frames sent before it, which the user was
// told went out, nor cut a frame in two so that the device reads the next one into it.
TEST_F(SetupStall, FramesReportedAsSentReachTheDeviceWholeAfterATimeOut) {
    const int sent = SendUntilAnError();
    ASSERT_EQ(Errors(), 1);
    const ByteString stalled = BuildDataFrame(DataFrameSize, TiPayload(77, CarByteFor(0)));

    Sim.SetMode(SimTransceiver::Mode::Normal);
    h.Form->PIN->setText("78");
    h.Form->SetId->click();
    const ByteString last = BuildDataFrame(DataFrameSize, TiPayload(78, CarByteFor(0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return EndsWith(Sim.Received(), last); }, 10'000));

    // Byte for byte: every send reported as done, the one that timed out (late, but whole),
    // the last one; nothing lost, nothing cut.
    const ByteString received = Sim.Received();
    const ByteString linkUp = LinkUpCommand(SetupLinkUpLastByte);
    const auto at = received.find(linkUp);
    ASSERT_NE(at, ByteString::npos);
    ByteString expected;
    for (int i = 0; i <= sent; ++i) expected += stalled;
    expected += last;
    const ByteString after = received.substr(at + linkUp.size());
    EXPECT_TRUE(after == expected)
        << after.size() << " bytes came after the link-up, " << expected.size() << " were sent";
}

TEST(MonitorStall, ThePollWaitsAtMostTheTimeOutAndGoesOutOnceTheDeviceReads) {
    SimTransceiver sim;
    QueueFiller filler(sim.SlavePath());
    ASSERT_TRUE(filler.IsOpen());
    WindowOnPty<TTMain::TForm1> h;
    h.Ports.SetDevices({sim.SlavePath()});
    h.Make();
    LinkUpWith(h, sim);
    sim.SetMode(SimTransceiver::Mode::StopReading);

    // Start discards both queues; the device stays stalled and its queue fills after that.
    h.Form->Start->click();
    EXPECT_GT(filler.FillUntilFull(), 4096u);
    h.Tick();
    ASSERT_EQ(h.Port.Writes.back().Bytes, PollCommand(CarCodeFor(0)));
    EXPECT_TRUE(WaitedForTheTimeOut(h.Port.Writes.back()));
    // The poll is not repeated, and no box is shown: the display shows the silence.
    const auto writes = h.Port.Writes.size();
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.Port.Writes.size(), writes);
    EXPECT_TRUE(h.Dialogs.Boxes.empty());
    EXPECT_TRUE(h.Form->Monitoring());

    // Reading again, the device takes the poll that waited and streams; the window shows it.
    sim.SetTelemetry(ByteString("\x01\x02\x00\x00\x99\x10\x00\x00\x05\x00", 10));
    sim.SetMode(SimTransceiver::Mode::Normal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.PolledCarCode() == CarCodeFor(0); }, 10'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.Form->Throttle->value() == 0x99; }, 10'000));
    EXPECT_EQ(sim.PollCarCodes().size(), 1u);
    EXPECT_TRUE(h.Form->NoSignal->isHidden());
    EXPECT_TRUE(h.Dialogs.Boxes.empty());
    EXPECT_EQ(h.Port.Losses, 0);
}

// A terminal whose output is stopped: nothing written to it goes out.
struct StoppedPty {
    StoppedPty() : Pty(OpenRawPty()) {}
    ~StoppedPty() {
        ::close(Pty.Master);
        ::close(Pty.Slave);
    }
    StoppedPty(const StoppedPty&) = delete;
    StoppedPty& operator=(const StoppedPty&) = delete;
    RawPty Pty;
};

template <class Form>
class StoppedDeviceProbe : public ::testing::Test {};
TYPED_TEST_SUITE(StoppedDeviceProbe, BothWindows, WindowName);

TYPED_TEST(StoppedDeviceProbe, TheHelloIsSentWithoutWaitingForTheDevice) {
    StoppedPty device;
    ASSERT_EQ(::tcflow(device.Pty.Slave, TCOOFF), 0);
    WindowOnPty<TypeParam> h;
    h.Ports.SetDevices({device.Pty.Path});
    h.Make();
    TickAndOpen(h);
    ASSERT_TRUE(h.Port.IsOpenOn(device.Pty.Path));
    ASSERT_EQ(h.Port.Writes.size(), 1u);
    const RecordingPort::WriteCall& hello = h.Port.Writes.front();
    EXPECT_EQ(hello.Bytes, "N");
    EXPECT_TRUE(hello.Sent);
    EXPECT_TRUE(hello.Result);
    // Far less than a write's time-out, with room for a loaded machine.
    EXPECT_LT(hello.Took, AtLeast / 2);
}

}  // namespace
}  // namespace pace::testing
