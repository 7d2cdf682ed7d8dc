// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's list of serial ports: the registry's serial-port key on Windows
// (SystemPortList_win.cpp, without Qt), QSerialPortInfo elsewhere (SystemPortList_unix.cpp,
// in the Qt library). Both the search and the port listing of the command line read this one.
#pragma once

#include <memory>

#include "PortList.h"

namespace pace {

// The system's list, with `notes` about the ports it reads; `use`, when given, marks the ports
// that the system's own use keeps the search away from at each reading.
[[nodiscard]] std::unique_ptr<PortList> MakeSystemPortList(PortNotes notes, PortUse use = {});

}  // namespace pace
