// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningSystem.h"

#include "PortDiagnosis.h"

namespace pace {

// Windows has no device nodes, so the group is always empty and the permission facts are left at
// their defaults.
std::string DeviceNodeGroup(const std::string&) { return {}; }
PermissionFacts PortPermission(const std::string&) { return {}; }
std::vector<Phrase> SystemNotePhrases(const std::vector<PortEntry>& listed) {
    return WindowsNotes(listed);
}
// Leaves every entry as it was listed.
void MarkPortsInUse(std::vector<PortEntry>&) {}

}  // namespace pace
