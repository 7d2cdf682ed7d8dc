// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor's plain logic: ID text, telemetry step, monitor tick.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Bytes.h"
#include "Telemetry.h"
#include "TelemetryFrame.h"
#include "TelemetryRecorder.h"

namespace pace {
namespace {

using testing::Bytes;

// With a 16 ms interval, the wait is what remains of it, rounded up to a whole millisecond. At
// 1000 us it is 15 ms, at 14200 us it is 2 ms, and at 15999 us it is 1 ms. From 16000 us on,
// nullopt means refresh now.
TEST(RefreshPacing, ShowsAFrameAtOnceAfterAWholeIntervalAndOtherwiseWaitsForItsEnd) {
    using namespace std::chrono_literals;
    using std::chrono::microseconds;
    // An arbitrary point an hour past the clock's epoch, so every offset added to it stays
    // positive.
    const RefreshPacing::TimePoint refreshed{std::chrono::hours(1)};
    const struct {
        microseconds SinceRefresh;
        std::optional<std::chrono::milliseconds> Wait;
    } cases[] = {
        {0us, 16ms},    {1000us, 15ms}, {14200us, 2ms}, {15001us, 1ms},
        {15999us, 1ms}, {16000us, {}},  {16001us, {}},  {200000us, {}},
    };
    for (const auto& c : cases) {
        // A fresh pacing for each case, so no earlier case's refresh time carries over.
        RefreshPacing pacing(16ms);
        pacing.Refreshed(refreshed);
        EXPECT_EQ(pacing.WaitBeforeRefresh(refreshed + c.SinceRefresh), c.Wait)
            << c.SinceRefresh.count() << " us after the refresh";
    }
    // Before any refresh, a frame is shown at once.
    EXPECT_EQ(RefreshPacing(16ms).WaitBeforeRefresh(refreshed), std::nullopt);
}

TEST(VersionText, IsASpaceAndTheNumberInDecimal) {
    const struct {
        std::uint8_t Version;
        const char* Text;
    } cases[] = {{12, " 12"}, {0, " 0"}, {1, " 1"}, {255, " 255"}};
    for (const auto& c : cases) EXPECT_EQ(VersionText(c.Version), c.Text);
}

// A monitor driven tick by tick, recording what it writes.
struct TickDriver {
    // Tick takes the writer the monitor uses for the poll; this driver keeps every write in
    // Written.
    TelemetryMonitor::TickResult Tick() {
        return Monitor.Tick([this](const ByteString& bytes) { Written.push_back(bytes); });
    }
    // Ticks until the silence clearing runs; returns on which tick it did (0: not in 100).
    int TicksUntilClearing() {
        // The bound of 100 keeps a monitor that never clears from looping forever; 0 reports that
        // case.
        for (int tick = 1; tick <= 100; ++tick)
            if (Tick() == TelemetryMonitor::TickResult::SilenceCleared) return tick;
        return 0;
    }
    const TelemetryFields Frame{4321, 200, 10, true, 5, 0};

    TelemetryMonitor Monitor;
    std::vector<ByteString> Written;
};

class MonitorTicks : public ::testing::Test, protected TickDriver {};

// Tick 1 writes the poll, and ticks 2 and 3 wait, taking PollPhase to 3. Ticks 4 to 42 are 39
// silent ticks, tick 43 clears, and each later tick clears again: ticks 43 to 50 give 8 clearings
// from a single write.
TEST_F(MonitorTicks, PollsOnceOnTheFirstTickAndCountsSilenceFromTheFourth) {
    Monitor.Start(0x1C);
    using R = TelemetryMonitor::TickResult;
    EXPECT_EQ(Tick(), R::PollSent);
    EXPECT_EQ(Tick(), R::Waiting);
    EXPECT_EQ(Tick(), R::Waiting);
    EXPECT_EQ(Monitor.PollPhase(), 3);
    EXPECT_EQ(Monitor.SilentTicks(), 0);
    for (int tick = 4; tick <= 42; ++tick) ASSERT_EQ(Tick(), R::Silent) << "tick " << tick;
    EXPECT_EQ(Monitor.SilentTicks(), 39);
    EXPECT_EQ(Tick(), R::SilenceCleared);  // the 43rd
    EXPECT_EQ(Monitor.SilentTicks(), 39);
    for (int tick = 44; tick <= 50; ++tick) EXPECT_EQ(Tick(), R::SilenceCleared) << tick;
    EXPECT_EQ(Monitor.SilenceClearings(), 8);
    EXPECT_EQ(Written, std::vector<ByteString>{Bytes({0x43, 0x1C})});
    EXPECT_EQ(Monitor.PollPhase(), 3);
}

// Silence counted before Start carries into the next run. After a cleared silence the first tick
// past the three poll ticks clears at once (tick 4). Ten silent ticks already counted leave 29
// more, so tick 33 clears; a frame resets the count back to 43.
TEST_F(MonitorTicks, ClearingComesOnTheTickSetBySilenceBeforeStart) {
    const struct {
        const char* Name;
        std::function<void(TickDriver&)> Before;
        int ClearingTick;
    } cases[] = {
        {"first start", [](TickDriver&) {}, 43},
        {"start after a cleared silence",
         [](TickDriver& t) {
             t.Monitor.Start(0x1C);
             t.TicksUntilClearing();
         },
         4},
        {"start after a cleared silence, frame before start",
         [](TickDriver& t) {
             t.Monitor.Start(0x1C);
             t.TicksUntilClearing();
             t.Monitor.TakeFrame(t.Frame);
         },
         43},
        {"start after ten silent ticks",
         [](TickDriver& t) {
             t.Monitor.Start(0x1C);
             for (int i = 0; i < 13; ++i) t.Tick();
         },
         33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TickDriver t;
        c.Before(t);
        t.Monitor.Start(0x20);
        EXPECT_EQ(t.TicksUntilClearing(), c.ClearingTick);
    }
}

// The frame comes in poll phase 2, so the clearing takes 41 ticks: the phase-3 tick and then 40
// silent ones. Clearing zeroes throttle, brake and lane change, keeps PIN and version, and sets
// NoSignal.
TEST_F(MonitorTicks, AFrameResetsTheSilenceAndClearingKeepsPinAndVersion) {
    Monitor.Start(0x1C);
    Tick();
    Tick();  // phase 2
    Monitor.TakeFrame(Frame);
    const TelemetryDisplay shown{Frame, " 5", false};
    EXPECT_EQ(Monitor.Display(), shown);
    EXPECT_EQ(TicksUntilClearing(), 41);  // the phase-3 tick, then 40 silent ones
    EXPECT_EQ(Monitor.Display(), (TelemetryDisplay{{4321, 0, 0, false, 5, 0}, " 5", true}));

    // Frames stopping later: cleared on the 40th tick after the last one.
    Monitor.TakeFrame(Frame);
    // With the poll done, a new frame zeroes the silent count and the next clearing comes on the
    // 40th tick.
    EXPECT_EQ(Monitor.SilentTicks(), 0);
    EXPECT_EQ(Monitor.Display(), shown);
    EXPECT_EQ(TicksUntilClearing(), 40);
}

TEST_F(MonitorTicks, AFailedPollWriteIsRetriedOnTheNextTick) {
    Monitor.Start(0x33);
    int attempts = 0;
    const auto failing = [&](const ByteString&) {
        ++attempts;
        throw std::runtime_error("write failed");
    };
    // A throwing writer lets the exception out of Tick and leaves PollPhase at 0, so every tick
    // retries the poll.
    EXPECT_THROW(Monitor.Tick(failing), std::runtime_error);
    EXPECT_THROW(Monitor.Tick(failing), std::runtime_error);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Monitor.PollPhase(), 0);
    // Failed attempts leave no silent ticks behind, and the poll is written only once.
    EXPECT_EQ(Tick(), TelemetryMonitor::TickResult::PollSent);
    EXPECT_EQ(Written, std::vector<ByteString>{Bytes({0x43, 0x33})});
    EXPECT_EQ(Monitor.SilentTicks(), 0);
}

TEST_F(MonitorTicks, NoSignalIsShownByCloseWithoutTouchingTheOtherDisplays) {
    Monitor.TakeFrame(Frame);
    Monitor.Stop();
    // Stop shows no signal but keeps the last fields and version text, unlike a silence clearing.
    EXPECT_EQ(Monitor.Display(), (TelemetryDisplay{Frame, " 5", true}));
}

// What the followers of a monitor heard, one word per event; a frame by its throttle, with
// "outside" when it came between runs.
struct HeardEvents : TickDriver {
    HeardEvents() {
        // Each event becomes one word in Heard; the car code is printed in decimal, so 0x1C
        // appears as 28.
        Monitor.Follow([this](const MonitorEvent& e) {
            using K = MonitorEvent::Kind;
            switch (e.What) {
                case K::Started:
                    Heard.push_back("start " + std::to_string(e.CarCode));
                    break;
                case K::Frame:
                    Heard.push_back("frame " + std::to_string(e.Frame.Throttle) +
                                    (e.InRun ? "" : " outside"));
                    break;
                case K::Silence:
                    Heard.push_back("silence");
                    break;
                case K::Stopped:
                    Heard.push_back("stop");
                    break;
                case K::Lost:
                    Heard.push_back(e.InRun ? "lost" : "lost outside");
                    break;
            }
        });
    }
    void Frame(std::uint8_t throttle) {
        Monitor.TakeFrame(TelemetryFields{1, throttle, 0, false, 1, 0});
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    std::vector<std::string> Heard;
};

TEST(MonitorEvents, TellEachRunFromThePollToItsEnd) {
    using Heard = std::vector<std::string>;
    const struct {
        const char* Name;
        std::function<void(HeardEvents&)> Do;
        Heard Expected;
    } cases[] = {
        {"a frame before any start is shown outside a run",
         [](HeardEvents& h) { h.Frame(5); },
         {"frame 5 outside"}},
        {"the run begins with the poll, not with Start",
         [](HeardEvents& h) {
             h.Monitor.Start(0x1C);
             h.Frame(5);
             // The run's start is reported on the poll tick, so frame 5, taken between Start and
             // that tick, is outside it.
             h.Tick();
             h.Frame(6);
         },
         {"frame 5 outside", "start 28", "frame 6"}},
        {"a silence is told once, however many clearings it has",
         [](HeardEvents& h) {
             h.Monitor.Start(0x1C);
             // Fifty ticks give several clearings but a single "silence". The frame ends that
             // silence, and 45 more ticks report another.
             h.Ticks(50);
             h.Frame(7);
             h.Ticks(45);
         },
         {"start 28", "silence", "frame 7", "silence"}},
        {"frames after Close are outside the run, and a second Close tells nothing",
         [](HeardEvents& h) {
             h.Monitor.Start(0x1C);
             h.Tick();
             h.Frame(1);
             h.Monitor.Stop();
             h.Frame(2);
             h.Frame(3);
             // A Stop with no run in progress reports nothing.
             h.Monitor.Stop();
         },
         {"start 28", "frame 1", "stop", "frame 2 outside", "frame 3 outside"}},
        {"Close before the poll went out ends no run",
         [](HeardEvents& h) {
             h.Monitor.Start(0x1C);
             // The poll never went out, so there was no run to end and nothing is heard.
             h.Monitor.Stop();
         },
         {}},
        {"the loss ends the run; no stop follows it",
         [](HeardEvents& h) {
             h.Monitor.Start(0x1D);
             h.Tick();
             h.Monitor.Lose();
             h.Monitor.Stop();
             // A loss with no run in progress is still reported, marked outside.
             h.Monitor.Lose();
         },
         {"start 29", "lost", "lost outside"}},
        {"a new run after a cleared silence tells its own silence",
         [](HeardEvents& h) {
             h.Monitor.Start(0x1C);
             h.Ticks(43);
             h.Monitor.Stop();
             h.Monitor.Start(0x1C);
             // A new run's own silence is reported again, though its clearing comes as early as
             // the fourth tick.
             h.Ticks(4);
         },
         {"start 28", "silence", "stop", "start 28", "silence"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HeardEvents h;
        c.Do(h);
        EXPECT_EQ(h.Heard, c.Expected);
    }
}

// Rows as the recorder writes them, without the header.
class MemoryOutput : public RecordOutput {
public:
    void Append(std::string_view text) override {
        // The first Append is taken as the header and skipped.
        if (Header) {
            Header = false;
            return;
        }
        // Strips the two-character line ending from each row.
        Rows.emplace_back(text.substr(0, text.size() - 2));
    }
    bool Header = true;
    std::vector<std::string> Rows;
};

TEST(MonitorEvents, TheRecordingKeepsTheRunsAndNotTheFramesBetweenThem) {
    MemoryOutput output;
    // The steady clock stands still, so every row's time is 0.000, and the wall clock is fixed for
    // the clock column.
    TelemetryRecorder recorder(
        output, [] { return std::chrono::steady_clock::time_point{}; },
        [] { return WallTime{2026, 1, 2, 3, 4, 5, 0, 0}; });
    HeardEvents h;
    h.Monitor.Follow([&](const MonitorEvent& e) { Record(recorder, e); });
    h.Frame(1);  // before the first run: no recording yet
    h.Monitor.Start(0x1C);
    h.Tick();
    h.Frame(2);
    h.Ticks(50);
    h.Monitor.Stop();
    // This frame comes after Close, so it lands between runs and gets no row.
    h.Frame(3);  // after Close, before the port closes
    h.Monitor.Start(0x1C);
    h.Tick();
    h.Monitor.Lose();
    const std::string at = "0.000,2026-01-02T03:04:05.000+00:00,1,";
    EXPECT_EQ(output.Rows, (std::vector<std::string>{
                               at + ",,,,,,start",
                               at + "1,2,0,0,1,,",
                               at + ",,,,,,no signal",
                               at + ",,,,,,stop",
                               at + ",,,,,,start",
                               at + ",,,,,,lost",
                           }));
}

}  // namespace
}  // namespace pace
