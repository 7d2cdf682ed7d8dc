// SPDX-License-Identifier: GPL-3.0-or-later
// The real serial port, timer and port list, on pseudo-terminals with the simulated
// transceiver at the other end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QSerialPort>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "HeldPort.h"
#include "PatientPort.h"
#include "PortList.h"
#include "QtSerialPort.h"
#include "QtTickTimer.h"
#include "SimTransceiver.h"

namespace pace {
namespace {

using namespace std::chrono_literals;
using testing::HeldPort;
using testing::PatientPort;
using testing::PumpUntil;
using testing::SimTransceiver;

// A pseudo-terminal whose two ends the test holds. The master is the device; it reads only
// when the test says so. The slave descriptor is opened before the port takes the terminal
// exclusively, so the test can still look at the terminal through it.
class HeldPty : public testing::RawPty {
public:
    HeldPty() : RawPty(testing::OpenRawPty()) {}
    ~HeldPty() { HangUp(); }
    HeldPty(const HeldPty&) = delete;
    HeldPty& operator=(const HeldPty&) = delete;

    // Closes both ends: the port's end hangs up, as a pulled-out dongle does.
    void HangUp() {
        if (Master >= 0) ::close(Master);
        if (Slave >= 0) ::close(Slave);
        Master = Slave = -1;
    }
    // Waits until the first bytes of the port's write reach the device. The device reads
    // nothing, so a write far larger than the terminal's queues is then stuck until the device
    // reads or hangs up. False when nothing came within `limit`.
    [[nodiscard]] bool WaitForTheWrite(std::chrono::milliseconds limit) const {
        pollfd p{Master, POLLIN, 0};
        return ::poll(&p, 1, static_cast<int>(limit.count())) == 1 && (p.revents & POLLIN);
    }
    // The device sends `bytes` towards the port.
    [[nodiscard]] bool Send(const ByteString& bytes) const {
        return ::write(Master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // The device reads until `count` bytes came, or `limit` passed.
    [[nodiscard]] ByteString Read(std::size_t count, std::chrono::milliseconds limit) const {
        ByteString bytes;
        const auto end = std::chrono::steady_clock::now() + limit;
        char buffer[4096];
        while (bytes.size() < count && std::chrono::steady_clock::now() < end) {
            pollfd p{Master, POLLIN, 0};
            if (::poll(&p, 1, 50) != 1) continue;
            const auto n = ::read(Master, buffer, sizeof buffer);
            if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }
};

// Far more than a terminal's queues hold, and little enough to go through at once.
constexpr std::size_t BlockingWriteBytes = 256 << 10;

class QtSerialPortTest : public ::testing::Test {
protected:
    QtSerialPortTest()
        : Events(Port.Listen({[this] { ++RxEvents; },
                              [this] {
                                  ++Losses;
                                  OpenWhenLost = Port.IsOpen();
                              }})) {}

    ByteString ReadAll() { return Port.Read(); }

    SimTransceiver Sim;
    PatientPort Port;
    PortListening Events;
    int RxEvents = 0;
    int Losses = 0;
    bool OpenWhenLost = true;
};

TEST_F(QtSerialPortTest, OpensWithTheTransceiversLineSettings) {
    HeldPty pty;
    // Start from settings unlike the transceiver's in every respect checked below, so that
    // each of them must have been set by the open.
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.Slave, &before), 0);
    ::cfsetispeed(&before, B9600);
    ::cfsetospeed(&before, B9600);
    before.c_cflag = (before.c_cflag & ~(CSIZE | CSTOPB)) | CS7 | PARENB | CRTSCTS;
    before.c_iflag |= IXON | IXOFF | ICRNL | INLCR | ISTRIP;
    before.c_lflag |= ICANON | ECHO | ISIG;
    before.c_oflag |= OPOST;
    ASSERT_EQ(::tcsetattr(pty.Slave, TCSANOW, &before), 0);

    ASSERT_NO_THROW(Port.Open(pty.Path));
    ASSERT_TRUE(Port.IsOpen());
    // The same terminal, through the descriptor the test opened before the port was taken.
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.Slave, &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B500000));
    EXPECT_EQ(::cfgetispeed(&t), static_cast<speed_t>(B500000));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(t.c_cflag & PARENB);
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP));
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_FALSE(t.c_oflag & OPOST);
}

TEST_F(QtSerialPortTest, AMissingDeviceFailsToOpenWithTheSystemsText) {
    try {
        Port.Open("/dev/pace-no-such-port");
        FAIL() << "opened a missing device";
    } catch (const PortError& e) {
        EXPECT_STRNE(e.what(), "");
    }
    EXPECT_FALSE(Port.IsOpen());
}

// A name the system refuses as too long fails with the system's reason, not as a port that
// another program holds: a node's name beyond what a folder takes, a path beyond what the
// system takes, and a name that only the port's lock file ("LCK.." before it) makes too long.
TEST_F(QtSerialPortTest, ANameTooLongForTheSystemFailsWithThatReason) {
    std::string deepPath = "/dev";
    while (deepPath.size() <= PATH_MAX) deepPath += "/pace";
    const std::string names[] = {std::string(NAME_MAX + 1, 'x'), "/dev/" + std::string(300, 'y'),
                                 deepPath, std::string(NAME_MAX - 3, 'z')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        try {
            Port.Open(name);
            FAIL() << "opened a name too long for the system";
        } catch (const PortError& e) {
            EXPECT_EQ(e.Fault(), PortFault::Other);
            EXPECT_EQ(e.what(), std::generic_category().message(ENAMETOOLONG));
        }
        EXPECT_FALSE(Port.IsOpen());
    }
}

TEST_F(QtSerialPortTest, APortHeldByAnotherProgramFailsToOpen) {
    HeldPort other(Sim.SlavePath());
    ASSERT_TRUE(other.Held());
    EXPECT_THROW(Port.Open(Sim.SlavePath()), PortError);
    EXPECT_FALSE(Port.IsOpen());
}

TEST_F(QtSerialPortTest, OpeningAgainWhileOpenIsRefused) {
    Port.Open(Sim.SlavePath());
    EXPECT_THROW(Port.Open(Sim.SlavePath()), PortError);
    EXPECT_TRUE(Port.IsOpen());
}

TEST_F(QtSerialPortTest, WritesEveryByteAsItIs) {
    Port.Open(Sim.SlavePath());
    ByteString all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_TRUE(Port.Write(all));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Sim.Received().size() >= all.size(); }));
    EXPECT_EQ(Sim.Received(), all);
}

TEST_F(QtSerialPortTest, AnnouncesArrivingBytesAndHandsThemOutInOrder) {
    Port.Open(Sim.SlavePath());
    const ByteString bytes{"\x00\x0D\x21\xFF\x11\x13\x0A", 7};
    Sim.SendRaw(bytes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Port.BytesWaiting() >= bytes.size(); }));
    EXPECT_GE(RxEvents, 1);
    // A look leaves them waiting; reads take them in order, each once.
    EXPECT_EQ(Port.Peek(), bytes);
    EXPECT_EQ(Port.Read(2), bytes.substr(0, 2));
    EXPECT_EQ(Port.Peek(), bytes.substr(2));
    EXPECT_EQ(Port.BytesWaiting(), bytes.size() - 2);
    EXPECT_EQ(ReadAll(), bytes.substr(2));
    EXPECT_EQ(Port.Read(), "");
    EXPECT_EQ(Port.Peek(), "");
}

// StartOpen never waits for the system, not even for a device that opens at once: every end,
// success or failure, comes from the event loop.
TEST_F(QtSerialPortTest, StartOpenLeavesEveryOpenToTheBackgroundAndReportsItsEnd) {
    QtSerialPort port;  // the programs' port, not the patient one
    std::vector<std::optional<PortError>> ends;
    const auto listening = port.Listen({.OnOpened = [&](const std::optional<PortError>& failure) {
        EXPECT_EQ(port.IsOpen(), !failure);
        ends.push_back(failure);
    }});
    port.StartOpen(Sim.SlavePath());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(ends.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, 10'000));
    EXPECT_FALSE(ends.front().has_value());
    EXPECT_TRUE(port.Write("N"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Sim.HelloCount() == 1; }));

    port.Close();
    port.StartOpen(Sim.SlavePath() + "-gone");
    EXPECT_FALSE(port.IsOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 2; }, 10'000));
    ASSERT_TRUE(ends.back().has_value());
    EXPECT_EQ(ends.back()->Fault(), PortFault::Missing);
    EXPECT_FALSE(port.IsOpen());
}

// An open given up before it ends is never reported, and nothing is written to its device.
TEST_F(QtSerialPortTest, AStartedOpenGivenUpIsNeverReported) {
    QtSerialPort port;  // the programs' port, not the patient one
    int ends = 0;
    const auto listening =
        port.Listen({.OnOpened = [&](const std::optional<PortError>&) { ++ends; }});
    port.StartOpen(Sim.SlavePath());
    port.Close();
    QTest::qWait(200);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(Sim.Received().empty());
}

TEST_F(QtSerialPortTest, DiscardEmptiesTheReceiveQueue) {
    Port.Open(Sim.SlavePath());
    Sim.SendRaw("stale");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Port.BytesWaiting() == 5; }));
    Port.DiscardQueues();
    EXPECT_EQ(Port.BytesWaiting(), 0u);
}

TEST_F(QtSerialPortTest, CloseDropsTheBytesNotYetRead) {
    Port.Open(Sim.SlavePath());
    Sim.SendRaw("IWRX\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Port.BytesWaiting() == 5; }));
    Port.Close();
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_EQ(Port.BytesWaiting(), 0u);
    EXPECT_EQ(Port.Read(), "");
    EXPECT_EQ(Port.Peek(), "");
    Port.Open(Sim.SlavePath());
    EXPECT_EQ(Port.BytesWaiting(), 0u);
}

TEST_F(QtSerialPortTest, WhileClosedNothingIsWrittenOrRead) {
    EXPECT_FALSE(Port.Write("N"));
    EXPECT_NO_THROW(Port.DiscardQueues());
    EXPECT_NO_THROW(Port.Close());
    EXPECT_EQ(Port.BytesWaiting(), 0u);
}

TEST_F(QtSerialPortTest, AWriteToAStalledDeviceGivesUpAfterItsTimeOut) {
    Port.Open(Sim.SlavePath());
    Sim.SetMode(SimTransceiver::Mode::StopReading);
    // Far more than the terminal's queues hold.
    EXPECT_FALSE(Port.Write(ByteString(4 << 20, 'x')));
    // Closing throws away what is still queued instead of waiting for it.
    Port.Close();
    EXPECT_FALSE(Port.IsOpen());
    Sim.SetMode(SimTransceiver::Mode::Normal);
    Port.Open(Sim.SlavePath());
    EXPECT_TRUE(Port.IsOpen());
}

TEST_F(QtSerialPortTest, AHangUpWhileAWriteIsBlockedEndsItQuietlyAndNothingFollows) {
    HeldPty pty;
    ASSERT_NO_THROW(Port.Open(pty.Path));
    bool lostDuringTheWrite = false;
    bool writing = false;
    Events = PortListening();
    const PortListening listening = Port.Listen({nullptr, [&] {
                                                     ++Losses;
                                                     lostDuringTheWrite = writing;
                                                 }});
    // The device reads nothing; once the port has begun a write far larger than the terminal
    // takes, the device hangs up.
    std::atomic<bool> wasStuck{false};
    std::thread device([&] {
        wasStuck = pty.WaitForTheWrite(std::chrono::seconds(10));
        pty.HangUp();
    });
    bool written = true;
    writing = true;
    EXPECT_NO_THROW(written = Port.Write(ByteString(BlockingWriteBytes, 'x')));
    writing = false;
    device.join();
    ASSERT_TRUE(wasStuck) << "the write never began";

    EXPECT_FALSE(written);
    EXPECT_EQ(Losses, 1);
    EXPECT_TRUE(lostDuringTheWrite);
    EXPECT_FALSE(Port.IsOpen());
    // From now on the port is closed: nothing is written, nothing fails.
    EXPECT_NO_THROW(EXPECT_FALSE(Port.Write("N")));
    EXPECT_NO_THROW(Port.DiscardQueues());
    EXPECT_FALSE(QTest::qWaitFor([&] { return Losses > 1; }, 300));
    // What the cut write left behind never reaches the next device.
    SimTransceiver next;
    ASSERT_NO_THROW(Port.Open(next.SlavePath()));
    EXPECT_TRUE(Port.Write("N"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.HelloCount() == 1; }));
    QTest::qWait(100);
    EXPECT_EQ(next.Received(), "N");
    EXPECT_EQ(Losses, 1);
}

// Qt hands bytes that arrive while a write waits to the receive handler from inside the
// write. The device answers in pieces cut inside a frame and inside an escape pair, each
// piece only after the last one was read.
TEST_F(QtSerialPortTest, BytesArrivingWhileAWriteWaitsAreHandedOutInsideItOnceAndInOrder) {
    HeldPty pty;
    ASSERT_NO_THROW(Port.Open(pty.Path));
    const std::vector<ByteString> frames = {
        HelloReply,
        ByteString("\x01\x02\x21\x0D\x80\x00\x01\x00\x0C\x1B", 10),
        ByteString(),
        ByteString("\x01\x02\x0D\x21\x7F\x10\x00\x00\x05\x00", 10),
    };
    ByteString wire;
    for (const auto& f : frames) wire += testing::ReplyFrameOnWire(f);
    // Cut after the first byte, between the escape byte and its partner, and before the end
    // byte of the last frame.
    const std::size_t escape = wire.find('\x21');
    const std::vector<ByteString> pieces = {wire.substr(0, 1), wire.substr(1, escape),
                                            wire.substr(escape + 1, wire.size() - escape - 2),
                                            wire.substr(wire.size() - 1)};

    ReplyDecoder decoder;
    std::vector<ByteString> decoded;
    int decodedOutsideTheWrite = 0;
    bool writing = false;
    std::atomic<std::size_t> taken{0};
    Events = PortListening();
    const PortListening listening =
        Port.Listen({[&] {
                         for (const char c : Port.Read()) {
                             ++taken;
                             auto frame = decoder.TakeByte(static_cast<std::uint8_t>(c));
                             if (!frame) continue;
                             decoded.push_back(*frame);
                             if (!writing) ++decodedOutsideTheWrite;
                         }
                     },
                     nullptr});
    const ByteString sent(BlockingWriteBytes, 'x');
    ByteString arrived;
    std::atomic<bool> deviceDone{false};
    std::thread device([&] {
        [&] {
            if (!pty.WaitForTheWrite(std::chrono::seconds(10))) return;
            std::size_t total = 0;
            for (const auto& piece : pieces) {
                if (!pty.Send(piece)) return;
                total += piece.size();
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (taken < total && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            arrived = pty.Read(sent.size(), std::chrono::seconds(20));
        }();
        deviceDone = true;
    });
    writing = true;
    EXPECT_NO_THROW((void)Port.Write(sent));
    writing = false;
    // Had the write run into its time-out meanwhile, the rest goes out from the event loop.
    (void)QTest::qWaitFor([&] { return deviceDone.load(); }, 40'000);
    device.join();

    EXPECT_EQ(decoded, frames);
    EXPECT_EQ(decodedOutsideTheWrite, 0);
    EXPECT_EQ(taken, wire.size());
    EXPECT_TRUE(arrived == sent) << arrived.size() << " of " << sent.size() << " bytes came";
    // Nothing is handed out a second time.
    EXPECT_FALSE(QTest::qWaitFor([&] { return decoded.size() > frames.size(); }, 200));
    EXPECT_TRUE(decoder.RxText().empty());
    EXPECT_EQ(Losses, 0);
}

TEST_F(QtSerialPortTest, AHangUpClosesThePortAndIsReportedOnce) {
    Port.Open(Sim.SlavePath());
    Sim.SendRaw("unread");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Port.BytesWaiting() == 6; }));
    Sim.Vanish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Losses > 0; }));
    EXPECT_FALSE(OpenWhenLost);
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_EQ(Port.BytesWaiting(), 0u);
    EXPECT_FALSE(Port.Write("N"));
    // No further report follows, however long the events run.
    EXPECT_FALSE(QTest::qWaitFor([&] { return Losses > 1; }, 300));
    EXPECT_EQ(Losses, 1);
}

TEST_F(QtSerialPortTest, AfterAHangUpAnotherDeviceOpensAndWorks) {
    Port.Open(Sim.SlavePath());
    Sim.Vanish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Losses > 0; }));
    SimTransceiver next;
    Port.Open(next.SlavePath());
    next.SendRaw("ok");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Port.BytesWaiting() == 2; }));
    EXPECT_EQ(ReadAll(), "ok");
    EXPECT_TRUE(Port.Write("N"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.HelloCount() == 1; }));
    EXPECT_EQ(Losses, 1);
}

TEST(QtTickTimerTest, TicksWhileOnAndStopsWhenSwitchedOff) {
    QtTickTimer timer(5ms);
    int ticks = 0;
    timer.OnTick = [&] { ++ticks; };
    EXPECT_FALSE(timer.IsOn());
    timer.SwitchOn();
    EXPECT_TRUE(timer.IsOn());
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
    timer.SwitchOff();
    EXPECT_FALSE(timer.IsOn());
    const int seen = ticks;
    EXPECT_FALSE(PumpUntil([&] { return ticks > seen; }, 50ms));
    timer.Restart();
    EXPECT_TRUE(timer.IsOn());
}

// The window opens a port by the name the system lists it under (ttyUSB0, pts/3), not by its
// path: that name leads to the very device it was listed for. A pseudo-terminal stands in for
// the device, so that this runs on every machine, serial ports or none; Qt's serial stack
// names it by the rule its port list names every device by.
TEST(PortListTest, TheNameAPortIsListedUnderOpensThatDevice) {
    SimTransceiver sim;
    QSerialPort naming;
    naming.setPortName(QString::fromStdString(sim.SlavePath()));
    const std::string name = naming.portName().toStdString();
    ASSERT_NE(name, sim.SlavePath()) << "listed by its path, not by a name";
    PatientPort port;
    port.Open(DeviceNameFor(name));
    EXPECT_TRUE(port.Write("N"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.HelloCount() == 1; }));
}

}  // namespace
}  // namespace pace
