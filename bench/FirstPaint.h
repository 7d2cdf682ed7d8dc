// SPDX-License-Identifier: GPL-3.0-or-later
// The moment a window is first painted, for the benchmarks that time a program's start in a
// child process: the monotonic clock both sides read, and the event filter that prints
// "painted NANOSECONDS" once the first paint and the flush that follows it in the same pass are
// done, then quits the event loop; given a file, it first saves there what the screen shows of
// the window at that moment (the first frame itself, not a fresh rendering). Linux only.
#pragma once

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>

namespace pace::bench {

// Nanoseconds on the monotonic clock, the same in every process.
inline long long MonotonicNs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class FirstPaint : public QObject {
public:
    FirstPaint() = default;
    explicit FirstPaint(QString grabTo) : GrabTo_(std::move(grabTo)) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Seen_) {
            Seen_ = true;
            auto* const window = qobject_cast<QWidget*>(object);
            QTimer::singleShot(0, [this, window] {
                if (window && !GrabTo_.isEmpty())
                    window->screen()->grabWindow(window->winId()).save(GrabTo_);
                std::printf("painted %lld\n", MonotonicNs());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    QString GrabTo_;
    bool Seen_ = false;
};

}  // namespace pace::bench
