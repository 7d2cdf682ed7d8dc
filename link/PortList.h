// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's list of serial ports, in its own order, and what the system tells
// about them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pace {

// Why the search leaves a listed port alone: it never opens it, so nothing is written to it.
struct PortLeftAlone {
    enum class Reason {
        // A Bluetooth serial link (a paired phone or module, not a USB device): opening it calls
        // the remote device, and a probe would write to it.
        BluetoothLink,
        // The kernel's console: a probe's bytes would land on its screen or in a login prompt.
        SystemConsole,
        // Another program has the device open (a login prompt, a terminal program).
        InUse,
    };
    Reason Why = Reason::BluetoothLink;
    std::string Program{};    // InUse: the name of the program that has it, "" when unknown
    long long ProcessId = 0;  // InUse: that program's process ID, 0 when unknown
    friend bool operator==(const PortLeftAlone&, const PortLeftAlone&) = default;
};

[[nodiscard]] inline PortLeftAlone BluetoothLinkLeftAlone() {
    return {PortLeftAlone::Reason::BluetoothLink};
}

struct PortEntry {
    std::string ValueName;  // registry value name on Windows; the system location elsewhere
    std::string PortName;   // the name shown to the user and opened (COM3, ttyUSB0, /dev/pts/4)
    // Why the search leaves the port alone; none for a port it probes.
    std::optional<PortLeftAlone> LeftAlone{};
    friend bool operator==(const PortEntry&, const PortEntry&) = default;
};

// What is noted about the ports of a list just read (PortList::Notes); none when empty.
using PortNotes = std::function<std::vector<std::string>(const std::vector<PortEntry>& listed)>;
// Marks the ports of a list just read that the system's own use of them keeps the search away
// from (the console, a port another program has open); a port marked already stays as it is.
using PortUse = std::function<void(std::vector<PortEntry>& listed)>;

class PortList {
public:
    PortList() = default;
    explicit PortList(PortNotes notes) : Notes_(std::move(notes)) {}
    virtual ~PortList() = default;
    // Reads the list anew. A list that cannot be read is empty.
    [[nodiscard]] virtual std::vector<PortEntry> Read() = 0;
    // A cheap look, taken at every tick of the search: whether the list may have changed since
    // it was last read (a port plugged in or pulled out). A yes that finds nothing new costs
    // one reading. By default no: a list that cannot tell is read again only after each round.
    [[nodiscard]] virtual bool MayHaveChanged() { return false; }
    // What the system tells about the ports just read, and about serial devices that it lists
    // no port for: advice for the user, one line each, in a fixed order. By default the notes
    // the list was made with; none without them.
    [[nodiscard]] virtual std::vector<std::string> Notes(const std::vector<PortEntry>& listed) {
        if (!Notes_) return {};
        return Notes_(listed);
    }

private:
    PortNotes Notes_;
};

// The ports the user named, in the order given, in place of the system's list, with `notes`
// about them. A name the system does not know is listed all the same; opening it tells. None
// is left alone: naming a port is the way to probe it anyway.
class NamedPortList : public PortList {
public:
    NamedPortList(std::vector<std::string> names, PortNotes notes);
    [[nodiscard]] std::vector<PortEntry> Read() override;

private:
    std::vector<std::string> Names_;
};

// The device path to open for a listed port name: \\.\COM3 on Windows, the name itself
// elsewhere.
[[nodiscard]] std::string DeviceNameFor(const std::string& portName);

// Whether a registry value name of the serial-port key names a Bluetooth serial link: the
// Bluetooth modem driver's devices, \Device\BthModem0 and on.
[[nodiscard]] bool IsBluetoothValueName(const std::string& valueName);
// Whether a port name is a Bluetooth serial link on Linux: rfcomm0, /dev/rfcomm1.
[[nodiscard]] bool IsBluetoothPortName(const std::string& portName);

}  // namespace pace
