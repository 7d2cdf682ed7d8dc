// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceNode.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pace {

std::string DeviceNodeFor(const std::string& portName) {
    // The rule of the serial stack: a name without a path is a node in /dev.
    if (portName.empty() || portName.front() == '/') return portName;
    return "/dev/" + portName;
}

bool DeviceNodeRefusesUser(const std::string& node) {
    // The effective user and groups decide, as they do for open(2).
    if (::faccessat(AT_FDCWD, node.c_str(), R_OK | W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM;
}

}  // namespace pace
