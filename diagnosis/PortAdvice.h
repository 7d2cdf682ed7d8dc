// SPDX-License-Identifier: GPL-3.0-or-later
// How a port that the search passes over is put to the user: the same words in the port
// listing of the command line and in the windows' hint on the port name, with what to do
// about a refused permission, and why a port is left alone.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Discovery.h"
#include "Phrase.h"
#include "PortList.h"

namespace pace {

// A USB vendor or product ID as the system writes it: four lower-case hex digits ("1a86").
[[nodiscard]] std::string UsbIdText(std::uint16_t id);

// What decides the advice for a port refused for lack of permission.
struct PermissionFacts {
    std::string Group;             // the group owning the port's device node; "" when unknown
    bool InGroupDatabase = false;  // the group database lists the user as a member of it
    bool InSession = false;        // the running session has the group
    friend bool operator==(const PermissionFacts&, const PermissionFacts&) = default;
};

// The advice for a port refused for lack of permission, one sentence.
[[nodiscard]] Phrase PermissionAdvice(const PermissionFacts& facts);

// Why the port cannot be opened, in plain words: "permission denied" with the advice,
// "in use by another program", "no such device", or the system's own text.
[[nodiscard]] Phrase RefusalText(const PortRefusal& refusal, const PermissionFacts& permission);

// What is said of a Bluetooth link that the search leaves alone, and how to probe it anyway.
[[nodiscard]] Phrase BluetoothLinkText(const std::string& portName);
// What is said of a port that the search leaves alone, and why: BluetoothLinkText, "the system
// console, left alone by the search", "in use by agetty (pid 812)".
[[nodiscard]] Phrase LeftAloneText(const PortLeftAlone& leftAlone, const std::string& portName);

// The permission facts of a port, by port name.
using PermissionOfPort = std::function<PermissionFacts(const std::string& portName)>;

// What the windows show on the port name: the ports passed over, one line each under a
// heading, then the system's notes (in the user's language already), one line each; empty
// when there is neither.
[[nodiscard]] Phrase PassedOverText(const std::vector<PassedOverPort>& ports,
                                    const PermissionOfPort& permissionOf,
                                    const std::vector<std::string>& notes = {});

// One port as the command line lists it.
struct PortListing {
    std::string PortName;
    std::string Description;  // "" when unknown
    std::optional<std::uint16_t> VendorId;
    std::optional<std::uint16_t> ProductId;
    std::optional<PortRefusal> Refusal;        // none when the port could be opened
    std::string Manufacturer{};                // "" when unknown
    std::optional<PortLeftAlone> LeftAlone{};  // not opened: the search leaves it alone
    std::chrono::milliseconds OpenTook{};      // how long trying to open it took
};

// From this long on, the line says how long trying to open the port took.
inline constexpr std::chrono::milliseconds SlowOpen{1000};

// The port's line: `ttyUSB0 "FT232R USB UART" (FTDI) USB 0403:6001: can be opened`, or
// `ttyS0: cannot be opened, permission denied. To use it, ...`, with `(opening took 2.4 s)`
// or `(after 4.0 s)` after the verdict when trying took SlowOpen or more.
[[nodiscard]] Phrase PortListingLine(const PortListing& port,
                                     const PermissionFacts& permission = {});

// What the system's port information knows of a port: PortName set, the rest filled in.
using DescribePort = std::function<PortListing(const std::string& portName)>;
// How trying to open a port ended: why it cannot be opened, or none when it can; and how long
// that took.
struct OpenTrial {
    std::optional<PortRefusal> Refusal;
    std::chrono::milliseconds Took{};
};
// Opens the port and closes it again.
using TryOpenPort = std::function<OpenTrial(const std::string& portName)>;

// The port listing: a line for each port of `list` in the list's order, the order the search
// probes them in, then the list's notes (in the user's language already). Every port but one
// left alone is tried with `tryOpen`; the permission facts are asked for a port refused for
// lack of permission.
[[nodiscard]] std::vector<Phrase> PortListingLines(PortList& list, const DescribePort& describe,
                                                   const TryOpenPort& tryOpen,
                                                   const PermissionOfPort& permissionOf);

}  // namespace pace
