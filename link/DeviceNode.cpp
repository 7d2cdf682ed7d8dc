// SPDX-License-Identifier: GPL-3.0-or-later
// What the system says about a port's device node: its group and whether its access rights
// let this user in. Windows has no device nodes.
#include "PortAdvice.h"

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>
#endif

namespace pace {

#ifndef _WIN32

std::string DeviceNodeFor(const std::string& portName) {
    // The rule of the serial stack: a name without a path is a node in /dev.
    if (portName.empty() || portName.front() == '/') return portName;
    return "/dev/" + portName;
}

std::string DeviceNodeGroup(const std::string& node) {
    struct stat status {};
    if (::stat(node.c_str(), &status) != 0) return {};
    std::vector<char> buffer(1024);
    for (;;) {
        group entry{};
        group* found = nullptr;
        const int result =
            ::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found);
        if (result == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return result == 0 && found != nullptr ? std::string(found->gr_name) : std::string();
    }
}

bool DeviceNodeRefusesUser(const std::string& node) {
    // The effective user and groups decide, as they do for open(2).
    if (::faccessat(AT_FDCWD, node.c_str(), R_OK | W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM;
}

#else

std::string DeviceNodeFor(const std::string& portName) { return portName; }
std::string DeviceNodeGroup(const std::string&) { return {}; }
bool DeviceNodeRefusesUser(const std::string&) { return false; }

#endif

}  // namespace pace
