// SPDX-License-Identifier: GPL-3.0-or-later
// The words for a port that cannot be opened: the lines of the port listing and the hint on
// the windows' port name, with what to do about a refused permission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PortAdvice.h"

namespace pace {
namespace {

// Expected advice for the group dialout; the group name appears both in the sentence and in the
// usermod command.
const std::string DialoutAdvice =
    "To use it, join the group dialout: sudo usermod -aG dialout $USER, then log out and in "
    "again.";
// Expected advice when no group is known or the group is root.
const std::string AdministratorAdvice =
    "To use it, ask the system's administrator for read and write access to its device.";

// One row per listing line: Name becomes the test's name, Group is the device node's group passed
// in, and Line is the expected text.
struct ListingCase {
    const char* Name;
    PortListing Port;
    std::string Group;
    std::string Line;
};

class PortListingLines : public ::testing::TestWithParam<ListingCase> {};

TEST_P(PortListingLines, SayWhatIsKnownAndWhetherThePortOpens) {
    // The group affects the line only for a Permission refusal: "dialout" gives the join advice,
    // an empty group the administrator advice.
    EXPECT_EQ(PortListingLine(GetParam().Port, GetParam().Group), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortListingLines,
    ::testing::Values(
        ListingCase{"UsbAdapterThatOpens",
                    {"ttyUSB0", "FT232R USB UART", 0x0403, 0x6001, std::nullopt},
                    "",
                    "ttyUSB0 \"FT232R USB UART\" USB 0403:6001: can be opened"},
        ListingCase{"NothingKnown", {"ttyS4", "", {}, {}, {}}, "", "ttyS4: can be opened"},
        ListingCase{"OnlyTheVendorKnown",
                    {"ttyACM0", "", 0x2e8a, {}, {}},
                    "",
                    "ttyACM0 USB 2e8a:????: can be opened"},
        ListingCase{"RefusedPermission",
                    {"ttyS0", "", {}, {}, PortRefusal{PortFault::Permission, "Permission denied"}},
                    "dialout",
                    "ttyS0: cannot be opened, permission denied. " + DialoutAdvice},
        ListingCase{"RefusedPermissionOfAnUnknownGroup",
                    {"ttyS0", "", {}, {}, PortRefusal{PortFault::Permission, "Permission denied"}},
                    "",
                    "ttyS0: cannot be opened, permission denied. " + AdministratorAdvice},
        ListingCase{"HeldByAnotherProgram",
                    {"ttyUSB1", "CP2102", 0x10c4, 0xea60,
                     PortRefusal{PortFault::Busy, "Permission error while locking the device"}},
                    "",
                    "ttyUSB1 \"CP2102\" USB 10c4:ea60: cannot be opened, in use by another "
                    "program"},
        ListingCase{"Missing",
                    {"/dev/ttyNOPE", "", {}, {}, PortRefusal{PortFault::Missing, "No such file"}},
                    "",
                    "/dev/ttyNOPE: cannot be opened, no such device"},
        ListingCase{"OtherErrorInTheSystemsWords",
                    {"ttyS1", "", {}, {}, PortRefusal{PortFault::Other, "Input/output error"}},
                    "",
                    "ttyS1: cannot be opened, Input/output error"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Group is a C string so the name generator can test its first character for an empty group.
struct AdviceCase {
    const char* Group;
    std::string Advice;
};

class PermissionAdvices : public ::testing::TestWithParam<AdviceCase> {};

// Joining root's group is never advised: it would open far more than the port.
TEST_P(PermissionAdvices, NameTheGroupOfTheDeviceNode) {
    EXPECT_EQ(PermissionAdvice(GetParam().Group), GetParam().Advice);
}

// The uucp row shows the group's name carried into the sentence. Both root and an empty group give
// the administrator advice.
INSTANTIATE_TEST_SUITE_P(
    Groups, PermissionAdvices,
    ::testing::Values(AdviceCase{"dialout", DialoutAdvice},
                      AdviceCase{"uucp",
                                 "To use it, join the group uucp: sudo usermod -aG uucp $USER, "
                                 "then log out and in again."},
                      AdviceCase{"root", AdministratorAdvice}, AdviceCase{"", AdministratorAdvice}),
    [](const auto& info) {
        // An empty group is named "Unknown", because a test name cannot be empty.
        return *info.param.Group ? std::string(info.param.Group) : std::string("Unknown");
    });

TEST(PassedOverHint, IsEmptyWhenNoPortWasPassedOver) {
    EXPECT_EQ(PassedOverText({}, [](const std::string&) { return std::string("dialout"); }), "");
}

TEST(PassedOverHint, ListsEachPortWithWhyAndTheAdviceForARefusedPermission) {
    std::vector<std::string> asked;
    // Takes the ports with their refusals, plus a function that gives a port's group. The text is
    // a heading followed by one line per port, in the order given, with no trailing newline.
    const std::string text =
        PassedOverText({{"ttyS0", {PortFault::Permission, "Permission denied"}},
                        {"ttyUSB1", {PortFault::Busy, "Permission error while locking the device"}},
                        {"ttyACM3", {PortFault::Missing, "No such file or directory"}}},
                       [&](const std::string& port) {
                           // Records each port whose group is asked for, so the test can check
                           // that only the Permission refusal looked one up.
                           asked.push_back(port);
                           return std::string("dialout");
                       });
    EXPECT_EQ(text,
              "Ports that could not be opened:\n"
              "ttyS0: permission denied. " +
                  DialoutAdvice +
                  "\n"
                  "ttyUSB1: in use by another program\n"
                  "ttyACM3: no such device");
    // Only the refused port's node is looked at.
    EXPECT_EQ(asked, std::vector<std::string>{"ttyS0"});
}

#ifndef _WIN32
TEST(DeviceNodes, AreInDevUnlessThePortIsNamedByItsPath) {
    // A bare name gets /dev/ in front of it; a name that is already a path is kept as it is.
    EXPECT_EQ(DeviceNodeFor("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(DeviceNodeFor("/dev/pts/3"), "/dev/pts/3");
}

TEST(DeviceNodes, AMissingNodeHasNoGroupAndRefusesNobody) {
    // A node that does not exist yields an empty group and is not reported as refusing the user.
    EXPECT_EQ(DeviceNodeGroup("/dev/pace-no-such-node"), "");
    EXPECT_FALSE(DeviceNodeRefusesUser("/dev/pace-no-such-node"));
}
#endif

}  // namespace
}  // namespace pace
