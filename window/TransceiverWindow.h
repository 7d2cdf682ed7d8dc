// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows are: a window that finds the transceiver by itself (Discovery) through
// its serial port VaComm1 and its timer Timer1, and shows the search in its port name box,
// CName: the name of the port being tried, and as the box's hint why ports were passed over.
// Each window adds its own steps as discovery's other hooks.
#pragma once

#include <QWidget>

#include "Dialogs.h"
#include "Discovery.h"
#include "PortList.h"
#include "SerialPort.h"
#include "SteadyClock.h"
#include "TickTimer.h"

class QLineEdit;

namespace pace {

class TransceiverWindow : public QWidget {
public:
    ~TransceiverWindow() override;

    // The port name box, made by the window among its controls.
    QLineEdit* CName = nullptr;
    // The serial port and the timer the window drives.
    SerialPort& VaComm1;
    TickTimer& Timer1;

    // The link state: the port list, the port being tried, whether the transceiver answered.
    [[nodiscard]] const Discovery& Link() const { return Discovery_; }

protected:
    // `hooks` are the window's own steps; the port name and the passed-over ports go to CName.
    TransceiverWindow(SerialPort& port, PortList& portList, TickTimer& timer, SteadyClock clock,
                      Dialogs& dialogs, DiscoverySettings settings, DiscoveryHooks hooks,
                      QWidget* parent, Qt::WindowFlags flags = {});

    // Where the window's errors and messages are shown.
    Dialogs& Dialogs_;
    Discovery Discovery_;

private:
    DiscoveryHooks WithPortNameBox(DiscoveryHooks hooks);
};

}  // namespace pace
