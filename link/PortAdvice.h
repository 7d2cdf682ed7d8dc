// SPDX-License-Identifier: GPL-3.0-or-later
// How a port that cannot be opened is put to the user: the same words in the port listing of
// the command line and in the windows' hint on the port name, with what to do about a
// refused permission.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SerialPort.h"

namespace pace {

// Why one port could not be opened: the fault and the system's text.
struct PortRefusal {
    PortFault Fault = PortFault::Other;
    std::string Text;
    friend bool operator==(const PortRefusal&, const PortRefusal&) = default;
};

// A port the search passed over, and why.
struct PassedOverPort {
    std::string PortName;
    PortRefusal Refusal;
    friend bool operator==(const PassedOverPort&, const PassedOverPort&) = default;
};

// The advice for a port refused for lack of permission, one sentence. `group` owns the
// port's device node ("" when unknown).
[[nodiscard]] std::string PermissionAdvice(const std::string& group);

// Why the port cannot be opened, in plain words: "permission denied" with the advice,
// "in use by another program", "no such device", or the system's own text.
[[nodiscard]] std::string RefusalText(const PortRefusal& refusal, const std::string& group);

// The group that owns a port's device node, by port name; "" when unknown.
using GroupOfPort = std::function<std::string(const std::string& portName)>;

// What the windows show on the port name: a heading and one line per port passed over;
// empty when none was.
[[nodiscard]] std::string PassedOverText(const std::vector<PassedOverPort>& ports,
                                         const GroupOfPort& groupOf);

// One port as the command line lists it.
struct PortListing {
    std::string PortName;
    std::string Description;  // "" when unknown
    std::optional<std::uint16_t> VendorId;
    std::optional<std::uint16_t> ProductId;
    std::optional<PortRefusal> Refusal;  // none when the port could be opened
};

// The port's line: `ttyUSB0 "FT232R USB UART" USB 0403:6001: can be opened`, or
// `ttyS0: cannot be opened, permission denied. To use it, ...`.
[[nodiscard]] std::string PortListingLine(const PortListing& port, const std::string& group);

// Device nodes. On Windows there are none: the node is the port name, its group "", and
// nothing is refused by access rights.
//
// The node of a port name: /dev/ttyUSB0 for ttyUSB0; a path stays as it is.
[[nodiscard]] std::string DeviceNodeFor(const std::string& portName);
// The name of the group that owns the node; "" when the node or its group cannot be read.
[[nodiscard]] std::string DeviceNodeGroup(const std::string& node);
// True when the node exists and its access rights refuse this user reading and writing it.
[[nodiscard]] bool DeviceNodeRefusesUser(const std::string& node);
// The group of the node behind a port name.
[[nodiscard]] std::string PortNodeGroup(const std::string& portName);

}  // namespace pace
