// SPDX-License-Identifier: GPL-3.0-or-later
// The probe's hello byte never waits for the device: a port that never takes a byte must not
// hold up the window, while the link-up command and data frames still wait for their bytes
// to go out (at most 1000 ms).
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <QTest>
#include <chrono>

#include "Discovery.h"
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

TEST(HelloWithoutWaitClosed, SendOnAClosedPortDoesNothing) {
    PatientPort port;
    EXPECT_FALSE(port.Send("N"));
}

}  // namespace
}  // namespace pace::testing
