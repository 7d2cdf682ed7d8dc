// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "PortList.h"

namespace pace {

NamedPortList::NamedPortList(std::vector<std::string> names, PortNotes notes)
    : PortList(std::move(notes)), Names_(std::move(names)) {}

// Each name serves as both value name and port name, unchanged and in the given order. Duplicates
// stay, and LeftAlone stays none for every entry.
std::vector<PortEntry> NamedPortList::Read() {
    std::vector<PortEntry> entries;
    entries.reserve(Names_.size());
    for (const auto& name : Names_) entries.push_back({name, name});
    return entries;
}

}  // namespace pace
