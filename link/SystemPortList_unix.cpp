// SPDX-License-Identifier: GPL-3.0-or-later
// The system's serial ports as Qt's serial stack lists them (every platform but Windows,
// where the registry's list is used: SystemPortList_win.cpp).
#include "SystemPortList.h"

#include <QSerialPortInfo>
#include <optional>
#include <utility>

namespace pace {

namespace {

// The serial ports that Qt's serial stack knows of, in the order it lists them; rfcomm
// devices are Bluetooth links.
class QtPortList : public PortList {
public:
    QtPortList(PortNotes notes, PortUse use) : PortList(std::move(notes)), Use_(std::move(use)) {}
    [[nodiscard]] std::vector<PortEntry> Read() override {
        std::vector<PortEntry> entries;
        const auto ports = QSerialPortInfo::availablePorts();
        entries.reserve(static_cast<std::size_t>(ports.size()));
        for (const auto& info : ports) {
            std::string name = info.portName().toStdString();
            std::optional<PortLeftAlone> leftAlone;
            if (IsBluetoothPortName(name)) leftAlone = BluetoothLinkLeftAlone();
            entries.push_back({info.systemLocation().toStdString(), std::move(name), leftAlone});
        }
        if (Use_) Use_(entries);
        return entries;
    }

private:
    PortUse Use_;
};

}  // namespace

std::unique_ptr<PortList> MakeSystemPortList(PortNotes notes, PortUse use) {
    return std::make_unique<QtPortList>(std::move(notes), std::move(use));
}

}  // namespace pace
