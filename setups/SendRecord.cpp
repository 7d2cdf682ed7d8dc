// SPDX-License-Identifier: GPL-3.0-or-later
#include "SendRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <utility>

#include "AppendFile.h"
#include "FileName.h"
#include "SetupChecks.h"
#include "SetupJson.h"

namespace pace {

namespace {

// Every line holds the send's date under "at" and its kind under "sent"; the kind's value is also
// the key of the object holding a name or curve.
constexpr char AtKey[] = "at";
constexpr char SentKindKey[] = "sent";
constexpr char IdentityKind[] = "id";
constexpr char NameKind[] = "name";
constexpr char CurveKind[] = "curve";

// The lock beside the record, taken for at most SendRecordLockWaitMs.
class RecordLock {
public:
    // The lock file lies beside the record as "<path>.lock"; Held_ is false when tryLock timed out
    // or failed, and the QLockFile gives up the lock when this object is destroyed.
    explicit RecordLock(const QString& path) : Lock_(path + QStringLiteral(".lock")) {
        Held_ = Lock_.tryLock(SendRecordLockWaitMs);
    }
    [[nodiscard]] bool Held() const { return Held_; }

private:
    QLockFile Lock_;
    bool Held_ = false;
};

// Reads lines of at most MaxSendLineBytes; the rest of a longer line is passed over (or
// handed to `longPiece` piece by piece, for a copy).
class LineReader {
public:
    explicit LineReader(QFile& file) : File_(file) {}

    // The next line without its '\n'; nothing at the end of the file. `tooLong` tells a line
    // longer than MaxSendLineBytes (given empty; its pieces went to `longPiece`), `ended`
    // false the last line when it has no '\n'.
    template <class LongPiece>
    [[nodiscard]] std::optional<QByteArray> Next(bool& tooLong, bool& ended,
                                                 LongPiece&& longPiece) {
        tooLong = false;
        ended = true;
        QByteArray line = File_.readLine(MaxSendLineBytes + 1);
        // An empty read means the end of the file (or a read error, which callers check on the
        // file afterwards).
        if (line.isEmpty()) return std::nullopt;
        if (line.endsWith('\n')) {
            line.chop(1);
            return line;
        }
        // A read without '\n' at the end of the file is the last line, cut short; ended false lets
        // a copy keep it without adding a '\n'.
        if (File_.atEnd()) {
            ended = false;  // the last line, cut short
            return line;
        }
        // A read without '\n' that is not at the end means the line runs past the limit: its first
        // piece and every later piece up to the one ending in '\n' go to longPiece, and the empty
        // result counts it as one line.
        tooLong = true;
        longPiece(line);
        while (!File_.atEnd()) {
            const QByteArray piece = File_.readLine(MaxSendLineBytes + 1);
            if (piece.isEmpty()) break;
            longPiece(piece);
            if (piece.endsWith('\n')) break;
        }
        return QByteArray();
    }

private:
    QFile& File_;
};

// Example: (1, "damaged line", "damaged lines") gives "1 damaged line"; 3 gives "3 damaged lines".
[[nodiscard]] QString Plural(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

QString DefaultSendRecordPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QLatin1String(SendRecordFileName));
}

// Compact JSON has no newline inside, so each send is exactly one line; a curve's number is added
// into the curve's own object, beside its points.
QByteArray SendLine(const Send& send) {
    QJsonObject line{{QLatin1String(AtKey), json::DateText(send.When)},
                     {QLatin1String(json::CarIdKey), send.Throttle.CarId},
                     {QLatin1String(json::PinKey), send.Throttle.Pin}};
    if (std::holds_alternative<SentIdentity>(send.What)) {
        line.insert(QLatin1String(SentKindKey), QLatin1String(IdentityKind));
    } else if (const auto* name = std::get_if<SentName>(&send.What)) {
        line.insert(QLatin1String(SentKindKey), QLatin1String(NameKind));
        line.insert(QLatin1String(NameKind), json::NameObject(*name));
    } else if (const auto* curve = std::get_if<SentCurveNumbered>(&send.What)) {
        QJsonObject object = json::CurveObject(curve->Curve);
        object.insert(QLatin1String(json::NumberKey), curve->Number);
        line.insert(QLatin1String(SentKindKey), QLatin1String(CurveKind));
        line.insert(QLatin1String(CurveKind), object);
    }
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<Send> ParseSendLine(QByteArrayView line) {
    // '\n' then '\r' are chopped, so lines ending in CRLF parse as well.
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    // The Reader keeps only its first fault and reads on after it, so one Ok check after a group
    // of reads covers all of them.
    json::Reader reader;
    Send send;
    send.When = reader.OptionalDate(object, AtKey);
    send.Throttle.CarId = reader.WholeNumber(object, json::CarIdKey);
    send.Throttle.Pin = reader.WholeNumber(object, json::PinKey);
    const QString kind = reader.Text(object, SentKindKey);
    // A missing "at" gives an invalid date without a fault, so a dateless line is refused here.
    if (!reader.Ok() || !send.When.isValid()) return std::nullopt;
    if (kind == QLatin1String(IdentityKind)) {
        send.What = SentIdentity{};
    } else if (kind == QLatin1String(NameKind)) {
        const QJsonObject name = reader.Object(object, NameKind);
        if (!reader.Ok()) return std::nullopt;
        send.What = json::ReadName(name, reader);
    } else if (kind == QLatin1String(CurveKind)) {
        const QJsonObject curve = reader.Object(object, CurveKind);
        if (!reader.Ok()) return std::nullopt;
        SentCurveNumbered numbered;
        numbered.Number = reader.WholeNumber(curve, json::NumberKey);
        numbered.Curve = json::ReadCurve(curve, reader);
        // Refused also when the number names a curve the checks refuse.
        if (CurveNumberProblem(numbered.Number)) return std::nullopt;
        send.What = numbered;
    } else {
        return std::nullopt;
    }
    if (!reader.Ok()) return std::nullopt;
    return send;
}

SendRecord::SendRecord(QString path, qint64 readLimit)
    : Path_(std::move(path)), ReadLimit_(readLimit) {}

QString SendRecord::Named() const {
    return QStringLiteral("the record of sends %1")
        .arg(QString::fromStdString(QuotedFileName(Path_.toStdString())));
}

// The lock is taken but the line is written even when it is not held. After a failure only the
// first message is returned; later failures return nothing until a success clears FailureTold_, so
// each run of failing sends is told once.
std::optional<QString> SendRecord::Append(const Send& send) {
    QString error;
    if (!QDir().mkpath(QFileInfo(Path_).absolutePath())) {
        error = QStringLiteral("its folder cannot be made");
    } else {
        // Written also without the lock: appends of whole lines in one write do not mix.
        const RecordLock lock(Path_);
        const QByteArray line = SendLine(send);
        const std::string why =
            AppendLine(QFile::encodeName(Path_).toStdString(), line.toStdString());
        error = QString::fromStdString(why);
    }
    if (error.isEmpty()) {
        FailureTold_ = false;
        return std::nullopt;
    }
    if (FailureTold_) return std::nullopt;
    FailureTold_ = true;
    return QStringLiteral("The send went out, but %1 could not be written: %2.")
        .arg(Named(), error);
}

// Reads the whole record, or only its last ReadLimit_ bytes when it is larger, applies each good
// line to its throttle's setup in file order, and counts blank-free lines it cannot parse as
// damaged.
SendRecordContents SendRecord::Read() {
    SendRecordContents contents;
    QFile file(Path_);
    if (file.exists() && !file.open(QIODevice::ReadOnly)) contents.ReadError = file.errorString();
    std::map<ThrottleKey, ThrottleSetup> throttles;
    if (file.isOpen()) {
        const qint64 size = file.size();
        if (size > ReadLimit_) {
            contents.Cut = true;
            // From the first whole line of the last ReadLimit_ bytes.
            char before = '\n';
            // The byte just before the last ReadLimit_ bytes is read first: for size 1000 and
            // limit 100 that is byte 899, leaving the position at 900; if it is not '\n', byte 900
            // starts mid-line, so that partial line is passed over.
            if (file.seek(size - ReadLimit_ - 1) && file.getChar(&before) && before != '\n') {
                bool tooLong = false;
                bool ended = true;
                (void)LineReader(file).Next(tooLong, ended, [](const QByteArray&) {});
            }
        }
        LineReader reader(file);
        int number = 0;
        bool tooLong = false;
        bool ended = true;
        while (auto line = reader.Next(tooLong, ended, [](const QByteArray&) {})) {
            ++number;
            // Blank lines are neither damaged nor applied, but they are counted, so line numbers
            // match the file.
            if (line->trimmed().isEmpty() && !tooLong) continue;
            const auto send = tooLong ? std::nullopt : ParseSendLine(*line);
            if (!send) {
                ++contents.DamagedLines;
                continue;
            }
            auto& setup = throttles[send->Throttle];
            setup.Throttle = send->Throttle;
            setup.Origin = Named();
            Apply(setup, *send, contents.Cut ? 0 : number);
        }
        if (file.error() != QFileDevice::NoError) contents.ReadError = file.errorString();
    }
    for (auto& [key, setup] : throttles) contents.Throttles.push_back(std::move(setup));
    // The map yields throttles in ThrottleKey order, and the stable sort puts the latest send
    // first while keeping that order among equal dates.
    std::stable_sort(
        contents.Throttles.begin(), contents.Throttles.end(),
        [](const ThrottleSetup& a, const ThrottleSetup& b) { return a.LastSend() > b.LastSend(); });

    QStringList notes;
    // Each note is given only when it changes: a read error differing from the last one told, the
    // cut once for this object, and a damaged count differing from the last.
    if (!contents.ReadError.isEmpty() && contents.ReadError != ReadErrorTold_)
        notes << QStringLiteral("%1 could not be read: %2.").arg(Named(), contents.ReadError);
    ReadErrorTold_ = contents.ReadError;
    if (contents.Cut && !CutTold_)
        notes << QStringLiteral("%1 is larger than %2: only its end was read.")
                     .arg(Named(), QLocale::system().formattedDataSize(ReadLimit_));
    CutTold_ = CutTold_ || contents.Cut;
    if (contents.DamagedLines > 0 && contents.DamagedLines != DamagedTold_)
        notes << QStringLiteral("%1 of %2 could not be read and %3 skipped.")
                     .arg(Plural(contents.DamagedLines, "damaged line", "damaged lines"), Named(),
                          QLatin1String(contents.DamagedLines == 1 ? "was" : "were"));
    DamagedTold_ = contents.DamagedLines;
    if (!notes.isEmpty()) {
        QString text = notes.join(QLatin1Char(' '));
        // Every note begins with Named() ("the record of sends …"), so the first letter is raised
        // to start the sentence.
        text[0] = text[0].toUpper();
        contents.Notice = text;
    }
    return contents;
}

// Rewrites the record without the throttle's lines through a QSaveFile copy. The lock is required
// here, since a line appended while the copy is made would be lost when the copy replaces the
// file. Lines that do not parse are kept, and any read or write failure cancels the copy and
// leaves the record as it was.
std::optional<QString> SendRecord::Forget(ThrottleKey throttle) {
    const auto failed = [this](const QString& why) {
        return QStringLiteral("The throttle could not be taken out of %1: %2.").arg(Named(), why);
    };
    QFile file(Path_);
    if (!file.exists()) return std::nullopt;
    const RecordLock lock(Path_);
    if (!lock.Held()) return failed(QStringLiteral("another program is writing it"));
    if (!file.open(QIODevice::ReadOnly)) return failed(file.errorString());
    QSaveFile copy(Path_);
    if (!copy.open(QIODevice::WriteOnly)) return failed(copy.errorString());
    LineReader reader(file);
    bool tooLong = false;
    bool ended = true;
    bool writing = true;
    const auto write = [&](const QByteArray& bytes) {
        // writing stays false after the first short write, so commit is skipped and the copy
        // cancelled.
        writing = writing && copy.write(bytes) == bytes.size();
    };
    while (auto line = reader.Next(tooLong, ended, write)) {
        // An over-long line is copied unchanged, never parsed, and so is kept.
        if (tooLong) continue;  // copied piece by piece already
        const auto send = ParseSendLine(*line);
        if (send && send->Throttle == throttle) continue;
        write(*line);
        // No '\n' is added after a last line that had none, so kept lines stay byte for byte.
        if (ended) write(QByteArray("\n"));
    }
    if (file.error() != QFileDevice::NoError) {
        copy.cancelWriting();
        return failed(file.errorString());
    }
    if (!writing || !copy.commit()) {
        const QString why = copy.errorString();
        copy.cancelWriting();
        return failed(why);
    }
    return std::nullopt;
}

}  // namespace pace
