// SPDX-License-Identifier: GPL-3.0-or-later
// The device node behind a port name, and what its access rights say.
#include <gtest/gtest.h>

#include "DeviceNode.h"

namespace pace {
namespace {

#ifndef _WIN32
TEST(DeviceNodes, AreInDevUnlessThePortIsNamedByItsPath) {
    EXPECT_EQ(DeviceNodeFor("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(DeviceNodeFor("/dev/pts/3"), "/dev/pts/3");
}

TEST(DeviceNodes, AMissingNodeRefusesNobody) {
    EXPECT_FALSE(DeviceNodeRefusesUser("/dev/pace-no-such-node"));
}
#endif

}  // namespace
}  // namespace pace
