// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the benchmark programs share: figures from samples, CPU time, event pumping.
#pragma once

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace pace::bench {

using Clock = std::chrono::steady_clock;

// 500000 bit/s, and 11 bits a byte on the line (start bit, 8 data bits, 2 stop bits).
inline constexpr double LineBytesPerSecond = 500000.0 / 11.0;

// The value below which `fraction` of the samples lie (nearest rank); 0 without samples.
inline double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline double CpuSeconds(clockid_t clock) {
    timespec t{};
    ::clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
// CPU time of the calling thread, and of the whole process.
inline double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }
// How often the calling thread has gone to sleep waiting for something (its voluntary
// context switches): each is a wake-up later.
inline long ThreadWaits() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// While it lives, one process a core spins at the idle scheduling class (SCHED_IDLE): it runs
// only when nothing else wants the core, so no core halts, and what else runs is not slowed
// beyond sharing the caches. Its CPU time is its own, not the benchmark's.
class BusyCores {
public:
    BusyCores() {
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        const pid_t parent = ::getpid();
        for (unsigned i = 0; i < cores; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                // Only system calls and a loop after the fork: the parent has threads. The
                // spinner ends with the benchmark, even when the benchmark is killed.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() != parent) ::_exit(0);
                const sched_param param{};
                ::sched_setscheduler(0, SCHED_IDLE, &param);
                volatile unsigned long spins = 0;
                while (true) spins = spins + 1;
            }
            if (pid > 0) Children_.push_back(pid);
        }
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;
    ~BusyCores() {
        for (const pid_t pid : Children_) ::kill(pid, SIGKILL);
        for (const pid_t pid : Children_) ::waitpid(pid, nullptr, 0);
    }

private:
    std::vector<pid_t> Children_;
};

// Runs the event loop until `done` holds or `timeout` passes; looks at `done` every `check`.
inline bool RunEventsUntil(const std::function<bool()>& done, Clock::duration timeout,
                           std::chrono::milliseconds check = std::chrono::milliseconds(1)) {
    const auto deadline = Clock::now() + timeout;
    QEventLoop loop;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (done() || Clock::now() >= deadline) loop.quit();
    });
    if (done()) return true;
    watch.start(check);
    loop.exec();
    return done();
}

}  // namespace pace::bench
