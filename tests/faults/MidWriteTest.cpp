// SPDX-License-Identifier: GPL-3.0-or-later
// Replies that arrive while a write of the window waits on a device that stopped reading. Qt
// hands them to the receive handler from inside the write; each frame is decoded once, whole
// and in order, and the write goes on as if nothing had come.
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "Harness.h"
#include "QueueFiller.h"
#include "Telemetry.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// A piece of the device's answer, and how many of the bytes sent so far the window has read
// once it has handled the piece.
struct Piece {
    ByteString Bytes;
    std::size_t ReadAfter;
};

// Once the window's next write waits on the stalled device, the device sends the pieces one
// by one, each after the window has handled the one before, and then reads again (answering
// nothing). `onRead` runs on the window's thread after each receive event.
class AnswerDuringTheNextWrite {
public:
    template <class Form>
    AnswerDuringTheNextWrite(WindowOnPty<Form>& h, SimTransceiver& sim, std::vector<Piece> pieces,
                             std::function<void()> onRead = {})
        : Base_(h.Port.BytesRead), Slot_(h.Port.AfterRxChar) {
        Slot_ = [&port = h.Port, onRead, this] {
            if (onRead) onRead();
            Read_ = port.BytesRead - Base_;
        };
        Thread_ = std::thread([&port = h.Port, &sim, pieces = std::move(pieces), this] {
            if (WaitOffTheLoop([&] { return port.Writing.load(); })) {
                bool handled = true;
                for (const auto& piece : pieces) {
                    sim.SendRaw(piece.Bytes);
                    handled = handled && WaitOffTheLoop([&] {
                                  return Read_ >= static_cast<long long>(piece.ReadAfter);
                              });
                }
                Answered_ = handled && port.Writing;
            }
            sim.SetMode(SimTransceiver::Mode::Silent);
        });
    }
    ~AnswerDuringTheNextWrite() {
        Finish();
        Slot_ = nullptr;
    }
    AnswerDuringTheNextWrite(const AnswerDuringTheNextWrite&) = delete;
    AnswerDuringTheNextWrite& operator=(const AnswerDuringTheNextWrite&) = delete;

    // True when every piece was handled while the write still waited.
    bool Finish() {
        if (Thread_.joinable()) Thread_.join();
        return Answered_;
    }

private:
    long long Base_;
    std::function<void()>& Slot_;
    std::atomic<long long> Read_{0};
    std::atomic<bool> Answered_{false};
    std::thread Thread_;
};

// A telemetry frame showing `throttle` and `pin`, with bytes that travel escaped.
ByteString TelemetryFrame(std::uint8_t throttle, std::uint8_t pin) {
    return ByteString{'\x01',
                      '\x02',
                      static_cast<char>(pin),
                      '\x00',
                      static_cast<char>(throttle),
                      '\x0D',
                      '\x21',
                      '\x00',
                      '\x07',
                      '\x00'};
}

// The monitor linked with a transceiver that then stops reading, Start clicked, and the
// terminal's queue towards the device full: the poll of the next tick waits.
class MonitorMidPoll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Filler.IsOpen());
        h.Ports.SetDevices({Sim.SlavePath()});
        h.Make();
        LinkUpWith(h, Sim);
        Sim.SetMode(SimTransceiver::Mode::StopReading);
        h.Form->Start->click();
        ASSERT_GT(Filler.FillUntilFull(), 0u);
        Shown = h.Form->Monitor().FramesShown();
    }
    void ExpectThePollWentOutAndNothingWasShown() {
        ASSERT_FALSE(h.Port.Writes.empty());
        EXPECT_EQ(h.Port.Writes.back().Bytes, PollCommand(CarCodeFor(0)));
        EXPECT_FALSE(h.Port.Writes.back().Threw);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Sim.PollCarCodes().size() == 1; }, 10'000));
        EXPECT_TRUE(h.Dialogs.Boxes.empty());
        EXPECT_EQ(h.Port.Losses, 0);
    }

    SimTransceiver Sim;
    QueueFiller Filler{Sim.SlavePath()};
    WindowOnPty<TTMain::TForm1> h;
    long long Shown = 0;
};

TEST_F(MonitorMidPoll, TelemetryArrivingDuringThePollIsShownOnceWholeAndInOrder) {
    const ByteString a = ReplyFrameOnWire(TelemetryFrame(0x11, 1));
    const ByteString b = ReplyFrameOnWire(TelemetryFrame(0x22, 2));
    const ByteString c = ReplyFrameOnWire(TelemetryFrame(0x33, 3));
    // The second frame is cut after its first escape byte.
    const std::size_t cut = b.find('\x21') + 1;
    const ByteString first = a + b.substr(0, cut);
    const ByteString second = b.substr(cut);
    std::vector<int> throttles;
    AnswerDuringTheNextWrite device(h, Sim,
                                    {{first, first.size()},
                                     {second, first.size() + second.size()},
                                     {c, first.size() + second.size() + c.size()}},
                                    [&] {
                                        const int t = h.Form->Monitor().Display().Fields.Throttle;
                                        if (throttles.empty() || throttles.back() != t)
                                            throttles.push_back(t);
                                    });
    h.Tick();
    EXPECT_TRUE(device.Finish()) << "the frames did not all come while the poll waited";

    ExpectThePollWentOutAndNothingWasShown();
    EXPECT_EQ(h.Port.BytesReadInWrites, static_cast<long long>(a.size() + b.size() + c.size()));
    EXPECT_EQ(throttles, (std::vector<int>{0x11, 0x22, 0x33}));
    EXPECT_EQ(h.Form->Monitor().FramesShown(), Shown + 3);
    EXPECT_EQ(h.Form->Monitor().Display().Fields.Pin, 3);
    EXPECT_TRUE(h.Link().Decoder().RxText().empty());
    // The display shows the last of them at its refresh.
    h.Refresh.Tick();
    EXPECT_EQ(h.Form->Throttle->value(), 0x33);
    EXPECT_FALSE(QTest::qWaitFor([&] { return h.Form->Monitor().FramesShown() > Shown + 3; }, 300));
}

// The hello reply ends the receive event: the telemetry behind it stays queued, and is shown
// before the next frame when that one arrives.
TEST_F(MonitorMidPoll, AHelloReplyArrivingDuringThePollLeavesTheTelemetryBehindItInOrder) {
    const ByteString hello = ReplyFrameOnWire(HelloReply);
    const ByteString d = ReplyFrameOnWire(TelemetryFrame(0x44, 4));
    AnswerDuringTheNextWrite device(h, Sim, {{hello + d, hello.size()}});
    h.Tick();
    EXPECT_TRUE(device.Finish()) << "the hello reply did not come while the poll waited";

    ExpectThePollWentOutAndNothingWasShown();
    EXPECT_EQ(h.Port.BytesReadInWrites, static_cast<long long>(hello.size()));
    EXPECT_EQ(h.Form->Monitor().FramesShown(), Shown);
    EXPECT_EQ(h.Port.BytesWaiting(), d.size());

    Sim.SendFrame(TelemetryFrame(0x55, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.Form->Monitor().FramesShown() == Shown + 2; }));
    EXPECT_EQ(h.Form->Monitor().Display().Fields.Throttle, 0x55);
    EXPECT_EQ(h.Form->Monitor().Display().Fields.Pin, 5);
    EXPECT_FALSE(QTest::qWaitFor([&] { return h.Form->Monitor().FramesShown() > Shown + 2; }, 300));
    EXPECT_TRUE(h.Form->Monitoring());
}

TEST(SetupMidSend, RepliesArrivingDuringASendAreDecodedOnceAndTheFrameGoesOutWhole) {
    SimTransceiver sim;
    QueueFiller filler(sim.SlavePath());
    ASSERT_TRUE(filler.IsOpen());
    WindowOnPty<TSetupMain::TForm1> h;
    h.Ports.SetDevices({sim.SlavePath()});
    h.Make();
    LinkUpWith(h, sim);
    h.Form->PIN->setText("4321");
    sim.SetMode(SimTransceiver::Mode::StopReading);
    ASSERT_GT(filler.FillUntilFull(), 0u);

    // A hello reply cut in two, then a frame the setup window drops, cut in its escape pair.
    const ByteString hello = ReplyFrameOnWire(HelloReply);
    const ByteString other = ReplyFrameOnWire(TelemetryFrame(0x66, 6));
    const std::size_t cut = other.find('\x21') + 1;
    const std::vector<Piece> pieces = {
        {hello.substr(0, 2), 2},
        {hello.substr(2) + other.substr(0, cut), hello.size() + cut},
        {other.substr(cut), hello.size() + other.size()},
    };
    {
        AnswerDuringTheNextWrite device(h, sim, pieces);
        h.Form->SetId->click();
        EXPECT_TRUE(device.Finish()) << "the replies did not all come while the send waited";
    }

    EXPECT_EQ(h.BoxKindsAndTexts(), (std::vector<QString>{"message: " + SetupPrompt}));
    ASSERT_FALSE(h.Port.Writes.empty());
    EXPECT_TRUE(h.Port.Writes.back().Result);
    EXPECT_EQ(h.Port.BytesReadInWrites, static_cast<long long>(hello.size() + other.size()));
    EXPECT_TRUE(h.Link().Decoder().RxText().empty());
    EXPECT_TRUE(LinkedControlsEnabled(*h.Form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.DataFrames().size() == 1; }, 10'000));
    EXPECT_EQ(sim.DataFrames()[0], BuildDataFrame(DataFrameSize, TiPayload(4321, CarByteFor(0))));
    EXPECT_EQ(h.Port.Losses, 0);
}

}  // namespace
}  // namespace pace::testing
