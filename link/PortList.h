// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's list of serial ports, in its own order, and what the system tells
// about them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pace {

struct PortEntry {
    std::string ValueName;  // registry value name on Windows; the system location elsewhere
    std::string PortName;   // the name shown to the user and opened (COM3, ttyUSB0, /dev/pts/4)
    // A Bluetooth serial link (a paired phone or module, not a USB device): the search leaves
    // it alone, since opening it calls the remote device and a probe would write to it.
    bool Bluetooth = false;
};

// What is noted about the ports of a list just read (PortList::Notes); none when empty.
using PortNotes = std::function<std::vector<std::string>(const std::vector<PortEntry>& listed)>;

class PortList {
public:
    PortList() = default;
    explicit PortList(PortNotes notes) : Notes_(std::move(notes)) {}
    virtual ~PortList() = default;
    // Reads the list anew. A list that cannot be read is empty.
    [[nodiscard]] virtual std::vector<PortEntry> Read() = 0;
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
// is marked as a Bluetooth link: naming one is the way to probe it.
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
