// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port and the port list a program searches, as its command line asks: the real
// serial port with the system's list (or the ports named), or with --demo the demo port alone.
#pragma once

#include <chrono>
#include <memory>

#include "CommandLine.h"
#include "Discovery.h"
#include "PortList.h"
#include "SerialPort.h"

namespace pace {

struct ProgramSeams {
    std::unique_ptr<SerialPort> Port;
    std::unique_ptr<PortList> Ports;
};

// With --demo: the demo port, listed alone under its name, its stream timed by `clock`; what
// its throttle takes is printed on standard output when that is a terminal. Otherwise the
// real serial port and PortListFor(options).
[[nodiscard]] ProgramSeams SeamsFor(const CommandLineOptions& options,
                                    SteadyClock clock = std::chrono::steady_clock::now);

}  // namespace pace
