// SPDX-License-Identifier: GPL-3.0-or-later
// The port listing of --list-ports against a device the system is slow to open: the listing
// waits for it where the search would pass it over, and says how long a slow open took.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "PortList.h"
#include "PortReport.h"
#include "SimTransceiver.h"
#include "SlowCalls.h"

namespace pace::testing {
namespace {

using namespace std::chrono_literals;

// Ends the delays however a test ends, before the simulated device closes its own end.
struct SlowCallsScope {
    SlowCallsScope() = default;
    SlowCallsScope(const SlowCallsScope&) = delete;
    SlowCallsScope& operator=(const SlowCallsScope&) = delete;
    ~SlowCallsScope() { EndSlowCalls(); }
};

struct SlowOpenCase {
    const char* Name;
    std::chrono::milliseconds Delay;
    bool SaysTheTime;  // the open took a second or more
};

class PortReportOfASlowDevice : public ::testing::TestWithParam<SlowOpenCase> {};

// Far longer than the search waits, well within what the listing waits.
TEST_P(PortReportOfASlowDevice, WaitsForItsOpen) {
    SimTransceiver sim;
    const SlowCallsScope scope;
    SlowOpensOf(sim.SlavePath(), GetParam().Delay);
    NamedPortList list({sim.SlavePath()}, {});
    const std::vector<std::string> lines = PortReportLines(list);
    ASSERT_EQ(lines.size(), 1u);
    const std::string opened = sim.SlavePath() + ": can be opened";
    if (!GetParam().SaysTheTime) {
        EXPECT_EQ(lines[0], opened);
    } else {
        EXPECT_EQ(lines[0].rfind(opened + " (opening took ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].substr(lines[0].size() - 3), " s)") << lines[0];
    }
    // Looking wrote nothing to the device.
    EXPECT_EQ(sim.Received(), "");
}

INSTANTIATE_TEST_SUITE_P(Delays, PortReportOfASlowDevice,
                         ::testing::Values(SlowOpenCase{"Short", 400ms, false},
                                           SlowOpenCase{"OverASecond", 1300ms, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace pace::testing
