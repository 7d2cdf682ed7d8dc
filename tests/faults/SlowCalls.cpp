// SPDX-License-Identifier: GPL-3.0-or-later
// Defined in the program itself, these open and close come before the C library's in every
// lookup, the toolkit's calls included; each passes on to the next definition (the C
// library's, or a sanitizer's) after its delay.
#include "SlowCalls.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace pace::testing {
namespace {

struct Delays {
    std::mutex Lock;
    std::string OpenPath;
    long long OpenMs = 0;
    std::string ClosePath;
    long long CloseMs = 0;
    std::atomic<bool> AnyClose{false};
    std::atomic<int> OpensBegun{0};
    std::atomic<int> OpensDone{0};
    std::atomic<int> ClosesDone{0};
};

Delays& State() {
    static Delays delays;
    return delays;
}

void Wait(long long ms) {
    timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0) {
    }
}

// The delay of an open of `path`, in ms; 0 for none.
long long OpenDelay(const char* path) {
    if (path == nullptr) return 0;
    auto& s = State();
    const std::lock_guard lock(s.Lock);
    return s.OpenPath == path ? s.OpenMs : 0;
}

// The path a descriptor is open on, or "" when it cannot be told.
std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const auto n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return {};
    return std::string(target, static_cast<std::size_t>(n));
}

long long CloseDelay(int fd) {
    auto& s = State();
    if (!s.AnyClose) return 0;
    const auto path = PathOf(fd);
    const std::lock_guard lock(s.Lock);
    return !path.empty() && s.ClosePath == path ? s.CloseMs : 0;
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool HasMode(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

// Runs `open` (the next definition of the call) after the delay for `path`, if any.
template <class F>
int OpenSlowly(const char* path, F open) {
    const auto delay = OpenDelay(path);
    if (delay > 0) {
        ++State().OpensBegun;
        Wait(delay);
    }
    const int fd = open();
    if (delay > 0) ++State().OpensDone;
    return fd;
}

// The mode argument of an open, present only when the flags ask for one.
#define PACE_OPEN_MODE(flags, mode)                         \
    mode_t mode = 0;                                        \
    if (pace::testing::HasMode(flags)) {                    \
        va_list args;                                       \
        va_start(args, flags);                              \
        mode = static_cast<mode_t>(va_arg(args, unsigned)); \
        va_end(args);                                       \
    }

}  // namespace

void SlowOpensOf(const std::string& path, std::chrono::milliseconds delay) {
    auto& s = State();
    const std::lock_guard lock(s.Lock);
    s.OpenPath = path;
    s.OpenMs = delay.count();
    s.OpensBegun = 0;
    s.OpensDone = 0;
}

void SlowClosesOf(const std::string& path, std::chrono::milliseconds delay) {
    auto& s = State();
    const std::lock_guard lock(s.Lock);
    s.ClosePath = path;
    s.CloseMs = delay.count();
    s.ClosesDone = 0;
    s.AnyClose = delay.count() > 0;
}

void EndSlowCalls() {
    SlowOpensOf({}, std::chrono::milliseconds(0));
    SlowClosesOf({}, std::chrono::milliseconds(0));
}

SlowCallCounts SlowCalls() { return {State().OpensBegun, State().OpensDone, State().ClosesDone}; }

int DescriptorsOn(const std::string& path) {
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return -1;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const int fd = std::atoi(entry->d_name);
        if (fd != own && PathOf(fd) == path) ++count;
    }
    ::closedir(dir);
    return count;
}

}  // namespace pace::testing

extern "C" {

// The C library's own names and signatures.
int open(const char* path, int flags, ...) {
    PACE_OPEN_MODE(flags, mode)
    using Open = int (*)(const char*, int, ...);
    static const auto next = pace::testing::Next<Open>("open");
    return pace::testing::OpenSlowly(path, [&] { return next(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    PACE_OPEN_MODE(flags, mode)
    using Open = int (*)(const char*, int, ...);
    static const auto next = pace::testing::Next<Open>("open64");
    return pace::testing::OpenSlowly(path, [&] { return next(path, flags, mode); });
}

int openat(int dirfd, const char* path, int flags, ...) {
    PACE_OPEN_MODE(flags, mode)
    using OpenAt = int (*)(int, const char*, int, ...);
    static const auto next = pace::testing::Next<OpenAt>("openat");
    return pace::testing::OpenSlowly(path, [&] { return next(dirfd, path, flags, mode); });
}

int openat64(int dirfd, const char* path, int flags, ...) {
    PACE_OPEN_MODE(flags, mode)
    using OpenAt = int (*)(int, const char*, int, ...);
    static const auto next = pace::testing::Next<OpenAt>("openat64");
    return pace::testing::OpenSlowly(path, [&] { return next(dirfd, path, flags, mode); });
}

int close(int fd) {
    using Close = int (*)(int);
    static const auto next = pace::testing::Next<Close>("close");
    const auto delay = pace::testing::CloseDelay(fd);
    if (delay > 0) pace::testing::Wait(delay);
    const int result = next(fd);
    if (delay > 0) ++pace::testing::State().ClosesDone;
    return result;
}
}
