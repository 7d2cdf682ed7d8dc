// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortAdvice.h"

#include <cstdio>
#include <utility>

#include "SerialPort.h"

namespace pace {

namespace {

std::string Hex4(std::optional<std::uint16_t> id) { return id ? UsbIdText(*id) : "????"; }

}  // namespace

std::string UsbIdText(std::uint16_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(id));
    return text;
}

std::string PermissionAdvice(const PermissionFacts& facts) {
    const std::string& group = facts.Group;
    // Joining root's group would open far more than the port; and a member of the group
    // whose session has it is refused by something else than the group.
    if (group.empty() || group == "root" || facts.InSession)
        return "To use it, ask the system's administrator for read and write access to its "
               "device.";
    // Added to the group already, but the session began before: only a new login has it.
    if (facts.InGroupDatabase)
        return "You are in the group " + group +
               ", but this session started before you joined it: log out and in again to use "
               "it.";
    return "To use it, join the group " + group + ": sudo usermod -aG " + group +
           " $USER, then log out and in again.";
}

std::string RefusalText(const PortRefusal& refusal, const PermissionFacts& permission) {
    const std::string fault(PortFaultText(refusal.Fault));
    if (refusal.Fault == PortFault::Permission) return fault + ". " + PermissionAdvice(permission);
    if (!fault.empty()) return fault;
    return refusal.Text.empty() ? std::string("unknown error") : refusal.Text;
}

std::string BluetoothLinkText(const std::string& portName) {
    return "a Bluetooth link, left alone by the search; to probe it, start the program with "
           "--port " +
           portName;
}

std::string LeftAloneText(const PortLeftAlone& leftAlone, const std::string& portName) {
    switch (leftAlone.Why) {
        case PortLeftAlone::Reason::BluetoothLink:
            break;
        case PortLeftAlone::Reason::SystemConsole:
            return "the system console, left alone by the search";
        case PortLeftAlone::Reason::InUse: {
            std::string text = "in use by ";
            text += leftAlone.Program.empty() ? std::string("another program") : leftAlone.Program;
            if (leftAlone.ProcessId > 0)
                text += " (pid " + std::to_string(leftAlone.ProcessId) + ")";
            return text;
        }
    }
    return BluetoothLinkText(portName);
}

std::string PassedOverText(const std::vector<PassedOverPort>& ports,
                           const PermissionOfPort& permissionOf,
                           const std::vector<std::string>& notes) {
    std::string refused;
    std::string leftAlone;
    for (const auto& port : ports) {
        if (port.LeftAlone) {
            leftAlone +=
                "\n" + port.PortName + ": " + LeftAloneText(*port.LeftAlone, port.PortName);
            continue;
        }
        const PermissionFacts permission =
            port.Refusal.Fault == PortFault::Permission && permissionOf
                ? permissionOf(port.PortName)
                : PermissionFacts{};
        refused += "\n" + port.PortName + ": " + RefusalText(port.Refusal, permission);
    }
    std::string text;
    const auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        if (!text.empty()) text += "\n";
        text += part;
    };
    if (!refused.empty()) add("Ports that could not be opened:" + refused);
    if (!leftAlone.empty()) add("Ports not probed:" + leftAlone);
    for (const auto& note : notes) add(note);
    return text;
}

std::string PortListingLine(const PortListing& port, const PermissionFacts& permission) {
    std::string line = port.PortName;
    if (!port.Description.empty()) line += " \"" + port.Description + "\"";
    if (!port.Manufacturer.empty()) line += " (" + port.Manufacturer + ")";
    if (port.VendorId || port.ProductId)
        line += " USB " + Hex4(port.VendorId) + ":" + Hex4(port.ProductId);
    if (port.LeftAlone) return line + ": " + LeftAloneText(*port.LeftAlone, port.PortName);
    line += port.Refusal ? ": cannot be opened" : ": can be opened";
    if (port.OpenTook >= SlowOpen) {
        char took[48];
        std::snprintf(took, sizeof took,
                      port.Refusal ? " (after %.1f s)" : " (opening took %.1f s)",
                      static_cast<double>(port.OpenTook.count()) / 1000.0);
        line += took;
    }
    if (!port.Refusal) return line;
    return line + ", " + RefusalText(*port.Refusal, permission);
}

std::vector<std::string> PortListingLines(PortList& list, const DescribePort& describe,
                                          const TryOpenPort& tryOpen,
                                          const PermissionOfPort& permissionOf) {
    const std::vector<PortEntry> entries = list.Read();
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        PortListing port = describe ? describe(entry.PortName) : PortListing{};
        port.PortName = entry.PortName;
        if (entry.LeftAlone) port.LeftAlone.emplace(*entry.LeftAlone);
        // Opening a Bluetooth link would call the remote device; the console and a port that
        // another program has open are not to be disturbed either.
        if (!port.LeftAlone && tryOpen) {
            OpenTrial trial = tryOpen(entry.PortName);
            port.Refusal = std::move(trial.Refusal);
            port.OpenTook = trial.Took;
        }
        const bool refusedUser = port.Refusal && port.Refusal->Fault == PortFault::Permission;
        lines.push_back(PortListingLine(
            port, refusedUser && permissionOf ? permissionOf(entry.PortName) : PermissionFacts{}));
    }
    for (auto& note : list.Notes(entries)) lines.push_back(std::move(note));
    return lines;
}

}  // namespace pace
