// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a serial device from the search, read from the system's own facts rather than
// guessed: a USB serial converter that is plugged in but has no serial device (a braille
// display daemon took it), ModemManager sending modem commands to a ttyACM device, a user
// added to the device's group after the session began, no serial port at all. Plain code fed
// a described system; RunningSystem_unix.cpp reads the real one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Phrase.h"
#include "PortAdvice.h"
#include "PortList.h"

namespace pace {

// A Linux system as the diagnosis reads it, below a root directory ("/" for the running
// system, a tree of a test's own otherwise):
//   sys/bus/usb/devices/DEV          a USB device: idVendor, idProduct, product, manufacturer
//   sys/bus/usb/devices/DEV:C.I      its interfaces: driver (a link to the bound driver),
//                                    bInterfaceClass, bInterfaceSubClass, and the serial
//                                    device made for it (ttyUSB0, or tty/ttyACM0)
//   sys/class/tty/NAME/dev           a serial device's numbers, MAJOR:MINOR
//   run/udev/data/cMAJOR:MINOR       udev's properties of that device (E:KEY=VALUE lines)
//   {etc,run,usr/lib,lib}/udev/rules.d/*.rules   udev's rules; a name in an earlier folder
//                                    replaces (an empty file or /dev/null disables) it later
//   sys/class/tty/console/active     the kernel's consoles, "tty0 ttyS0"
//   {run,var}/lock/LCK..NAME         a lock file of the device /dev/NAME ('/' in NAME as '_'),
//                                    naming the process ID of the program that holds it
//   proc/PID/comm, proc/PID/fd/N     a process's name, and links to the files it has open
struct LinuxSystem {
    std::filesystem::path Root = "/";
    // Whether a program of this name runs now ("ModemManager", "brltty").
    std::function<bool(const std::string& program)> Runs;
    // This program's own process ID: its own lock files and open devices hold nothing up.
    long long Self = 0;
};

// At most this many links to open files are read in one look for programs that have a port
// open; the search looks once a second.
inline constexpr int MaxOpenFilesLookedAt = 100000;

// Marks the ports of `listed` that the search leaves alone on a Linux system: a kernel console,
// and a device that another program has open, by a lock file of a process that runs or by
// a link among a process's open files (where the system lets this user see them). A port
// marked already stays as it is.
void MarkLinuxPortsInUse(const LinuxSystem& system, std::vector<PortEntry>& listed);

// A USB device that is a serial converter (by its maker) or a CDC ACM modem, as sysfs
// shows it.
struct UsbSerialDevice {
    std::string SysName;  // 1-1.2
    std::uint16_t VendorId = 0;
    std::uint16_t ProductId = 0;
    std::string Product;               // "" when unknown
    std::string Manufacturer;          // "" when unknown
    std::vector<std::string> Ttys;     // its serial devices: ttyUSB0, ttyACM0
    std::vector<std::string> Drivers;  // the drivers bound to its interfaces, "" for none
};

// The USB serial converters and CDC ACM devices plugged in, in sysfs's name order.
[[nodiscard]] std::vector<UsbSerialDevice> UsbSerialDevices(const std::filesystem::path& root);

// The notes for a Linux system, in this order: "No serial port found." when nothing is
// listed; for each listed ttyACM port that udev does not hide from ModemManager while it
// runs, how to make it do so; for each USB serial device without a serial device, whether
// the braille display daemon took it and how to stop it.
[[nodiscard]] std::vector<Phrase> LinuxNotes(const LinuxSystem& system,
                                             const std::vector<PortEntry>& listed);

// The notes for Windows: only when no port is listed, that none is and what may be missing.
[[nodiscard]] std::vector<Phrase> WindowsNotes(const std::vector<PortEntry>& listed);

// The permission facts of a device node owned by the group `group` (`groupId`), for the user
// `user` whose session has the groups `sessionGroups`; `groupDatabase` is the text of
// /etc/group.
[[nodiscard]] PermissionFacts DescribePermission(const std::string& group, unsigned groupId,
                                                 const std::string& groupDatabase,
                                                 const std::string& user,
                                                 const std::vector<unsigned>& sessionGroups);

}  // namespace pace
