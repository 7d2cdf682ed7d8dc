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
#include "TelemetrySource.h"

namespace pace {

class DemoPort;

struct ProgramSeams {
    std::unique_ptr<SerialPort> Port;
    std::unique_ptr<PortList> Ports;
    // The demo port when Port is one (owned by Port), else none.
    DemoPort* Demo = nullptr;
};

// With --demo or a replay: the demo port, listed alone under its name, streaming the demo lap
// or `replay`, timed by `clock`; what its throttle takes is printed on standard output when
// that is a terminal and the recording does not go there. Otherwise the real serial port and
// PortListFor(options).
[[nodiscard]] ProgramSeams SeamsFor(const CommandLineOptions& options,
                                    std::unique_ptr<TelemetrySource> replay = nullptr,
                                    SteadyClock clock = std::chrono::steady_clock::now);

}  // namespace pace
