// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionRecording.h"

#include <QDateTime>
#include <chrono>

namespace pace {

WallTime LocalWallTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // offsetFromUtc is in seconds, so an offset of 3600 gives 60 minutes.
    return {d.year(),   d.month(),  d.day(),  t.hour(),
            t.minute(), t.second(), t.msec(), now.offsetFromUtc() / 60};
}

SessionRecording::SessionRecording(const QString& path)
    : File_(path.toStdString()), Recorder_(File_, std::chrono::steady_clock::now, LocalWallTime) {}

}  // namespace pace
