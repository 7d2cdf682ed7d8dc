// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON of a setup's items, shared by the setup file and the record of sends: the driver
// name, a curve, a date. Readers take untrusted text: every value's type is checked, and the
// first fault is told in words naming its key; keys they do not know are ignored.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

#include "ThrottleSetup.h"

namespace pace::json {

// The keys.
inline constexpr char CarIdKey[] = "carId";
inline constexpr char PinKey[] = "pin";
inline constexpr char TextKey[] = "text";
inline constexpr char BytesKey[] = "bytes";
inline constexpr char NumberKey[] = "number";
inline constexpr char PointsKey[] = "points";
inline constexpr char MinKey[] = "min";
inline constexpr char MaxKey[] = "max";
inline constexpr char ShapeKey[] = "shape";
inline constexpr char SentKey[] = "sent";

// A date as the files hold it: UTC, ISO 8601 with milliseconds ("2026-06-01T12:03:09.250Z").
[[nodiscard]] QString DateText(const QDateTime& when);

// The first fault of a read, as "<key>: <what is wrong>"; empty while there is none.
class Reader {
public:
    // The number at `key` of `object`; a fault when it is missing or no number.
    [[nodiscard]] double Number(const QJsonObject& object, const char* key);
    // The number at `key` as a whole number in the range of int; a fault when it is none.
    [[nodiscard]] int WholeNumber(const QJsonObject& object, const char* key);
    [[nodiscard]] QString Text(const QJsonObject& object, const char* key);
    [[nodiscard]] QJsonObject Object(const QJsonObject& object, const char* key);
    // The date at `key`; invalid when the key is missing, a fault when it is no date.
    [[nodiscard]] QDateTime OptionalDate(const QJsonObject& object, const char* key);
    void Fault(const QString& where, const QString& what);

    [[nodiscard]] bool Ok() const { return Error_.isEmpty(); }
    [[nodiscard]] const QString& Error() const { return Error_; }

private:
    [[nodiscard]] QJsonValue Value(const QJsonObject& object, const char* key);
    QString Error_;
};

// {"text": ..., "bytes": "<hex>"}; the date is the caller's.
[[nodiscard]] QJsonObject NameObject(const SentName& name);
[[nodiscard]] SentName ReadName(const QJsonObject& object, Reader& reader);

// {"points": [11 numbers], "min": ..., "max": ..., "shape": ...}; the date is the caller's.
[[nodiscard]] QJsonObject CurveObject(const SentCurve& curve);
[[nodiscard]] SentCurve ReadCurve(const QJsonObject& object, Reader& reader);

}  // namespace pace::json
