// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortList.h"

namespace pace {

std::string DeviceNameFor(const std::string& portName) {
#ifdef _WIN32
    return "\\\\.\\" + portName;
#else
    return portName;
#endif
}

}  // namespace pace
