// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a record of sends, read as the window reads it and with limits small enough to
// be reached (the first two bytes choose them), against a plain reading of the same lines: the
// same damaged lines, by number, and the same throttles. Then Forget's copy: without a
// throttle the record does not know it is the record byte for byte; without one it knows, it
// reads as the record did less that throttle.
#include <QBuffer>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "SendRecord.h"

namespace {

using pace::ThrottleKey;

// What a plain reading of the record finds.
struct Plain {
    int Damaged = 0;
    std::vector<int> DamagedNumbers;  // all of them
    std::set<ThrottleKey> Throttles;
};

Plain PlainReading(const QByteArray& record, qint64 readLimit, qint64 lineLimit) {
    QByteArray part = record;
    if (record.size() > readLimit) {
        const qsizetype start = record.size() - static_cast<qsizetype>(readLimit);
        part = record.mid(start);
        if (record[start - 1] != '\n') {
            const qsizetype end = part.indexOf('\n');
            part = end < 0 ? QByteArray() : part.mid(end + 1);
        }
    }
    QList<QByteArray> lines = part.split('\n');
    if (part.endsWith('\n') || part.isEmpty()) lines.removeLast();
    Plain plain;
    int number = 0;
    for (const QByteArray& line : lines) {
        ++number;
        const bool tooLong = line.size() > lineLimit;
        if (!tooLong && line.trimmed().isEmpty()) continue;
        const auto send = tooLong ? std::nullopt : pace::ParseSendLine(line);
        if (!send) {
            ++plain.Damaged;
            plain.DamagedNumbers.push_back(number);
            continue;
        }
        plain.Throttles.insert(send->Throttle);
    }
    return plain;
}

pace::SendRecordContents Read(QByteArray record, qint64 readLimit, qint64 lineLimit) {
    QBuffer in(&record);
    in.open(QIODevice::ReadOnly);
    return pace::ReadSendRecord(in, QStringLiteral("the record"), readLimit, lineLimit);
}

QByteArray Without(QByteArray record, ThrottleKey throttle, qint64 lineLimit) {
    QBuffer in(&record);
    in.open(QIODevice::ReadOnly);
    QByteArray copy;
    QBuffer out(&copy);
    out.open(QIODevice::WriteOnly);
    if (!pace::CopySendRecordWithout(in, out, throttle, lineLimit)) __builtin_trap();
    return copy;
}

std::set<ThrottleKey> Keys(const pace::SendRecordContents& contents) {
    std::set<ThrottleKey> keys;
    for (const auto& setup : contents.Throttles) keys.insert(setup.Throttle);
    return keys;
}

// A setup without the lines it came from, which a copy without some lines moves.
pace::ThrottleSetup WithoutLines(pace::ThrottleSetup setup) {
    setup.IdentityLine = 0;
    if (setup.Name) setup.Name->Line = 0;
    for (auto& curve : setup.Curves)
        if (curve) curve->Line = 0;
    return setup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const qint64 readLimit = data[0] == 0 ? pace::MaxSendRecordBytes : qint64{data[0]} * 16;
    const qint64 lineLimit = data[1] == 0 ? pace::MaxSendLineBytes : 32 + qint64{data[1]} * 4;
    const QByteArray record(reinterpret_cast<const char*>(data + 2),
                            static_cast<qsizetype>(size - 2));

    const pace::SendRecordContents contents = Read(record, readLimit, lineLimit);
    const Plain plain = PlainReading(record, readLimit, lineLimit);
    const bool cut = record.size() > readLimit;
    if (contents.Cut != cut || contents.DamagedLines != plain.Damaged ||
        Keys(contents) != plain.Throttles)
        __builtin_trap();
    std::vector<int> named = plain.DamagedNumbers;
    named.resize(std::min<std::size_t>(named.size(), pace::NamedDamagedLines));
    if (contents.DamagedLineNumbers != (cut ? std::vector<int>{} : named)) __builtin_trap();
    for (std::size_t i = 1; i < contents.Throttles.size(); ++i)
        if (contents.Throttles[i - 1].LastSend() < contents.Throttles[i].LastSend())
            __builtin_trap();

    // Forget's copy, of the whole record.
    const pace::SendRecordContents whole = Read(record, pace::MaxSendRecordBytes, lineLimit);
    const ThrottleKey unknown{INT_MIN, INT_MIN};
    if (!Keys(whole).contains(unknown) && Without(record, unknown, lineLimit) != record)
        __builtin_trap();
    if (whole.Throttles.empty()) return 0;
    const ThrottleKey forgotten = whole.Throttles.back().Throttle;
    const pace::SendRecordContents left =
        Read(Without(record, forgotten, lineLimit), pace::MaxSendRecordBytes, lineLimit);
    if (left.DamagedLines != whole.DamagedLines ||
        left.Throttles.size() + 1 != whole.Throttles.size())
        __builtin_trap();
    for (std::size_t i = 0; i < left.Throttles.size(); ++i)
        if (!(WithoutLines(left.Throttles[i]) == WithoutLines(whole.Throttles[i])))
            __builtin_trap();
    return 0;
}
