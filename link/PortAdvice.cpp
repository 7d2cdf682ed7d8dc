// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortAdvice.h"

#include <cstdio>

namespace pace {

namespace {

std::string Hex4(std::optional<std::uint16_t> id) {
    if (!id) return "????";
    char text[8];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(*id));
    return text;
}

}  // namespace

// Without a known group there is nothing to join, so the advice falls back to asking for access.
std::string PermissionAdvice(const std::string& group) {
    // Joining root's group would open far more than the port.
    if (group.empty() || group == "root")
        return "To use it, ask the system's administrator for read and write access to its "
               "device.";
    return "To use it, join the group " + group + ": sudo usermod -aG " + group +
           " $USER, then log out and in again.";
}

std::string RefusalText(const PortRefusal& refusal, const std::string& group) {
    switch (refusal.Fault) {
        case PortFault::Permission:
            return "permission denied. " + PermissionAdvice(group);
        case PortFault::Busy:
            return "in use by another program";
        case PortFault::Missing:
            return "no such device";
        // Other, and any value outside the cases, falls through to the system's text, or "unknown
        // error" when that is empty.
        case PortFault::Other:
            break;
    }
    return refusal.Text.empty() ? std::string("unknown error") : refusal.Text;
}

std::string PassedOverText(const std::vector<PassedOverPort>& ports, const GroupOfPort& groupOf) {
    if (ports.empty()) return {};
    std::string text = "Ports that could not be opened:";
    for (const auto& port : ports) {
        // A group is looked up only for a permission refusal and only when a lookup is given.
        // Otherwise it is "", and PermissionAdvice gives its fallback.
        const std::string group =
            port.Refusal.Fault == PortFault::Permission && groupOf ? groupOf(port.PortName) : "";
        text += "\n" + port.PortName + ": " + RefusalText(port.Refusal, group);
    }
    return text;
}

std::string PortListingLine(const PortListing& port, const std::string& group) {
    std::string line = port.PortName;
    if (!port.Description.empty()) line += " \"" + port.Description + "\"";
    if (port.VendorId || port.ProductId)
        line += " USB " + Hex4(port.VendorId) + ":" + Hex4(port.ProductId);
    if (!port.Refusal) return line + ": can be opened";
    // Example: a busy ttyS0 gives "ttyS0: cannot be opened, in use by another program".
    return line + ": cannot be opened, " + RefusalText(*port.Refusal, group);
}

std::string PortNodeGroup(const std::string& portName) {
    return DeviceNodeGroup(DeviceNodeFor(portName));
}

}  // namespace pace
