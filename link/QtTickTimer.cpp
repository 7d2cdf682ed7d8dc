// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTickTimer.h"

namespace pace {

// Each tick checks OnTick anew, so a handler set or cleared later takes effect, and ticks with
// none set pass silently; the connection ends with Timer_.
QtTickTimer::QtTickTimer(std::chrono::milliseconds interval) {
    Timer_.setInterval(interval);
    Timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer_, &QTimer::timeout, &Timer_, [this] {
        if (OnTick) OnTick();
    });
}

// Leaves a running timer alone, so its tick phase holds; Restart's start() instead begins a full
// interval again.
void QtTickTimer::SwitchOn() {
    if (!Timer_.isActive()) Timer_.start();
}

void QtTickTimer::Restart() { Timer_.start(); }

void QtTickTimer::SwitchOff() { Timer_.stop(); }

bool QtTickTimer::IsOn() const { return Timer_.isActive(); }

}  // namespace pace
