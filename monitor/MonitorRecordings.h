// SPDX-License-Identifier: GPL-3.0-or-later
// The recordings of the test window: the File menu's recording into a file chosen, the
// recorders the program adds (--record), and every run kept in a folder. They follow the
// telemetry monitor and say what the recording line below the window shows. Qt Core only; the
// window keeps the menu and the line.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Phrase.h"
#include "SessionKeeper.h"
#include "SessionRecording.h"
#include "SteadyClock.h"
#include "Telemetry.h"
#include "TelemetryRecorder.h"

namespace pace {

class MonitorRecordings {
public:
    // `monitor` tells whether a run goes on when a recording begins or ends; it outlives this.
    // `clock` times the recording line.
    MonitorRecordings(const TelemetryMonitor& monitor, SteadyClock clock);
    MonitorRecordings(const MonitorRecordings&) = delete;
    MonitorRecordings& operator=(const MonitorRecordings&) = delete;

    // What the monitor told: each recorder hears it, the kept run begins with the start and
    // ends with the stop or the loss.
    void Follow(const MonitorEvent& event);

    // `recorder` follows the monitor from now on; during a run it begins with a start row now.
    void RecordTo(TelemetryRecorder& recorder);
    // `recorder` follows no more; during a run it ends with a stop row.
    void StopRecordingTo(TelemetryRecorder& recorder);

    // Records into a new file at `path` in place of the recording that ran. Throws
    // std::runtime_error (PhraseError where the message is this program's) naming the file when it
    // is the file `replayed` (the recording being played, which it would replace) or cannot be
    // made; the recording that ran goes on then.
    void RecordInto(const QString& path, const QString& replayed);
    // Records into `recording`, made for `path` ("-": standard output), in place of the one
    // that ran.
    void RecordInto(std::unique_ptr<SessionRecording> recording, const QString& path);
    // Ends the recording: the file gets its stop row during a run, and is closed.
    void StopRecording();
    [[nodiscard]] bool Recording() const { return Recording_ != nullptr; }
    // The file recorded into now; empty when none.
    [[nodiscard]] const QString& RecordingPath() const { return RecordingPath_; }

    // Keeps every run from now on, each in a file of its own in `folder`; a run going on now
    // is kept from its next start. The keeper that kept before ends its run with a stop row.
    void KeepSessionsIn(const QString& folder);
    // Keeps no more runs; the run being kept ends with a stop row.
    void KeepNoSessions();
    // The keeper of every run, none when runs are not kept.
    [[nodiscard]] const SessionKeeper* Keeper() const { return Keeper_.get(); }

    // A part of the recording line, in the user's language: what is recorded, the word before
    // the file's name ("in", or none), the file's name, and for how long.
    struct LinePart {
        QString What;
        QString In;
        QString Name;
        QString Time;
    };
    // The recording's part, then the kept run's; none for what does not record now.
    [[nodiscard]] std::vector<LinePart> LineParts() const;
    // "Recording lap.csv — 0:01:05": a part on one line.
    [[nodiscard]] static QString OneLine(const LinePart& part);
    // The parts, each on a line of its own; empty when nothing records.
    [[nodiscard]] QString Text() const;
    // The whole paths of what records now, with the system's separators, the recording first.
    [[nodiscard]] QStringList Paths() const;

    // A recording or a kept run failed: why. The monitoring goes on.
    std::function<void(const Phrase&)> OnFailed;
    // What records may have changed: a recording or the keeping switched, a run began or ended.
    std::function<void()> OnChanged;

private:
    void Failed(const Phrase& why) const;
    void Changed() const;

    const TelemetryMonitor& Monitor_;
    SteadyClock Clock_;
    std::vector<TelemetryRecorder*> Recorders_;
    std::unique_ptr<SessionKeeper> Keeper_;
    // The File menu's recording, its file and when it began.
    std::unique_ptr<SessionRecording> Recording_;
    QString RecordingPath_;
    std::chrono::steady_clock::time_point RecordingSince_{};
    // When the run going on began.
    std::chrono::steady_clock::time_point RunSince_{};
};

}  // namespace pace
