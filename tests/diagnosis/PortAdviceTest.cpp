// SPDX-License-Identifier: GPL-3.0-or-later
// The words for a port that the search passes over: the lines of the port listing and the
// hint on the windows' port name, with what to do about a refused permission.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "LinkFakes.h"
#include "PhraseLines.h"
#include "PortAdvice.h"
#include "RunningSystem.h"
#include "Shouted.h"

namespace pace {
namespace {

// Advice texts shared by the listing and advice cases. Each one follows a permission refusal and
// is chosen from the PermissionFacts, as the PermissionAdvices cases show.
const std::string DialoutAdvice =
    "To use it, join the group dialout: sudo usermod -aG dialout $USER, then log out and in "
    "again.";
const std::string AdministratorAdvice =
    "To use it, ask the system's administrator for read and write access to its device.";
const std::string NewLoginAdvice =
    "You are in the group dialout, but this session started before you joined it: log out and "
    "in again to use it.";

// Port holds, in order, the port name, description, vendor id, product id, refusal, maker, why the
// port was left alone, and how long opening took. Permission holds the device node's group and two
// flags.
struct ListingCase {
    const char* Name;
    PortListing Port;
    PermissionFacts Permission;
    std::string Line;
};

class PortListingLineCases : public ::testing::TestWithParam<ListingCase> {};

// The line begins with the port name, then the quoted description, the maker in parentheses and
// "USB vvvv:pppp" when these are known, then what trying the port showed.
TEST_P(PortListingLineCases, SayWhatIsKnownAndWhetherThePortOpens) {
    EXPECT_EQ(PortListingLine(GetParam().Port, GetParam().Permission).English(), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortListingLineCases,
    ::testing::Values(
        ListingCase{"UsbAdapterThatOpens",
                    {"ttyUSB0", "FT232R USB UART", 0x0403, 0x6001, std::nullopt},
                    {},
                    "ttyUSB0 \"FT232R USB UART\" USB 0403:6001: can be opened"},
        ListingCase{"NothingKnown", {"ttyS4", "", {}, {}, {}}, {}, "ttyS4: can be opened"},
        ListingCase{"OnlyTheVendorKnown",
                    {"ttyACM0", "", 0x2e8a, {}, {}},
                    {},
                    "ttyACM0 USB 2e8a:????: can be opened"},
        ListingCase{"RefusedPermission",
                    {"ttyS0", "", {}, {}, PortRefusal{PortFault::Permission, "Permission denied"}},
                    {"dialout"},
                    "ttyS0: cannot be opened, permission denied. " + DialoutAdvice},
        ListingCase{"RefusedPermissionBeforeANewLogin",
                    {"ttyS0", "", {}, {}, PortRefusal{PortFault::Permission, "Permission denied"}},
                    {"dialout", true, false},
                    "ttyS0: cannot be opened, permission denied. " + NewLoginAdvice},
        ListingCase{"RefusedPermissionOfAnUnknownGroup",
                    {"ttyS0", "", {}, {}, PortRefusal{PortFault::Permission, "Permission denied"}},
                    {},
                    "ttyS0: cannot be opened, permission denied. " + AdministratorAdvice},
        ListingCase{"HeldByAnotherProgram",
                    {"ttyUSB1", "CP2102", 0x10c4, 0xea60,
                     PortRefusal{PortFault::Busy, "Permission error while locking the device"}},
                    {},
                    "ttyUSB1 \"CP2102\" USB 10c4:ea60: cannot be opened, in use by another "
                    "program"},
        ListingCase{"Missing",
                    {"/dev/ttyNOPE", "", {}, {}, PortRefusal{PortFault::Missing, "No such file"}},
                    {},
                    "/dev/ttyNOPE: cannot be opened, no such device"},
        ListingCase{"OtherErrorInTheSystemsWords",
                    {"ttyS1", "", {}, {}, PortRefusal{PortFault::Other, "Input/output error"}},
                    {},
                    "ttyS1: cannot be opened, Input/output error"},
        ListingCase{"TheMakerKnown",
                    {"ttyUSB0", "FT232R USB UART", 0x0403, 0x6001, {}, "FTDI"},
                    {},
                    "ttyUSB0 \"FT232R USB UART\" (FTDI) USB 0403:6001: can be opened"},
        // Not opened: how to probe it anyway.
        ListingCase{"BluetoothLink",
                    {"rfcomm0", "", {}, {}, {}, "", BluetoothLinkLeftAlone()},
                    {},
                    "rfcomm0: a Bluetooth link, left alone by the search; to probe it, start the "
                    "program with --port rfcomm0"},
        ListingCase{
            "TheSystemConsole",
            {"ttyS0", "", {}, {}, {}, "", PortLeftAlone{PortLeftAlone::Reason::SystemConsole}},
            {},
            "ttyS0: the system console, left alone by the search"},
        ListingCase{"InUseByAProgram",
                    {"ttyS1",
                     "",
                     {},
                     {},
                     {},
                     "",
                     PortLeftAlone{PortLeftAlone::Reason::InUse, "agetty", 812}},
                    {},
                    "ttyS1: in use by agetty (pid 812)"},
        ListingCase{
            "InUseByAProgramWithoutAName",
            {"ttyS1", "", {}, {}, {}, "", PortLeftAlone{PortLeftAlone::Reason::InUse, "", 812}},
            {},
            "ttyS1: in use by another program (pid 812)"},
        // How long trying took, once that is long enough to tell.
        ListingCase{"OpenedJustUnderASecond",
                    {"ttyUSB0", "", {}, {}, {}, "", {}, std::chrono::milliseconds(999)},
                    {},
                    "ttyUSB0: can be opened"},
        ListingCase{"OpenedSlowly",
                    {"ttyUSB0", "", {}, {}, {}, "", {}, std::chrono::milliseconds(2349)},
                    {},
                    "ttyUSB0: can be opened (opening took 2.3 s)"},
        ListingCase{
            "RefusedAfterALongWait",
            {"ttyUSB0",
             "",
             {},
             {},
             PortRefusal{PortFault::Other, "the system has not finished opening it in time"},
             "",
             {},
             std::chrono::milliseconds(4000)},
            {},
            "ttyUSB0: cannot be opened (after 4.0 s), the system has not finished opening it in "
            "time"},
        ListingCase{"BluetoothLinkWithADescription",
                    {"COM7",
                     "Standard Serial over Bluetooth link",
                     {},
                     {},
                     {},
                     "Microsoft",
                     BluetoothLinkLeftAlone()},
                    {},
                    "COM7 \"Standard Serial over Bluetooth link\" (Microsoft): a Bluetooth link, "
                    "left alone by the search; to probe it, start the program with --port COM7"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Permission holds the node's group, then two flags. {"dialout", true, false} yields the new-login
// advice. Both flags true, or only the second, yields the administrator's.
struct AdviceCase {
    const char* Name;
    PermissionFacts Permission;
    std::string Advice;
};

class PermissionAdvices : public ::testing::TestWithParam<AdviceCase> {};

// Joining root's group is never advised: it would open far more than the port. Nor is joining
// a group the user is in already: a new login gives it, or something else refuses.
TEST_P(PermissionAdvices, NameTheGroupOfTheDeviceNode) {
    // In these cases the root group and the empty, unknown group get the administrator's advice
    // whatever the flags say.
    EXPECT_EQ(PermissionAdvice(GetParam().Permission).English(), GetParam().Advice);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, PermissionAdvices,
    ::testing::Values(
        AdviceCase{"Dialout", {"dialout"}, DialoutAdvice},
        AdviceCase{"Uucp",
                   {"uucp"},
                   "To use it, join the group uucp: sudo usermod -aG uucp $USER, then log out "
                   "and in again."},
        AdviceCase{"JoinedAfterTheSessionBegan", {"dialout", true, false}, NewLoginAdvice},
        AdviceCase{"InTheGroupAlready", {"dialout", true, true}, AdministratorAdvice},
        AdviceCase{"InTheSessionsGroupOnly", {"dialout", false, true}, AdministratorAdvice},
        AdviceCase{"Root", {"root"}, AdministratorAdvice},
        AdviceCase{"RootJoinedAfterTheSessionBegan", {"root", true, false}, AdministratorAdvice},
        AdviceCase{"Unknown", {""}, AdministratorAdvice}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PassedOverHint, IsEmptyWhenNoPortWasPassedOver) {
    // With no ports and no notes the hint is the empty string.
    EXPECT_EQ(
        PassedOverText({}, [](const std::string&) { return PermissionFacts{"dialout"}; }).English(),
        "");
}

TEST(PassedOverHint, ListsEachPortWithWhyAndTheAdviceForARefusedPermission) {
    std::vector<std::string> asked;
    // Each entry pairs a port name with its refusal. The lambda records which ports have their
    // permission facts asked for.
    const std::string text =
        PassedOverText({{"ttyS0", {PortFault::Permission, "Permission denied"}},
                        {"ttyUSB1", {PortFault::Busy, "Permission error while locking the device"}},
                        {"ttyACM3", {PortFault::Missing, "No such file or directory"}}},
                       [&](const std::string& port) {
                           asked.push_back(port);
                           return PermissionFacts{"dialout"};
                       })
            .English();
    // Under the heading the lines leave out "cannot be opened,", which the heading already says.
    // Only the permission refusal gets advice.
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

// Bluetooth links under a heading of their own, and the system's notes after everything.
// Every port left alone under one heading, each with why, in the order the search lists them.
TEST(PassedOverHint, SaysWhyEachPortIsLeftAlone) {
    // The third member marks a port as left alone. The hint splits ports into the refused and the
    // unprobed, and keeps the input order within each.
    const std::vector<PassedOverPort> ports{
        {"ttyS0", {}, PortLeftAlone{PortLeftAlone::Reason::SystemConsole}},
        {"ttyUSB1", {PortFault::Busy, "locked"}},
        {"ttyS1", {}, PortLeftAlone{PortLeftAlone::Reason::InUse, "agetty", 812}},
        {"rfcomm0", {}, BluetoothLinkLeftAlone()}};
    // No permission function is given, since no port here is refused for permission.
    EXPECT_EQ(PassedOverText(ports, {}).English(),
              "Ports that could not be opened:\n"
              "ttyUSB1: in use by another program\n"
              "Ports not probed:\n"
              "ttyS0: the system console, left alone by the search\n"
              "ttyS1: in use by agetty (pid 812)\n"
              "rfcomm0: a Bluetooth link, left alone by the search; to probe it, start the "
              "program with --port rfcomm0");
}

TEST(PassedOverHint, ListsBluetoothLinksApartAndTheSystemsNotesLast) {
    const std::vector<PassedOverPort> ports{{"rfcomm0", {}, BluetoothLinkLeftAlone()},
                                            {"ttyUSB1", {PortFault::Busy, "locked"}},
                                            {"rfcomm1", {}, BluetoothLinkLeftAlone()}};
    // Notes follow both headings, one to a line.
    const std::vector<std::string> notes{"No serial port found.", "Second note."};
    EXPECT_EQ(PassedOverText(ports, {}, notes).English(),
              "Ports that could not be opened:\n"
              "ttyUSB1: in use by another program\n"
              "Ports not probed:\n"
              "rfcomm0: a Bluetooth link, left alone by the search; to probe it, start the "
              "program with --port rfcomm0\n"
              "rfcomm1: a Bluetooth link, left alone by the search; to probe it, start the "
              "program with --port rfcomm1\n"
              "No serial port found.\n"
              "Second note.");
    // Without ports only the notes remain, with no heading. With only a Bluetooth link only the
    // second heading appears.
    EXPECT_EQ(PassedOverText({}, {}, notes).English(), "No serial port found.\nSecond note.");
    EXPECT_EQ(PassedOverText({{"rfcomm0", {}, BluetoothLinkLeftAlone()}}, {}).English(),
              "Ports not probed:\nrfcomm0: a Bluetooth link, left alone by the search; to probe "
              "it, start the program with --port rfcomm0");
}

// The listing walks the list the search reads, in its order: each port tried but the Bluetooth
// link, the permission facts asked only for the refused port, and the list's notes last.
TEST(PortListingOfAList, TriesEachPortButABluetoothLinkAndEndsWithTheNotes) {
    // Each entry has a device path, the name shown and, for some, why the search leaves the port
    // alone. NoteLines holds the list's notes.
    testing::FakePortList list;
    list.Entries = {{"/dev/ttyS0", "ttyS0"},
                    {"/dev/rfcomm0", "rfcomm0", BluetoothLinkLeftAlone()},
                    {"/dev/ttyUSB0", "ttyUSB0"},
                    {"/dev/ttyS1", "ttyS1"}};
    list.NoteLines = {"A note of the system."};
    std::vector<std::string> tried;
    std::vector<std::string> asked;
    // PortListingLines takes the list, a function describing a port, one trying to open it, and
    // one giving permission facts. The recorders show which ports each function reaches.
    const auto lines = EnglishTexts(PortListingLines(
        list,
        [](const std::string& name) {
            PortListing port;
            port.PortName = "not " + name;  // the listed name stands
            if (name == "ttyUSB0") port.Description = "FT232R USB UART";
            return port;
        },
        [&](const std::string& name) -> OpenTrial {
            tried.push_back(name);
            // ttyS0 is refused for permission and ttyS1 is busy. Every other port tried here
            // opens.
            if (name == "ttyS0") return {PortRefusal{PortFault::Permission, "Permission denied"}};
            if (name == "ttyS1") return {PortRefusal{PortFault::Busy, "locked"}};
            return {};
        },
        [&](const std::string& name) {
            asked.push_back(name);
            // The flags say joined but not in this session, so ttyS0's line gets the new-login
            // advice.
            return PermissionFacts{"dialout", true, false};
        }));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ttyS0: cannot be opened, permission denied. " + NewLoginAdvice,
                         "rfcomm0: a Bluetooth link, left alone by the search; to probe it, start "
                         "the program with --port rfcomm0",
                         "ttyUSB0 \"FT232R USB UART\": can be opened",
                         "ttyS1: cannot be opened, in use by another program",
                         "A note of the system.",
                     }));
    // The Bluetooth link is listed but not tried, and permission facts are asked for only for the
    // permission refusal.
    EXPECT_EQ(tried, (std::vector<std::string>{"ttyS0", "ttyUSB0", "ttyS1"}));
    EXPECT_EQ(asked, std::vector<std::string>{"ttyS0"});
}

// A port that the system keeps to itself is not tried either; how long each try took is said
// when it was long.
TEST(PortListingOfAList, LeavesTheSystemsPortsAloneAndSaysWhenATryWasSlow) {
    testing::FakePortList list;
    list.Entries = {
        {"/dev/ttyS0", "ttyS0", PortLeftAlone{PortLeftAlone::Reason::SystemConsole}},
        {"/dev/ttyUSB0", "ttyUSB0"},
        {"/dev/ttyS1", "ttyS1", PortLeftAlone{PortLeftAlone::Reason::InUse, "agetty", 812}},
        {"/dev/ttyUSB1", "ttyUSB1"}};
    std::vector<std::string> tried;
    const auto lines = EnglishTexts(
        PortListingLines(list, {},
                         [&](const std::string& name) -> OpenTrial {
                             tried.push_back(name);
                             // 1500 ms is long enough to be reported, while 12 ms is not.
                             if (name == "ttyUSB0")
                                 return {std::nullopt, std::chrono::milliseconds(1500)};
                             return {std::nullopt, std::chrono::milliseconds(12)};
                         },
                         {}));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ttyS0: the system console, left alone by the search",
                         "ttyUSB0: can be opened (opening took 1.5 s)",
                         "ttyS1: in use by agetty (pid 812)",
                         "ttyUSB1: can be opened",
                     }));
    // The system console and the port held by agetty are listed with the reason but are not tried.
    EXPECT_EQ(tried, (std::vector<std::string>{"ttyUSB0", "ttyUSB1"}));
}

#ifndef _WIN32
TEST(DeviceNodes, AMissingNodeHasNoGroup) {
    // A path with no node gives an empty group, which the PermissionAdvices cases answer with the
    // administrator's advice.
    EXPECT_EQ(DeviceNodeGroup("/dev/pace-no-such-node"), "");
}
#endif

// Each text of the advice goes to the catalogues, the words of the system and the commands to
// type never: a translation (here: capitals) changes all of the one and none of the other.
TEST(PortAdviceInTheUsersLanguage, TranslatesTheAdviceButNeverTheSystemsWordsOrTheCommands) {
    using testing::Shouted;
    // A fully described port that is refused after 2400 ms, so a single line carries name,
    // description, maker, ids, time and the system's words.
    PortListing slow{"ttyUSB0",
                     "FT232R USB UART",
                     0x0403,
                     0x6001,
                     PortRefusal{PortFault::Other, "Input/output error"},
                     "FTDI"};
    slow.OpenTook = std::chrono::milliseconds(2400);
    // In each expected text only the program's own words turn upper-case. Port names,
    // descriptions, makers, group names, commands, program names, pids and the system's error text
    // stay as given, while the time's unit "S" is translated with the rest.
    const struct {
        const char* Name;
        Phrase Said;
        std::string Shouted;
    } cases[] = {
        {"joining the group", PermissionAdvice({"dialout"}),
         "TO USE IT, JOIN THE GROUP dialout: sudo usermod -aG dialout $USER, THEN LOG OUT AND IN "
         "AGAIN."},
        {"a slow refusal in the system's words", PortListingLine(slow),
         "ttyUSB0 \"FT232R USB UART\" (FTDI) USB 0403:6001: CANNOT BE OPENED (AFTER 2.4 S), "
         "Input/output error"},
        {"a refused permission",
         PortListingLine({"ttyS0", "", {}, {}, PortRefusal{PortFault::Permission, "EACCES"}},
                         {"uucp", true, false}),
         "ttyS0: CANNOT BE OPENED, PERMISSION DENIED. YOU ARE IN THE GROUP uucp, BUT THIS SESSION "
         "STARTED BEFORE YOU JOINED IT: LOG OUT AND IN AGAIN TO USE IT."},
        {"a port in use by a program",
         LeftAloneText({PortLeftAlone::Reason::InUse, "minicom", 4711}, "ttyS1"),
         "IN USE BY minicom (PID 4711)"},
        {"a port in use by an unknown program",
         LeftAloneText({PortLeftAlone::Reason::InUse}, "ttyS1"), "IN USE BY ANOTHER PROGRAM"},
        {"a Bluetooth link", BluetoothLinkText("rfcomm0"),
         "A BLUETOOTH LINK, LEFT ALONE BY THE SEARCH; TO PROBE IT, START THE PROGRAM WITH --port "
         "rfcomm0"},
        // The notes come in the user's language already.
        {"the hint on the port name",
         PassedOverText({{"ttyS0", {PortFault::Busy, "locked"}},
                         {"ttyS1", {}, PortLeftAlone{PortLeftAlone::Reason::SystemConsole}}},
                        {}, {"eine Notiz"}),
         "PORTS THAT COULD NOT BE OPENED:\nttyS0: IN USE BY ANOTHER PROGRAM\nPORTS NOT PROBED:\n"
         "ttyS1: THE SYSTEM CONSOLE, LEFT ALONE BY THE SEARCH\neine Notiz"},
    };
    // The permission case passes "EACCES" as the system's words, and the expected text says the
    // program's own "PERMISSION DENIED" instead.
    for (const auto& c : cases) EXPECT_EQ(Shouted(c.Said), c.Shouted) << c.Name;
}

}  // namespace
}  // namespace pace
