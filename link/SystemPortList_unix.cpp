// SPDX-License-Identifier: GPL-3.0-or-later
// The system's serial ports as Qt's serial stack lists them (every platform but Windows,
// where the registry's list is used: SystemPortList_win.cpp).
#include "SystemPortList.h"

#include <QSerialPortInfo>
#include <optional>
#include <utility>

#include "FolderWatch.h"

namespace pace {

namespace {

// The folder of the device nodes that the serial stack lists ports by (/dev/ttyUSB0): its
// entries come and go with the devices.
constexpr char DeviceFolder[] = "/dev";

// The serial ports that Qt's serial stack knows of, in the order it lists them; rfcomm
// devices are Bluetooth links.
class QtPortList : public PortList {
public:
    QtPortList(PortNotes notes, PortUse use) : PortList(std::move(notes)), Use_(std::move(use)) {}
    [[nodiscard]] std::vector<PortEntry> Read() override {
        // Marked first: a device that comes while the list is read is seen at the next look.
        Devices_.Mark();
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

    // One look at the device folder; the list is read again only when it moved. A change the
    // look misses is seen at the round's scan, as every change was before.
    [[nodiscard]] bool MayHaveChanged() override { return Devices_.Moved(); }

private:
    PortUse Use_;
    FolderWatch Devices_{DeviceFolder};
};

}  // namespace

std::unique_ptr<PortList> MakeSystemPortList(PortNotes notes, PortUse use) {
    return std::make_unique<QtPortList>(std::move(notes), std::move(use));
}

}  // namespace pace
