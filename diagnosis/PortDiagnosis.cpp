// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortDiagnosis.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "FileText.h"

namespace pace {

namespace fs = std::filesystem;

namespace {

// The file's text without the line end; "" when it cannot be read.
std::string ReadText(const fs::path& file) {
    std::string text = FileText(file);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

std::optional<std::uint16_t> ParseHex(const std::string& text) {
    unsigned value = 0;
    // Parses base-16 digits with no "0x" prefix. "0403" gives 0x403, while "0x403" stops after the
    // "0" and is rejected below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Rejects empty text, trailing characters and values beyond 16 bits. Only a whole four-digit
    // sysfs id turns into a number.
    if (error != std::errc() || end != text.data() + text.size() || value > 0xffff)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// The names in a folder, sorted; none when it cannot be read.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A read error ends the loop quietly, keeping the names gathered so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified, so sorting makes device order and note order the same from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string HexShort(std::uint16_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(id));
    return text;
}

bool IsBluetoothLink(const PortEntry& entry) {
    return entry.LeftAlone && entry.LeftAlone->Why == PortLeftAlone::Reason::BluetoothLink;
}

std::string BaseName(const std::string& portName) {
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole name is returned.
    return portName.substr(portName.rfind('/') + 1);
}

// Makers whose USB devices are serial converters.
constexpr std::uint16_t ConverterMakers[] = {
    0x0403,  // FTDI
    0x067b,  // Prolific
    0x10c4,  // Silicon Labs
    0x1a86,  // WCH (CH340, CH341)
};

bool IsConverterMaker(std::uint16_t vendor) {
    return std::find(std::begin(ConverterMakers), std::end(ConverterMakers), vendor) !=
           std::end(ConverterMakers);
}

// The serial devices made for an interface: ttyUSB0 beside its files, or tty/ttyACM0.
void AddTtys(const fs::path& usbInterface, std::vector<std::string>& ttys) {
    for (const auto& name : Names(usbInterface)) {
        if (name == "tty") {
            // A CDC ACM interface keeps its serial device one level down, in a "tty" folder.
            for (const auto& inner : Names(usbInterface / name)) ttys.push_back(inner);
        } else if (name.rfind("tty", 0) == 0) {
            ttys.push_back(name);
        }
    }
}

// The driver bound to an interface: the name its driver link points at; "" for none.
std::string BoundDriver(const fs::path& usbInterface) {
    std::error_code error;
    // A missing driver link means nothing is bound. Its "" is still pushed by the caller, so
    // Drivers holds one entry per interface.
    const fs::path target = fs::read_symlink(usbInterface / "driver", error);
    return error ? std::string() : target.filename().string();
}

Phrase DeviceWords(const UsbSerialDevice& device, bool converter) {
    // What the device says of itself: never translated.
    std::string known = UsbIdText(device.VendorId) + ":" + UsbIdText(device.ProductId);
    // Product and manufacturer are added only when sysfs gave them, so a bare device reads as just
    // its vendor:product pair.
    if (!device.Product.empty()) known += " \"" + device.Product + "\"";
    if (!device.Manufacturer.empty()) known += " (" + device.Manufacturer + ")";
    if (converter) return {PACE_PHRASE("pace::PortDiagnosis", "USB serial converter %1"), {known}};
    return {PACE_PHRASE("pace::PortDiagnosis", "USB serial device %1"), {known}};
}

// udev's rules files in force, by name: a name in an earlier folder replaces the same name
// in a later one.
std::vector<fs::path> RulesInForce(const fs::path& root) {
    const char* folders[] = {"etc/udev/rules.d", "run/udev/rules.d", "usr/lib/udev/rules.d",
                             "lib/udev/rules.d"};
    // Holds the file names already taken. insert fails for a repeat, so a file in a later folder
    // with the same name is skipped.
    std::set<std::string> seen;
    std::vector<fs::path> files;
    for (const char* folder : folders) {
        for (const auto& name : Names(root / folder)) {
            // Only names ending in ".rules" count. For example, 85-x.rules in both etc and usr/lib
            // yields only the etc path.
            if (name.size() < 6 || name.compare(name.size() - 6, 6, ".rules") != 0) continue;
            if (!seen.insert(name).second) continue;
            files.push_back(root / folder / name);
        }
    }
    return files;
}

// Whether the braille display daemon's udev rules in force take the device: a rule line
// (not a comment) that names its vendor and product.
bool BrailleRulesTake(const std::vector<fs::path>& rules, const UsbSerialDevice& device) {
    // HexShort drops leading zeros: vendor 0x0abc and product 0x0def give "abc/def/". The text is
    // matched on the quoted, slash-separated form of a product string.
    const std::string product =
        "\"" + HexShort(device.VendorId) + "/" + HexShort(device.ProductId) + "/";
    // Compared against a lowered line, so this form matches ATTRS{idVendor}=="..." written in any
    // case once spaces are gone.
    const std::string vendorAttribute = "idvendor}==\"" + UsbIdText(device.VendorId) + "\"";
    const std::string productAttribute = "idproduct}==\"" + UsbIdText(device.ProductId) + "\"";
    for (const auto& file : rules) {
        // Only rules files whose names contain "brltty" are searched, and only the path that won
        // in RulesInForce is read.
        if (file.filename().string().find("brltty") == std::string::npos) continue;
        // A rules file replaced by /dev/null reads as empty.
        std::istringstream lines(ReadText(file));
        for (std::string line; std::getline(lines, line);) {
            // All whitespace is removed before matching, so `ATTRS{idVendor} == "x"` and
            // `ATTRS{idVendor}=="x"` look alike. An indented '#' also becomes the first character.
            line.erase(std::remove_if(line.begin(), line.end(),
                                      [](unsigned char c) { return std::isspace(c) != 0; }),
                       line.end());
            if (line.empty() || line.front() == '#') continue;
            line = Lower(line);
            // A line takes the device by naming it in the slash form, or by naming both its vendor
            // and its product attributes. The first matching line ends the search.
            if (line.find(product) != std::string::npos) return true;
            if (line.find(vendorAttribute) != std::string::npos &&
                line.find(productAttribute) != std::string::npos)
                return true;
        }
    }
    return false;
}

// Whether udev's properties of the serial device tell ModemManager to leave it alone.
bool HiddenFromModemManager(const fs::path& root, const std::string& tty) {
    // The dev file holds MAJOR:MINOR, for example "166:0", and that names udev's data file
    // "c166:0". Without it there is nothing to look up, so the device counts as not hidden.
    const std::string numbers = ReadText(root / "sys/class/tty" / tty / "dev");
    if (numbers.empty()) return false;
    std::istringstream lines(ReadText(root / "run/udev/data" / ("c" + numbers)));
    // Only an exact property line counts. ID_MM_DEVICE_IGNORE=0, or a value with extra text,
    // leaves the device visible to ModemManager.
    for (std::string line; std::getline(lines, line);)
        if (line == "E:ID_MM_DEVICE_IGNORE=1") return true;
    return false;
}

Phrase ModemManagerNote(const std::string& portName, const UsbSerialDevice* device) {
    // With a known owning USB device, the suggested rule matches its vendor and product, so it
    // keeps working when the device is renumbered. Otherwise it falls back to the kernel name, for
    // example KERNEL=="ttyACM0".
    const std::string match =
        device != nullptr ? "ATTRS{idVendor}==\"" + UsbIdText(device->VendorId) +
                                "\", ATTRS{idProduct}==\"" + UsbIdText(device->ProductId) + "\""
                          : "KERNEL==\"" + BaseName(portName) + "\"";
    return {PACE_PHRASE("pace::PortDiagnosis",
                        "%1: ModemManager is running and may send modem commands to it. To make "
                        "it leave the device alone, put the udev rule %2 into a file in %3 (for "
                        "example %4), then unplug the device and plug it in again."),
            {portName, match + ", ENV{ID_MM_DEVICE_IGNORE}=\"1\"", "/etc/udev/rules.d",
             "99-serial-no-modem.rules"}};
}

Phrase WithoutTtyNote(const UsbSerialDevice& device, bool converter, bool takenByBraille) {
    Phrase words = DeviceWords(device, converter);
    if (takenByBraille)
        return {PACE_PHRASE("pace::PortDiagnosis",
                            "%1 is plugged in but has no serial device: the braille display "
                            "daemon brltty took it. If you use no braille display, remove it "
                            "(%2) or mask its udev service (%3), then unplug the converter and "
                            "plug it in again."),
                {std::move(words), "sudo apt remove brltty",
                 "sudo systemctl mask brltty-udev.service"}};
    // The set drops empty entries and repeats and sorts the rest. For example, Drivers {"",
    // "usbfs", "usbfs"} gives bound = "usbfs".
    std::set<std::string> drivers;
    for (const auto& driver : device.Drivers)
        if (!driver.empty()) drivers.insert(driver);
    std::string bound;
    for (const auto& driver : drivers) bound += (bound.empty() ? "" : ", ") + driver;
    // No interface had a driver link, so the note says none is bound instead of naming one.
    if (bound.empty())
        return {PACE_PHRASE("pace::PortDiagnosis",
                            "%1 is plugged in but has no serial device (no driver is bound to "
                            "it). Unplug it and plug it in again; %2 tells what the system did "
                            "with it."),
                {std::move(words), "sudo dmesg"}};
    return {PACE_PHRASE("pace::PortDiagnosis",
                        "%1 is plugged in but has no serial device (bound to %2). Unplug it and "
                        "plug it in again; %3 tells what the system did with it."),
            {std::move(words), bound, "sudo dmesg"}};
}

}  // namespace

std::vector<UsbSerialDevice> UsbSerialDevices(const fs::path& root) {
    const fs::path bus = root / "sys/bus/usb/devices";
    const std::vector<std::string> names = Names(bus);
    std::vector<UsbSerialDevice> devices;
    for (const auto& name : names) {
        // Names with ':' are interfaces such as "1-1.2:1.0". Only whole devices are kept here, and
        // their interfaces are collected below.
        if (name.find(':') != std::string::npos) continue;  // an interface
        // A device whose ids are missing or malformed is skipped entirely.
        const auto vendor = ParseHex(ReadText(bus / name / "idVendor"));
        const auto product = ParseHex(ReadText(bus / name / "idProduct"));
        if (!vendor || !product) continue;
        UsbSerialDevice device{name,
                               *vendor,
                               *product,
                               ReadText(bus / name / "product"),
                               ReadText(bus / name / "manufacturer"),
                               {},
                               {}};
        bool modem = false;
        for (const auto& other : names) {
            // An interface belongs to the device when its name is the device name followed by ':'.
            // "1-1.2:1.0" matches "1-1.2", but "1-1.20:1.0" does not, because its next character
            // is '0'.
            if (other.size() <= name.size() + 1 || other.compare(0, name.size(), name) != 0 ||
                other[name.size()] != ':')
                continue;
            const fs::path usbInterface = bus / other;
            AddTtys(usbInterface, device.Ttys);
            device.Drivers.push_back(BoundDriver(usbInterface));
            // Interface class 02 with subclass 02 is the USB communications class with the
            // abstract control model, a CDC ACM modem.
            if (ReadText(usbInterface / "bInterfaceClass") == "02" &&
                ReadText(usbInterface / "bInterfaceSubClass") == "02")
                modem = true;
        }
        // Kept when the vendor is a converter maker, when an interface is an ACM modem, or when
        // any serial device exists. Other USB devices are dropped.
        if (IsConverterMaker(device.VendorId) || modem || !device.Ttys.empty())
            devices.push_back(std::move(device));
    }
    return devices;
}

std::vector<Phrase> LinuxNotes(const LinuxSystem& system, const std::vector<PortEntry>& listed) {
    const auto runs = [&system](const std::string& program) {
        // An unset Runs function answers false, so nothing is reported as running.
        return system.Runs && system.Runs(program);
    };
    const std::vector<UsbSerialDevice> devices = UsbSerialDevices(system.Root);
    // The pointers stay valid because devices is const and never resized after this point.
    std::vector<const UsbSerialDevice*> withoutTty;
    for (const auto& device : devices)
        if (device.Ttys.empty()) withoutTty.push_back(&device);

    std::vector<Phrase> notes;
    // With no ports, the longer text also says that no converter is waiting, but only when every
    // USB serial device found has a serial device.
    if (listed.empty())
        notes.emplace_back(withoutTty.empty()
                               ? PACE_PHRASE("pace::PortDiagnosis",
                                             "No serial port found, and no USB serial converter "
                                             "is plugged in.")
                               : PACE_PHRASE("pace::PortDiagnosis", "No serial port found."));

    // Skips Bluetooth links and any port whose base name does not start with ttyACM. Only ACM
    // devices get ModemManager's probing.
    std::optional<bool> modemManager;  // asked once, and only when a ttyACM port is listed
    for (const auto& entry : listed) {
        const std::string tty = BaseName(entry.PortName);
        if (IsBluetoothLink(entry) || tty.rfind("ttyACM", 0) != 0) continue;
        // Once it is known that ModemManager does not run, no later port can need a note, so the
        // loop ends.
        if (!modemManager) modemManager = runs("ModemManager");
        if (!*modemManager) break;
        if (HiddenFromModemManager(system.Root, tty)) continue;
        // Looks up which USB device made this tty, so the note can suggest a vendor/product rule.
        const auto owner = std::find_if(devices.begin(), devices.end(), [&](const auto& d) {
            return std::find(d.Ttys.begin(), d.Ttys.end(), tty) != d.Ttys.end();
        });
        notes.push_back(
            ModemManagerNote(entry.PortName, owner != devices.end() ? &*owner : nullptr));
    }

    if (!withoutTty.empty()) {
        const std::vector<fs::path> rules = RulesInForce(system.Root);
        std::optional<bool> braille;  // asked once, and only for a device claimed from user space
        for (const UsbSerialDevice* device : withoutTty) {
            bool taken = BrailleRulesTake(rules, *device);
            // When no rule names the device but an interface is claimed through usbfs from user
            // space, a running brltty is taken as the claimant. Whether it runs is asked once, for
            // the first such device.
            if (!taken && std::find(device->Drivers.begin(), device->Drivers.end(), "usbfs") !=
                              device->Drivers.end()) {
                if (!braille) braille = runs("brltty");
                taken = *braille;
            }
            notes.push_back(WithoutTtyNote(*device, IsConverterMaker(device->VendorId), taken));
        }
    }
    return notes;
}

std::vector<Phrase> WindowsNotes(const std::vector<PortEntry>& listed) {
    if (!listed.empty()) return {};
    //: Device Manager and its two groups are named as Windows names them in this language.
    return {PACE_PHRASE("pace::PortDiagnosis",
                        "No serial port found. If the transceiver's adapter is plugged in, its "
                        "driver may be missing: look for the adapter in Device Manager, under "
                        "\"Ports (COM & LPT)\" or \"Other devices\".")};
}

PermissionFacts DescribePermission(const std::string& group, unsigned groupId,
                                   const std::string& groupDatabase, const std::string& user,
                                   const std::vector<unsigned>& sessionGroups) {
    PermissionFacts facts{group, false, false};
    // Whether the group is in the session does not depend on the group database, so it is computed
    // even when the name lookups below are skipped.
    facts.InSession =
        std::find(sessionGroups.begin(), sessionGroups.end(), groupId) != sessionGroups.end();
    // With no group name or no user name there is nothing to match in the database, so
    // InGroupDatabase stays false.
    if (group.empty() || user.empty()) return facts;
    // name:password:id:member,member
    std::istringstream lines(groupDatabase);
    for (std::string line; std::getline(lines, line);) {
        // A trailing carriage return comes off, so a file with CRLF line ends still compares
        // member names exactly.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // getline drops a trailing empty field. "dialout:x:20:" gives three fields and is skipped
        // below, while "dialout:x:20:u1,u2" gives four.
        for (std::string field; std::getline(parts, field, ':');) fields.push_back(field);
        // Every line for the group is scanned, so a user listed on any of several lines with that
        // name counts.
        if (fields.size() < 4 || fields[0] != group) continue;
        std::istringstream members(fields[3]);
        for (std::string member; std::getline(members, member, ',');)
            if (member == user) facts.InGroupDatabase = true;
    }
    return facts;
}

}  // namespace pace
