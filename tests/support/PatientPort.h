// SPDX-License-Identifier: GPL-3.0-or-later
// The real serial port for tests of something other than how long an open may take: on a
// loaded machine the open of an ordinary pseudo-terminal can now and then outlast the short
// wait of the programs' port, which would pass it over for a round; these tests must not. Its
// StartOpen waits as its Open does, so that a tick stepped by hand ends with the port open,
// as a real tick period leaves time for.
#pragma once

#include <chrono>
#include <string>

#include "QtSerialPort.h"

namespace pace::testing {

inline constexpr std::chrono::milliseconds PatientOpenWait{10000};

class PatientPort : public QtSerialPort {
public:
    PatientPort() : QtSerialPort(PatientOpenWait) {}
    void StartOpen(const std::string& deviceName) override { SerialPort::StartOpen(deviceName); }
};

}  // namespace pace::testing
