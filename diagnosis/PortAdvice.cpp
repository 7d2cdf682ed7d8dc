// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortAdvice.h"

#include <cstdio>
#include <utility>

#include "PhraseLines.h"
#include "SerialPort.h"

namespace pace {

namespace {

// A missing ID shows as four question marks, so the pair keeps its "vvvv:pppp" shape when only one
// of the two IDs is known.
std::string Hex4(std::optional<std::uint16_t> id) { return id ? UsbIdText(*id) : "????"; }

}  // namespace

std::string UsbIdText(std::uint16_t id) {
    char text[8];
    // "%04x" pads to four lower-case digits, so 0x403 becomes "0403"; a 16-bit value never needs
    // more than four, which the eight-byte buffer holds.
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(id));
    return text;
}

Phrase PermissionAdvice(const PermissionFacts& facts) {
    const std::string& group = facts.Group;
    // Joining root's group would open far more than the port; and a member of the group
    // whose session has it is refused by something else than the group.
    if (group.empty() || group == "root" || facts.InSession)
        return PACE_PHRASE("pace::PortAdvice",
                           "To use it, ask the system's administrator for read and write "
                           "access to its device.");
    // Added to the group already, but the session began before: only a new login has it.
    if (facts.InGroupDatabase)
        return {PACE_PHRASE("pace::PortAdvice",
                            "You are in the group %1, but this session started before you "
                            "joined it: log out and in again to use it."),
                {group}};
    // Reached only with a named group other than root that neither the session nor the group
    // database has. %2 is a ready command: group "dialout" gives "sudo usermod -aG dialout $USER".
    return {PACE_PHRASE("pace::PortAdvice",
                        "To use it, join the group %1: %2, then log out and in again."),
            {group, "sudo usermod -aG " + group + " $USER"}};
}

Phrase RefusalText(const PortRefusal& refusal, const PermissionFacts& permission) {
    // Order of choice: a permission fault always gets the advice; otherwise the fault's own phrase
    // when PortFaultPhrase gives one; then the refusal's text, or "unknown error" when its English
    // text is empty.
    if (refusal.Fault == PortFault::Permission)
        return {PACE_PHRASE("pace::PortAdvice", "permission denied. %1"),
                {PermissionAdvice(permission)}};
    if (auto fault = PortFaultPhrase(refusal.Fault)) return std::move(*fault);
    if (refusal.Text.English().empty()) return PACE_PHRASE("pace::PortAdvice", "unknown error");
    return refusal.Text;
}

Phrase BluetoothLinkText(const std::string& portName) {
    return {PACE_PHRASE("pace::PortAdvice",
                        "a Bluetooth link, left alone by the search; to probe it, start the "
                        "program with %1"),
            {"--port " + portName}};
}

Phrase LeftAloneText(const PortLeftAlone& leftAlone, const std::string& portName) {
    // Every reason but BluetoothLink returns inside the switch; BluetoothLink, like any value
    // outside the enumerators, falls through to BluetoothLinkText below.
    switch (leftAlone.Why) {
        case PortLeftAlone::Reason::BluetoothLink:
            break;
        case PortLeftAlone::Reason::SystemConsole:
            return PACE_PHRASE("pace::PortAdvice", "the system console, left alone by the search");
        case PortLeftAlone::Reason::InUse: {
            // The program's name is used as it stands, untranslated, and "another program" stands
            // in for an empty one. The pid is shown only when it is above 0, giving "in use by
            // agetty (pid 812)".
            Phrase program = leftAlone.Program.empty()
                                 ? Phrase(PACE_PHRASE("pace::PortAdvice", "another program"))
                                 : Phrase(leftAlone.Program);
            if (leftAlone.ProcessId > 0)
                return {PACE_PHRASE("pace::PortAdvice", "in use by %1 (pid %2)"),
                        {std::move(program), std::to_string(leftAlone.ProcessId)}};
            return {PACE_PHRASE("pace::PortAdvice", "in use by %1"), {std::move(program)}};
        }
    }
    return BluetoothLinkText(portName);
}

namespace {

// A port's line of a list: its name, then what is said of it.
Phrase PortLine(const std::string& name, Phrase said) {
    //: A port's name, then what is said of it.
    return {PACE_PHRASE("pace::PortAdvice", "%1: %2"), {name, std::move(said)}};
}

}  // namespace

Phrase PassedOverText(const std::vector<PassedOverPort>& ports,
                      const PermissionOfPort& permissionOf, const std::vector<std::string>& notes) {
    std::vector<Phrase> refused;
    std::vector<Phrase> leftAlone;
    for (const auto& port : ports) {
        if (port.LeftAlone) {
            leftAlone.push_back(
                PortLine(port.PortName, LeftAloneText(*port.LeftAlone, port.PortName)));
            continue;
        }
        // Permission facts are fetched only for a permission refusal and only when permissionOf is
        // set. Otherwise the empty group leads PermissionAdvice to its "ask the administrator"
        // sentence.
        const PermissionFacts permission =
            port.Refusal.Fault == PortFault::Permission && permissionOf
                ? permissionOf(port.PortName)
                : PermissionFacts{};
        refused.push_back(PortLine(port.PortName, RefusalText(port.Refusal, permission)));
    }
    std::vector<Phrase> lines;
    // A heading appears only over a non-empty group. Refused ports come before the ones left
    // alone, each group in the order of `ports`; empty notes are skipped.
    if (!refused.empty()) {
        lines.emplace_back(PACE_PHRASE("pace::PortAdvice", "Ports that could not be opened:"));
        lines.insert(lines.end(), refused.begin(), refused.end());
    }
    if (!leftAlone.empty()) {
        lines.emplace_back(PACE_PHRASE("pace::PortAdvice", "Ports not probed:"));
        lines.insert(lines.end(), leftAlone.begin(), leftAlone.end());
    }
    for (const auto& note : notes)
        if (!note.empty()) lines.emplace_back(note);
    return PhraseLines(lines);
}

Phrase PortListingLine(const PortListing& port, const PermissionFacts& permission) {
    // What is known of the port: never translated.
    std::string known = port.PortName;
    if (!port.Description.empty()) known += " \"" + port.Description + "\"";
    if (!port.Manufacturer.empty()) known += " (" + port.Manufacturer + ")";
    if (port.VendorId || port.ProductId)
        known += " USB " + Hex4(port.VendorId) + ":" + Hex4(port.ProductId);
    // A port left alone gets no verdict or timing, only why it was left alone.
    if (port.LeftAlone) return PortLine(known, LeftAloneText(*port.LeftAlone, port.PortName));
    std::string seconds;
    // From SlowOpen on, milliseconds are written as seconds with one decimal: 2437 ms gives "2.4".
    if (port.OpenTook >= SlowOpen) {
        char took[32];
        std::snprintf(took, sizeof took, "%.1f",
                      static_cast<double>(port.OpenTook.count()) / 1000.0);
        seconds = took;
    }
    if (!port.Refusal) {
        if (seconds.empty()) return {PACE_PHRASE("pace::PortAdvice", "%1: can be opened"), {known}};
        return {PACE_PHRASE("pace::PortAdvice", "%1: can be opened (opening took %2 s)"),
                {known, seconds}};
    }
    Phrase why = RefusalText(*port.Refusal, permission);
    if (seconds.empty())
        return {PACE_PHRASE("pace::PortAdvice", "%1: cannot be opened, %2"),
                {known, std::move(why)}};
    return {PACE_PHRASE("pace::PortAdvice", "%1: cannot be opened (after %2 s), %3"),
            {known, seconds, std::move(why)}};
}

std::vector<Phrase> PortListingLines(PortList& list, const DescribePort& describe,
                                     const TryOpenPort& tryOpen,
                                     const PermissionOfPort& permissionOf) {
    // The list is read once, and the same entries are handed to Notes after the port lines.
    const std::vector<PortEntry> entries = list.Read();
    std::vector<Phrase> lines;
    for (const auto& entry : entries) {
        PortListing port = describe ? describe(entry.PortName) : PortListing{};
        // The entry's name always wins over whatever name describe put in; without describe the
        // listing starts empty.
        port.PortName = entry.PortName;
        if (entry.LeftAlone) port.LeftAlone.emplace(*entry.LeftAlone);
        // Opening a Bluetooth link would call the remote device; the console and a port that
        // another program has open are not to be disturbed either.
        if (!port.LeftAlone && tryOpen) {
            // For a port left alone, or without tryOpen, Refusal and OpenTook stay as describe
            // gave them.
            OpenTrial trial = tryOpen(entry.PortName);
            port.Refusal = std::move(trial.Refusal);
            port.OpenTook = trial.Took;
        }
        // Facts are asked for only on a permission refusal; any other line gets the default facts,
        // which RefusalText does not use.
        const bool refusedUser = port.Refusal && port.Refusal->Fault == PortFault::Permission;
        lines.push_back(PortListingLine(
            port, refusedUser && permissionOf ? permissionOf(entry.PortName) : PermissionFacts{}));
    }
    for (auto& note : list.Notes(entries)) lines.emplace_back(std::move(note));
    return lines;
}

}  // namespace pace
