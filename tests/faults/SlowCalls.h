// SPDX-License-Identifier: GPL-3.0-or-later
// Slow system calls on one device, for this process: a program (test or benchmark) linked
// with SlowCalls.cpp takes the C library's open and close through it, so that opening or
// closing a chosen path takes as long as a driver that waits for a remote device would. All
// other paths go straight through.
#pragma once

#include <chrono>
#include <string>

namespace pace::testing {

// From now on every open of `path` waits `delay` before it happens; zero ends the delay.
void SlowOpensOf(const std::string& path, std::chrono::milliseconds delay);
// From now on every close of a descriptor open on `path` waits `delay` before it happens.
void SlowClosesOf(const std::string& path, std::chrono::milliseconds delay);
// Ends both delays.
void EndSlowCalls();

// The delayed calls since the delay was set: the opens begun, and the opens and closes done.
struct SlowCallCounts {
    int OpensBegun = 0;
    int Opens = 0;
    int Closes = 0;
};
[[nodiscard]] SlowCallCounts SlowCalls();

// How many descriptors of this process are open on `path` now.
[[nodiscard]] int DescriptorsOn(const std::string& path);

}  // namespace pace::testing
