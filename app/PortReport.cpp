// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortReport.h"

#include <QList>
#include <QSerialPortInfo>

#include "PortAdvice.h"
#include "PortList.h"
#include "QtSerialPort.h"

namespace pace {

namespace {

// What the system knows of the port; `name` as it is when the system does not list it.
PortListing Describe(const std::string& name, const QList<QSerialPortInfo>& known) {
    PortListing port{name, {}, {}, {}, {}};
    const QString wanted = QString::fromStdString(name);
    for (const auto& info : known) {
        if (info.portName() != wanted && info.systemLocation() != wanted) continue;
        port.Description = info.description().toStdString();
        if (info.hasVendorIdentifier()) port.VendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) port.ProductId = info.productIdentifier();
        break;
    }
    return port;
}

}  // namespace

std::vector<std::string> PortReportLines(const std::vector<std::string>& names) {
    const auto known = QSerialPortInfo::availablePorts();
    std::vector<std::string> ports = names;
    if (ports.empty())
        for (const auto& info : known) ports.push_back(info.portName().toStdString());

    std::vector<std::string> lines;
    QtSerialPort serial;
    for (const auto& name : ports) {
        PortListing port = Describe(name, known);
        try {
            serial.Open(DeviceNameFor(name));
            serial.Close();
        } catch (const PortError& e) {
            port.Refusal = PortRefusal{e.Fault(), e.what()};
        }
        const bool refusedUser = port.Refusal && port.Refusal->Fault == PortFault::Permission;
        lines.push_back(PortListingLine(port, refusedUser ? PortNodeGroup(name) : std::string()));
    }
    return lines;
}

}  // namespace pace
