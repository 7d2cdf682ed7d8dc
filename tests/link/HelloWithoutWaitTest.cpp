// SPDX-License-Identifier: GPL-3.0-or-later
// The probe's hello byte never waits for the device: a port that never takes a byte must not
// hold up the window, while the link-up command and data frames still wait for their bytes
// to go out (at most 1000 ms). It is handed to the system at once all the same, without
// waiting for the event loop to turn.
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QTest>
#include <chrono>

#include "Discovery.h"
#include "ForwardingPort.h"
#include "LinkFakes.h"
#include "PatientPort.h"
#include "QtSerialPort.h"
#include "SimTransceiver.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// Counts which of the two writes each command took.
class CountingPort : public FakeSerialPort {
public:
    bool Write(const ByteString& bytes) override {
        WaitingWrites.push_back(bytes);
        return FakeSerialPort::Write(bytes);
    }
    bool Send(const ByteString& bytes) override {
        Sends.push_back(bytes);
        return FakeSerialPort::Write(bytes);
    }
    std::vector<ByteString> WaitingWrites;
    std::vector<ByteString> Sends;
};

TEST(HelloWithoutWait, TheProbeSendsTheHelloAndTheLinkUpWaits) {
    CountingPort port;
    FakePortList list;
    FakeTickTimer timer;
    FakeClock clock;
    Discovery link(port, list, timer, clock.AsFunction(),
                   {SetupLinkUpLastByte, ScanTimerStart::KeepPeriod, ReceiveRule::DecodeWholeEvent},
                   {});
    list.SetPorts({"COM1", "COM3"});
    link.Scan();

    clock.Advance(200ms);
    link.Timer1Find();  // COM1
    clock.Advance(200ms);
    link.Timer1Find();  // COM3
    EXPECT_EQ(port.Sends, (std::vector<ByteString>{"N", "N"}));
    EXPECT_TRUE(port.WaitingWrites.empty());
    EXPECT_EQ(port.WrittenTo("COM1"), "N");

    port.Receive("IWRX\r");
    clock.Advance(200ms);
    link.Timer1Find();
    EXPECT_TRUE(link.Linked());
    EXPECT_EQ(port.WaitingWrites, (std::vector<ByteString>{LinkUpCommand(SetupLinkUpLastByte)}));
    EXPECT_EQ(port.Sends.size(), 2u);
}

// A pseudo-terminal whose output is stopped: nothing written to it ever goes out until its
// output is started again.
class StalledDevice : public ::testing::Test {
protected:
    StalledDevice() : Pty(OpenRawPty()) {}
    ~StalledDevice() override {
        ::close(Pty.Master);
        ::close(Pty.Slave);
    }
    void Stop() { ASSERT_EQ(::tcflow(Pty.Slave, TCOOFF), 0); }
    void Start() { ASSERT_EQ(::tcflow(Pty.Slave, TCOON), 0); }
    ByteString ReadMaster() {
        ByteString got;
        char buffer[64];
        for (ssize_t n; (n = ::read(Pty.Master, buffer, sizeof buffer)) > 0;) got.append(buffer, n);
        return got;
    }

    RawPty Pty;
    PatientPort Port;
};

TEST_F(StalledDevice, SendReturnsAtOnceAndTheByteGoesOutWhenTheDeviceTakesIt) {
    Stop();
    Port.Open(Pty.Path);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(Port.Send("N"));
    // Far less than a write's time-out, with room for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    EXPECT_EQ(Port.BytesToWrite(), 1u);
    QTest::qWait(100);
    EXPECT_EQ(ReadMaster(), "");

    Start();
    ByteString got;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        got += ReadMaster();
        return !got.empty();
    }));
    EXPECT_EQ(got, "N");
}

TEST_F(StalledDevice, WriteStillWaitsForItsTimeOut) {
    Stop();
    Port.Open(Pty.Path);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(Port.Write("N"));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 900ms);
}

TEST_F(StalledDevice, ClosingDropsAHelloThatNeverWentOut) {
    Stop();
    Port.Open(Pty.Path);
    EXPECT_TRUE(Port.Send("N"));
    const auto before = std::chrono::steady_clock::now();
    Port.Close();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    EXPECT_FALSE(Port.IsOpen());
    Start();
    QTest::qWait(100);
    EXPECT_EQ(ReadMaster(), "");
}

// Holds the event loop busy for 300 ms right after the hello, as a long step of the window
// would, and notes what reached the device meanwhile.
class BusyAfterTheHello : public ForwardingPort {
public:
    BusyAfterTheHello(SerialPort& inner, int master) : ForwardingPort(inner), Master_(master) {}
    bool Send(const ByteString& bytes) override {
        const bool sent = ForwardingPort::Send(bytes);
        Sent = sent;
        const auto until = std::chrono::steady_clock::now() + 300ms;
        for (auto now = until - 300ms; now < until; now = std::chrono::steady_clock::now()) {
            pollfd ready{Master_, POLLIN, 0};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[64];
            const ssize_t n = ::read(Master_, buffer, sizeof buffer);
            if (n > 0) Arrived.append(buffer, static_cast<std::size_t>(n));
        }
        Checked = true;
        return sent;
    }
    ByteString Arrived;
    bool Sent = false;
    bool Checked = false;

private:
    int Master_;
};

TEST(HelloAtOnce, TheHelloReachesTheDeviceWhileTheEventLoopIsHeldBusy) {
    const RawPty pty = OpenRawPty();
    {
        QtSerialPort real;  // the programs' port: its open ends in the background
        BusyAfterTheHello port(real, pty.Master);
        FakePortList list;
        list.SetPorts({pty.Path});
        FakeTickTimer timer;
        FakeClock clock;
        Discovery link(
            port, list, timer, clock.AsFunction(),
            {SetupLinkUpLastByte, ScanTimerStart::KeepPeriod, ReceiveRule::DecodeWholeEvent}, {});
        link.Scan();
        clock.Advance(200ms);
        link.Timer1Find();
        // The probe's open may end in the background; the hello follows it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return port.Checked; }, 10'000));
        EXPECT_EQ(port.Arrived, "N");
        EXPECT_TRUE(port.Sent);
        EXPECT_EQ(port.BytesToWrite(), 0u);
    }
    ::close(pty.Master);
    ::close(pty.Slave);
}

TEST(HelloWithoutWaitClosed, SendOnAClosedPortDoesNothing) {
    PatientPort port;
    EXPECT_FALSE(port.Send("N"));
}

}  // namespace
}  // namespace pace::testing
