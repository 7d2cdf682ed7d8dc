// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceNode.h"

namespace pace {

// The port name serves as the node, unchanged.
std::string DeviceNodeFor(const std::string& portName) { return portName; }
// Always false, since there are no access rights on a node to refuse the user.
bool DeviceNodeRefusesUser(const std::string&) { return false; }

}  // namespace pace
