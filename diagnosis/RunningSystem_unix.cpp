// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningSystem.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "DeviceNode.h"
#include "FileText.h"
#include "PortDiagnosis.h"

namespace pace {

namespace {

// Calls `lookup` with a buffer that grows while the system asks for more.
template <class Lookup>
bool WithBuffer(const Lookup& lookup) {
    // Starts at 1 KiB and doubles while the lookup returns ERANGE, up to 1 MiB. Past that, the
    // ERANGE result is returned as failure.
    std::vector<char> buffer(1024);
    for (;;) {
        const int result = lookup(buffer);
        if (result == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return result == 0;
    }
}

std::string UserName() {
    std::string name;
    WithBuffer([&](std::vector<char>& buffer) {
        passwd entry{};
        passwd* found = nullptr;
        const int result = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        // A result of 0 with a null entry means the id has no entry, so the name stays "".
        if (result == 0 && found != nullptr) name = found->pw_name;
        return result;
    });
    return name;
}

std::vector<unsigned> SessionGroups() {
    // The effective group comes first, because getgroups may leave it out. A repeat is harmless
    // for the membership search.
    std::vector<unsigned> groups{static_cast<unsigned>(::getegid())};
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return groups;
    std::vector<gid_t> ids(static_cast<std::size_t>(count));
    // The second call may report a different count; a result of -1 adds nothing, so only the
    // effective group remains.
    const int got = ::getgroups(count, ids.data());
    for (int i = 0; i < got; ++i)
        groups.push_back(static_cast<unsigned>(ids[static_cast<std::size_t>(i)]));
    return groups;
}

// Whether a process of this name runs: the names the kernel keeps for each process.
bool Runs(const std::string& program) {
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end;
         it.increment(error)) {
        const std::string pid = it->path().filename().string();
        // Only /proc entries made of digits are processes. Others, such as "self" or "net", are
        // skipped.
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(it->path() / "comm");
        std::string name;
        // comm holds the kernel's name cut to 15 bytes, so only a program name of that length or
        // shorter can match.
        if (std::getline(in, name) && name == program) return true;
    }
    return false;
}

}  // namespace

std::string DeviceNodeGroup(const std::string& node) {
    struct stat status {};
    // An unreadable node gives "", and so does a group id with no entry in the group database.
    if (::stat(node.c_str(), &status) != 0) return {};
    std::string name;
    WithBuffer([&](std::vector<char>& buffer) {
        group entry{};
        group* found = nullptr;
        const int result =
            ::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found);
        if (result == 0 && found != nullptr) name = found->gr_name;
        return result;
    });
    return name;
}

PermissionFacts PortPermission(const std::string& portName) {
    const std::string node = DeviceNodeFor(portName);
    struct stat status {};
    // A node that cannot be stat'ed gives the default facts. Otherwise the raw group id is passed
    // on as well, so the session check works even when the group has no name.
    if (::stat(node.c_str(), &status) != 0) return {};
    return DescribePermission(DeviceNodeGroup(node), static_cast<unsigned>(status.st_gid),
                              FileText("/etc/group"), UserName(), SessionGroups());
}

std::vector<Phrase> SystemNotePhrases(const std::vector<PortEntry>& listed) {
    // Self stays 0 here, because the notes only ask whether programs run.
    return LinuxNotes(LinuxSystem{"/", Runs}, listed);
}

void MarkPortsInUse(std::vector<PortEntry>& listed) {
    // This process's own ID is passed, so its own lock files and open devices do not mark its
    // ports as in use.
    MarkLinuxPortsInUse(LinuxSystem{"/", Runs, static_cast<long long>(::getpid())}, listed);
}

}  // namespace pace
