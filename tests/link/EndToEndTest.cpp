// SPDX-License-Identifier: GPL-3.0-or-later
// Discovery through the real serial port on pseudo-terminals, with simulated devices at the
// other ends. The probe tick is stepped by hand; only the serial I/O is waited for.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Discovery.h"
#include "Fakes.h"
#include "ForwardingPort.h"
#include "HeldPort.h"
#include "PatientPort.h"
#include "QtSerialPort.h"
#include "SimTransceiver.h"

namespace pace {
namespace {

using namespace std::chrono_literals;
using testing::FakeClock;
using testing::FakePortList;
using testing::FakeTickTimer;
using testing::HeldPort;
using testing::ReplyFrameOnWire;
using testing::SimTransceiver;

// The real port, with its receive events held back while the test says so, and a count of
// the bytes read from it.
class HoldingPort : public ForwardingPort {
public:
    explicit HoldingPort(SerialPort& inner) : ForwardingPort(inner) {}

    [[nodiscard]] ByteString Read(std::size_t max = AllWaiting) override {
        ByteString bytes = ForwardingPort::Read(max);
        BytesRead += bytes.size();
        return bytes;
    }
    // A device that the port is still closing is free again long before a real tick period
    // has passed; the test's ticks come at once, so the open waits for it here.
    void StartOpen(const std::string& deviceName) override {
        std::exception_ptr failure;
        const bool begun = QTest::qWaitFor(
            [&] {
                try {
                    ForwardingPort::StartOpen(deviceName);
                } catch (const PortOpenPending& e) {
                    if (!e.ReportsLater()) return false;
                    failure = std::current_exception();
                } catch (...) {
                    failure = std::current_exception();
                }
                return true;
            },
            10'000);
        if (!begun) ForwardingPort::StartOpen(deviceName);
        if (failure) std::rethrow_exception(failure);
        Opening = !IsOpen();
    }
    void Close() override {
        Opening = false;
        ForwardingPort::Close();
    }
    // A receive event that was held back comes now.
    void DeliverReceiveEvent() { RaiseRxChar(); }

    // While set, receive events are not handled; the bytes stay queued.
    bool Held = false;
    std::size_t BytesRead = 0;
    // An open started is still under way.
    bool Opening = false;

private:
    void InnerRxChar() override {
        if (!Held) RaiseRxChar();
    }
    void InnerOpened(const std::optional<PortError>& failure) override {
        Opening = false;
        RaiseOpened(failure);
    }
};

// Stands in for a window: the scan is its creation handler, the loss sends it searching.
class LinkHost {
public:
    explicit LinkHost(const DiscoverySettings& settings) {
        DiscoveryHooks hooks;
        hooks.Rescan = [this] { Link->Scan(); };
        hooks.ShowPortName = [this](const std::string& name) { CName = name; };
        hooks.LinkUp = [this] { ++LinkUps; };
        hooks.Lost = [this] {
            ++Losses;
            Link->Scan();
        };
        hooks.Frame = [this](const ByteString& frame) { Frames.push_back(frame); };
        hooks.ReceiveEnded = [this] {
            LongestFrame = std::max(LongestFrame, Link->Decoder().RxText().size());
        };
        Link = std::make_unique<Discovery>(Port, List, Timer, Clock.AsFunction(), settings,
                                           std::move(hooks));
        Timer.OnTick = [this] { Link->Timer1Find(); };
    }

    // A tick, and the end of the open it started, which a real tick period leaves time for.
    void Tick() {
        Clock.Advance(200ms);
        Timer.Tick();
        (void)QTest::qWaitFor([this] { return !Port.Opening; }, 10'000);
    }

    // Steps the probe until it has linked up, giving each probed port time to answer.
    bool TickUntilLinked(int maxTicks) {
        for (int i = 0; i < maxTicks && !Link->Linked(); ++i) {
            Tick();
            if (Port.IsOpen()) (void)QTest::qWaitFor([this] { return Link->LinkFound(); }, 2000);
        }
        return Link->Linked();
    }

    testing::PatientPort Real;
    HoldingPort Port{Real};
    FakePortList List;
    FakeTickTimer Timer;
    FakeClock Clock;
    std::unique_ptr<Discovery> Link;
    std::string CName;
    std::vector<ByteString> Frames;
    int LinkUps = 0;
    int Losses = 0;
    // The longest frame the receive handler left unfinished.
    std::size_t LongestFrame = 0;
};

const DiscoverySettings SetupSettings{SetupLinkUpLastByte, ScanTimerStart::KeepPeriod,
                                      ReceiveRule::DecodeWholeEvent};
const DiscoverySettings MonitorSettings{MonitorLinkUpLastByte, ScanTimerStart::RestartPeriod,
                                        ReceiveRule::ReturnAfterHello};

TEST(EndToEnd, FindsTheTransceiverListedAfterASilentPortAndAHeldOne) {
    SimTransceiver silent;
    silent.SetMode(SimTransceiver::Mode::Silent);
    SimTransceiver busy;
    HeldPort other(busy.SlavePath());
    ASSERT_TRUE(other.Held());
    SimTransceiver transceiver;

    LinkHost w(SetupSettings);
    w.List.SetPorts({silent.SlavePath(), busy.SlavePath(), transceiver.SlavePath()});
    w.Link->Scan();

    w.Tick();
    EXPECT_EQ(w.CName, silent.SlavePath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.HelloCount() == 1; }));
    EXPECT_FALSE(w.Link->LinkFound());

    w.Tick();  // the held port is passed over silently
    EXPECT_EQ(w.CName, busy.SlavePath());
    EXPECT_FALSE(w.Port.IsOpen());

    w.Tick();
    EXPECT_EQ(w.CName, transceiver.SlavePath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Link->LinkFound(); }));

    w.Tick();
    EXPECT_TRUE(w.Link->Linked());
    EXPECT_FALSE(w.Timer.IsOn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return transceiver.LinkUps().size() == 1; }));
    EXPECT_EQ(transceiver.LinkUps()[0], ByteString("ZS\0E\0P\x08", 7));
    EXPECT_EQ(transceiver.Received(), ByteString("NZS\0E\0P\x08", 8));
    EXPECT_EQ(busy.Received(), "");
    EXPECT_EQ(silent.Received(), "N");
    EXPECT_EQ(w.CName, transceiver.SlavePath());

    // The port stays open for the commands that follow.
    EXPECT_TRUE(w.Port.IsOpen());
    EXPECT_TRUE(w.Port.Write(BuildDataFrame(DataFrameSize, "TO")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return transceiver.DataFrames().size() == 1; }));
    EXPECT_EQ(transceiver.DataFrames()[0], BuildDataFrame(DataFrameSize, "TO"));
}

// A transceiver plugged in while the search walks silent ports, listed after them, is probed
// at the next tick, before the round's remaining ports, and links up at the tick after; the
// ports after it hear nothing meanwhile. Both windows' ways.
TEST(EndToEnd, APluggedInTransceiverIsProbedBeforeTheRoundsRemainingPorts) {
    for (const auto& settings : {SetupSettings, MonitorSettings}) {
        SCOPED_TRACE(settings.LinkUpLastByte);
        std::vector<std::unique_ptr<SimTransceiver>> silent;
        std::vector<std::string> devices;
        for (int i = 0; i < 3; ++i) {
            silent.push_back(std::make_unique<SimTransceiver>());
            silent.back()->SetMode(SimTransceiver::Mode::Silent);
            devices.push_back(silent.back()->SlavePath());
        }
        SimTransceiver transceiver;
        LinkHost w(settings);
        w.List.Watched = true;
        w.List.SetDevices(devices);
        w.Link->Scan();
        w.Tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return silent[0]->HelloCount() == 1; }));

        devices.push_back(transceiver.SlavePath());
        w.List.SetDevices(devices);
        w.Tick();
        EXPECT_EQ(w.CName, transceiver.SlavePath());
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Link->LinkFound(); }));
        w.Tick();
        EXPECT_TRUE(w.Link->Linked());
        ASSERT_TRUE(QTest::qWaitFor([&] { return transceiver.LinkUps().size() == 1; }));
        const ByteString hello(1, static_cast<char>(HelloByte));
        EXPECT_EQ(transceiver.Received(), hello + LinkUpCommand(settings.LinkUpLastByte));
        EXPECT_EQ(silent[0]->Received(), hello);
        EXPECT_EQ(silent[1]->Received(), "");
        EXPECT_EQ(silent[2]->Received(), "");
    }
}

TEST(EndToEnd, TheMonitorLinksUpWithItsOwnCommandAndReceivesTelemetry) {
    SimTransceiver transceiver;
    const ByteString telemetry{"\x01\x02\x0D\x21\x80\x00\x01\x00\x0C\x1B", 10};
    transceiver.SetTelemetry(telemetry);
    LinkHost w(MonitorSettings);
    w.List.SetPorts({transceiver.SlavePath()});
    w.Link->Scan();
    ASSERT_TRUE(w.TickUntilLinked(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return transceiver.LinkUps().size() == 1; }));
    EXPECT_EQ(transceiver.LinkUps()[0], ByteString("ZS\0E\0P\x0A", 7));

    EXPECT_TRUE(w.Port.Write("C\x1C"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Frames.size() >= 3; }));
    EXPECT_EQ(transceiver.PolledCarCode(), std::optional<std::uint8_t>(0x1C));
    for (const auto& frame : w.Frames) EXPECT_EQ(frame, telemetry);

    // Close, then a new discovery: the transceiver stops streaming and answers again.
    w.Link->Close();
    EXPECT_FALSE(w.Port.IsOpen());
    w.Link->Scan();
    ASSERT_TRUE(w.TickUntilLinked(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return transceiver.LinkUps().size() == 2; }));
    EXPECT_EQ(transceiver.HelloCount(), 2);
    EXPECT_FALSE(transceiver.Streaming());
}

TEST(EndToEnd, AVanishedTransceiverIsFoundAgainWhenItComesBack) {
    auto first = std::make_unique<SimTransceiver>();
    LinkHost w(SetupSettings);
    w.List.SetPorts({first->SlavePath()});
    w.Link->Scan();
    ASSERT_TRUE(w.TickUntilLinked(5));

    first->Vanish();  // the dongle is pulled out: its terminal hangs up
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Losses > 0; }));
    EXPECT_FALSE(w.Port.IsOpen());
    EXPECT_FALSE(w.Link->Linked());
    EXPECT_TRUE(w.Timer.IsOn());
    // One close and one report, however long the events run.
    EXPECT_FALSE(QTest::qWaitFor([&] { return w.Losses > 1; }, 300));
    first.reset();

    // Plugged in again, it comes back under a new name.
    SimTransceiver back;
    w.List.SetPorts({back.SlavePath()});
    ASSERT_TRUE(w.TickUntilLinked(10));
    EXPECT_EQ(w.CName, back.SlavePath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return back.LinkUps().size() == 1; }));
    EXPECT_EQ(w.LinkUps, 2);
    EXPECT_EQ(w.Losses, 1);
}

TEST(EndToEnd, AnAnswerLeftUnreadWhenItsPortClosesDoesNotLinkTheNextOne) {
    SimTransceiver slow;
    slow.SetMode(SimTransceiver::Mode::Silent);
    SimTransceiver silent;
    silent.SetMode(SimTransceiver::Mode::Silent);
    LinkHost w(SetupSettings);
    w.List.SetPorts({slow.SlavePath(), silent.SlavePath()});
    w.Link->Scan();

    w.Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.HelloCount() == 1; }));
    // The answer arrives, but its receive event is not handled before the next tick.
    w.Port.Held = true;
    slow.SendFrame("IWRX");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Port.BytesWaiting() == 5; }));
    w.Port.Held = false;

    w.Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.HelloCount() == 1; }));
    // The late receive event now runs, with the next port open.
    w.Port.DeliverReceiveEvent();
    EXPECT_FALSE(w.Link->LinkFound());
    w.Tick();
    EXPECT_FALSE(w.Link->Linked());
    EXPECT_EQ(silent.Received(), "N");
}

// Noise from the device, a fixed pseudo-random stream. `withSeparators` lets end bytes and
// escape bytes appear in it; without them it can neither end a frame nor escape a byte.
ByteString Noise(std::size_t length, bool withSeparators) {
    std::mt19937 random(length);
    ByteString noise;
    while (noise.size() < length) {
        const auto b = static_cast<std::uint8_t>(random() & 0xFF);
        if (!withSeparators && (b == EndByte || b == EscapeByte)) continue;
        noise.push_back(static_cast<char>(b));
    }
    return noise;
}

const ByteString Hello = ReplyFrameOnWire(HelloReply);  // "IWRX" and the end byte
const ByteString End(1, static_cast<char>(EndByte));
const ByteString Escape(1, static_cast<char>(EscapeByte));

struct NoiseCase {
    const char* Name;
    ByteString Stream;  // what the device sends after the probe's hello byte
    bool Links;
};

void PrintTo(const NoiseCase& c, std::ostream* os) { *os << c.Name; }

class EndToEndNoise : public ::testing::TestWithParam<NoiseCase> {};

TEST_P(EndToEndNoise, OnlyAHelloReplyFramedByEndBytesLinksUp) {
    const NoiseCase& c = GetParam();
    SimTransceiver device;
    device.SetMode(SimTransceiver::Mode::Silent);
    LinkHost w(SetupSettings);
    w.List.SetPorts({device.SlavePath()});
    w.Link->Scan();
    w.Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.HelloCount() == 1; }));

    device.SendRaw(c.Stream);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Port.BytesRead == c.Stream.size(); }, 10'000));
    EXPECT_EQ(w.Link->LinkFound(), c.Links);
    EXPECT_LE(w.LongestFrame, MaxReplyFrameBytes);

    w.Tick();
    EXPECT_EQ(w.Link->Linked(), c.Links);
    if (c.Links) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.LinkUps().size() == 1; }));
    } else {
        EXPECT_TRUE(device.LinkUps().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, EndToEndNoise,
    ::testing::Values(
        // The end byte after the noise starts a new frame, so the reply that follows counts.
        NoiseCase{"NoiseThenAnEndByteThenTheReply", Noise(1000, false) + End + Hello, true},
        NoiseCase{"NoiseWithEndBytesAndEscapesThenTheReply",
                  Noise(1000, true) + Escape + End + End + Hello, true},
        // Without an end byte between them the noise and the reply are one frame.
        NoiseCase{"NoiseWithoutAnEndByteBeforeTheReply", Noise(1000, false) + Hello, false},
        NoiseCase{"ReplySplitByNoise", "IW" + Noise(100, false) + "RX" + End, false},
        // An escaped end byte is content: the frame goes on into the reply.
        NoiseCase{"EscapedEndByteBeforeTheReply", Noise(100, false) + Escape + End + Hello, false},
        NoiseCase{"ReplyEndingInAnEscapedEndByte", "IWRX" + Escape + End + End, false},
        // A frame that outgrows the bound is skipped up to its end byte: neither the byte that
        // overflows it nor the one after starts a new frame.
        NoiseCase{"ReplyOverflowingTheBound", Noise(MaxReplyFrameBytes, false) + Hello, false},
        NoiseCase{"ReplyRightAfterTheOverflow", Noise(MaxReplyFrameBytes + 1, false) + Hello,
                  false},
        // A run far beyond the bound stays bounded, and its end byte lets the reply through.
        NoiseCase{"LongRunThenAnEndByteThenTheReply",
                  Noise(3 * MaxReplyFrameBytes + 7, false) + End + Hello, true}),
    [](const ::testing::TestParamInfo<NoiseCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace pace
