// SPDX-License-Identifier: GPL-3.0-or-later
// The record of sends: every send that went out, one JSON line each, appended to a file in the
// user's data folder, and what it makes known of each throttle. Sends carry no address and
// nothing can be read back from a throttle, so this record is all this PC knows of what a
// throttle holds.
//
// A line: {"at":"<UTC ISO date>","carId":7,"pin":1234,"sent":"id"}, or "sent":"name" with
// "name":{"text":...,"bytes":"<hex>"}, or "sent":"curve" with "curve":{"number":3,
// "points":[11 numbers],"min":...,"max":...,"shape":...}. carId and pin name the throttle as
// the window showed it; for "id" they are also what was sent.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <optional>
#include <vector>

#include "ThrottleSetup.h"

namespace pace {

inline constexpr char SendRecordFileName[] = "sends.jsonl";
// Only the last this many bytes of a longer record are read.
inline constexpr qint64 MaxSendRecordBytes = qint64{64} << 20;
// A line longer than this is damaged (a send's line is a few hundred bytes).
inline constexpr qint64 MaxSendLineBytes = qint64{64} << 10;
// How many damaged lines a notice names by their numbers; it counts the others.
inline constexpr int NamedDamagedLines = 5;
// How long an append or a Forget waits for another program's hold on the record.
inline constexpr int SendRecordLockWaitMs = 500;

// The record in the user's application data folder (the application's name must be set).
[[nodiscard]] QString DefaultSendRecordPath();

// One send as its line, ended by '\n'.
[[nodiscard]] QByteArray SendLine(const Send& send);
// The send of one line (with or without its '\n'); nothing for a damaged line: no JSON
// object, a missing or mistyped value, an unknown kind of send, a curve number outside 0 to 9.
[[nodiscard]] std::optional<Send> ParseSendLine(QByteArrayView line);

// What a read of the record found.
struct SendRecordContents {
    // Each throttle the record knows, the one sent to last first; Origin names the record.
    std::vector<ThrottleSetup> Throttles;
    int DamagedLines = 0;  // skipped
    // The numbers of the first NamedDamagedLines of them, from 1; none when the record was cut
    // (its lines are not counted from its start then).
    std::vector<int> DamagedLineNumbers;
    bool Cut = false;   // the record is longer than the read limit: only its end was read
    QString ReadError;  // the record could not be read (a missing record is an empty one)
    // What to tell the user about the above; only the first time a read finds it.
    std::optional<QString> Notice;
};

// Reads a record of sends from `in` (open for reading, at its start) as SendRecord::Read does,
// without telling anything: only its last `readLimit` bytes, lines longer than `lineLimit` bytes
// damaged; each throttle's Origin is `origin`.
[[nodiscard]] SendRecordContents ReadSendRecord(QIODevice& in, const QString& origin,
                                                qint64 readLimit = MaxSendRecordBytes,
                                                qint64 lineLimit = MaxSendLineBytes);

// Copies the record of sends `in` (open for reading, at its start) to `out` without the lines
// of `throttle`: every other line as it was, byte for byte, damaged ones and one left without
// its line end too. False when a write to `out` fell short (`in`'s error is `in`'s to tell).
[[nodiscard]] bool CopySendRecordWithout(QIODevice& in, QIODevice& out, ThrottleKey throttle,
                                         qint64 lineLimit = MaxSendLineBytes);

// The record of sends in one file, with a lock file beside it that keeps two programs from
// appending or rewriting at the same time.
class SendRecord {
public:
    // `readLimit`: how many bytes at the end of the record a read takes at most.
    explicit SendRecord(QString path, qint64 readLimit = MaxSendRecordBytes);

    [[nodiscard]] const QString& Path() const { return Path_; }

    // Appends `send` in one write (AppendLine): when another program holds the record longer
    // than SendRecordLockWaitMs, it is written all the same. Returns what to tell the user
    // when the record could not be written, once until a later append succeeds; the send
    // itself stands either way.
    [[nodiscard]] std::optional<QString> Append(const Send& send);

    // Reads the record: damaged lines are skipped and counted, the lines folded into one
    // setup per throttle, later sends over earlier ones.
    [[nodiscard]] SendRecordContents Read();

    // Removes every line of `throttle` from the record, leaving every other line (damaged
    // ones too) as it was: through a complete new copy, written and flushed, that then takes
    // the record's place. When any of it fails the record stays as it was; returns the reason
    // then (the system's, or that another program holds the record).
    [[nodiscard]] std::optional<QString> Forget(ThrottleKey throttle);

private:
    [[nodiscard]] QString Named() const;

    QString Path_;
    qint64 ReadLimit_;
    bool FailureTold_ = false;
    int DamagedTold_ = 0;
    bool CutTold_ = false;
    QString ReadErrorTold_;
};

}  // namespace pace
