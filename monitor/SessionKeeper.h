// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every run of the test window: each run, from its start to its stop or the loss of the
// transceiver, is recorded into a file of its own in a folder, named by the local time of its
// start, so that nothing driven is lost because no recording was asked for.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "Phrase.h"
#include "SessionRecording.h"
#include "Telemetry.h"

namespace pace {

// "session-YYYY-MM-DD-HHMM.csv" for a session begun at `at`.
[[nodiscard]] QString SessionFileName(const QDateTime& at);

// A free name in `folder` for a session begun at `at`: SessionFileName, or with "-2", "-3" ...
// before ".csv" when a file of that name is there already.
[[nodiscard]] QString FreeSessionPath(const QString& folder, const QDateTime& at);

class SessionKeeper {
public:
    using LocalClock = std::function<QDateTime()>;
    // The folder is made when the first run begins.
    explicit SessionKeeper(QString folder, LocalClock now = &QDateTime::currentDateTime);

    // Follows the monitor: a start opens the run's file, the stop or the loss closes it.
    void Follow(const MonitorEvent& event);
    // Ends the run being kept now, as Close ends it: its file gets its stop row and is closed.
    // The next start begins a run again.
    void EndRun();

    [[nodiscard]] const QString& Folder() const { return Folder_; }
    // The file of the run being kept; empty between runs.
    [[nodiscard]] QString Current() const { return Run_ ? Path_ : QString(); }

    // A run that cannot be kept (its file cannot be made or written): why, once per run. The
    // monitoring goes on, and the next run tries again.
    std::function<void(const Phrase&)> OnFailed;

private:
    // A new run: its file in the folder.
    void Begin();

    QString Folder_;
    LocalClock Now_;
    QString Path_;
    std::unique_ptr<SessionRecording> Run_;
};

}  // namespace pace
