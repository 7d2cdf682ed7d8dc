// SPDX-License-Identifier: GPL-3.0-or-later
// The tick timer on a real QTimer: switching it on while it runs keeps its phase, a restart
// moves it. Discovery's two ways of starting the timer at a scan rely on this.
//
// Only the order of events is asserted. The timer is started, then time passes outside the
// event loop (so no tick can run meanwhile), then a reference timer is started and the
// operation under test applied. Timers of one thread fire in the order in which they fall due,
// however late the loop gets to them, so the order holds on a loaded machine.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "QtTickTimer.h"
#include "SimTransceiver.h"

namespace pace {
namespace {

using namespace std::chrono_literals;
using testing::PumpUntil;

constexpr std::chrono::milliseconds Period = 200ms;

struct PhaseCase {
    const char* Name;
    // Applied half a period (or more, on a busy machine) after the timer was switched on.
    std::function<void(QtTickTimer&)> Apply;
    // Whether the next tick falls due before the reference, which is started just before Apply
    // and falls due three quarters of a period later: a kept phase ticks at most half a period
    // after Apply, a new one a whole period after it.
    bool TicksBeforeTheReference;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.Name; }

class QtTickTimerPhase : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(QtTickTimerPhase, NextTickComesInTheOrderThePhaseGives) {
    const PhaseCase& c = GetParam();
    std::vector<std::string> events;
    QtTickTimer timer(Period);
    timer.OnTick = [&] { events.push_back("tick"); };

    timer.SwitchOn();
    ASSERT_TRUE(timer.IsOn());
    // At least half a period passes; a longer pause only moves the kept tick further into the
    // past, so the order below stays the same.
    std::this_thread::sleep_for(Period / 2);
    QObject context;
    QTimer::singleShot(Period * 3 / 4, Qt::PreciseTimer, &context,
                       [&] { events.push_back("reference"); });
    c.Apply(timer);

    ASSERT_TRUE(PumpUntil(
        [&] {
            return std::ranges::count(events, "tick") > 0 &&
                   std::ranges::count(events, "reference") > 0;
        },
        10s));
    timer.SwitchOff();
    const auto tick = std::ranges::find(events, "tick");
    const auto reference = std::ranges::find(events, "reference");
    EXPECT_EQ(tick < reference, c.TicksBeforeTheReference) << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, QtTickTimerPhase,
    ::testing::Values(PhaseCase{"SwitchOnWhileRunningKeepsThePhase",
                                [](QtTickTimer& t) { t.SwitchOn(); }, true},
                      PhaseCase{"RestartMovesThePhase", [](QtTickTimer& t) { t.Restart(); }, false},
                      PhaseCase{"SwitchOnAfterSwitchOffStartsANewPeriod",
                                [](QtTickTimer& t) {
                                    t.SwitchOff();
                                    t.SwitchOn();
                                },
                                false}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace pace
