// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the time from starting a program's process to its window's first paint, and the
// process's peak resident memory by then, for both programs: on the offscreen platform, or on
// the platform QT_QPA_PLATFORM names (xcb, for a window on an X screen such as Xvfb's).
// References, measured in the same run: the same for a process that shows one empty widget (the
// toolkit's own floor), and for one that shows an empty widget with a menu bar and a caption
// (the floor of a window with text, which loads the fonts).
//
// Each run starts bench_startup_window in a fresh process; the time runs from just before the
// process is spawned to the moment it reports (on the same monotonic clock) that its first
// paint was flushed. The peak memory is the child's ru_maxrss as wait4() reports it.
//
//   bench_startup [RUNS]      (10 runs of each when not given)
//   QT_QPA_PLATFORM=xcb xvfb-run -a bench_startup [RUNS]
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "FirstPaint.h"

extern char** environ;

namespace {

constexpr int DefaultRuns = 10;

using pace::bench::MonotonicNs;

struct Run {
    double StartupSeconds;
    double PeakMiB;
};

std::optional<Run> StartOnce(const char* which) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* args[] = {const_cast<char*>(PACE_STARTUP_WINDOW), const_cast<char*>(which), nullptr};

    const long long start = MonotonicNs();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, PACE_STARTUP_WINDOW, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);

    long long painted = 0;
    if (std::sscanf(text.c_str(), "painted %lld", &painted) != 1 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Run{static_cast<double>(painted - start) * 1e-9,
               static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Figures {
    double StartupMedian = 0;
    double StartupBest = 0;
    double StartupWorst = 0;
    double PeakMedian = 0;
    int Runs = 0;
};

// The load average over the last minute, or -1 when the system does not say.
double LoadAverage() {
    double load[1] = {-1};
    return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* const platform = std::getenv("QT_QPA_PLATFORM");
    constexpr int Count = 4;
    const char* programs[Count] = {"bare", "floor", "pacemon", "pacecfg"};
    const char* names[Count] = {"empty widget", "menu + text", "pacemon", "pacecfg"};
    std::vector<double> startup[Count];
    std::vector<double> peak[Count];
    const double loadBefore = LoadAverage();
    // Interleaved, so that a busy moment of the machine does not fall on one program only.
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < Count; ++p)
            if (const auto r = StartOnce(programs[p])) {
                startup[p].push_back(r->StartupSeconds);
                peak[p].push_back(r->PeakMiB);
            }
    const double loadAfter = LoadAverage();

    Figures f[Count];
    for (int p = 0; p < Count; ++p)
        f[p] = {pace::bench::Percentile(startup[p], 0.5), pace::bench::Percentile(startup[p], 0),
                pace::bench::Percentile(startup[p], 1), pace::bench::Percentile(peak[p], 0.5),
                static_cast<int>(startup[p].size())};

    std::printf(
        "Start-up to the first painted window, and peak resident memory, on the %s platform,\n"
        "%d fresh processes each, interleaved. References: an empty widget shown by the same\n"
        "toolkit, and an empty widget with a menu bar and a caption. Load average %.2f before,\n"
        "%.2f after, on %ld cores.\n\n",
        platform, runs, loadBefore, loadAfter, ::sysconf(_SC_NPROCESSORS_ONLN));
    const auto ratio = [](double figure, double reference) {
        return reference > 0 ? figure / reference : 0;
    };
    for (int p = 0; p < Count; ++p)
        std::printf(
            "%-12s runs %2d  start-up median %6.1f ms (%6.1f to %6.1f ms)  %.2f x empty widget  "
            "%.2f x menu + text  peak %5.1f MiB (%.2f x empty widget)\n",
            names[p], f[p].Runs, 1e3 * f[p].StartupMedian, 1e3 * f[p].StartupBest,
            1e3 * f[p].StartupWorst, ratio(f[p].StartupMedian, f[0].StartupMedian),
            ratio(f[p].StartupMedian, f[1].StartupMedian), f[p].PeakMedian,
            ratio(f[p].PeakMedian, f[0].PeakMedian));
    return 0;
}
