// SPDX-License-Identifier: GPL-3.0-or-later
// The system's serial ports as Qt's serial stack lists them (every platform but Windows,
// where the registry's list is used: SystemPortList_win.cpp).
#include "SystemPortList.h"

#include <QSerialPortInfo>
#include <utility>

namespace pace {

namespace {

// The serial ports that Qt's serial stack knows of, in the order it lists them; rfcomm
// devices are Bluetooth links.
class QtPortList : public PortList {
public:
    using PortList::PortList;
    [[nodiscard]] std::vector<PortEntry> Read() override {
        std::vector<PortEntry> entries;
        const auto ports = QSerialPortInfo::availablePorts();
        entries.reserve(static_cast<std::size_t>(ports.size()));
        for (const auto& info : ports) {
            std::string name = info.portName().toStdString();
            const bool bluetooth = IsBluetoothPortName(name);
            entries.push_back({info.systemLocation().toStdString(), std::move(name), bluetooth});
        }
        return entries;
    }
};

}  // namespace

std::unique_ptr<PortList> MakeSystemPortList(PortNotes notes) {
    return std::make_unique<QtPortList>(std::move(notes));
}

}  // namespace pace
