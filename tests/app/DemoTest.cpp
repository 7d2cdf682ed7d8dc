// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows on the seams that --demo gives them: they find the demo port through their
// own search, the test window shows the demo car (and "No Signal" while it is out of range),
// and what the setup window sends reaches the simulated throttle byte for byte. The demo's
// clock is the test's and moves only when told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DemoLap.h"
#include "DemoPort.h"
#include "Fakes.h"
#include "ForwardingPort.h"
#include "LevelBar.h"
#include "NumEdit.h"
#include "ProgramSeams.h"
#include "SimTransceiver.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// Passes everything to the demo port and notes every write, as the window made it.
class WriteLog : public ForwardingPort {
public:
    explicit WriteLog(SerialPort& inner) : ForwardingPort(inner) {}
    void Open(const std::string& device) override {
        Opened.push_back(device);
        ForwardingPort::Open(device);
    }
    void StartOpen(const std::string& device) override {
        Opened.push_back(device);
        ForwardingPort::StartOpen(device);
    }
    bool Write(const ByteString& bytes) override {
        Writes.push_back(bytes);
        return ForwardingPort::Write(bytes);
    }
    bool Send(const ByteString& bytes) override {
        Writes.push_back(bytes);
        return ForwardingPort::Send(bytes);
    }

    std::vector<std::string> Opened;
    std::vector<ByteString> Writes;
};

// A window on the demo seams, behind a write log.
template <class Window>
class OnDemo {
public:
    OnDemo() : Seams(SeamsFor(DemoOptions(), nullptr, Clock.AsFunction())), Log(*Seams.Port) {
        Demo = Seams.Demo;
        Form = std::make_unique<Window>(
            SeamsOf(Log, *Seams.Ports, Timer, Refresh, Clock.AsFunction(), Dialogs));
    }
    static CommandLineOptions DemoOptions() {
        CommandLineOptions options;
        options.Demo = true;
        return options;
    }
    // One tick of the window's timer, 200 ms later, and the events it brings.
    void Tick() {
        Clock.Advance(200ms);
        Timer.Tick();
        Events();
    }
    // The demo's time moves on by `d`, a frame's period at a time.
    void Drive(std::chrono::milliseconds d) {
        for (auto done = 0ms; done < d; done += DemoLap::FramePeriod) {
            Clock.Advance(DemoLap::FramePeriod);
            Demo->Pump();
            Events();
        }
    }
    static void Events() { QCoreApplication::processEvents(); }
    // Ticks until the window has linked up with the demo port (a few ticks at most).
    bool LinkUp() {
        for (int i = 0; i < 5 && !Form->Link().Linked(); ++i) Tick();
        return Form->Link().Linked();
    }

    FakeClock Clock;
    ProgramSeams Seams;
    DemoPort* Demo = nullptr;
    WriteLog Log;
    FakeTickTimer Timer;
    FakeTickTimer Refresh;
    RecordingDialogs Dialogs;
    std::unique_ptr<Window> Form;
};

TEST(Demo, TheSeamsAreTheDemoPortListedAloneAndNoOtherDeviceOpens) {
    FakeClock clock;
    auto seams = SeamsFor(OnDemo<TTMain::TForm1>::DemoOptions(), nullptr, clock.AsFunction());
    ASSERT_NE(seams.Demo, nullptr);
    ASSERT_TRUE(seams.Switch != nullptr && seams.Switch->DemoInUse());
    const auto entries = seams.Ports->Read();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].PortName, "Demo");
    for (const std::string device : {"/dev/ttyS0", "COM3", "demo", "\\\\.\\COM1"}) {
        try {
            seams.Port->Open(device);
            ADD_FAILURE() << device << " opened";
        } catch (const PortError& e) {
            EXPECT_EQ(e.Fault(), PortFault::Missing) << device;
        }
        EXPECT_FALSE(seams.Port->IsOpen());
    }
    seams.Port->Open(DeviceNameFor("Demo"));
    EXPECT_TRUE(seams.Port->IsOpen());
}

TEST(DemoPortEvents, ComeFromTheEventLoopNeverFromInsideAWriteAndWhatWaitsIsBounded) {
    FakeClock clock;
    DemoPort port(std::make_unique<DemoLap>(), clock.AsFunction());
    int events = 0;
    bool writing = false;
    const auto listening = port.Listen({[&] {
                                            EXPECT_FALSE(writing) << "an event inside Write";
                                            ++events;
                                        },
                                        {}});
    port.Open("Demo");
    {
        const QScopedValueRollback inWrite(writing, true);
        EXPECT_TRUE(port.Write("N"));
    }
    EXPECT_EQ(events, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(port.BytesWaiting(), ReplyFrameOnWire(HelloReply).size());

    // Nobody reads: the stream fills the queue up to its bound and no further.
    (void)port.Write("C\x1C");
    for (int i = 0; i < 20000; ++i) {
        clock.Advance(DemoLap::FramePeriod);
        port.Pump();
    }
    EXPECT_EQ(port.BytesWaiting(), DemoPort::MaxWaiting);
    port.Close();
    EXPECT_EQ(port.BytesWaiting(), 0u);
    EXPECT_FALSE(port.Write("N")) << "closed";
}

TEST(Demo, TheTestWindowLinksUpAndItsBarsFollowTheDemoCar) {
    OnDemo<TTMain::TForm1> d;
    ASSERT_TRUE(d.LinkUp());
    EXPECT_EQ(d.Form->CName->text(), "Demo");
    EXPECT_TRUE(d.Form->Start->isEnabled());
    EXPECT_EQ(d.Log.Opened, std::vector<std::string>{DeviceNameFor("Demo")});
    EXPECT_EQ(d.Demo->Transceiver().LinkUps().back(), LinkUpCommand(MonitorLinkUpLastByte));

    d.Form->ID->setCurrentIndex(6);
    d.Form->Start->click();
    d.Tick();
    ASSERT_EQ(d.Demo->Transceiver().PollCarCodes().back(), 7 + 27);
    std::set<int> throttle;
    std::set<int> brake;
    std::set<QString> laneChange;        // the colours of LC
    for (int i = 0; i < 40 * 25; ++i) {  // 40 s of driving, frame by frame
        d.Drive(DemoLap::FramePeriod);
        throttle.insert(d.Form->Throttle->value());
        brake.insert(d.Form->Brake->value());
        laneChange.insert(d.Form->LC->palette().color(QPalette::Window).name());
    }
    EXPECT_GT(throttle.size(), 20u) << "the throttle bar moves";
    EXPECT_GT(brake.size(), 5u) << "the brake bar moves";
    EXPECT_EQ(laneChange.size(), 2u) << "the lane-change button is pressed and released";
    EXPECT_EQ(d.Form->PIN->text(), QString::number(DemoLap::Pin));
    EXPECT_EQ(d.Form->Version->text(), " 12");
    EXPECT_TRUE(d.Form->NoSignal->isHidden());
    EXPECT_TRUE(d.Dialogs.Boxes.empty());
}

TEST(Demo, NoSignalShowsWhileTheDemoCarIsOutOfRangeAndClearsWhenItIsBack) {
    OnDemo<TTMain::TForm1> d;
    ASSERT_TRUE(d.LinkUp());
    d.Form->Start->click();
    d.Tick();  // the poll
    const auto polledAt = d.Clock.Now;
    d.Drive(DemoLap::OutOfRangeAt - 1s);
    ASSERT_TRUE(d.Form->NoSignal->isHidden());

    // Out of range: the window's ticks go on, 200 ms of the demo's time each.
    int ticks = 0;
    while (d.Form->NoSignal->isHidden() && ticks < 100) {
        d.Tick();
        d.Demo->Pump();
        d.Events();
        ++ticks;
    }
    EXPECT_FALSE(d.Form->NoSignal->isHidden()) << "after " << ticks << " silent ticks";
    EXPECT_EQ(d.Form->Throttle->value(), 0);
    EXPECT_LT(d.Clock.Now - polledAt, DemoLap::RangeCycle) << "still out of range";

    // Back in range at the minute.
    d.Drive(std::chrono::duration_cast<std::chrono::milliseconds>(polledAt + DemoLap::RangeCycle +
                                                                  1s - d.Clock.Now));
    EXPECT_TRUE(d.Form->NoSignal->isHidden());
    EXPECT_GT(d.Form->Throttle->value(), 0);
}

TEST(Demo, TheSetupWindowsSendsReachTheDemoThrottleByteForByte) {
    OnDemo<TSetupMain::TForm1> d;
    std::vector<std::string> reports;
    d.Demo->AddReport([&](const std::string& line) { reports.push_back(line); });
    ASSERT_TRUE(d.LinkUp());
    EXPECT_EQ(d.Form->CName->text(), "Demo");
    EXPECT_EQ(d.Demo->Transceiver().LinkUps().back(), LinkUpCommand(SetupLinkUpLastByte));

    d.Form->CarId->setCurrentIndex(6);
    d.Form->PIN->setText("1234");
    d.Form->SetId->click();
    d.Form->OwnerName->setText("Anna");
    d.Form->SendDriver->click();
    d.Form->Min->setText("0");
    d.Form->Max->setText("100");
    d.Form->Shape->setText("1");
    d.Form->SetCurve->click();
    d.Form->CurveSelect->setCurrentIndex(3);
    d.Form->SendCurve->click();
    d.Events();

    std::deque<ByteString> sent;
    for (const auto& w : d.Log.Writes)
        if (!w.empty() && w[0] == 'D') sent.push_back(w);
    ASSERT_EQ(sent.size(), 3u) << "three data frames written";
    EXPECT_EQ(d.Demo->Transceiver().DataFrames(), sent);

    const auto& took = d.Demo->Transceiver().Throttle();
    EXPECT_EQ(took.CarId, 7);
    EXPECT_EQ(took.Pin, 1234);
    EXPECT_EQ(took.DriverName, ByteString("Anna"));
    ASSERT_EQ(took.Curves.count(3), 1u);
    EXPECT_EQ(took.Curves.at(3),
              (ThrottleSettings::Curve{0, 26, 51, 76, 102, 128, 153, 178, 204, 230, 255}));
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "throttle took car ID 7 with PIN 1234",
                           "throttle took driver name \"Anna\"",
                           "throttle took curve 3: 0 26 51 76 102 128 153 178 204 230 255 (of 255)",
                       }));
    EXPECT_EQ(d.Dialogs.Boxes.size(), 3u) << "the configure prompt, once a send";
}

// Standard output sent to `fd` while this lives; what was printed before goes where it went.
class StandardOutputTo {
public:
    explicit StandardOutputTo(int fd) : Saved_(::dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        ::dup2(fd, STDOUT_FILENO);
    }
    ~StandardOutputTo() {
        std::fflush(stdout);
        ::dup2(Saved_, STDOUT_FILENO);
        ::close(Saved_);
    }
    StandardOutputTo(const StandardOutputTo&) = delete;
    StandardOutputTo& operator=(const StandardOutputTo&) = delete;

private:
    int Saved_;
};

// What the demo throttle takes is printed on standard output when that is a terminal, each
// line as it happens; into a file (the output of a program started from the desktop on Linux)
// nothing goes.
TEST(Demo, WhatTheThrottleTookIsPrintedOnATerminal) {
    const RawPty terminal = OpenRawPty();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const struct {
        const char* Name;
        int Fd;
        int ReadFd;
        std::string Printed;
    } cases[] = {
        {"terminal", terminal.Slave, terminal.Master,
         "Demo: throttle took car ID 7 with PIN 1234\n"},
        {"file", file.handle(), file.handle(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            const StandardOutputTo output(c.Fd);
            OnDemo<TSetupMain::TForm1> d;
            ASSERT_TRUE(d.LinkUp());
            d.Form->CarId->setCurrentIndex(6);
            d.Form->PIN->setText("1234");
            d.Form->SetId->click();
            d.Events();
        }
        std::string printed;
        char bytes[256];
        ::lseek(c.ReadFd, 0, SEEK_SET);
        for (ssize_t n; (n = ::read(c.ReadFd, bytes, sizeof bytes)) > 0;)
            printed.append(bytes, static_cast<std::size_t>(n));
        EXPECT_EQ(printed, c.Printed);
    }
    ::close(terminal.Master);
    ::close(terminal.Slave);
}

}  // namespace
}  // namespace pace::testing
