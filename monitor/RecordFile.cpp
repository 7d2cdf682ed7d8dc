// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFile.h"

#include <QDateTime>
#include <QDir>
#include <stdexcept>

namespace pace {

namespace {

// Quotes the path, with the system's separators, for the error messages below, e.g.
// 'C:\runs\lap.csv' on Windows.
std::string Named(const QString& path) {
    return "'" + QDir::toNativeSeparators(path).toStdString() + "'";
}

}  // namespace

// Truncate empties a file that is already there. Because the throw comes from the constructor, no
// SessionRecording exists, so MonitorRecordings::RecordInto(path, replayed) fails before it stops
// the recording that ran.
RecordFile::RecordFile(const QString& path) : File_(path) {
    // Unbuffered: every row is handed to the system by the write that adds it.
    if (!File_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw std::runtime_error("cannot create the recording " + Named(path) + ": " +
                                 File_.errorString().toStdString());
}

void RecordFile::Append(std::string_view text) {
    const auto size = static_cast<qint64>(text.size());
    // A short write counts as a failure, as a failed flush does. The first Append is the header
    // that TelemetryRecorder's constructor writes, so a failure while Written_ is still false is
    // reported as the file not being created.
    if (File_.write(text.data(), size) != size || !File_.flush())
        throw std::runtime_error(
            (Written_ ? "the recording to " + Named(File_.fileName()) + " has stopped: "
                      : "cannot create the recording " + Named(File_.fileName()) + ": ") +
            File_.errorString().toStdString());
    Written_ = true;
}

WallTime LocalWallTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // offsetFromUtc is in seconds; dividing by 60 gives OffsetMinutes, e.g. 7200 s east of UTC
    // becomes 120.
    return {d.year(),   d.month(),  d.day(),  t.hour(),
            t.minute(), t.second(), t.msec(), now.offsetFromUtc() / 60};
}

SessionRecording::SessionRecording(const QString& path)
    : File_(path), Recorder_(File_, std::chrono::steady_clock::now, LocalWallTime) {}

std::unique_ptr<TelemetrySource> OpenReplay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the recording " + Named(path) + ": " +
                                 file.errorString().toStdString());
    // The size is checked before reading, so an oversized file is refused without being loaded;
    // read still takes at most one byte past the limit.
    if (file.size() > MaxRecordingFileBytes)
        throw std::runtime_error(Named(path) + " is not a recording: it is larger than " +
                                 std::to_string(MaxRecordingFileBytes >> 20) + " MiB");
    const QByteArray text = file.read(MaxRecordingFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot read the recording " + Named(path) + ": " +
                                 file.errorString().toStdString());
    try {
        return std::make_unique<RecordingSource>(RecordedTelemetry(ReadRecording(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())))));
    } catch (const RecordingFormatError& e) {
        throw std::runtime_error(Named(path) + " is not a recording: " + e.what());
    }
}

}  // namespace pace
