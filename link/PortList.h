// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's list of serial ports, in its own order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pace {

struct PortEntry {
    std::string ValueName;  // registry value name on Windows; the system location elsewhere
    std::string PortName;   // the name shown to the user and opened (COM3, ttyUSB0, /dev/pts/4)
};

class PortList {
public:
    virtual ~PortList() = default;
    // Reads the list anew. A list that cannot be read is empty.
    [[nodiscard]] virtual std::vector<PortEntry> Read() = 0;
};

// The ports the user named, in the order given, in place of the system's list. A name the
// system does not know is listed all the same; opening it tells.
class NamedPortList : public PortList {
public:
    explicit NamedPortList(std::vector<std::string> names);
    [[nodiscard]] std::vector<PortEntry> Read() override;

private:
    std::vector<std::string> Names_;
};

// The platform's list: the registry's serial-port key on Windows, QSerialPortInfo elsewhere.
[[nodiscard]] std::unique_ptr<PortList> MakeSystemPortList();

// The device path to open for a listed port name: \\.\COM3 on Windows, the name itself
// elsewhere.
[[nodiscard]] std::string DeviceNameFor(const std::string& portName);

}  // namespace pace
