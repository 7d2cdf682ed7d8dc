// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningSystem.h"

#include "PhraseLines.h"
#include "PortDiagnosis.h"

namespace pace {

std::string DeviceNodeGroup(const std::string&) { return {}; }
PermissionFacts PortPermission(const std::string&) { return {}; }
std::vector<Phrase> SystemNotePhrases(const std::vector<PortEntry>& listed) {
    return WindowsNotes(listed);
}

std::vector<std::string> SystemNotes(const std::vector<PortEntry>& listed) {
    return EnglishTexts(SystemNotePhrases(listed));
}
void MarkPortsInUse(std::vector<PortEntry>&) {}

}  // namespace pace
