// SPDX-License-Identifier: GPL-3.0-or-later
// The ports that the system's own use keeps the search away from, on a Linux system read
// below a root directory (PortDiagnosis.h).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>

#include "DeviceNode.h"
#include "FileText.h"
#include "PortDiagnosis.h"

namespace pace {

namespace fs = std::filesystem;

namespace {

// The device's name below /dev: ttyS0, pts/3; "" for a node elsewhere.
std::string NameBelowDev(const std::string& node) {
    const std::string dev = "/dev/";
    if (node.compare(0, dev.size(), dev) != 0) return {};
    return node.substr(dev.size());
}

// A process ID written as decimal digits, alone in `text` or followed by more (a lock file:
// "  812\n", or "812\nprogram\nhost\n"); 0 when there is none.
long long DecimalProcessId(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    long long pid = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), pid);
    if (error != std::errc() || end == text.data() + at) return 0;
    if (end != text.data() + text.size() && !std::isspace(static_cast<unsigned char>(*end)))
        return 0;
    return pid > 0 ? pid : 0;
}

// The process ID a lock file names: as text, or as the four bytes of a binary number, the
// older way; 0 when it names none.
long long LockFileProcessId(const std::string& text) {
    if (const long long pid = DecimalProcessId(text); pid > 0) return pid;
    if (text.size() != 4) return 0;
    std::int32_t pid = 0;
    std::memcpy(&pid, text.data(), sizeof pid);
    return pid > 0 ? pid : 0;
}

// Whether `name` is a process ID (the folders of /proc that are processes).
bool IsProcessId(const std::string& name) {
    return !name.empty() && name.size() < 20 &&
           name.find_first_not_of("0123456789") == std::string::npos;
}

class ProcessTable {
public:
    explicit ProcessTable(const LinuxSystem& system) : System_(system) {}

    [[nodiscard]] bool Runs(long long pid) const {
        std::error_code error;
        return pid > 0 && pid != System_.Self && fs::is_directory(Folder(pid), error);
    }
    [[nodiscard]] std::string Name(long long pid) const {
        std::string name = FileText(Folder(pid) / "comm");
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.pop_back();
        // A name is short: the kernel cuts it to 15 bytes.
        if (name.size() > 64) name.resize(64);
        return name;
    }

private:
    [[nodiscard]] fs::path Folder(long long pid) const {
        return System_.Root / "proc" / std::to_string(pid);
    }
    const LinuxSystem& System_;
};

std::vector<std::string> Consoles(const fs::path& root) {
    std::istringstream in(FileText(root / "sys/class/tty/console/active"));
    std::vector<std::string> names;
    for (std::string name; in >> name;) names.push_back(name);
    return names;
}

// The live process that a lock file of the device names; 0 for none.
long long LockHolder(const fs::path& root, const std::string& device,
                     const ProcessTable& processes) {
    std::string file = "LCK.." + device;
    for (char& c : file)
        if (c == '/') c = '_';
    for (const char* folder : {"run/lock", "var/lock"}) {
        const long long pid = LockFileProcessId(FileText(root / folder / file));
        if (processes.Runs(pid)) return pid;
    }
    return 0;
}

}  // namespace

void MarkLinuxPortsInUse(const LinuxSystem& system, std::vector<PortEntry>& listed) {
    const ProcessTable processes(system);
    const std::vector<std::string> consoles = Consoles(system.Root);
    // The ports still to be looked for among the open files, by device node.
    std::map<std::string, std::vector<PortEntry*>> byNode;
    for (auto& entry : listed) {
        if (entry.LeftAlone) continue;
        const std::string node = DeviceNodeFor(entry.PortName);
        const std::string device = NameBelowDev(node);
        if (device.empty()) continue;
        if (std::find(consoles.begin(), consoles.end(), device) != consoles.end()) {
            entry.LeftAlone = PortLeftAlone{PortLeftAlone::Reason::SystemConsole};
            continue;
        }
        if (const long long pid = LockHolder(system.Root, device, processes); pid > 0) {
            entry.LeftAlone = PortLeftAlone{PortLeftAlone::Reason::InUse, processes.Name(pid), pid};
            continue;
        }
        byNode[node].push_back(&entry);
    }
    if (byNode.empty()) return;

    // Each process's open files, as far as the system shows them, until every port is found
    // or the bound is reached.
    int looked = 0;
    std::error_code error;
    const fs::path proc = system.Root / "proc";
    for (fs::directory_iterator it(proc, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsProcessId(name)) continue;
        long long pid = 0;
        std::from_chars(name.data(), name.data() + name.size(), pid);
        if (pid == system.Self) continue;
        std::error_code fdError;
        for (fs::directory_iterator fd(it->path() / "fd", fdError), fdEnd; !fdError && fd != fdEnd;
             fd.increment(fdError)) {
            if (++looked > MaxOpenFilesLookedAt) return;
            std::error_code linkError;
            const fs::path target = fs::read_symlink(fd->path(), linkError);
            if (linkError) continue;
            const auto found = byNode.find(target.string());
            if (found == byNode.end()) continue;
            for (PortEntry* entry : found->second)
                entry->LeftAlone =
                    PortLeftAlone{PortLeftAlone::Reason::InUse, processes.Name(pid), pid};
            byNode.erase(found);
            if (byNode.empty()) return;
        }
    }
}

}  // namespace pace
