// SPDX-License-Identifier: GPL-3.0-or-later
// How long the event loop stood still: the longest gap between the beats of a fast timer.
// For the slow-port tests and the discovery benchmark.
#pragma once

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace pace::testing {

class Heartbeat {
public:
    using Clock = std::chrono::steady_clock;

    explicit Heartbeat(std::chrono::milliseconds beat) {
        Timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            Longest = std::max(Longest, now - Last_);
            Last_ = now;
        });
        Last_ = Clock::now();
        Timer_.start(beat);
    }
    Clock::duration Longest{};

private:
    QTimer Timer_;
    Clock::time_point Last_;
};

}  // namespace pace::testing
