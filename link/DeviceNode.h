// SPDX-License-Identifier: GPL-3.0-or-later
// The device node behind a port name, and whether its access rights let this user in: what
// tells a refused permission from another fault when a port will not open. Windows has no
// device nodes: the node is the port name, and nothing is refused by access rights.
#pragma once

#include <string>

namespace pace {

// The node of a port name: /dev/ttyUSB0 for ttyUSB0; a path stays as it is.
[[nodiscard]] std::string DeviceNodeFor(const std::string& portName);
// True when the node exists and its access rights refuse this user reading and writing it.
[[nodiscard]] bool DeviceNodeRefusesUser(const std::string& node);

}  // namespace pace
