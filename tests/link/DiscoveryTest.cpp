// SPDX-License-Identifier: GPL-3.0-or-later
// Discovery one tick at a time, on the in-memory port, port list, timer and clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Discovery.h"
#include "FrameCodec.h"
#include "LinkFakes.h"

namespace pace {
namespace {

using namespace std::chrono_literals;
using testing::FakeClock;
using testing::FakePortList;
using testing::FakeSerialPort;
using testing::FakeTickTimer;
using Strings = std::vector<std::string>;

// The device that discovery opens for a listed port on this platform (\\.\COM1 on Windows).
std::string Dev(const std::string& port) { return DeviceNameFor(port); }

const DiscoverySettings SetupSettings{SetupLinkUpLastByte, ScanTimerStart::KeepPeriod,
                                      ReceiveRule::DecodeWholeEvent};
const DiscoverySettings MonitorSettings{MonitorLinkUpLastByte, ScanTimerStart::RestartPeriod,
                                        ReceiveRule::ReturnAfterHello};

const ByteString Hello = "N";
const ByteString HelloReplyBytes = "IWRX\r";
const ByteString Telemetry{"\x01\x02\x22\x0C\x80\x00\x01\x00\x0C\x1B\r", 11};

// Stands in for a window: owns the discovery, runs the scan as its creation handler, shows
// the port name and records what the hooks were told.
template <class PortType = FakeSerialPort>
class BasicHost {
public:
    explicit BasicHost(const DiscoverySettings& settings) {
        DiscoveryHooks hooks;
        hooks.Rescan = [this] {
            ++Rescans;
            FormCreate();
        };
        hooks.ShowPortName = [this](const std::string& name) { CName.push_back(name); };
        hooks.LinkUp = [this] { ++LinkUps; };
        hooks.Lost = [this] {
            ++Losses;
            FormCreate();
        };
        hooks.Frame = [this](const ByteString& frame) {
            Frames.push_back(frame);
            if (OnFrame) OnFrame();
        };
        hooks.ShowPassedOver = [this](const std::vector<PassedOverPort>& ports) {
            PassedOverShown.push_back(ports);
        };
        Link = std::make_unique<Discovery>(Port, List, Timer, Clock.AsFunction(), settings,
                                           std::move(hooks));
        Timer.OnTick = [this] { Link->Timer1Find(); };
    }

    void FormCreate() { Link->Scan(); }
    // The next tick of the 200 ms timer.
    void Tick() {
        Clock.Advance(200ms);
        Timer.Tick();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    // Links up with the transceiver on `port`, the only port listed.
    void LinkUpAlone(const std::string& port) {
        List.SetPorts({port});
        FormCreate();
        Tick();
        Port.Receive(HelloReplyBytes);
        Tick();
    }

    PortType Port;
    FakePortList List;
    FakeTickTimer Timer;
    FakeClock Clock;
    std::unique_ptr<Discovery> Link;
    Strings CName;
    std::vector<ByteString> Frames;
    // Runs after each frame has been recorded.
    std::function<void()> OnFrame;
    // Each list of ports passed over that discovery asked to show.
    std::vector<std::vector<PassedOverPort>> PassedOverShown;
    int Rescans = 0;
    int LinkUps = 0;
    int Losses = 0;
};
using Host = BasicHost<>;

class DiscoveryTest : public ::testing::Test {
protected:
    explicit DiscoveryTest(const DiscoverySettings& settings = SetupSettings) : W(settings) {}
    Host W;
};

TEST_F(DiscoveryTest, ProbesThePortsInListOrderAndLinksUpWithTheOneThatAnswers) {
    W.List.SetPorts({"COM1", "COM3"});
    W.FormCreate();
    EXPECT_EQ(W.Link->PortNames(), (Strings{"COM1", "COM3"}));
    EXPECT_EQ(W.Link->PortValueNames(), (Strings{"\\Device\\COM1", "\\Device\\COM3"}));
    EXPECT_EQ(W.Link->PortIndex(), -1);
    EXPECT_TRUE(W.Timer.IsOn());

    W.Tick();
    EXPECT_EQ(W.CName, (Strings{"COM1"}));
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM1")), Hello);

    W.Tick();
    W.Port.Receive(HelloReplyBytes);
    EXPECT_TRUE(W.Link->LinkFound());
    EXPECT_FALSE(W.Link->Linked());
    EXPECT_EQ(W.LinkUps, 0);

    W.Tick();
    EXPECT_EQ(W.CName, (Strings{"COM1", "COM3"}));
    // The queues are discarded before the hello byte, and each port is closed before the next.
    EXPECT_EQ(W.Port.Log,
              (Strings{"open " + Dev("COM1"), "discard " + Dev("COM1"), "close " + Dev("COM1"),
                       "open " + Dev("COM3"), "discard " + Dev("COM3")}));
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM1")), Hello);
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM3")), Hello + LinkUpCommand(SetupLinkUpLastByte));
    EXPECT_EQ(W.LinkUps, 1);
    EXPECT_TRUE(W.Link->Linked());
    EXPECT_FALSE(W.Timer.IsOn());
    EXPECT_TRUE(W.Port.IsOpen());
    EXPECT_EQ(W.Port.Device, Dev("COM3"));
    EXPECT_EQ(W.Link->PortIndex(), 1);
    EXPECT_TRUE(W.Link->LinkFound());
}

struct ProgramCase {
    const char* Name;
    DiscoverySettings Settings;
    std::uint8_t LastByte;
};

class EachProgram : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(EachProgram, WritesItsLinkUpCommandOnceOnTheAnsweringPort) {
    Host w(GetParam().Settings);
    w.List.SetPorts({"COM4"});
    w.FormCreate();
    w.Tick();
    w.Port.Receive(HelloReplyBytes);
    w.Tick();
    w.Ticks(3);  // the timer is off: further ticks do nothing
    const ByteString expected{
        'Z', 'S', '\0', 'E', '\0', 'P', static_cast<char>(GetParam().LastByte)};
    EXPECT_EQ(w.Port.WrittenTo(Dev("COM4")), Hello + expected);
    EXPECT_EQ(w.LinkUps, 1);
}

TEST_P(EachProgram, ScanStartsTheTimerAsTheWindowNeeds) {
    Host w(GetParam().Settings);
    w.Timer.On = true;  // already running from an earlier scan
    w.FormCreate();
    const bool restarts = GetParam().Settings.TimerStart == ScanTimerStart::RestartPeriod;
    EXPECT_TRUE(w.Timer.IsOn());
    EXPECT_EQ(w.Timer.Restarts, restarts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, EachProgram,
                         ::testing::Values(ProgramCase{"Setup", SetupSettings, 0x08},
                                           ProgramCase{"Monitor", MonitorSettings, 0x0A}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DiscoveryTest, RescanAfterTheLastPortRebuildsTheList) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Ticks(2);
    // COM1 is unplugged and COM7 appears before the re-scan.
    W.List.SetPorts({"COM7", "COM2"});
    W.Tick();
    EXPECT_EQ(W.Rescans, 1);
    EXPECT_EQ(W.Link->PortNames(), (Strings{"COM7", "COM2"}));
    EXPECT_EQ(W.Link->PortIndex(), -1);
    // The port tried last stays open through the re-scan and can still answer.
    EXPECT_TRUE(W.Port.IsOpen());
    EXPECT_EQ(W.Port.Device, Dev("COM2"));
    EXPECT_EQ(W.CName, (Strings{"COM1", "COM2"}));

    W.Tick();
    EXPECT_EQ(W.CName.back(), "COM7");
    EXPECT_EQ(W.Port.Device, Dev("COM7"));
    EXPECT_EQ(W.Port.Log.back(), "discard " + Dev("COM7"));
}

TEST_F(DiscoveryTest, ALateAnswerOfTheLastPortStillCountsAfterTheRescan) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Ticks(3);  // COM1, COM2, re-scan
    W.Port.Receive(HelloReplyBytes);
    W.Tick();
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM2")), Hello + LinkUpCommand(SetupLinkUpLastByte));
    EXPECT_EQ(W.LinkUps, 1);
}

TEST_F(DiscoveryTest, WithNoPortsEveryTickRescansAndNothingElse) {
    W.FormCreate();
    W.Ticks(5);
    EXPECT_EQ(W.Rescans, 5);
    EXPECT_EQ(W.List.Reads, 6);
    EXPECT_TRUE(W.Port.Log.empty());
    EXPECT_TRUE(W.CName.empty());
    EXPECT_TRUE(W.Timer.IsOn());
    EXPECT_EQ(W.LinkUps, 0);
}

struct ProbeFault {
    const char* Name;
    void (*Arm)(FakeSerialPort&);
    bool LeftOpen;  // the port opened before the fault
};

class ProbeFaults : public ::testing::TestWithParam<ProbeFault> {};

TEST_P(ProbeFaults, AreSwallowedAndTheNextTickTriesTheNextPort) {
    Host w(SetupSettings);
    w.List.SetPorts({"COM1", "COM2"});
    w.FormCreate();
    GetParam().Arm(w.Port);
    EXPECT_NO_THROW(w.Tick());
    EXPECT_EQ(w.Port.IsOpen(), GetParam().LeftOpen);
    // A failed probe does not restart the period.
    EXPECT_EQ(w.Timer.Restarts, 0);
    EXPECT_TRUE(w.Timer.IsOn());

    w.Port.FailingDevices.clear();
    w.Port.FailDiscard = false;
    w.Port.FailWrite = false;
    w.Tick();
    EXPECT_EQ(w.CName, (Strings{"COM1", "COM2"}));
    EXPECT_EQ(w.Port.Device, Dev("COM2"));
    EXPECT_EQ(w.Port.WrittenTo(Dev("COM2")), Hello);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProbeFaults,
    ::testing::Values(
        ProbeFault{"OpenFails", [](FakeSerialPort& p) { p.FailingDevices.insert(Dev("COM1")); },
                   false},
        ProbeFault{"DiscardFails", [](FakeSerialPort& p) { p.FailDiscard = true; }, true},
        ProbeFault{"HelloWriteFails", [](FakeSerialPort& p) { p.FailWrite = true; }, true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct HelloCase {
    const char* Name;
    std::vector<ByteString> Events;
    bool Found;
};

class HelloReplies : public ::testing::TestWithParam<HelloCase> {};

TEST_P(HelloReplies, AreRecognisedExactly) {
    for (const auto& settings : {SetupSettings, MonitorSettings}) {
        Host w(settings);
        w.List.SetPorts({"COM1"});
        w.FormCreate();
        w.Tick();
        for (const auto& event : GetParam().Events) w.Port.Receive(event);
        EXPECT_EQ(w.Link->LinkFound(), GetParam().Found);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelloReplies,
    ::testing::Values(HelloCase{"Plain", {"IWRX\r"}, true},
                      HelloCase{"FirstByteEscaped", {ByteString{"\x21\xB6WRX\r"}}, true},
                      HelloCase{"SplitAcrossEvents", {"I", "WR", "X", "\r"}, true},
                      HelloCase{"AfterAnotherFrame", {"junk\rIWRX\r"}, true},
                      HelloCase{"LowerCase", {"iwrx\r"}, false},
                      HelloCase{"FollowedByASpace", {"IWRX \r"}, false},
                      HelloCase{"AfterAZeroByte", {ByteString{"\0IWRX\r", 6}}, false},
                      HelloCase{"Shorter", {"IWR\r"}, false},
                      HelloCase{"NoEndByte", {"IWRX"}, false},
                      HelloCase{"EndByteEscaped", {ByteString{"IWRX\x21\xF2"}}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DiscoveryTest, SetupDecodesTheWholeEventAfterTheHelloReply) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    W.Port.Receive(HelloReplyBytes + Telemetry);
    EXPECT_TRUE(W.Link->LinkFound());
    EXPECT_EQ(W.Frames, std::vector<ByteString>{Telemetry.substr(0, 10)});
    EXPECT_EQ(W.Port.BytesWaiting(), 0u);
}

class MonitorReceive : public DiscoveryTest {
protected:
    MonitorReceive() : DiscoveryTest(MonitorSettings) {}
};

TEST_F(MonitorReceive, ReturnsAtOnceAfterTheHelloReplyLeavingTheRestQueued) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    W.Port.Receive(HelloReplyBytes + Telemetry);
    EXPECT_TRUE(W.Link->LinkFound());
    EXPECT_TRUE(W.Frames.empty());
    EXPECT_EQ(W.Port.BytesWaiting(), Telemetry.size());
    EXPECT_TRUE(W.Link->Decoder().RxText().empty());

    // The next receive event reads what stayed queued as well.
    W.Port.Receive("ab");
    EXPECT_EQ(W.Frames, std::vector<ByteString>{Telemetry.substr(0, 10)});
    EXPECT_EQ(W.Link->Decoder().RxText(), "ab");
}

TEST_F(MonitorReceive, HandsEveryOtherFrameOnEvenAnEmptyOne) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    W.Port.Receive("\r" + Telemetry + "x\r");
    EXPECT_EQ(W.Frames, (std::vector<ByteString>{"", Telemetry.substr(0, 10), "x"}));
    EXPECT_FALSE(W.Link->LinkFound());
}

TEST_F(DiscoveryTest, ReadsOnlyTheBytesWaitingWhenTheEventBegan) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    // More bytes arrive while the frame is handled; they belong to the next event.
    W.OnFrame = [this] { W.Port.Waiting.push_back('z'); };
    W.Port.Receive("a\r");
    EXPECT_EQ(W.Frames, std::vector<ByteString>{"a"});
    EXPECT_EQ(W.Port.BytesWaiting(), 1u);
    EXPECT_TRUE(W.Link->Decoder().RxText().empty());
}

TEST_F(DiscoveryTest, StopsReadingWhenTheQueueRunsDry) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    W.OnFrame = [this] { W.Port.Waiting.clear(); };  // the queue was emptied meanwhile
    W.Port.Receive("a\rIWRX\r");
    EXPECT_EQ(W.Frames, std::vector<ByteString>{"a"});
    EXPECT_FALSE(W.Link->LinkFound());
}

// A frame's handler may run a receive event of its own (the event loop of a message box):
// the bytes still go to the decoder in the order they came, each once.
TEST_F(DiscoveryTest, AReceiveEventInsideAFrameHandlerKeepsTheBytesInOrder) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    bool nested = false;
    W.OnFrame = [&] {
        if (std::exchange(nested, true)) return;
        W.Port.Receive("c\r");
    };
    W.Port.Receive("a\rb\r");
    EXPECT_EQ(W.Frames, (std::vector<ByteString>{"a", "b", "c"}));
    EXPECT_EQ(W.Port.BytesWaiting(), 0u);
}

// An error out of a frame's handler ends the receive event: the bytes after that frame stay
// queued and are decoded with the next event.
TEST_F(DiscoveryTest, AFrameHandlerThatThrowsLeavesTheRestQueued) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    W.OnFrame = [&] {
        if (W.Frames.size() == 1) throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(W.Port.Receive("a\rb\rc"), std::runtime_error);
    EXPECT_EQ(W.Port.BytesWaiting(), 3u);
    W.Port.Receive("\r");
    EXPECT_EQ(W.Frames, (std::vector<ByteString>{"a", "b", "c"}));
}

TEST_F(DiscoveryTest, ScanClearsTheEscapeStateAndEachProbeClearsTheFrame) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Tick();
    W.Port.Receive("ab!");
    EXPECT_EQ(W.Link->Decoder().RxEscape(), 1);
    W.Tick();  // the probe of COM2 clears the frame and keeps the escape state
    EXPECT_EQ(W.Link->Decoder().RxText(), "");
    EXPECT_EQ(W.Link->Decoder().RxEscape(), 1);
    W.Port.Receive("cd");
    W.Tick();  // re-scan: the escape state goes, the frame stays
    EXPECT_EQ(W.Link->Decoder().RxEscape(), 0);
    EXPECT_EQ(W.Link->Decoder().RxText(), ByteString("\x9C") + "d");
}

TEST_F(DiscoveryTest, ALinkUpWriteErrorReachesTheWindowAndTheNextTickTriesAgain) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();
    W.Port.Receive(HelloReplyBytes);
    W.Port.FailWrite = true;
    W.Clock.Advance(200ms);
    EXPECT_THROW(W.Link->Timer1Find(), PortError);
    EXPECT_TRUE(W.Timer.IsOn());
    EXPECT_EQ(W.LinkUps, 0);
    EXPECT_TRUE(W.Link->LinkFound());

    W.Port.FailWrite = false;
    W.Tick();
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM1")), Hello + LinkUpCommand(SetupLinkUpLastByte));
    EXPECT_EQ(W.LinkUps, 1);
}

// A port that vanishes while the link-up command is being written.
class VanishingOnLinkUp : public FakeSerialPort {
public:
    bool Write(const ByteString& bytes) override {
        const bool written = FakeSerialPort::Write(bytes);
        if (bytes.size() > 1) Lose();
        return written && IsOpen_;
    }
};

TEST(DiscoveryLoss, DuringTheLinkUpWriteLeavesTheWindowSearching) {
    BasicHost<VanishingOnLinkUp> w(SetupSettings);
    w.List.SetPorts({"COM1", "COM2"});
    w.FormCreate();
    w.Tick();
    w.Port.Receive(HelloReplyBytes);
    w.Tick();
    EXPECT_EQ(w.Losses, 1);
    EXPECT_EQ(w.LinkUps, 0);
    EXPECT_FALSE(w.Link->Linked());
    EXPECT_TRUE(w.Timer.IsOn());
    // Searching starts over from the first port, once the lost device has rested.
    w.Tick();
    EXPECT_FALSE(w.Port.IsOpen());
    w.Tick();
    EXPECT_TRUE(w.Port.IsOpen());
    EXPECT_EQ(w.Port.Device, Dev("COM1"));
}

// Every probed port gets a whole period to answer, without any pause on the thread.
TEST_F(DiscoveryTest, EachSuccessfulProbeRestartsThePeriod) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Tick();
    EXPECT_EQ(W.Timer.Restarts, 1);
    W.Tick();
    EXPECT_EQ(W.Timer.Restarts, 2);
    W.Tick();  // the re-scan keeps the period of the setup window
    EXPECT_EQ(W.Timer.Restarts, 2);
}

TEST_F(DiscoveryTest, AOnePortListReopensItsPortOnlyAfterTheRest) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Tick();  // t = 200: open
    W.Tick();  // t = 400: re-scan, still open
    W.Tick();  // t = 600: closed, not reopened yet
    EXPECT_EQ(W.Port.Log,
              (Strings{"open " + Dev("COM1"), "discard " + Dev("COM1"), "close " + Dev("COM1")}));
    EXPECT_FALSE(W.Port.IsOpen());
    W.Tick();  // t = 800: 200 ms after the close
    EXPECT_FALSE(W.Port.IsOpen());
    EXPECT_EQ(W.Port.Log.size(), 3u);
    W.Tick();  // t = 1000: 400 ms after the close
    EXPECT_TRUE(W.Port.IsOpen());
    EXPECT_EQ(W.Port.Log.back(), "discard " + Dev("COM1"));
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM1")), Hello + Hello);
    EXPECT_EQ(W.Link->PortIndex(), 0);
    EXPECT_EQ(W.Rescans, 1);
}

TEST_F(DiscoveryTest, ADeviceClosedExactlyTheGapAgoMayOpen) {
    W.List.SetPorts({"COM1"});
    W.FormCreate();
    W.Ticks(3);  // open, re-scan, close at t0
    W.Clock.Advance(Discovery::ReopenGap - 1ms);
    W.Timer.Tick();
    EXPECT_FALSE(W.Port.IsOpen());
    W.Clock.Advance(1ms);
    W.Timer.Tick();
    EXPECT_TRUE(W.Port.IsOpen());
}

TEST_F(DiscoveryTest, ClosingOnePortDoesNotDelayOpeningAnother) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Ticks(2);
    EXPECT_EQ(W.Port.Device, Dev("COM2"));
    EXPECT_TRUE(W.Port.IsOpen());
}

TEST_F(MonitorReceive, AfterCloseTheSamePortIsProbedOnlyAfterItsRest) {
    W.LinkUpAlone("COM1");
    ASSERT_TRUE(W.Link->Linked());

    W.Link->Close();
    EXPECT_FALSE(W.Port.IsOpen());
    EXPECT_FALSE(W.Timer.IsOn());
    EXPECT_FALSE(W.Link->Linked());
    const int restarts = W.Timer.Restarts;
    W.FormCreate();  // Close goes back to searching
    EXPECT_EQ(W.Timer.Restarts, restarts + 1);
    W.Tick();  // 200 ms after the close
    EXPECT_FALSE(W.Port.IsOpen());
    W.Tick();  // 400 ms
    EXPECT_TRUE(W.Port.IsOpen());
    W.Port.Receive(HelloReplyBytes);
    W.Tick();
    EXPECT_EQ(W.LinkUps, 2);
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM1")), Hello + LinkUpCommand(MonitorLinkUpLastByte) + Hello +
                                                 LinkUpCommand(MonitorLinkUpLastByte));
}

// Bytes of a port that is closed never reach the decoder: a late answer cannot link the
// program to the port probed next.
TEST_F(DiscoveryTest, BytesOfAClosedPortAreNotDecoded) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Tick();
    W.Tick();  // COM1 closed, COM2 open and silent
    W.Port.Close();
    // A receive event of the old port that was already on its way.
    W.Port.Waiting.assign(HelloReplyBytes.begin(), HelloReplyBytes.end());
    W.Port.RaiseReceiveEvent();
    EXPECT_FALSE(W.Link->LinkFound());
    EXPECT_TRUE(W.Link->Decoder().RxText().empty());
}

TEST_F(DiscoveryTest, LossOfTheLinkedPortStartsSearchingAgain) {
    W.LinkUpAlone("COM1");
    ASSERT_TRUE(W.Link->Linked());
    ASSERT_FALSE(W.Timer.IsOn());

    W.Port.Receive("partial");
    W.Port.Lose();
    EXPECT_EQ(W.Losses, 1);
    EXPECT_FALSE(W.Link->Linked());
    EXPECT_FALSE(W.Link->LinkFound());
    EXPECT_TRUE(W.Timer.IsOn());
    EXPECT_EQ(W.Link->PortIndex(), -1);
    EXPECT_TRUE(W.Link->Decoder().RxText().empty());

    // The dongle is back: found again once it has rested.
    W.Ticks(2);
    EXPECT_TRUE(W.Port.IsOpen());
    W.Port.Receive(HelloReplyBytes);
    W.Tick();
    EXPECT_EQ(W.LinkUps, 2);
    EXPECT_EQ(W.Losses, 1);
}

TEST_F(DiscoveryTest, LossAfterTheAnswerBeforeTheLinkUpSearchesAgainWithoutLinkingUp) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Tick();
    W.Port.Receive(HelloReplyBytes);
    W.Port.Lose();
    EXPECT_EQ(W.Losses, 1);
    W.Tick();
    EXPECT_EQ(W.LinkUps, 0);
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM1")), Hello);
    EXPECT_EQ(W.CName.back(), "COM1");
}

TEST_F(DiscoveryTest, LossWhileProbingJustGoesOnWithTheNextPort) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Tick();
    W.Port.Lose();
    EXPECT_EQ(W.Losses, 0);
    EXPECT_EQ(W.Rescans, 0);
    EXPECT_TRUE(W.Timer.IsOn());
    W.Tick();
    EXPECT_EQ(W.Port.Device, Dev("COM2"));
    EXPECT_TRUE(W.Port.IsOpen());
    // The lost device rests like a closed one.
    W.Tick();  // re-scan
    W.Tick();  // COM1 again, 600 ms after the loss
    EXPECT_EQ(W.Port.Device, Dev("COM1"));
    EXPECT_TRUE(W.Port.IsOpen());
}

using Passed = std::vector<PassedOverPort>;

// Each port passed over is kept with the port's own reason and text, in the list's order; the
// window is told only when that changes.
TEST_F(DiscoveryTest, RecordsWhyEachPortWasPassedOver) {
    W.List.SetPorts({"COM1", "COM2", "COM3", "COM4", "COM5"});
    W.Port.RefusingDevices = {{DeviceNameFor("COM4"), PortFault::Permission},
                              {DeviceNameFor("COM1"), PortFault::Busy},
                              {DeviceNameFor("COM3"), PortFault::Missing},
                              {DeviceNameFor("COM5"), PortFault::Other}};
    W.FormCreate();
    W.Ticks(5);
    const Passed expected{
        {"COM1", {PortFault::Busy, "cannot open " + DeviceNameFor("COM1")}},
        {"COM3", {PortFault::Missing, "cannot open " + DeviceNameFor("COM3")}},
        {"COM4", {PortFault::Permission, "cannot open " + DeviceNameFor("COM4")}},
        {"COM5", {PortFault::Other, "cannot open " + DeviceNameFor("COM5")}},
    };
    EXPECT_EQ(W.Link->PassedOver(), expected);
    ASSERT_EQ(W.PassedOverShown.size(), 4u);
    EXPECT_EQ(W.PassedOverShown.back(), expected);
    EXPECT_EQ(W.Port.WrittenTo(DeviceNameFor("COM2")), Hello);

    // The next round finds the same: nothing new to show.
    W.Ticks(6);
    EXPECT_EQ(W.Link->PassedOver(), expected);
    EXPECT_EQ(W.PassedOverShown.size(), 4u);
}

TEST_F(DiscoveryTest, AnOpenThatFailsAfterItsPortOpenedIsRecordedToo) {
    W.List.SetPorts({"COM1"});
    W.Port.FailDiscard = true;
    W.FormCreate();
    W.Tick();
    EXPECT_EQ(W.Link->PassedOver(), (Passed{{"COM1", {PortFault::Other, "discard failed"}}}));
}

// A port leaves the record when it opens at a later try (the user was given the permission)
// or when a re-scan no longer lists it (unplugged).
TEST_F(DiscoveryTest, APortLeavesThePassedOverRecordWhenItOpensOrIsNoLongerListed) {
    W.List.SetPorts({"COM1", "COM2"});
    W.Port.RefusingDevices = {{DeviceNameFor("COM1"), PortFault::Permission},
                              {DeviceNameFor("COM2"), PortFault::Missing}};
    W.FormCreate();
    W.Ticks(2);
    ASSERT_EQ(W.Link->PassedOver().size(), 2u);

    W.Port.RefusingDevices.clear();
    W.List.SetPorts({"COM1"});
    W.Tick();  // re-scan
    const Passed permission{
        {"COM1", {PortFault::Permission, "cannot open " + DeviceNameFor("COM1")}}};
    EXPECT_EQ(W.Link->PassedOver(), permission);
    EXPECT_EQ(W.PassedOverShown.back(), permission);

    W.Tick();
    EXPECT_TRUE(W.Port.IsOpen());
    EXPECT_TRUE(W.Link->PassedOver().empty());
    ASSERT_FALSE(W.PassedOverShown.empty());
    EXPECT_TRUE(W.PassedOverShown.back().empty());
}

// An error of the probe that is not the port's own is a fault of the program: the window hears
// of it once, and the search goes on past that port without raising it again at every round.
TEST_F(DiscoveryTest, AnErrorThatIsNotThePortsOwnReachesTheWindowOnceForEachPort) {
    W.List.SetPorts({"COM1", "COM2"});
    W.Port.ThrowingDevices.insert(DeviceNameFor("COM1"));
    W.FormCreate();
    EXPECT_THROW(W.Tick(), std::logic_error);
    EXPECT_TRUE(W.Timer.IsOn());
    const Passed broken{{"COM1", {PortFault::Other, "broken " + DeviceNameFor("COM1")}}};
    EXPECT_EQ(W.Link->PassedOver(), broken);

    // COM2, the re-scan, COM1 again, and COM2 again once it has rested.
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(W.Tick()) << "tick " << i;
    EXPECT_EQ(std::count(W.Port.Log.begin(), W.Port.Log.end(), "open " + DeviceNameFor("COM1")), 2);
    EXPECT_EQ(W.Port.WrittenTo(DeviceNameFor("COM2")), Hello + Hello);
    EXPECT_EQ(W.Link->PassedOver(), broken);
}

// A Bluetooth link is never opened nor written to by the search: it calls the remote device.
// It is passed over with its own reason, in the list's order, and the probe walks the rest.
TEST_F(DiscoveryTest, LeavesBluetoothLinksAloneAndSaysSo) {
    W.List.Entries = {{"\\Device\\BthModem0", "COM7", BluetoothLinkLeftAlone()},
                      {"\\Device\\Serial0", "COM1"},
                      {"\\Device\\BthModem1", "COM8", BluetoothLinkLeftAlone()},
                      {"\\Device\\VCP0", "COM3"}};
    W.Port.RefusingDevices = {{DeviceNameFor("COM1"), PortFault::Busy}};
    W.FormCreate();
    EXPECT_EQ(W.Link->PortNames(), (Strings{"COM1", "COM3"}));
    EXPECT_EQ(W.Link->PortValueNames(), (Strings{"\\Device\\Serial0", "\\Device\\VCP0"}));
    const Passed links{{"COM7", {}, BluetoothLinkLeftAlone()},
                       {"COM8", {}, BluetoothLinkLeftAlone()}};
    EXPECT_EQ(W.Link->PassedOver(), links);
    ASSERT_EQ(W.PassedOverShown.size(), 1u);
    EXPECT_EQ(W.PassedOverShown.back(), links);

    W.Ticks(6);  // two rounds
    EXPECT_EQ(std::count(W.CName.begin(), W.CName.end(), "COM1"), 2);
    for (const auto& name : W.CName) EXPECT_TRUE(name == "COM1" || name == "COM3") << name;
    for (const auto& entry : W.Port.Log) {
        EXPECT_EQ(entry.find("COM7"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("COM8"), std::string::npos) << entry;
    }
    EXPECT_EQ(W.Link->PassedOver(),
              (Passed{{"COM7", {}, BluetoothLinkLeftAlone()},
                      {"COM1", {PortFault::Busy, "cannot open " + DeviceNameFor("COM1")}},
                      {"COM8", {}, BluetoothLinkLeftAlone()}}));

    // Unpaired: it leaves the record at the next scan.
    W.List.Entries.erase(W.List.Entries.begin());
    W.Ticks(1);
    EXPECT_EQ(W.PassedOverShown.back(),
              (Passed{{"COM1", {PortFault::Busy, "cannot open " + DeviceNameFor("COM1")}},
                      {"COM8", {}, BluetoothLinkLeftAlone()}}));
}

// The list's notes about the system are read at each scan; the window hears when they change.
TEST_F(DiscoveryTest, TellsTheWindowWhenTheSystemsNotesChange) {
    W.List.NoteLines = {"No serial port found."};
    W.FormCreate();
    EXPECT_EQ(W.Link->Notes(), Strings{"No serial port found."});
    ASSERT_EQ(W.PassedOverShown.size(), 1u);
    W.Ticks(3);  // the same notes at every re-scan
    EXPECT_EQ(W.PassedOverShown.size(), 1u);

    W.List.SetPorts({"COM1"});
    W.List.NoteLines = {};
    W.Tick();
    EXPECT_TRUE(W.Link->Notes().empty());
    EXPECT_EQ(W.PassedOverShown.size(), 2u);
}

// A watched list (one that tells when it may have changed, as the system's lists do): a port
// that appears is probed at the next tick, ahead of the round's remaining ports, which keep
// their order; a port that disappears leaves the round. The list is read again only when it
// tells a change.
struct ListChangeCase {
    const char* Name;
    Strings Before;
    int TicksBefore;  // ticks of the search before the change
    Strings After;
    Strings Next;  // what the following ticks do: the port probed, or "re-scan"
};

class ListChanges : public ::testing::TestWithParam<ListChangeCase> {};

TEST_P(ListChanges, PutNewPortsNextAndTakeGoneOnesOutOfTheRound) {
    const ListChangeCase& c = GetParam();
    Host w(SetupSettings);
    w.List.Watched = true;
    w.List.SetPorts(c.Before);
    w.FormCreate();
    w.Ticks(c.TicksBefore);
    const int readsBefore = w.List.Reads;
    const int looksBefore = w.List.Looks;
    EXPECT_EQ(readsBefore, 1 + w.Rescans) << "read at a tick that saw no change";
    w.List.SetPorts(c.After);

    Strings next;
    for (std::size_t i = 0; i < c.Next.size(); ++i) {
        const auto probes = w.CName.size();
        const int rescans = w.Rescans;
        w.Tick();
        if (w.Rescans > rescans)
            next.push_back("re-scan");
        else if (w.CName.size() > probes)
            next.push_back(w.CName.back());
        else
            next.push_back("nothing");
        if (i == 0) {
            // One reading for the change; a look at every tick before.
            EXPECT_EQ(w.List.Reads, readsBefore + 1);
            EXPECT_EQ(w.List.Looks, looksBefore + 1);
        }
    }
    EXPECT_EQ(next, c.Next);
    // No port was said hello to more than once a probe.
    for (const auto& name : c.After) {
        const auto hellos = w.Port.WrittenTo(Dev(name)).size();
        const auto probes =
            static_cast<std::size_t>(std::count(w.CName.begin(), w.CName.end(), name));
        EXPECT_EQ(hellos, probes) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Search, ListChanges,
    ::testing::Values(
        ListChangeCase{"AppearsMidRound",
                       {"COM1", "COM2", "COM3"},
                       1,
                       {"COM1", "COM2", "COM3", "COM9"},
                       {"COM9", "COM2", "COM3", "re-scan", "COM1", "COM2", "COM3", "COM9"}},
        ListChangeCase{"AppearsListedFirst",
                       {"COM1", "COM2", "COM3"},
                       2,
                       {"COM9", "COM1", "COM2", "COM3"},
                       {"COM9", "COM3", "re-scan", "COM9", "COM1"}},
        ListChangeCase{"AppearsAsTheRoundEnds",
                       {"COM1", "COM2"},
                       2,
                       {"COM1", "COM2", "COM9"},
                       {"COM9", "re-scan", "COM1", "COM2"}},
        ListChangeCase{"TwoAppear",
                       {"COM1", "COM2", "COM3"},
                       1,
                       {"COM8", "COM1", "COM2", "COM3", "COM9"},
                       {"COM8", "COM9", "COM2", "COM3", "re-scan"}},
        ListChangeCase{"AppearsWithNoPortListed", {}, 2, {"COM9"}, {"COM9", "re-scan"}},
        ListChangeCase{"OneAheadDisappears",
                       {"COM1", "COM2", "COM3"},
                       1,
                       {"COM1", "COM3"},
                       {"COM3", "re-scan", "COM1"}},
        ListChangeCase{"OneProbedAlreadyDisappears",
                       {"COM1", "COM2", "COM3"},
                       2,
                       {"COM2", "COM3"},
                       {"COM3", "re-scan", "COM2"}},
        ListChangeCase{"TheOneBeingProbedDisappears",
                       {"COM1", "COM2", "COM3"},
                       2,
                       {"COM1", "COM3"},
                       {"COM3", "re-scan", "COM1"}},
        ListChangeCase{"OneAppearsAnotherDisappears",
                       {"COM1", "COM2", "COM3"},
                       1,
                       {"COM1", "COM3", "COM9"},
                       {"COM9", "COM3", "re-scan"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The change of an unwatched list waits for the round's scan, as before.
TEST_F(DiscoveryTest, AnUnwatchedListIsReadOnlyAtEachRound) {
    W.List.SetPorts({"COM1", "COM2"});
    W.FormCreate();
    W.Tick();
    W.List.SetPorts({"COM1", "COM2", "COM9"});
    W.Ticks(3);
    EXPECT_EQ(W.CName, (Strings{"COM1", "COM2", "COM1"}));
    EXPECT_EQ(W.Rescans, 1);
    EXPECT_EQ(W.List.Reads, 2);
}

// A plugged-in transceiver links up at the tick after its answer, in both windows, and the
// port it was plugged in beside gets its whole period before it.
TEST_P(EachProgram, APluggedInTransceiverLinksUpAtTheTickAfterItsAnswer) {
    Host w(GetParam().Settings);
    w.List.Watched = true;
    w.List.SetPorts({"COM1", "COM2"});
    w.FormCreate();
    w.Tick();
    const int restarts = w.Timer.Restarts;
    w.List.SetPorts({"COM1", "COM2", "COM9"});
    w.Tick();
    EXPECT_EQ(w.Port.Device, Dev("COM9"));
    EXPECT_EQ(w.Timer.Restarts, restarts + 1) << "the new port has a whole period to answer";
    w.Port.Receive(HelloReplyBytes);
    w.Tick();
    EXPECT_EQ(w.LinkUps, 1);
    EXPECT_EQ(w.Port.WrittenTo(Dev("COM9")), Hello + LinkUpCommand(GetParam().LastByte));
    EXPECT_EQ(w.Port.WrittenTo(Dev("COM1")), Hello);
    EXPECT_EQ(w.Port.WrittenTo(Dev("COM2")), "");
}

// What is passed over follows the list at once: a new Bluetooth link is left alone and shown,
// and a refused port that disappears leaves the record.
TEST_F(DiscoveryTest, PassedOverPortsFollowTheListAtOnce) {
    W.List.Watched = true;
    W.List.SetPorts({"COM1", "COM2", "COM3"});
    W.Port.RefusingDevices = {{DeviceNameFor("COM1"), PortFault::Busy}};
    W.FormCreate();
    W.Tick();
    ASSERT_EQ(W.Link->PassedOver().size(), 1u);
    const auto shown = W.PassedOverShown.size();

    W.List.Entries = {{"\\Device\\Serial1", "COM2"},
                      {"\\Device\\BthModem0", "COM7", BluetoothLinkLeftAlone()},
                      {"\\Device\\Serial2", "COM3"}};
    W.Tick();
    EXPECT_EQ(W.PassedOverShown.size(), shown + 1);
    EXPECT_EQ(W.Link->PassedOver(), (Passed{{"COM7", {}, BluetoothLinkLeftAlone()}}));
    EXPECT_EQ(W.Link->PortNames(), (Strings{"COM2", "COM3"}));
    EXPECT_EQ(W.CName.back(), "COM2");
    W.Ticks(3);  // COM3, the re-scan, COM2
    for (const auto& entry : W.Port.Log) EXPECT_EQ(entry.find("COM7"), std::string::npos) << entry;
}

// Ports the system is slow to open. Each is passed over for its round like a port that does
// not answer: one tick, nothing written, nothing recorded as refused; the transceiver behind
// it links up as it would behind a silent port. Both windows.
struct SlowOpenCase {
    const char* Name;
    Strings Ports;      // COM9 answers
    Strings Pending;    // ports whose open stays pending throughout
    int TicksToLinkUp;  // including the link-up tick
};

class SlowOpens : public ::testing::TestWithParam<SlowOpenCase> {};

TEST_P(SlowOpens, CostTheirRoundOneTickEachAndAreNeverWrittenTo) {
    for (const auto& settings : {SetupSettings, MonitorSettings}) {
        Host w(settings);
        w.List.SetPorts(GetParam().Ports);
        for (const auto& name : GetParam().Pending) w.Port.PendingDevices.insert(Dev(name));
        w.FormCreate();
        int ticks = 0;
        while (w.LinkUps == 0 && ticks < 20) {
            const int restarts = w.Timer.Restarts;
            ASSERT_NO_THROW(w.Tick());
            ++ticks;
            if (w.Port.IsOpen() && w.Port.Device == Dev("COM9")) w.Port.Receive(HelloReplyBytes);
            // A pending open leaves the period as it was, as a failed one does.
            const auto& pending = GetParam().Pending;
            if (std::count(pending.begin(), pending.end(), w.CName.back()) > 0) {
                EXPECT_FALSE(w.Port.IsOpen());
                EXPECT_EQ(w.Timer.Restarts, restarts);
            }
        }
        EXPECT_EQ(ticks, GetParam().TicksToLinkUp);
        EXPECT_EQ(w.LinkUps, 1);
        EXPECT_TRUE(w.Link->PassedOver().empty());
        EXPECT_TRUE(w.PassedOverShown.empty());
        for (const auto& name : GetParam().Pending) {
            EXPECT_TRUE(w.Port.WrittenTo(Dev(name)).empty()) << name;
            EXPECT_LE(std::count(w.Port.Log.begin(), w.Port.Log.end(), "open " + Dev(name)), 1)
                << name << " was tried more than once in its round";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlowOpens,
    ::testing::Values(
        SlowOpenCase{"Alone", {"COM9"}, {}, 2},
        SlowOpenCase{"BehindASilentPort", {"COM1", "COM9"}, {}, 3},
        SlowOpenCase{"BehindASlowPort", {"COM1", "COM9"}, {"COM1"}, 3},
        SlowOpenCase{"BehindTwoSlowPorts", {"COM1", "COM2", "COM9"}, {"COM1", "COM2"}, 4},
        SlowOpenCase{"BetweenSlowPorts", {"COM1", "COM9", "COM2"}, {"COM1", "COM2"}, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// A port whose every open ends in the background, as the real port's StartOpen does; its Open,
// which waits for the system, is for other callers.
class OpensInTheBackground : public FakeSerialPort {
public:
    void Open(const std::string& deviceName) override {
        ++WaitingOpens;
        FakeSerialPort::Open(deviceName);
    }
    void StartOpen(const std::string& deviceName) override {
        PendingDevices.insert(deviceName);
        try {
            FakeSerialPort::Open(deviceName);
        } catch (const PortOpenPending&) {
        }
    }
    int WaitingOpens = 0;
};

// The probe never waits for an open: it starts it, and the hello goes out when the open ends
// within the tick; the transceiver is found in the first round all the same.
TEST(DiscoveryOpen, TheProbeStartsEachOpenAndSaysHelloWhenItEnds) {
    for (const auto& settings : {SetupSettings, MonitorSettings}) {
        BasicHost<OpensInTheBackground> w(settings);
        w.List.SetPorts({"COM1", "COM9"});
        w.FormCreate();
        w.Tick();
        EXPECT_FALSE(w.Port.IsOpen());
        EXPECT_TRUE(w.Port.Writes.empty());
        ASSERT_TRUE(w.Port.FinishLateOpen());
        EXPECT_EQ(w.Port.WrittenTo(Dev("COM1")), Hello);
        w.Tick();
        ASSERT_TRUE(w.Port.FinishLateOpen());
        w.Port.Receive(HelloReplyBytes);
        w.Tick();
        EXPECT_EQ(w.LinkUps, 1);
        EXPECT_EQ(w.Port.WaitingOpens, 0);
        EXPECT_EQ(w.Port.Log,
                  (Strings{"open " + Dev("COM1"), "opened late " + Dev("COM1"),
                           "discard " + Dev("COM1"), "close " + Dev("COM1"), "open " + Dev("COM9"),
                           "opened late " + Dev("COM9"), "discard " + Dev("COM9")}));
    }
}

// A port that stays pending is tried once a round, its open given up at the next tick, and
// probed as any other once the system opens it at once; the port tried before it is closed
// first, as always.
TEST_F(DiscoveryTest, APendingPortIsTriedOnceARoundUntilItsOpenEnds) {
    W.List.SetPorts({"COM1", "COM2", "COM3"});
    W.Port.PendingDevices.insert(Dev("COM1"));
    W.FormCreate();
    W.Ticks(8);  // two rounds: COM1, COM2, COM3, the re-scan
    const Strings round{"open " + Dev("COM1"),    "give up " + Dev("COM1"), "open " + Dev("COM2"),
                        "discard " + Dev("COM2"), "close " + Dev("COM2"),   "open " + Dev("COM3"),
                        "discard " + Dev("COM3")};
    Strings twoRounds = round;
    twoRounds.push_back("close " + Dev("COM3"));
    twoRounds.insert(twoRounds.end(), round.begin(), round.end());
    EXPECT_EQ(W.Port.Log, twoRounds);
    EXPECT_TRUE(W.Port.WrittenTo(Dev("COM1")).empty());
    EXPECT_EQ(W.Rescans, 2);
    EXPECT_TRUE(W.Link->PassedOver().empty());
    // Given up: the end of that open no longer reaches anybody.
    EXPECT_FALSE(W.Port.FinishLateOpen());

    W.Port.PendingDevices.clear();
    W.Tick();
    EXPECT_EQ(W.Port.Device, Dev("COM1"));
    EXPECT_EQ(W.Port.WrittenTo(Dev("COM1")), Hello);
    W.Port.Receive(HelloReplyBytes);
    W.Tick();
    EXPECT_EQ(W.LinkUps, 1);
}

// An open the system finishes after the probe left it to the background, before the tick
// ends: the port is probed then, in what is left of its tick, and costs the search no more
// than a port that opens at once. One that fails then is passed over with why. Both windows.
struct LateOpenCase {
    const char* Name;
    bool Fails;          // the open ends in a refusal
    bool Answers;        // the device behind it answers the hello byte
    int TicksToLinkUp;   // COM9 answers too, behind it; including the link-up tick
    Strings LinkedTo;    // the device linked with
    Strings PassedOver;  // names of the ports passed over after the search
};

class LateOpens : public ::testing::TestWithParam<LateOpenCase> {};

TEST_P(LateOpens, AreProbedInWhatIsLeftOfTheirTick) {
    const auto& param = GetParam();
    for (const auto& settings : {SetupSettings, MonitorSettings}) {
        Host w(settings);
        w.List.SetPorts({"COM1", "COM9"});
        w.Port.PendingDevices.insert(Dev("COM1"));
        w.FormCreate();
        const int restarts = w.Timer.Restarts;

        w.Tick();
        EXPECT_FALSE(w.Port.IsOpen());
        ASSERT_TRUE(w.Port.FinishLateOpen(
            param.Fails ? std::optional<PortError>(PortError("denied", PortFault::Permission))
                        : std::nullopt));
        EXPECT_EQ(w.Port.IsOpen(), !param.Fails);
        // The period goes on as it was: the tick ends when it would have ended anyway.
        EXPECT_EQ(w.Timer.Restarts, restarts);
        EXPECT_EQ(w.Port.WrittenTo(Dev("COM1")), param.Fails ? ByteString() : Hello);
        if (param.Answers) w.Port.Receive(HelloReplyBytes);

        int ticks = 1;
        while (w.LinkUps == 0 && ticks < 10) {
            w.Tick();
            ++ticks;
            if (w.Port.IsOpen() && w.Port.Device == Dev("COM9")) w.Port.Receive(HelloReplyBytes);
        }
        EXPECT_EQ(ticks, param.TicksToLinkUp);
        EXPECT_EQ(Strings{w.Port.Device}, param.LinkedTo);
        Strings passedOver;
        for (const auto& port : w.Link->PassedOver()) passedOver.push_back(port.PortName);
        EXPECT_EQ(passedOver, param.PassedOver);
        EXPECT_EQ(w.PassedOverShown.empty(), param.PassedOver.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateOpens,
    ::testing::Values(LateOpenCase{"ThatAnswers", false, true, 2, {Dev("COM1")}, {}},
                      LateOpenCase{"ThatIsSilent", false, false, 3, {Dev("COM9")}, {}},
                      LateOpenCase{"ThatFails", true, false, 3, {Dev("COM9")}, {"COM1"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// An open that ends after the window closed the port, or after the search moved on and opened
// the next one, never takes the port over.
TEST_F(DiscoveryTest, AnOpenGivenUpNeverTakesThePortOver) {
    W.List.SetPorts({"COM1", "COM2"});
    W.Port.PendingDevices.insert(Dev("COM1"));
    W.FormCreate();
    W.Tick();
    W.Link->Close();
    EXPECT_FALSE(W.Port.FinishLateOpen());
    EXPECT_FALSE(W.Port.IsOpen());
    EXPECT_TRUE(W.Port.WrittenTo(Dev("COM1")).empty());
}

// The port's events go to discovery alone: nobody else can take them over, silently or not,
// while it listens; once it is gone, they are free again.
TEST(DiscoveryEvents, ThePortsEventsHaveOneListener) {
    FakeSerialPort port;
    FakePortList list;
    list.SetPorts({"COM1"});
    FakeTickTimer timer;
    FakeClock clock;
    {
        Discovery link(port, list, timer, clock.AsFunction(), SetupSettings, {});
        EXPECT_THROW((void)port.Listen({}), std::logic_error);
        EXPECT_THROW((Discovery(port, list, timer, clock.AsFunction(), SetupSettings, {})),
                     std::logic_error);
        link.Scan();
        link.Timer1Find();
        port.Receive(HelloReplyBytes);
        EXPECT_TRUE(link.LinkFound());
    }
    int events = 0;
    const auto listening = port.Listen({[&] { ++events; }, {}});
    port.Receive("a");
    EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace pace
