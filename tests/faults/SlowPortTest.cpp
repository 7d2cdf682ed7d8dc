// SPDX-License-Identifier: GPL-3.0-or-later
// A device the system takes seconds to open or to close (a driver waiting for a remote
// device): the port never holds up the thread that uses it, never opens the device twice at
// once, never writes to a device whose open it gave up, and leaves no thread and no open
// device behind. Both windows find the transceiver behind such a port within one tick more
// than without it, while their event loop keeps turning.
#include <dirent.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Harness.h"
#include "Heartbeat.h"
#include "SlowCalls.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long the slow device takes. Far above any stall the tests accept (Stall), so that a
// call that waited for it cannot pass, even on a machine loaded by other work.
constexpr auto Slow = 3s;
constexpr auto Stall = 1s;

std::string Ms(Clock::duration d) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()) + " ms";
}

// The threads of this process.
int ThreadCount() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return count;
}

// Ends the delays however a test ends, before the simulated devices close their own ends.
struct SlowCallsScope {
    SlowCallsScope() = default;
    SlowCallsScope(const SlowCallsScope&) = delete;
    SlowCallsScope& operator=(const SlowCallsScope&) = delete;
    ~SlowCallsScope() { EndSlowCalls(); }
};

// Waits until the delayed open of the slow device has finished and the port has let go of it
// again: only the simulated device's own descriptor is left.
bool SlowOpenEnded(const SimTransceiver& slow) {
    return QTest::qWaitFor(
        [&] { return SlowCalls().Opens == 1 && DescriptorsOn(slow.SlavePath()) == 1; }, 10'000);
}

class SlowPort : public ::testing::Test {
protected:
    SimTransceiver Device;
    SlowCallsScope Scope;
};

TEST_F(SlowPort, AnOpenThatTakesSecondsIsLeftToTheBackgroundAndClosedUnwritten) {
    const int threads = ThreadCount();
    {
        QtSerialPort port;
        SlowOpensOf(Device.SlavePath(), Slow);
        auto start = Clock::now();
        EXPECT_THROW(port.Open(Device.SlavePath()), PortOpenPending);
        EXPECT_LT(Clock::now() - start, Stall) << "the open waited " << Ms(Clock::now() - start);
        EXPECT_FALSE(port.IsOpen());

        // Still opening: a second open is not tried, and ends as soon.
        start = Clock::now();
        EXPECT_THROW(port.Open(Device.SlavePath()), PortOpenPending);
        EXPECT_LT(Clock::now() - start, Stall);
        EXPECT_EQ(SlowCalls().OpensBegun, 1);

        // Once the system has opened it, the device is closed again without a byte written.
        ASSERT_TRUE(SlowOpenEnded(Device));
        EXPECT_EQ(SlowCalls().OpensBegun, 1);
        EXPECT_TRUE(Device.Received().empty());

        // Then it opens as any other, the next time within the wait.
        SlowOpensOf(Device.SlavePath(), 0ms);
        ASSERT_NO_THROW(port.Open(Device.SlavePath()));
        EXPECT_TRUE(port.IsOpen());
        EXPECT_TRUE(port.Write(ByteString("N")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Device.HelloCount() == 1; }));
        port.Close();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return ThreadCount() <= threads; }, 5'000))
        << ThreadCount() << " threads, " << threads << " before";
}

// An open left to the background that ends while nobody gave it up: the port is open from
// then on, as after an Open that returned, and its listener hears of it from the event loop.
TEST_F(SlowPort, AnOpenThatEndsInTheBackgroundIsReportedAndThePortIsOpenFromThen) {
    QtSerialPort port;
    std::vector<std::optional<PortError>> ends;
    const auto listening = port.Listen({.OnOpened = [&](const std::optional<PortError>& failure) {
        EXPECT_EQ(port.IsOpen(), !failure);
        ends.push_back(failure);
    }});
    SlowOpensOf(Device.SlavePath(), 1s);
    try {
        port.Open(Device.SlavePath());
        FAIL() << "the open did not wait for the slow device";
    } catch (const PortOpenPending& e) {
        EXPECT_TRUE(e.ReportsLater());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, 10'000));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends.front().has_value());
    EXPECT_TRUE(port.IsOpen());
    EXPECT_TRUE(port.Write(ByteString("N")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Device.HelloCount() == 1; }));

    // One that fails late says why, as Open would have.
    port.Close();
    const std::string missing = Device.SlavePath() + "-gone";
    SlowOpensOf(missing, 1s);
    EXPECT_THROW(port.Open(missing), PortOpenPending);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 2; }, 10'000));
    ASSERT_TRUE(ends.back().has_value());
    EXPECT_EQ(ends.back()->Fault(), PortFault::Missing);
    EXPECT_FALSE(port.IsOpen());
}

// The open ends on the worker and its word is on its way when the port gives it up: the port
// that opened is closed without a byte written, and the word finds nobody.
TEST_F(SlowPort, AnOpenGivenUpWhileWordOfItsEndIsOnItsWayIsClosedUnwritten) {
    QtSerialPort port;
    int ends = 0;
    const auto listening =
        port.Listen({.OnOpened = [&](const std::optional<PortError>&) { ++ends; }});
    SlowOpensOf(Device.SlavePath(), 300ms);
    EXPECT_THROW(port.Open(Device.SlavePath()), PortOpenPending);
    // Without turning the event loop: the word stays queued.
    const auto deadline = Clock::now() + 10s;
    while (SlowCalls().Opens < 1 && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(SlowCalls().Opens, 1);
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return DescriptorsOn(Device.SlavePath()) == 1; }, 10'000));
    QTest::qWait(100);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(Device.Received().empty());
}

TEST_F(SlowPort, ThePortWaitsAtItsEndForAnOpenStillUnderWayAndLeavesNothingOpen) {
    const int threads = ThreadCount();
    {
        QtSerialPort port;
        SlowOpensOf(Device.SlavePath(), Slow);
        EXPECT_THROW(port.Open(Device.SlavePath()), PortOpenPending);
    }
    // The end waited for the open, and the worker closed what it opened.
    EXPECT_EQ(SlowCalls().Opens, 1);
    EXPECT_EQ(DescriptorsOn(Device.SlavePath()), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ThreadCount() <= threads; }, 5'000))
        << ThreadCount() << " threads, " << threads << " before";
    EXPECT_TRUE(Device.Received().empty());
}

TEST_F(SlowPort, ACloseThatTakesSecondsReturnsAtOnceAndKeepsTheDeviceFromReopeningMeanwhile) {
    QtSerialPort port;
    ASSERT_NO_THROW(port.Open(Device.SlavePath()));
    SlowClosesOf(Device.SlavePath(), Slow);
    auto start = Clock::now();
    port.Close();
    EXPECT_LT(Clock::now() - start, Stall) << "the close waited " << Ms(Clock::now() - start);
    EXPECT_FALSE(port.IsOpen());

    start = Clock::now();
    EXPECT_THROW(port.Open(Device.SlavePath()), PortOpenPending);
    EXPECT_LT(Clock::now() - start, Stall);

    ASSERT_TRUE(QTest::qWaitFor([] { return SlowCalls().Closes == 1; }, 10'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return DescriptorsOn(Device.SlavePath()) == 1; }));
    EndSlowCalls();
    ASSERT_NO_THROW(port.Open(Device.SlavePath()));
    EXPECT_TRUE(port.IsOpen());
}

// Each window, on the real port, its tick run from inside the event loop as the real timer
// runs it; the transceiver answers, every other port stays silent.
template <class Form>
class SlowPortWindow : public ::testing::Test {
protected:
    struct Outcome {
        int Ticks = 0;  // up to and including the link-up
        Clock::duration LongestStall{};
    };

    // Makes a window on `ports` and ticks it until it has linked up with `Transceiver`. An
    // open of the transceiver's port that the tick left to the background is given the time
    // it takes before the next tick, however loaded the machine; every other port's is not.
    Outcome TicksToLinkUp(const std::vector<std::string>& ports) {
        WindowOnPty<Form> h;
        h.Ports.SetDevices(ports);
        h.Make();
        const Heartbeat beat(10ms);
        Outcome outcome;
        while (!h.Link().Linked() && outcome.Ticks < 10) {
            bool ticked = false;
            // The loop keeps turning while it waits (PumpUntil), so that the heartbeat
            // measures the window's stalls alone.
            QTimer::singleShot(0, [&] {
                h.Tick();
                ticked = true;
            });
            ++outcome.Ticks;
            EXPECT_TRUE(PumpUntil([&] { return ticked; }, 10s));
            // Time for the hello byte to go out, as between the real timer's ticks.
            PumpUntil([] { return false; }, 50ms);
            if (h.Port.OpenUnderWay && h.Port.Opens.back().Device == Transceiver.SlavePath())
                PumpUntil([&] { return !h.Port.OpenUnderWay; }, 10s);
            if (h.Port.IsOpenOn(Transceiver.SlavePath())) {
                EXPECT_TRUE(PumpUntil([&] { return h.Link().LinkFound(); }));
            }
        }
        EXPECT_TRUE(h.Link().Linked());
        outcome.LongestStall = beat.Longest;
        return outcome;
    }

    SimTransceiver Transceiver;
    SimTransceiver Other;
    SlowCallsScope Scope;
};
TYPED_TEST_SUITE(SlowPortWindow, BothWindows, WindowName);

TYPED_TEST(SlowPortWindow, FindsTheTransceiverBehindAPortThatTakesSecondsToOpen) {
    const int alone = this->TicksToLinkUp({this->Transceiver.SlavePath()}).Ticks;

    SlowOpensOf(this->Other.SlavePath(), Slow);
    const auto slow = this->TicksToLinkUp({this->Other.SlavePath(), this->Transceiver.SlavePath()});
    EXPECT_LE(slow.Ticks, alone + 1);
    EXPECT_LT(slow.LongestStall, Stall) << "the event loop stood still " << Ms(slow.LongestStall);
    // Its open ended in the background; the device was let go without a byte written.
    EXPECT_TRUE(SlowOpenEnded(this->Other));
    EXPECT_TRUE(this->Other.Received().empty());
}

// A transceiver whose driver takes longer to open than the port waits, but not longer than the
// probe's tick: found in as many ticks as one that opens at once.
TYPED_TEST(SlowPortWindow, FindsATransceiverThatIsSlowToOpenWithinItsTick) {
    const auto path = this->Transceiver.SlavePath();
    this->Other.SetMode(SimTransceiver::Mode::Silent);
    const int alone = this->TicksToLinkUp({this->Other.SlavePath(), path}).Ticks;

    SlowOpensOf(path, 500ms);
    const auto slow = this->TicksToLinkUp({this->Other.SlavePath(), path});
    EXPECT_EQ(slow.Ticks, alone);
    EXPECT_LT(slow.LongestStall, Stall) << "the event loop stood still " << Ms(slow.LongestStall);
    EXPECT_GE(SlowCalls().Opens, 1);
}

TYPED_TEST(SlowPortWindow, FindsTheTransceiverBehindAPortThatTakesSecondsToClose) {
    const int alone = this->TicksToLinkUp({this->Transceiver.SlavePath()}).Ticks;

    this->Other.SetMode(SimTransceiver::Mode::Silent);
    SlowClosesOf(this->Other.SlavePath(), Slow);
    const auto slow = this->TicksToLinkUp({this->Other.SlavePath(), this->Transceiver.SlavePath()});
    EXPECT_LE(slow.Ticks, alone + 1);
    EXPECT_LT(slow.LongestStall, Stall) << "the event loop stood still " << Ms(slow.LongestStall);
    EXPECT_EQ(this->Other.HelloCount(), 1);
    EXPECT_EQ(SlowCalls().Closes, 1);
}

}  // namespace
}  // namespace pace::testing
