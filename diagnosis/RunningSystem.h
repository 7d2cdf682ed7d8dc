// SPDX-License-Identifier: GPL-3.0-or-later
// What the running system says about its serial devices: the group of a port's device node,
// the user's groups, the programs that run, the diagnosis's notes read from it, and the ports
// it keeps to itself. Windows
// has no device nodes: a node's group is "", and the permission facts are empty.
#pragma once

#include <string>
#include <vector>

#include "Phrase.h"
#include "PortAdvice.h"
#include "PortList.h"

namespace pace {

// The name of the group that owns the node; "" when the node or its group cannot be read.
[[nodiscard]] std::string DeviceNodeGroup(const std::string& node);
// The permission facts of the node behind a port name, read from the system: the node's
// group, the group database (/etc/group) and this process's groups.
[[nodiscard]] PermissionFacts PortPermission(const std::string& portName);
// The notes of the running system, for the platform built for, as phrases for the user.
[[nodiscard]] std::vector<Phrase> SystemNotePhrases(const std::vector<PortEntry>& listed);
// Marks the listed ports that the running system's own use keeps the search away from: on
// Linux the kernel's console and a device another program has open. Windows refuses to open a
// port that another program has, which says so already.
void MarkPortsInUse(std::vector<PortEntry>& listed);

}  // namespace pace
