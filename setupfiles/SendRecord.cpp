// SPDX-License-Identifier: GPL-3.0-or-later
#include "SendRecord.h"

#include <QCoreApplication>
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
#include "WholeFile.h"

namespace pace {

namespace {

constexpr char AtKey[] = "at";
constexpr char SentKindKey[] = "sent";
constexpr char IdentityKind[] = "id";
constexpr char NameKind[] = "name";
constexpr char CurveKind[] = "curve";

// The lock beside the record, taken for at most SendRecordLockWaitMs.
class RecordLock {
public:
    explicit RecordLock(const QString& path) : Lock_(path + QStringLiteral(".lock")) {
        Held_ = Lock_.tryLock(SendRecordLockWaitMs);
    }
    [[nodiscard]] bool Held() const { return Held_; }
    // Whether another program holds it; otherwise a lock not held could not be made.
    [[nodiscard]] bool HeldByAnother() const {
        return !Held_ && Lock_.error() == QLockFile::LockFailedError;
    }

private:
    QLockFile Lock_;
    bool Held_ = false;
};

// Reads lines of at most `limit` bytes (without the '\n') from blocks of the device; a longer
// line is passed over (or handed to `longPiece` piece by piece, for a copy), never held whole.
class LineReader {
public:
    LineReader(QIODevice& in, qint64 limit) : In_(in), Limit_(limit) {}

    // The next line without its '\n'; nothing at the end. `tooLong` tells a line longer than
    // the limit (given empty; all its bytes, '\n' included, went to `longPiece`), `ended`
    // false the last line when it has no '\n'.
    template <class LongPiece>
    [[nodiscard]] std::optional<QByteArray> Next(bool& tooLong, bool& ended,
                                                 LongPiece&& longPiece) {
        tooLong = false;
        ended = true;
        QByteArray line;
        bool newline = false;
        const auto longer = [&] {
            tooLong = true;
            longPiece(QByteArrayView(line));
            line.clear();
        };
        while (!newline && (At_ < Block_.size() || Fill())) {
            const qsizetype end = Block_.indexOf('\n', At_);
            newline = end >= 0;
            const qsizetype stop = newline ? end + 1 : Block_.size();
            const QByteArrayView piece(Block_.constData() + At_, stop - At_);
            At_ = stop;
            if (!tooLong && line.size() + piece.size() > Limit_ + 1) longer();
            if (tooLong)
                longPiece(piece);
            else
                line += piece;
        }
        if (!tooLong && !newline && line.size() > Limit_) longer();
        if (tooLong) return QByteArray();
        if (line.isEmpty()) return std::nullopt;
        if (newline)
            line.chop(1);
        else
            ended = false;  // the last line, cut short
        return line;
    }

private:
    // The next block of the device; false at its end (or at an error, which is the device's).
    bool Fill() {
        constexpr qint64 BlockBytes = qint64{16} << 10;
        Block_ = In_.read(BlockBytes);
        At_ = 0;
        return !Block_.isEmpty();
    }

    QIODevice& In_;
    qint64 Limit_;
    QByteArray Block_;
    qsizetype At_ = 0;
};

// What a read tells of the damaged lines it skipped, naming the first ones by their numbers.
[[nodiscard]] QString DamagedLinesNote(const SendRecordContents& contents, const QString& named) {
    const int damaged = contents.DamagedLines;
    const bool one = damaged == 1;
    if (contents.DamagedLineNumbers.empty())  // a cut record: its lines are not counted
        //: %1 names the record of sends
        return (one ? QCoreApplication::translate(
                          "pace::SendRecord",
                          "In the part of %1 that was read, 1 line is damaged and was skipped.")
                    : QCoreApplication::translate(
                          "pace::SendRecord",
                          "In the part of %1 that was read, %n lines are damaged and were skipped.",
                          nullptr, damaged))
            .arg(named);
    QStringList numbers;
    for (const int number : contents.DamagedLineNumbers) numbers << QString::number(number);
    if (one)
        //: %1 is the line's number, %2 names the record of sends
        return QCoreApplication::translate("pace::SendRecord",
                                           "Line %1 of %2 is damaged and was skipped.")
            .arg(numbers[0], named);
    const int more = damaged - static_cast<int>(numbers.size());
    if (more == 0) {
        const QString last = numbers.takeLast();
        //: %1 lists line numbers ("3, 8"), %2 is the last one, %3 names the record of sends
        return QCoreApplication::translate("pace::SendRecord",
                                           "Lines %1 and %2 of %3 are damaged and were skipped.")
            .arg(numbers.join(QStringLiteral(", ")), last, named);
    }
    //: %1 counts the damaged lines, %2 names the record of sends, %3 lists the first lines'
    //: numbers ("3, 8, 12, 13, 20"), %n counts the others
    return QCoreApplication::translate(
               "pace::SendRecord",
               "%1 lines of %2 are damaged and were skipped: lines %3 and %n more.", nullptr, more)
        .arg(QString::number(damaged), named, numbers.join(QStringLiteral(", ")));
}

}  // namespace

QString DefaultSendRecordPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QLatin1String(SendRecordFileName));
}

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
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    json::Reader reader;
    Send send;
    send.When = reader.OptionalDate(object, AtKey);
    send.Throttle.CarId = reader.WholeNumber(object, json::CarIdKey);
    send.Throttle.Pin = reader.WholeNumber(object, json::PinKey);
    const QString kind = reader.Text(object, SentKindKey);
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
    return QCoreApplication::translate("pace::SendRecord", "the record of sends %1")
        .arg(QString::fromStdString(QuotedFileName(Path_.toStdString())));
}

std::optional<QString> SendRecord::Append(const Send& send) {
    QString error;
    if (!QDir().mkpath(QFileInfo(Path_).absolutePath())) {
        error = QCoreApplication::translate("pace::SendRecord", "its folder cannot be made");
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
    return QCoreApplication::translate("pace::SendRecord",
                                       "The send went out, but %1 could not be written: %2.")
        .arg(Named(), error);
}

SendRecordContents ReadSendRecord(QIODevice& in, const QString& origin, qint64 readLimit,
                                  qint64 lineLimit) {
    SendRecordContents contents;
    const qint64 size = in.size();
    bool skip = false;  // a line cut by the read limit
    if (size > readLimit) {
        contents.Cut = true;
        // From the first whole line of the last readLimit bytes.
        char before = '\n';
        skip = in.seek(size - readLimit - 1) && in.getChar(&before) && before != '\n';
    }
    LineReader reader(in, lineLimit);
    bool tooLong = false;
    bool ended = true;
    const auto passOver = [](QByteArrayView) {};
    if (skip) (void)reader.Next(tooLong, ended, passOver);
    std::map<ThrottleKey, ThrottleSetup> throttles;
    int number = 0;
    while (auto line = reader.Next(tooLong, ended, passOver)) {
        ++number;
        if (line->trimmed().isEmpty() && !tooLong) continue;
        const auto send = tooLong ? std::nullopt : ParseSendLine(*line);
        if (!send) {
            ++contents.DamagedLines;
            if (!contents.Cut &&
                contents.DamagedLineNumbers.size() < static_cast<std::size_t>(NamedDamagedLines))
                contents.DamagedLineNumbers.push_back(number);
            continue;
        }
        auto& setup = throttles[send->Throttle];
        setup.Throttle = send->Throttle;
        setup.Origin = origin;
        Apply(setup, *send, contents.Cut ? 0 : number);
    }
    for (auto& [key, setup] : throttles) contents.Throttles.push_back(std::move(setup));
    std::stable_sort(
        contents.Throttles.begin(), contents.Throttles.end(),
        [](const ThrottleSetup& a, const ThrottleSetup& b) { return a.LastSend() > b.LastSend(); });
    return contents;
}

bool CopySendRecordWithout(QIODevice& in, QIODevice& out, ThrottleKey throttle, qint64 lineLimit) {
    // Gathered into writes of about CopyBlockBytes each.
    constexpr qsizetype CopyBlockBytes = qsizetype{64} << 10;
    QByteArray block;
    bool written = true;
    const auto write = [&](QByteArrayView bytes) {
        block.append(bytes);
        if (block.size() < CopyBlockBytes) return;
        written = written && WriteWhole(out, block);
        block.clear();
    };
    LineReader reader(in, lineLimit);
    bool tooLong = false;
    bool ended = true;
    while (auto line = reader.Next(tooLong, ended, write)) {
        if (!written) break;
        if (tooLong) continue;  // copied piece by piece already
        const auto send = ParseSendLine(*line);
        if (send && send->Throttle == throttle) continue;
        write(*line);
        if (ended) write("\n");
    }
    return written && WriteWhole(out, block);
}

SendRecordContents SendRecord::Read() {
    QFile file(Path_);
    SendRecordContents contents;
    if (file.exists() && !file.open(QIODevice::ReadOnly)) contents.ReadError = file.errorString();
    if (file.isOpen()) {
        contents = ReadSendRecord(file, Named(), ReadLimit_);
        if (file.error() != QFileDevice::NoError) contents.ReadError = file.errorString();
    }

    QStringList notes;
    if (!contents.ReadError.isEmpty() && contents.ReadError != ReadErrorTold_)
        notes << QCoreApplication::translate("pace::SendRecord", "%1 could not be read: %2.")
                     .arg(Named(), contents.ReadError);
    ReadErrorTold_ = contents.ReadError;
    if (contents.Cut && !CutTold_)
        notes << QCoreApplication::translate("pace::SendRecord",
                                             "%1 is larger than %2: only its end was read.")
                     .arg(Named(), QLocale::system().formattedDataSize(ReadLimit_));
    CutTold_ = CutTold_ || contents.Cut;
    if (contents.DamagedLines > 0 && contents.DamagedLines != DamagedTold_)
        notes << DamagedLinesNote(contents, Named());
    DamagedTold_ = contents.DamagedLines;
    if (!notes.isEmpty()) {
        QString text = notes.join(QLatin1Char(' '));
        text[0] = text[0].toUpper();
        contents.Notice = text;
    }
    return contents;
}

std::optional<QString> SendRecord::Forget(ThrottleKey throttle) {
    const auto failed = [this](const QString& why) {
        return QCoreApplication::translate("pace::SendRecord",
                                           "The throttle could not be taken out of %1: %2.")
            .arg(Named(), why);
    };
    QFile file(Path_);
    if (!file.exists()) return std::nullopt;
    const RecordLock lock(Path_);
    if (lock.HeldByAnother())
        return failed(
            QCoreApplication::translate("pace::SendRecord", "another program is writing it"));
    if (!file.open(QIODevice::ReadOnly)) return failed(file.errorString());
    // Made also when the lock could not be (a full or read-only disk): the copy then tells the
    // system's reason, and it takes the record's place only under the lock.
    QSaveFile copy(Path_);
    if (const auto why = OpenForRewrite(copy)) return failed(*why);
    const bool copied = CopySendRecordWithout(file, copy, throttle);
    if (file.error() != QFileDevice::NoError) {
        copy.cancelWriting();
        return failed(file.errorString());
    }
    if (!lock.Held()) {
        const QString why =
            copied && copy.flush()
                ? QCoreApplication::translate("pace::SendRecord", "its lock file %1 cannot be made")
                      .arg(QString::fromStdString(
                          QuotedFileName((Path_ + QStringLiteral(".lock")).toStdString())))
                : copy.errorString();
        copy.cancelWriting();
        return failed(why);
    }
    // Windows renames nothing over a file that is open: the record is closed first.
    file.close();
    if (const auto why = PutInPlace(copy, copied)) return failed(*why);
    return std::nullopt;
}

}  // namespace pace
