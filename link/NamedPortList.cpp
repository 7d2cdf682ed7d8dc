// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "PortDiagnosis.h"
#include "PortList.h"

namespace pace {

NamedPortList::NamedPortList(std::vector<std::string> names) : Names_(std::move(names)) {}

std::vector<PortEntry> NamedPortList::Read() {
    std::vector<PortEntry> entries;
    entries.reserve(Names_.size());
    for (const auto& name : Names_) entries.push_back({name, name});
    return entries;
}

std::vector<std::string> NamedPortList::Notes(const std::vector<PortEntry>& listed) {
    return SystemNotes(listed);
}

}  // namespace pace
