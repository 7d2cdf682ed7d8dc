// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports as --list-ports prints them: one line each, with what is known of the
// port and whether it can be opened now.
#pragma once

#include <string>
#include <vector>

namespace pace {

// The lines for the ports `names` in the order given, or, when it is empty, for every port
// the system lists. Each port is opened and closed again to see whether it can be.
[[nodiscard]] std::vector<std::string> PortReportLines(const std::vector<std::string>& names);

}  // namespace pace
