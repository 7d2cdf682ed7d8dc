// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports as --list-ports prints them: one line each, with what is known of the
// port and whether it can be opened now, then what the system tells about its serial devices.
#pragma once

#include <string>
#include <vector>

#include "PortList.h"

namespace pace {

// The lines for the ports of `list` (the one the search reads), in its order, then its notes.
// Each port but a Bluetooth link is opened and closed again to see whether it can be; nothing
// is written to any.
[[nodiscard]] std::vector<std::string> PortReportLines(PortList& list);

}  // namespace pace
