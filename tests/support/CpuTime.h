// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time as the system counts it, of this process or of one of its threads. Linux only.
#pragma once

#include <time.h>

#include <chrono>

namespace pace::testing {

// The CPU time `clock` (a CPU-time clock of the system) reads, or none if it cannot be read.
[[nodiscard]] inline std::chrono::nanoseconds CpuTime(clockid_t clock) {
    timespec t{};
    if (::clock_gettime(clock, &t) != 0) return {};
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// CPU time used by this process so far, all its threads together.
[[nodiscard]] inline std::chrono::nanoseconds ProcessCpuTime() {
    return CpuTime(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace pace::testing
