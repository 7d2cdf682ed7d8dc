// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>
#include <limits>

#include "SetupChecks.h"

namespace pace::json {

// Dates are turned to UTC first so that every written date is in one zone, and they read back
// through OptionalDate's ISODateWithMs parse.
QString DateText(const QDateTime& when) { return when.toUTC().toString(Qt::ISODateWithMs); }

// Only a missing key faults here. A JSON null is defined, so it goes on to the caller's type
// check.
QJsonValue Reader::Value(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        Fault(QLatin1String(key), QCoreApplication::translate("pace::SetupJson", "missing"));
    return value;
}

void Reader::Fault(const QString& where, const QString& what) {
    // Only the first fault is kept, so the error names the earliest problem found and later ones
    // are dropped.
    if (Error_.isEmpty()) Error_ = QStringLiteral("%1: %2").arg(where, what);
}

double Reader::Number(const QJsonObject& object, const char* key) {
    const QJsonValue value = Value(object, key);
    // A missing or mistyped value gives 0.0 so the caller can go on, but the value then means
    // nothing and the caller must check Ok.
    if (value.isUndefined()) return 0.0;
    if (!value.isDouble()) {
        Fault(QLatin1String(key), QCoreApplication::translate("pace::SetupJson", "not a number"));
        return 0.0;
    }
    return value.toDouble();
}

int Reader::WholeNumber(const QJsonObject& object, const char* key) {
    const double v = Number(object, key);
    if (!Ok()) return 0;
    // The range is checked before the cast, because converting a double outside int's range is
    // undefined; a whole number past int's maximum is refused as not whole.
    if (std::trunc(v) != v || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        Fault(QLatin1String(key),
              QCoreApplication::translate("pace::SetupJson", "%1 is not a whole number")
                  .arg(QString::fromStdString(QuotedNumber(v))));
        return 0;
    }
    return static_cast<int>(v);
}

QString Reader::Text(const QJsonObject& object, const char* key) {
    const QJsonValue value = Value(object, key);
    if (value.isUndefined()) return {};
    if (!value.isString()) {
        Fault(QLatin1String(key), QCoreApplication::translate("pace::SetupJson", "not a text"));
        return {};
    }
    return value.toString();
}

QJsonObject Reader::Object(const QJsonObject& object, const char* key) {
    const QJsonValue value = Value(object, key);
    if (value.isUndefined()) return {};
    if (!value.isObject()) {
        Fault(QLatin1String(key), QCoreApplication::translate("pace::SetupJson", "not an object"));
        return {};
    }
    return value.toObject();
}

QDateTime Reader::OptionalDate(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key or null means no date and returns an invalid QDateTime without a fault; a
    // non-string, or a string ISODateWithMs cannot parse, faults.
    if (value.isUndefined() || value.isNull()) return {};
    QDateTime when;
    if (value.isString()) when = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!when.isValid())
        Fault(QLatin1String(key), QCoreApplication::translate("pace::SetupJson", "not a date"));
    return when;
}

QJsonObject NameObject(const SentName& name) {
    // toHex writes lowercase digits, two per byte.
    return QJsonObject{{QLatin1String(TextKey), name.Text},
                       {QLatin1String(BytesKey), QString::fromLatin1(name.Bytes.toHex())}};
}

SentName ReadName(const QJsonObject& object, Reader& reader) {
    SentName name;
    name.Text = reader.Text(object, TextKey);
    const QString hex = reader.Text(object, BytesKey);
    // Both texts are read before the hex is looked at, so a missing text and a missing bytes value
    // report the first one.
    if (!reader.Ok()) return name;
    const QByteArray latin = hex.toLatin1();
    // The hex must have an even length and hold only hex digits of either case, so "5A6f" gives
    // bytes 5A 6F and "5a6" is refused. Comparing the Latin-1 round trip with the original catches
    // characters toLatin1 cannot hold.
    bool hexOnly = hex.size() % 2 == 0;
    for (const char c : latin)
        hexOnly =
            hexOnly && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    if (!hexOnly || QString::fromLatin1(latin) != hex)
        reader.Fault(QLatin1String(BytesKey),
                     QCoreApplication::translate("pace::SetupJson", "not bytes in hexadecimal"));
    else
        name.Bytes = QByteArray::fromHex(latin);
    return name;
}

// The object holds no curve number or sent date; SetupFileContents adds them per entry.
QJsonObject CurveObject(const SentCurve& curve) {
    QJsonArray points;
    for (const double p : curve.Points) points.append(p);
    return QJsonObject{{QLatin1String(PointsKey), points},
                       {QLatin1String(MinKey), curve.Min},
                       {QLatin1String(MaxKey), curve.Max},
                       {QLatin1String(ShapeKey), curve.Shape}};
}

SentCurve ReadCurve(const QJsonObject& object, Reader& reader) {
    SentCurve curve;
    const QJsonValue points = object.value(QLatin1String(PointsKey));
    // The points must be a list of exactly SetupCurvePoints entries; a list of another length is
    // refused whole.
    if (!points.isArray() || points.toArray().size() != SetupCurvePoints) {
        reader.Fault(QLatin1String(PointsKey),
                     QCoreApplication::translate("pace::SetupJson", "not a list of %1 numbers")
                         .arg(SetupCurvePoints));
        return curve;
    }
    const QJsonArray list = points.toArray();
    for (int c = 0; c < SetupCurvePoints; ++c) {
        // The first non-number point is named by its throttle position, so index 4 gives "the
        // point at 40 %".
        if (!list.at(c).isDouble()) {
            reader.Fault(
                QLatin1String(PointsKey),
                QCoreApplication::translate("pace::SetupJson", "the point at %1 % is not a number")
                    .arg(c * 10));
            return curve;
        }
        curve.Points[static_cast<std::size_t>(c)] = list.at(c).toDouble();
    }
    // Min, max and shape are only required to be numbers here, and the points are not
    // range-checked either.
    curve.Min = reader.Number(object, MinKey);
    curve.Max = reader.Number(object, MaxKey);
    curve.Shape = reader.Number(object, ShapeKey);
    return curve;
}

}  // namespace pace::json
