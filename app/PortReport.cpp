// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortReport.h"

#include <QList>
#include <QSerialPortInfo>

#include "PortAdvice.h"
#include "QtSerialPort.h"
#include "RunningSystem.h"

namespace pace {

std::vector<std::string> PortReportLines(PortList& list) {
    const auto known = QSerialPortInfo::availablePorts();
    // What the system's port information knows of the port; its name alone when nothing.
    const auto describe = [&known](const std::string& name) {
        PortListing port;
        port.PortName = name;
        const QString wanted = QString::fromStdString(name);
        for (const auto& info : known) {
            if (info.portName() != wanted && info.systemLocation() != wanted) continue;
            port.Description = info.description().toStdString();
            port.Manufacturer = info.manufacturer().toStdString();
            if (info.hasVendorIdentifier()) port.VendorId = info.vendorIdentifier();
            if (info.hasProductIdentifier()) port.ProductId = info.productIdentifier();
            break;
        }
        return port;
    };
    QtSerialPort serial;
    const auto tryOpen = [&serial](const std::string& name) -> std::optional<PortRefusal> {
        try {
            serial.Open(DeviceNameFor(name));
            serial.Close();
        } catch (const PortError& e) {
            return PortRefusal{e.Fault(), e.what()};
        }
        return std::nullopt;
    };
    return PortListingLines(list, describe, tryOpen, PortPermission);
}

}  // namespace pace
