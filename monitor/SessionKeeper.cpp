// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <utility>

#include "FileName.h"
#include "Phrase.h"

namespace pace {

QString SessionFileName(const QDateTime& at) {
    // Seconds are dropped, so two starts within the same minute get the same name, and
    // FreeSessionPath tells them apart.
    return QStringLiteral("session-%1.csv").arg(at.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

QString FreeSessionPath(const QString& folder, const QDateTime& at) {
    const QDir dir(folder);
    const QString name = SessionFileName(at);
    QString path = dir.filePath(name);
    const QString stem = name.chopped(4);  // without ".csv"
    // With "session-X.csv" and "session-X-2.csv" both present, the loop tries n = 2, then n = 3,
    // and returns "session-X-3.csv".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1-%2.csv").arg(stem).arg(n));
    return path;
}

SessionKeeper::SessionKeeper(QString folder, LocalClock now)
    : Folder_(std::move(folder)), Now_(std::move(now)) {}

void SessionKeeper::Follow(const MonitorEvent& event) {
    using Kind = MonitorEvent::Kind;
    // A start opens the new file before the event is recorded, so the start row lands in it; if
    // Begin fails, Run_ stays empty and events are skipped until the next start.
    if (event.What == Kind::Started) Begin();
    if (!Run_) return;
    Record(Run_->Recorder(), event);
    // The stop or loss is recorded first, so the file gets its last row before it is closed.
    if (event.What == Kind::Stopped || event.What == Kind::Lost) Run_.reset();
}

void SessionKeeper::EndRun() {
    if (!Run_) return;
    Run_->Recorder().Stopped();
    Run_.reset();
}

void SessionKeeper::Begin() {
    // A run still open is dropped here without its recorder being told Stopped.
    Run_.reset();
    try {
        if (!QDir().mkpath(Folder_))
            throw PhraseError(
                {PACE_PHRASE("pace::SessionKeeper", "cannot create the sessions folder %1"),
                 {QuotedFileName(QDir::toNativeSeparators(Folder_).toStdString())}});
        Path_ = FreeSessionPath(Folder_, Now_());
        Run_ = std::make_unique<SessionRecording>(Path_);
        Run_->Recorder().OnFailed = [this](const Phrase& why) {
            if (OnFailed) OnFailed(why);
        };
    } catch (const std::exception& e) {
        Run_.reset();
        if (OnFailed) OnFailed(PhraseOf(e));
    }
}

}  // namespace pace
