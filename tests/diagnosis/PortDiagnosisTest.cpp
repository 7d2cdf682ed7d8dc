// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a serial device from the search, read from a described system: a tree of sysfs,
// udev's rules and database of a test's own, the programs that run, the group database and
// the session's groups. Each trap, and each near miss that must not be taken for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FileText.h"
#include "PhraseLines.h"
#include "PortDiagnosis.h"
#include "Shouted.h"

namespace pace {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// WindowsNotes gets the listed ports, and only an empty list draws the driver note. Results are
// compared through EnglishTexts, so this pins the exact untranslated wording.
TEST(WindowsNotes, SayWhatMayBeMissingOnlyWhenNoPortIsListed) {
    EXPECT_EQ(EnglishTexts(WindowsNotes({})),
              Strings{"No serial port found. If the transceiver's adapter is plugged in, its "
                      "driver may be missing: look for the adapter in Device Manager, under "
                      "\"Ports (COM & LPT)\" or \"Other devices\"."});
    // One listed entry is enough to silence the note; neither its device path nor its name is
    // examined here.
    EXPECT_EQ(EnglishTexts(WindowsNotes({{"\\Device\\Serial0", "COM1"}})), Strings{});
}

// One row of the permission table: the device node's group name and id, the user to look up, the
// group ids this session holds, and the two facts expected back.
struct PermissionCase {
    const char* Name;
    std::string Group;
    unsigned GroupId;
    std::string User;
    std::vector<unsigned> Session;
    bool InDatabase;
    bool InSession;
};

// Group database text in /etc/group form (name:password:gid:members). It contains a CRLF line end
// on uucp and a line without colons, so every case also shows that these neither break the parse
// nor hide later lines. "alicia" in plugdev sets up the prefix case.
const std::string GroupDatabase =
    "root:x:0:\n"
    "dialout:x:20:alice,bob\n"
    "uucp:x:10:carol\r\n"
    "plugdev:x:46:alicia\n"
    "broken line\n";

class PermissionFactsOfANode : public ::testing::TestWithParam<PermissionCase> {};

// DescribePermission is given the database as text rather than a path, so these cases need no
// files and run on every platform.
TEST_P(PermissionFactsOfANode, ComeFromTheGroupDatabaseAndTheSessionsGroups) {
    const auto& c = GetParam();
    const PermissionFacts facts =
        DescribePermission(c.Group, c.GroupId, GroupDatabase, c.User, c.Session);
    // The whole struct is compared, so Group must come back exactly as passed in.
    EXPECT_EQ(facts, (PermissionFacts{c.Group, c.InDatabase, c.InSession}));
}

// Tracing one case, bob appears in dialout's list "alice,bob", so InDatabase is true, but the
// session {1000, 27} lacks 20, so InSession is false. InSession is judged from GroupId alone, as
// the tty case shows: 5 is in the session though tty is missing from the database. Each Name
// becomes the gtest parameter name through the final lambda, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, PermissionFactsOfANode,
    ::testing::Values(
        // Added with usermod, but this session began before: only a new login has the group.
        PermissionCase{"JoinedAfterTheSessionBegan", "dialout", 20, "bob", {1000, 27}, true, false},
        PermissionCase{"JoinedAndLoggedInAgain", "dialout", 20, "alice", {1000, 20}, true, true},
        PermissionCase{"NotAMember", "dialout", 20, "dave", {1000}, false, false},
        // A name that only begins like a member's is not that member.
        PermissionCase{"APrefixOfAMembersName", "plugdev", 46, "alic", {1000}, false, false},
        PermissionCase{"AMemberOfAnotherGroupOnly", "uucp", 10, "alice", {1000}, false, false},
        PermissionCase{"ALineEndingInCarriageReturn", "uucp", 10, "carol", {1000}, true, false},
        PermissionCase{"AGroupTheDatabaseLacks", "lp", 7, "alice", {1000}, false, false},
        PermissionCase{"TheSessionHasItWithoutTheDatabase", "tty", 5, "alice", {5}, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

#ifndef _WIN32
// A Linux system of a test's own, below a fresh folder.
class FakeSystem {
public:
    // Two random_device draws make the folder name, so concurrent test processes do not share a
    // tree.
    FakeSystem() {
        std::random_device random;
        Root_ = fs::temp_directory_path() /
                ("pace-diagnosis-" + std::to_string(random()) + "-" + std::to_string(random()));
        fs::create_directories(Root_);
    }
    // The error_code overload keeps the destructor from throwing. A failed removal just leaves the
    // folder behind in the temp directory.
    ~FakeSystem() {
        std::error_code ignored;
        fs::remove_all(Root_, ignored);
    }
    // Copies are deleted because a copy's destructor would remove the tree the original still
    // uses.
    FakeSystem(const FakeSystem&) = delete;
    FakeSystem& operator=(const FakeSystem&) = delete;

    // Paths must be relative: with an absolute path, the / operator discards Root_ and the write
    // would land outside the fake tree. Binary mode keeps "\r\n" and raw bytes as given. An
    // existing file is overwritten.
    void File(const std::string& path, const std::string& text) const {
        fs::create_directories((Root_ / path).parent_path());
        std::ofstream(Root_ / path, std::ios::binary) << text;
    }
    void Folder(const std::string& path) const { fs::create_directories(Root_ / path); }
    // The target is stored verbatim, not under Root_. So "/dev/ttyS0" stays the link's text, as a
    // /proc fd link would read. create_symlink throws if the path already exists.
    void Link(const std::string& path, const std::string& target) const {
        fs::create_directories((Root_ / path).parent_path());
        fs::create_symlink(target, Root_ / path);
    }

    // A USB device `dev` with one interface `dev:1.0` of the class given, bound to `driver`
    // ("" none), with the serial device `tty` ("" none; "ttyUSB0"; or "tty/ttyACM0").
    void Usb(const std::string& dev, const std::string& vendor, const std::string& product,
             const std::string& productName, const std::string& driver, const std::string& tty,
             const std::string& interfaceClass = "ff",
             const std::string& interfaceSubClass = "00") const {
        // Attribute files end in a newline, the way sysfs presents them, so readers must trim it.
        const std::string device = "sys/bus/usb/devices/" + dev;
        File(device + "/idVendor", vendor + "\n");
        File(device + "/idProduct", product + "\n");
        // With productName empty, no product file exists, and notes then name the device by its
        // ids alone.
        if (!productName.empty()) File(device + "/product", productName + "\n");
        const std::string interface = device + ":1.0";
        File(interface + "/bInterfaceClass", interfaceClass + "\n");
        File(interface + "/bInterfaceSubClass", interfaceSubClass + "\n");
        // From the interface folder, the four ".." steps climb to sys, so the link points at
        // sys/bus/usb/drivers/<driver>. That target folder is never created, so the driver name
        // lives only in the link's text.
        if (!driver.empty()) Link(interface + "/driver", "../../../../bus/usb/drivers/" + driver);
        // A tty holding a slash makes a nested folder, for example 1-3:1.0/tty/ttyACM0, while
        // "ttyUSB0" sits directly in the interface folder. Both layouts must yield the bare tty
        // name.
        if (!tty.empty()) Folder(interface + "/" + tty);
    }

    // The set is captured by value, so the returned predicate stays valid after the argument is
    // gone. A program counts as running only if named exactly here.
    [[nodiscard]] LinuxSystem System(std::set<std::string> running) const {
        return {Root_,
                [running](const std::string& program) { return running.count(program) > 0; }};
    }

private:
    fs::path Root_;
};

// The tail that follows Ch340 when the daemon took the converter. Notes are compared whole, so any
// wording change in the diagnosis must be repeated here.
const std::string BrailleAdvice =
    ": the braille display daemon brltty took it. If you use no braille display, remove it "
    "(sudo apt remove brltty) or mask its udev service (sudo systemctl mask "
    "brltty-udev.service), then unplug the converter and plug it in again.";
// Follows the parenthesised reason ("no driver is bound to it" or "bound to usbfs") when the
// daemon is not to blame.
const std::string ReplugAdvice =
    ". Unplug it and plug it in again; sudo dmesg tells what the system did with it.";
// Head of every note about the 1a86:7523 device that Usb builds with product "USB Serial". The ids
// appear in lower-case hex as sysfs gives them.
const std::string Ch340 =
    "USB serial converter 1a86:7523 \"USB Serial\" is plugged in but has no "
    "serial device";
const std::string BrailleRules = "usr/lib/udev/rules.d/85-brltty.rules";
// The daemon's rule for that converter, as its package writes it.
const std::string BrailleRuleForCh340 =
    "# Device: 1A86:7523\n"
    "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
    "GOTO=\"brltty_usb_run\"\n";

// match is the udev clause that selects the device. The cases below expect ATTRS ids when sysfs
// shows the USB device behind the port, and KERNEL==<name> when it does not.
std::string ModemManagerAdvice(const std::string& port, const std::string& match) {
    return port +
           ": ModemManager is running and may send modem commands to it. To make it leave the "
           "device alone, put the udev rule " +
           match +
           ", ENV{ID_MM_DEVICE_IGNORE}=\"1\" into a file in /etc/udev/rules.d (for example "
           "99-serial-no-modem.rules), then unplug the device and plug it in again.";
}

// Describe builds the system and may be null, leaving an empty tree. Listed is the port list
// LinuxNotes receives, Running names the programs reported as running, and Notes are the expected
// English texts in order.
struct NotesCase {
    const char* Name;
    std::function<void(const FakeSystem&)> Describe;
    std::vector<PortEntry> Listed;
    std::set<std::string> Running;
    Strings Notes;
};

// A non-empty list, so the cases using it never expect a "No serial port found" line and concern
// only the USB devices.
const std::vector<PortEntry> SerialPortOnly{{"/dev/ttyS0", "ttyS0"}};

class LinuxSystemNotes : public ::testing::TestWithParam<NotesCase> {};

// A fresh FakeSystem per case keeps one case's files from reaching the next.
TEST_P(LinuxSystemNotes, NameEachTrapFoundInTheSystemsFactsAndNoOther) {
    const FakeSystem system;
    if (GetParam().Describe) GetParam().Describe(system);
    EXPECT_EQ(EnglishTexts(LinuxNotes(system.System(GetParam().Running), GetParam().Listed)),
              GetParam().Notes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinuxSystemNotes,
    ::testing::Values(
        NotesCase{"NothingToSay", nullptr, SerialPortOnly, {"ModemManager", "brltty"}, {}},
        // The braille display daemon's rules take the CH340 from its serial driver.
        NotesCase{"ConverterTakenByTheBrailleDaemonsRules",
                  [](const FakeSystem& s) {
                      // No driver and no tty: the converter as it is left once the daemon's rule
                      // has claimed it.
                      s.Usb("1-1", "1a86", "7523", "USB Serial", "", "");
                      // Running is empty in this case, so the matching rule alone is enough to
                      // blame the daemon.
                      s.File(BrailleRules, BrailleRuleForCh340);
                  },
                  SerialPortOnly,
                  {},
                  {Ch340 + BrailleAdvice}},
        NotesCase{"ConverterTakenByARuleOnItsAttributes",
                  [](const FakeSystem& s) {
                      s.Usb("1-1", "1a86", "7523", "USB Serial", "", "");
                      // A different rules folder, upper-case hex "1A86" against sysfs's "1a86",
                      // and spaces around the second "==" must all still match.
                      s.File("lib/udev/rules.d/85-brltty.rules",
                             "ATTRS{idVendor}==\"1A86\", ATTRS{idProduct} == \"7523\", "
                             "ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n");
                  },
                  SerialPortOnly,
                  {},
                  {Ch340 + BrailleAdvice}},
        // No rule names it, but the daemon runs and a program holds the interface.
        NotesCase{
            "ConverterHeldByTheRunningBrailleDaemon",
            [](const FakeSystem& s) { s.Usb("1-1", "1a86", "7523", "USB Serial", "usbfs", ""); },
            SerialPortOnly,
            {"brltty"},
            {Ch340 + BrailleAdvice}},
        NotesCase{"ConverterWithItsSerialDevice",
                  [](const FakeSystem& s) {
                      // Once a serial device exists, nothing is wrong, even with the matching rule
                      // installed and the daemon running.
                      s.Usb("1-1", "1a86", "7523", "USB Serial", "ch341", "ttyUSB0");
                      s.File(BrailleRules, BrailleRuleForCh340);
                  },
                  SerialPortOnly,
                  {"brltty"},
                  {}},
        // The rules file replaced by an empty one of the same name in /etc no longer counts.
        NotesCase{"BrailleRulesDisabledInEtc",
                  [](const FakeSystem& s) {
                      s.Usb("1-1", "1a86", "7523", "USB Serial", "", "");
                      s.File(BrailleRules, BrailleRuleForCh340);
                      // An empty file of the same name in etc shadows the packaged one, so the
                      // note falls back to the plain no-driver reason.
                      s.File("etc/udev/rules.d/85-brltty.rules", "");
                  },
                  SerialPortOnly,
                  {},
                  {Ch340 + " (no driver is bound to it)" + ReplugAdvice}},
        NotesCase{"BrailleRuleCommentedOut",
                  [](const FakeSystem& s) {
                      s.Usb("1-1", "1a86", "7523", "USB Serial", "", "");
                      // A rule line that starts with # is a comment and must not match.
                      s.File(BrailleRules, "#ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"run\"\n");
                  },
                  SerialPortOnly,
                  {},
                  {Ch340 + " (no driver is bound to it)" + ReplugAdvice}},
        NotesCase{"BrailleRulesForAnotherConverter",
                  [](const FakeSystem& s) {
                      s.Usb("1-1", "1a86", "7523", "USB Serial", "", "");
                      // Product 5523 is not 7523. The daemon runs, but with no driver holding the
                      // interface, running alone does not blame it.
                      s.File(BrailleRules, "ENV{PRODUCT}==\"1a86/5523/*\", GOTO=\"run\"\n");
                  },
                  SerialPortOnly,
                  {"brltty"},
                  {Ch340 + " (no driver is bound to it)" + ReplugAdvice}},
        // Another program holds it while the daemon does not run: not the daemon's doing.
        NotesCase{
            "ConverterHeldByAnotherProgram",
            [](const FakeSystem& s) { s.Usb("1-1", "1a86", "7523", "USB Serial", "usbfs", ""); },
            SerialPortOnly,
            {"ModemManager"},
            {Ch340 + " (bound to usbfs)" + ReplugAdvice}},
        NotesCase{"NotASerialDevice",
                  [](const FakeSystem& s) {
                      // Interface class 03 with subclass 01 is not a serial candidate, so no note
                      // appears even with brltty running.
                      s.Usb("1-2", "046d", "c077", "USB Mouse", "usbhid", "", "03", "01");
                  },
                  SerialPortOnly,
                  {"brltty"},
                  {}},
        // ModemManager runs while a ttyACM device is listed.
        NotesCase{"ModemManagerAndATtyAcmDevice",
                  [](const FakeSystem& s) {
                      // Only the ttyACM port draws advice; ttyS0 stays silent. The rule quotes the
                      // ids in the lower case that sysfs gives.
                      s.Usb("1-3", "2e8a", "000a", "Pico", "cdc_acm", "tty/ttyACM0", "02", "02");
                  },
                  {{"/dev/ttyS0", "ttyS0"}, {"/dev/ttyACM0", "ttyACM0"}},
                  {"ModemManager"},
                  {ModemManagerAdvice("ttyACM0",
                                      "ATTRS{idVendor}==\"2e8a\", ATTRS{idProduct}==\"000a\"")}},
        NotesCase{"ModemManagerAndAnAcmDeviceSysfsDoesNotShow",
                  nullptr,
                  {{"/dev/ttyACM3", "/dev/ttyACM3"}},
                  {"ModemManager"},
                  {ModemManagerAdvice("/dev/ttyACM3", "KERNEL==\"ttyACM3\"")}},
        NotesCase{"ATtyAcmDeviceWithoutModemManager",
                  [](const FakeSystem& s) {
                      // The same device and port, but ModemManager is not running, so there is
                      // nothing to say.
                      s.Usb("1-3", "2e8a", "000a", "Pico", "cdc_acm", "tty/ttyACM0", "02", "02");
                  },
                  {{"/dev/ttyACM0", "ttyACM0"}},
                  {"brltty"},
                  {}},
        // udev tells ModemManager already to leave the device alone.
        NotesCase{"ATtyAcmDeviceModemManagerIgnores",
                  [](const FakeSystem& s) {
                      s.Usb("1-3", "2e8a", "000a", "Pico", "cdc_acm", "tty/ttyACM0", "02", "02");
                      // The tty's dev file gives major:minor 166:0. The udev database entry for
                      // that character device is named c166:0, and its E: lines carry properties.
                      s.File("sys/class/tty/ttyACM0/dev", "166:0\n");
                      // ID_MM_DEVICE_IGNORE=1 is what silences the note. ID_MM_CANDIDATE=1
                      // alongside it must not bring the note back.
                      s.File("run/udev/data/c166:0",
                             "E:ID_VENDOR_ID=2e8a\nE:ID_MM_DEVICE_IGNORE=1\nE:ID_MM_CANDIDATE=1\n");
                  },
                  {{"/dev/ttyACM0", "ttyACM0"}},
                  {"ModemManager"},
                  {}},
        NotesCase{"ModemManagerAndATtyUsbDevice",
                  [](const FakeSystem& s) {
                      // A ttyUSB port draws no ModemManager note while ModemManager runs; in these
                      // cases only ttyACM ports do.
                      s.Usb("1-1", "0403", "6001", "FT232R USB UART", "ftdi_sio", "ttyUSB0");
                  },
                  {{"/dev/ttyUSB0", "ttyUSB0"}},
                  {"ModemManager"},
                  {}},
        // No serial port at all: which converters are plugged in without a serial device.
        NotesCase{"NoPortAndNoConverter",
                  [](const FakeSystem& s) {
                      // With no port and only a mouse plugged in, the two findings merge into one
                      // sentence.
                      s.Usb("1-2", "046d", "c077", "USB Mouse", "usbhid", "", "03", "01");
                  },
                  {},
                  {},
                  {"No serial port found, and no USB serial converter is plugged in."}},
        NotesCase{"NoPortButAConverterWithoutItsSerialDevice",
                  [](const FakeSystem& s) {
                      // Default interface class ff makes this a "converter"; its note quotes the
                      // product name.
                      s.Usb("1-1", "0403", "6001", "FT232R USB UART", "", "");
                      // Class 02 with no product name gives "USB serial device" and the bare ids.
                      // Each such device gets its own note after the opening line, 1-1 before 1-3.
                      s.Usb("1-3", "2e8a", "000a", "", "", "", "02", "02");
                  },
                  {},
                  {},
                  {"No serial port found.",
                   "USB serial converter 0403:6001 \"FT232R USB UART\" is plugged in but has no "
                   "serial device (no driver is bound to it)" +
                       ReplugAdvice,
                   "USB serial device 2e8a:000a is plugged in but has no serial device (no "
                   "driver is bound to it)" +
                       ReplugAdvice}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The notes go to the catalogues; what the system says of a device, the commands and the rule
// to write never (a translation, here capitals, changes only the one).
TEST(LinuxNotesInTheUsersLanguage, TranslateTheWordsButNeverTheDevicesCommandsOrRules) {
    // Two devices share one tree: the CH340 held by usbfs with the daemon's rule installed, and a
    // cdc_acm device at ttyACM0.
    const FakeSystem system;
    system.Usb("1-1", "1a86", "7523", "USB Serial", "usbfs", "");
    system.File(BrailleRules, BrailleRuleForCh340);
    system.Usb("1-2", "2341", "0043", "", "cdc_acm", "tty/ttyACM0", "02", "02");
    // The listed name equals the path, so the ModemManager note begins with "/dev/ttyACM0".
    const auto notes =
        LinuxNotes(system.System({"ModemManager"}), {{"/dev/ttyACM0", "/dev/ttyACM0"}});
    std::vector<std::string> shouted;
    // Shouted stands in for a translation by upper-casing catalogue words only. Text passed
    // through as data (ids, product name, commands, paths, rule text) keeps its case. The expected
    // order puts the port note before the converter note.
    for (const auto& note : notes) shouted.push_back(testing::Shouted(note));
    EXPECT_EQ(
        shouted,
        (Strings{"/dev/ttyACM0: MODEMMANAGER IS RUNNING AND MAY SEND MODEM COMMANDS TO IT. TO "
                 "MAKE IT LEAVE THE DEVICE ALONE, PUT THE UDEV RULE ATTRS{idVendor}==\"2341\", "
                 "ATTRS{idProduct}==\"0043\", ENV{ID_MM_DEVICE_IGNORE}=\"1\" INTO A FILE IN "
                 "/etc/udev/rules.d (FOR EXAMPLE 99-serial-no-modem.rules), THEN UNPLUG THE "
                 "DEVICE AND PLUG IT IN AGAIN.",
                 "USB SERIAL CONVERTER 1a86:7523 \"USB Serial\" IS PLUGGED IN BUT HAS NO "
                 "SERIAL DEVICE: THE BRAILLE DISPLAY DAEMON BRLTTY TOOK IT. IF YOU USE NO "
                 "BRAILLE DISPLAY, REMOVE IT (sudo apt remove brltty) OR MASK ITS UDEV "
                 "SERVICE (sudo systemctl mask brltty-udev.service), THEN UNPLUG THE "
                 "CONVERTER AND PLUG IT IN AGAIN."}));
    // The Windows note comes back wholly upper-cased, "Device Manager" and "Ports (COM & LPT)"
    // included, so its wording comes entirely from the catalogue.
    EXPECT_EQ(testing::Shouted(WindowsNotes({}).at(0)),
              "NO SERIAL PORT FOUND. IF THE TRANSCEIVER'S ADAPTER IS PLUGGED IN, ITS DRIVER MAY "
              "BE MISSING: LOOK FOR THE ADAPTER IN DEVICE MANAGER, UNDER \"PORTS (COM & LPT)\" OR "
              "\"OTHER DEVICES\".");
}

TEST(UsbSerialDevices, AreReadWithTheirSerialDevicesAndBoundDrivers) {
    const FakeSystem system;
    // Only an interface with serial class or a tty makes a device count; the mouse added at 2-1
    // must be dropped.
    system.Usb("1-1", "0403", "6001", "FT232R USB UART", "ftdi_sio", "ttyUSB0");
    system.File("sys/bus/usb/devices/1-1/manufacturer", "FTDI\n");
    system.Usb("1-3", "2e8a", "000a", "Pico", "cdc_acm", "tty/ttyACM0", "02", "02");
    system.Usb("2-1", "046d", "c077", "USB Mouse", "usbhid", "", "03", "01");
    system.File("sys/bus/usb/devices/usb1/idVendor", "1d6b\n");  // no product: not a device
    // The assertions index by position, so the result's order (1-1, then 1-3) is part of what is
    // pinned.
    const auto devices = UsbSerialDevices(system.System({}).Root);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].SysName, "1-1");
    // The hex text "0403" is parsed to a number, so 0x0403 compares equal.
    EXPECT_EQ(devices[0].VendorId, 0x0403);
    EXPECT_EQ(devices[0].ProductId, 0x6001);
    EXPECT_EQ(devices[0].Product, "FT232R USB UART");
    EXPECT_EQ(devices[0].Manufacturer, "FTDI");
    EXPECT_EQ(devices[0].Ttys, Strings{"ttyUSB0"});
    EXPECT_EQ(devices[0].Drivers, Strings{"ftdi_sio"});
    EXPECT_EQ(devices[1].SysName, "1-3");
    // The nested tty/ttyACM0 layout still yields the bare name.
    EXPECT_EQ(devices[1].Ttys, Strings{"ttyACM0"});
    EXPECT_EQ(devices[1].Drivers, Strings{"cdc_acm"});
}

TEST(UsbSerialDevices, AreNoneWhereThereIsNoSysfs) {
    // A root that does not exist gives an empty result rather than an error.
    EXPECT_TRUE(UsbSerialDevices("/pace-no-such-root").empty());
}

// The ports the system keeps to itself: the kernel's consoles, a lock file of a process that
// runs, a device among a process's open files; and each near miss that must not be taken for
// one (a stale lock, this program's own lock and files, another device, a port marked
// already).
struct InUseCase {
    const char* Name;
    std::function<void(const FakeSystem&)> Describe;
    std::vector<PortEntry> Listed;
    // The expected mark for each listed port, matched by index. nullopt means the port stays
    // available.
    std::vector<std::optional<PortLeftAlone>> LeftAlone;  // of each listed port, after marking
};

// Stands as this program's pid through described.Self. Its /proc entry exists in every case, so
// its own locks and files are seen and must be skipped.
constexpr long long OwnPid = 4242;
// A console mark carries no program or pid.
const PortLeftAlone Console{PortLeftAlone::Reason::SystemConsole};
// The expected in-use mark: program as written in /proc/<pid>/comm (minus the newline) and the
// pid.
PortLeftAlone InUse(const std::string& program, long long pid) {
    return {PortLeftAlone::Reason::InUse, program, pid};
}
const std::vector<PortEntry> TwoPorts{{"/dev/ttyS0", "ttyS0"}, {"/dev/ttyUSB0", "ttyUSB0"}};

// A process that runs, with its name.
void Process(const FakeSystem& s, long long pid, const std::string& name) {
    // A /proc/<pid>/comm file is the only sign that a pid runs. A pid without one, like 813 below,
    // counts as gone.
    s.File("proc/" + std::to_string(pid) + "/comm", name + "\n");
}

class PortsInUse : public ::testing::TestWithParam<InUseCase> {};

TEST_P(PortsInUse, AreMarkedFromTheSystemsFactsAndNoOthers) {
    const FakeSystem system;
    Process(system, OwnPid, "pacemon");
    if (GetParam().Describe) GetParam().Describe(system);
    // System() leaves Self at its default, so it is set afterwards to OwnPid.
    LinuxSystem described = system.System({});
    described.Self = OwnPid;
    std::vector<PortEntry> listed = GetParam().Listed;
    // Marks are written into the listed entries in place.
    MarkLinuxPortsInUse(described, listed);
    ASSERT_EQ(listed.size(), GetParam().LeftAlone.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].LeftAlone, GetParam().LeftAlone[i]) << listed[i].PortName;
        // Marking must neither reorder the ports nor rename them.
        EXPECT_EQ(listed[i].PortName, GetParam().Listed[i].PortName);
    }
}

// The console file is a space-separated list: "tty0 ttyS0" marks ttyS0, while a lone "tty0"
// matches no listed port. A listed name given as a full /dev path still matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortsInUse,
    ::testing::Values(
        InUseCase{"NothingTold", {}, TwoPorts, {std::nullopt, std::nullopt}},
        InUseCase{
            "OneOfSeveralConsoles",
            [](const FakeSystem& s) { s.File("sys/class/tty/console/active", "tty0 ttyS0\n"); },
            TwoPorts,
            {Console, std::nullopt}},
        InUseCase{"TheConsoleByAPathName",
                  [](const FakeSystem& s) { s.File("sys/class/tty/console/active", "ttyUSB0\n"); },
                  {{"/dev/ttyUSB0", "/dev/ttyUSB0"}},
                  {Console}},
        InUseCase{"AConsoleThatIsNoListedPort",
                  [](const FakeSystem& s) { s.File("sys/class/tty/console/active", "tty0\n"); },
                  TwoPorts,
                  {std::nullopt, std::nullopt}},
        InUseCase{"ALockFileOfAProcessThatRuns",
                  [](const FakeSystem& s) {
                      // The pid may be padded with leading spaces. The comm file then names the
                      // holder: minicom, pid 812.
                      s.File("run/lock/LCK..ttyUSB0", "       812\n");
                      Process(s, 812, "minicom");
                  },
                  TwoPorts,
                  {std::nullopt, InUse("minicom", 812)}},
        InUseCase{"ALockFileWithTheProgramAndHostAfterThePid",
                  [](const FakeSystem& s) {
                      // The var/lock folder counts too. Only the first line's pid matters; the
                      // program and host lines after it are ignored.
                      s.File("var/lock/LCK..ttyUSB0", "812\npacecfg\nhost\n");
                      Process(s, 812, "pacecfg");
                  },
                  TwoPorts,
                  {std::nullopt, InUse("pacecfg", 812)}},
        InUseCase{"ABinaryLockFile",
                  [](const FakeSystem& s) {
                      // A four-byte pid in native byte order, written through the binary stream so
                      // the bytes land unchanged.
                      const std::int32_t pid = 812;
                      s.File("run/lock/LCK..ttyUSB0",
                             std::string(reinterpret_cast<const char*>(&pid), sizeof pid));
                      Process(s, 812, "uucico");
                  },
                  TwoPorts,
                  {std::nullopt, InUse("uucico", 812)}},
        InUseCase{"ALockFileOfAPseudoTerminal",
                  [](const FakeSystem& s) {
                      // For /dev/pts/3 the lock name replaces the slash with an underscore:
                      // LCK..pts_3.
                      s.File("run/lock/LCK..pts_3", "812\n");
                      Process(s, 812, "screen");
                  },
                  {{"/dev/pts/3", "/dev/pts/3"}},
                  {InUse("screen", 812)}},
        InUseCase{"AStaleLockFile",
                  [](const FakeSystem& s) { s.File("run/lock/LCK..ttyUSB0", "813\n"); },
                  TwoPorts,
                  {std::nullopt, std::nullopt}},
        InUseCase{"OwnLockFile",
                  [](const FakeSystem& s) {
                      // A lock holding this program's own pid is ignored, like the stale one
                      // before, whose pid 813 has no /proc entry.
                      s.File("run/lock/LCK..ttyUSB0", std::to_string(OwnPid) + "\n");
                  },
                  TwoPorts,
                  {std::nullopt, std::nullopt}},
        InUseCase{"ALockFileWithoutAPid",
                  [](const FakeSystem& s) {
                      // "812x" is not a pid, so the lock is ignored even though process 812 runs.
                      s.File("run/lock/LCK..ttyUSB0", "812x\n");
                      Process(s, 812, "minicom");
                  },
                  TwoPorts,
                  {std::nullopt, std::nullopt}},
        InUseCase{"AnOpenFileOfAnotherProcess",
                  [](const FakeSystem& s) {
                      Process(s, 812, "agetty");
                      s.Link("proc/812/fd/0", "/dev/null");
                      // Descriptors are followed by link text. fd 0 on /dev/null is irrelevant,
                      // and two descriptors on ttyS0 still give a single mark.
                      s.Link("proc/812/fd/1", "/dev/ttyS0");
                      s.Link("proc/812/fd/2", "/dev/ttyS0");
                  },
                  TwoPorts,
                  {InUse("agetty", 812), std::nullopt}},
        InUseCase{"OwnOpenFile",
                  [](const FakeSystem& s) {
                      // An open file of this program's own process never marks a port.
                      s.Link("proc/" + std::to_string(OwnPid) + "/fd/7", "/dev/ttyUSB0");
                  },
                  TwoPorts,
                  {std::nullopt, std::nullopt}},
        InUseCase{"AnotherDeviceOpen",
                  [](const FakeSystem& s) {
                      Process(s, 812, "agetty");
                      s.Link("proc/812/fd/0", "/dev/ttyS10");
                      // A link must equal the port's path exactly: "/dev/ttyUSB" is a prefix of
                      // "/dev/ttyUSB0" and must not match.
                      s.Link("proc/812/fd/1", "/dev/ttyUSB");
                  },
                  TwoPorts,
                  {std::nullopt, std::nullopt}},
        InUseCase{"APortMarkedAlreadyStaysAsItIs",
                  [](const FakeSystem& s) {
                      s.File("sys/class/tty/console/active", "rfcomm0\n");
                      Process(s, 812, "agetty");
                      // Both ports already carry a Bluetooth mark. The console and the open
                      // descriptor would mark them too, but an existing mark is kept unchanged.
                      s.Link("proc/812/fd/0", "/dev/rfcomm1");
                  },
                  {{"/dev/rfcomm0", "rfcomm0", BluetoothLinkLeftAlone()},
                   {"/dev/rfcomm1", "rfcomm1", BluetoothLinkLeftAlone()}},
                  {BluetoothLinkLeftAlone(), BluetoothLinkLeftAlone()}},
        InUseCase{"EachReasonOnItsOwnPort",
                  [](const FakeSystem& s) {
                      s.File("sys/class/tty/console/active", "tty0 ttyS0\n");
                      s.File("run/lock/LCK..ttyUSB0", "900\n");
                      Process(s, 900, "minicom");
                      Process(s, 812, "agetty");
                      // One port per reason: console on ttyS0, open file on ttyS1, lock on
                      // ttyUSB0. ttyUSB1 stays free, showing the marks do not spill over.
                      s.Link("proc/812/fd/0", "/dev/ttyS1");
                  },
                  {{"/dev/ttyS0", "ttyS0"},
                   {"/dev/ttyS1", "ttyS1"},
                   {"/dev/ttyUSB0", "ttyUSB0"},
                   {"/dev/ttyUSB1", "ttyUSB1"}},
                  {Console, InUse("agetty", 812), InUse("minicom", 900), std::nullopt}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The files are read as they stand, line ends and all, and never past the bound.
TEST(FileText, IsTheFilesBytesUpToTheBound) {
    FakeSystem system;
    const fs::path root = system.System({}).Root;
    // The CRLF and the trailing newline must come back byte for byte.
    const std::string groups = "dialout:x:20:alice\r\nuucp:x:10:\n";
    system.File("etc/group", groups);
    system.File("empty", "");
    // 5000 bytes past the bound, so reading must stop at exactly MaxFileTextBytes.
    system.File("long", std::string(MaxFileTextBytes + 5000, 'x'));
    EXPECT_EQ(FileText(root / "etc/group"), groups);
    EXPECT_EQ(FileText(root / "empty"), "");
    // A missing file reads as empty, so it cannot be told apart from an empty one.
    EXPECT_EQ(FileText(root / "missing"), "");
    EXPECT_EQ(FileText(root / "long"), std::string(MaxFileTextBytes, 'x'));
}
#endif

}  // namespace
}  // namespace pace
