// SPDX-License-Identifier: GPL-3.0-or-later
#include "Waiting.h"

#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace pace::testing {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        // Runs the event loop for a short round; it sleeps until an event or the round's end.
        QEventLoop round;
        QTimer::singleShot(std::chrono::milliseconds(5), &round, &QEventLoop::quit);
        round.exec();
    }
    return true;
}

bool WaitOffTheLoop(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace pace::testing
