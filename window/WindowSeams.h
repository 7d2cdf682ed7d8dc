// SPDX-License-Identifier: GPL-3.0-or-later
// What a window works through, given once as it is made: the serial port and the list of the
// ports it searches, the probe tick and the clock, the tick of the display refresh, the boxes
// and file choosers, and what the Transceiver menu asks of the program. Each outlives the
// window.
#pragma once

#include <chrono>

#include "Dialogs.h"
#include "PortList.h"
#include "SerialPort.h"
#include "SteadyClock.h"
#include "TickTimer.h"
#include "TransceiverServices.h"

namespace pace {

struct WindowSeams {
    // The interval of the display refresh: one screen refresh.
    static constexpr std::chrono::milliseconds RefreshInterval{16};

    SerialPort& Port;
    PortList& Ports;
    // The probe tick, and the test window's monitor tick.
    TickTimer& Timer;
    SteadyClock Clock;
    // Ticks once per RefreshInterval while the test window has a frame waiting to be shown; the
    // setup window leaves it alone.
    TickTimer& Refresh;
    pace::Dialogs& Dialogs;
    // None: the Transceiver menu's entries stay disabled.
    TransceiverServices* Services = nullptr;
};

}  // namespace pace
