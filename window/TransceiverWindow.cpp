// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransceiverWindow.h"

#include <QLineEdit>
#include <QString>
#include <utility>

#include "Hint.h"
#include "PortAdvice.h"
#include "RunningSystem.h"

namespace pace {

TransceiverWindow::TransceiverWindow(SerialPort& port, PortList& portList, TickTimer& timer,
                                     SteadyClock clock, Dialogs& dialogs,
                                     DiscoverySettings settings, DiscoveryHooks hooks,
                                     QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      VaComm1(port),
      Timer1(timer),
      Dialogs_(dialogs),
      Discovery_(port, portList, timer, std::move(clock), settings,
                 WithPortNameBox(std::move(hooks))) {}

// No tick reaches the window once it is going.
TransceiverWindow::~TransceiverWindow() { Timer1.OnTick = nullptr; }

DiscoveryHooks TransceiverWindow::WithPortNameBox(DiscoveryHooks hooks) {
    hooks.ShowPortName = [this](const std::string& name) {
        CName->setText(QString::fromStdString(name));
    };
    hooks.ShowPassedOver = [this](const std::vector<PassedOverPort>& ports) {
        SetHint(*CName,
                QString::fromStdString(PassedOverText(ports, PortPermission, Discovery_.Notes())));
    };
    return hooks;
}

}  // namespace pace
