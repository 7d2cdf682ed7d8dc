// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortList.h"

namespace pace {

std::string DeviceNameFor(const std::string& portName) {
#ifdef _WIN32
    // The Win32 device namespace: needed from COM10 on, harmless below. A name already in it
    // stays as it is.
    const std::string prefix = "\\\\.\\";
    if (portName.compare(0, prefix.size(), prefix) == 0) return portName;
    return prefix + portName;
#else
    return portName;
#endif
}

}  // namespace pace
