// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppendFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pace {

namespace {

// Closes the descriptor when the append ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : Fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Fd_ >= 0) ::close(Fd_);
    }
    [[nodiscard]] int Get() const { return Fd_; }

private:
    int Fd_;
};

[[nodiscard]] std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::string AppendLine(const std::string& path, std::string_view line) {
    const Descriptor file(
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.Get() < 0) return Reason(errno);
    // Another writer's line that crosses a page boundary shows in the file's size a page at a
    // time, so its end can look like a cut line here: the look at the last byte and the write
    // are made while no other append holds the file. The hold ends with the descriptor, also
    // when the process is killed; where the file system has no such holds, the append goes on
    // without.
    while (::flock(file.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat before {};
    if (::fstat(file.Get(), &before) != 0) return Reason(errno);
    std::string out;
    out.reserve(line.size() + 1);
    if (before.st_size > 0) {
        char last = '\n';
        if (::pread(file.Get(), &last, 1, before.st_size - 1) == 1 && last != '\n') out += '\n';
    }
    out += line;

    std::size_t written = 0;
    int error = 0;
    while (written < out.size()) {
        const ssize_t n = ::write(file.Get(), out.data() + written, out.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (n == 0) {
            error = ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (error == 0) return {};
    // Cut back only what this write left, when nothing has been appended after it.
    struct stat after {};
    if (written > 0 && ::fstat(file.Get(), &after) == 0 &&
        after.st_size == before.st_size + static_cast<off_t>(written)) {
        while (::ftruncate(file.Get(), before.st_size) != 0 && errno == EINTR) {
        }
    }
    return Reason(error);
}

}  // namespace pace
