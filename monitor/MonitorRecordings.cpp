// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonitorRecordings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "FileName.h"
#include "PhraseText.h"
#include "TimeText.h"

namespace pace {

namespace {

// Whether the two names are one file that is there (also through a link).
[[nodiscard]] bool SameFile(const QString& a, const QString& b) {
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

}  // namespace

MonitorRecordings::MonitorRecordings(const TelemetryMonitor& monitor, SteadyClock clock)
    : Monitor_(monitor), Clock_(std::move(clock)) {}

void MonitorRecordings::Follow(const MonitorEvent& event) {
    for (auto* recorder : Recorders_) Record(*recorder, event);
    if (Keeper_) Keeper_->Follow(event);
    if (event.What == MonitorEvent::Kind::Started) RunSince_ = Clock_();
    // A kept run begins with the start and ends with the stop or the loss.
    if (event.What != MonitorEvent::Kind::Frame) Changed();
}

void MonitorRecordings::RecordTo(TelemetryRecorder& recorder) {
    Recorders_.push_back(&recorder);
    recorder.OnFailed = [this](const Phrase& why) { Failed(why); };
    if (Monitor_.Running()) recorder.Started(Monitor_.CarCode());
}

void MonitorRecordings::StopRecordingTo(TelemetryRecorder& recorder) {
    const auto found = std::find(Recorders_.begin(), Recorders_.end(), &recorder);
    if (found == Recorders_.end()) return;
    Recorders_.erase(found);
    if (Monitor_.Running()) recorder.Stopped();
    recorder.OnFailed = nullptr;
}

void MonitorRecordings::RecordInto(const QString& path, const QString& replayed) {
    if (!replayed.isEmpty() && SameFile(path, replayed))
        throw PhraseError({PACE_PHRASE("pace::MonitorRecordings",
                                       "%1 is being replayed; record into another file."),
                           {QuotedFileName(QDir::toNativeSeparators(path).toStdString())}});
    RecordInto(std::make_unique<SessionRecording>(path), path);
}

void MonitorRecordings::RecordInto(std::unique_ptr<SessionRecording> recording,
                                   const QString& path) {
    StopRecording();
    Recording_ = std::move(recording);
    RecordingPath_ = path;
    RecordingSince_ = Clock_();
    RecordTo(Recording_->Recorder());
    Changed();
}

void MonitorRecordings::StopRecording() {
    if (Recording_) {
        StopRecordingTo(Recording_->Recorder());
        Recording_.reset();
    }
    RecordingPath_.clear();
    Changed();
}

void MonitorRecordings::KeepSessionsIn(const QString& folder) {
    KeepNoSessions();
    Keeper_ = std::make_unique<SessionKeeper>(folder);
    Keeper_->OnFailed = [this](const Phrase& why) { Failed(why); };
    Changed();
}

void MonitorRecordings::KeepNoSessions() {
    if (Keeper_) Keeper_->EndRun();
    Keeper_.reset();
    Changed();
}

std::vector<MonitorRecordings::LinePart> MonitorRecordings::LineParts() const {
    std::vector<LinePart> parts;
    const auto since = [this](std::chrono::steady_clock::time_point start) {
        const double seconds = std::chrono::duration<double>(Clock_() - start).count();
        return QString::fromStdString(ClockText(seconds, 0));
    };
    if (Recording_) {
        const QString name =
            RecordingPath_ == QLatin1String("-")
                //: In the recording line where --record - writes to standard output.
                ? QCoreApplication::translate("pace::MonitorRecordings", "standard output")
                : QFileInfo(RecordingPath_).fileName();
        //: The recording line: "Recording lap.csv — 0:01:05". Where the window is narrow this
        //: and the time make a line of their own, the file's name below: keep it short.
        parts.push_back({QCoreApplication::translate("pace::MonitorRecordings", "Recording"),
                         QString(), name, since(RecordingSince_)});
    }
    if (Keeper_ && !Keeper_->Current().isEmpty())
        parts.push_back(
            //: The recording line: "Keeping this run in session-2026-06-01-1405.csv — 0:01:05".
            //: Where the window is narrow this and the time make a line of their own, the next
            //: words and the file's name below: keep it short.
            {QCoreApplication::translate("pace::MonitorRecordings", "Keeping this run"),
             //: The words before the file's name in "Keeping this run in session….csv".
             QCoreApplication::translate("pace::MonitorRecordings", "in"),
             QFileInfo(Keeper_->Current()).fileName(), since(RunSince_)});
    return parts;
}

QString MonitorRecordings::OneLine(const LinePart& part) {
    return part.What + (part.In.isEmpty() ? QString() : QLatin1Char(' ') + part.In) +
           QLatin1Char(' ') + part.Name + QStringLiteral(" \u2014 ") + part.Time;
}

QString MonitorRecordings::Text() const {
    QStringList lines;
    for (const LinePart& part : LineParts()) lines << OneLine(part);
    return lines.join(QLatin1Char('\n'));
}

QStringList MonitorRecordings::Paths() const {
    QStringList paths;
    if (Recording_) paths << QDir::toNativeSeparators(RecordingPath_);
    if (Keeper_ && !Keeper_->Current().isEmpty())
        paths << QDir::toNativeSeparators(Keeper_->Current());
    return paths;
}

void MonitorRecordings::Failed(const Phrase& why) const {
    if (OnFailed) OnFailed(why);
}

void MonitorRecordings::Changed() const {
    if (OnChanged) OnChanged();
}

}  // namespace pace
