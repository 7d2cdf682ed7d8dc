// SPDX-License-Identifier: GPL-3.0-or-later
// How a test waits for a condition: on the thread with the event loop, QTest::qWaitFor, or
// PumpUntil where the loop must keep turning; on any other thread, WaitOffTheLoop.
#pragma once

#include <chrono>
#include <functional>

namespace pace::testing {

// Runs the Qt event loop until `done` holds or `timeout` passes; returns done(). Tests wait
// for a condition with QTest::qWaitFor; this is for the few whose measure needs the loop to
// stay turning: between its checks QTest::qWaitFor sleeps up to 10 ms outside the loop (Qt
// 6.4), so bytes, timers and posted events pile up meanwhile. Here the thread sleeps only
// inside the loop, woken by the next event, so a flood is read as it comes, a zero timer
// counts every turn, real timers fire on time and a busy loop in the program shows in the
// CPU time used while waiting.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

// On a thread without an event loop (a simulated device's, say): looks every millisecond
// until `done` holds or `timeout` passes; returns done().
bool WaitOffTheLoop(const std::function<bool()>& done,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace pace::testing
