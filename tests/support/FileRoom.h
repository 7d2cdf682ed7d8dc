// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that is full at a given size, without a disk of that size: `work` runs in a child
// process whose files may grow to at most `room` bytes (the limit is the process's), where a
// write past it fails with "File too large" as a full disk's fails. What `work` returns comes
// back as text. Linux only.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace pace::testing {

template <class Work>
[[nodiscard]] std::string SaidWithFileRoom(rlim_t room, Work work) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string said = work();
        (void)!::write(fds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string said;
    char buffer[1024];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the child did not end well)";
    return said;
}

}  // namespace pace::testing
