// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "FileName.h"
#include "PhraseText.h"
#include "SetupChecks.h"
#include "SetupJson.h"
#include "WholeFile.h"

namespace pace {

namespace {

// These are the top-level keys only; the car ID, PIN, sent-date and curve field keys come from the
// json namespace.
constexpr char FormatKey[] = "format";
constexpr char VersionKey[] = "version";
constexpr char IdentitySentKey[] = "identitySent";
constexpr char NameKey[] = "name";
constexpr char CurvesKey[] = "curves";

// The file as every message names it (QuotedFileName).
[[nodiscard]] QString Quoted(const QString& fileName) {
    // The name passes through std::string as UTF-8 so that QuotedFileName can quote it.
    return QString::fromStdString(QuotedFileName(fileName.toStdString()));
}

// Every refusal carries no setup, so a caller never gets part of a file.
[[nodiscard]] SetupFileRead Refused(const QString& fileName, const QString& why) {
    return SetupFileRead{std::nullopt,
                         QCoreApplication::translate("pace::SetupFile",
                                                     "The file %1 cannot be opened as a setup: %2.")
                             .arg(Quoted(fileName), why)};
}

}  // namespace

QByteArray SetupFileContents(const ThrottleSetup& setup) {
    // QJsonObject writes its keys in sorted order, not in the order they are inserted here.
    QJsonObject document{{QLatin1String(FormatKey), QLatin1String(SetupFileFormat)},
                         {QLatin1String(VersionKey), SetupFileVersion},
                         {QLatin1String(json::CarIdKey), setup.Throttle.CarId},
                         {QLatin1String(json::PinKey), setup.Throttle.Pin}};
    // An invalid date leaves the key out, and OptionalDate reads a missing key back as an invalid
    // date.
    if (setup.IdentityWhen.isValid())
        document.insert(QLatin1String(IdentitySentKey), json::DateText(setup.IdentityWhen));
    if (setup.Name) {
        QJsonObject name = json::NameObject(*setup.Name);
        if (setup.Name->When.isValid())
            name.insert(QLatin1String(json::SentKey), json::DateText(setup.Name->When));
        document.insert(QLatin1String(NameKey), name);
    }
    QJsonArray curves;
    // Only the curves the setup holds are written, each tagged with its slot number, so a setup
    // with curves 2 and 5 gives a list of two entries; the list is written even when empty.
    for (int number = 0; number < SetupCurves; ++number) {
        const auto& curve = setup.Curves[static_cast<std::size_t>(number)];
        if (!curve) continue;
        QJsonObject object = json::CurveObject(*curve);
        object.insert(QLatin1String(json::NumberKey), number);
        if (curve->When.isValid())
            object.insert(QLatin1String(json::SentKey), json::DateText(curve->When));
        curves.append(object);
    }
    document.insert(QLatin1String(CurvesKey), curves);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

SetupFileRead ParseSetupFile(const QByteArray& contents, const QString& fileName) {
    // The parser would name the place of its first character.
    if (contents.trimmed().isEmpty())
        return Refused(fileName, QCoreApplication::translate("pace::SetupFile", "it is empty"));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(contents, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        //: %1 is the JSON reader's own reason, %2 a count of characters from the start
        return Refused(fileName,
                       QCoreApplication::translate("pace::SetupFile", "%1 at character %2")
                           .arg(parseError.errorString())
                           .arg(parseError.offset));
    if (!document.isObject())
        return Refused(fileName,
                       QCoreApplication::translate("pace::SetupFile", "it holds no JSON object"));
    const QJsonObject root = document.object();
    if (root.value(QLatin1String(FormatKey)).toString() != QLatin1String(SetupFileFormat))
        return Refused(fileName,
                       QCoreApplication::translate("pace::SetupFile",
                                                   "it is not a throttle setup (no format \"%1\")")
                           .arg(QLatin1String(SetupFileFormat)));
    const QJsonValue version = root.value(QLatin1String(VersionKey));
    // A missing or non-number version gives -1 and is refused. toInteger only converts a double
    // with no fraction, so 1.5 yields 0, which differs from 1.5, and is refused as well.
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number < 1 || number != static_cast<double>(version.toInteger()))
        return Refused(fileName,
                       QCoreApplication::translate("pace::SetupFile",
                                                   "its version is not a whole number from 1 on"));
    // The version is known to be whole here, so toInteger is exact; 2 is refused naming 2 and
    // SetupFileVersion.
    if (version.toInteger() > SetupFileVersion)
        return Refused(fileName,
                       QCoreApplication::translate("pace::SetupFile",
                                                   "it was made by a newer version (%1) than "
                                                   "this program reads (%2)")
                           .arg(version.toInteger())
                           .arg(SetupFileVersion));

    json::Reader reader;
    ThrottleSetup setup;
    setup.Origin =
        QCoreApplication::translate("pace::SetupFile", "the setup file %1").arg(Quoted(fileName));
    // The car ID and PIN are checked as numbers first, so that a fraction is named as written.
    for (const auto& [key, check] :
         {std::pair{json::CarIdKey, &CarIdProblem}, std::pair{json::PinKey, &PinProblem}}) {
        const double v = reader.Number(root, key);
        if (!reader.Ok()) break;
        if (auto problem = check(v)) return Refused(fileName, Translated(*problem));
    }
    // After the checks above these conversions succeed. If a fault is already held, Fault keeps
    // the first one, so nothing here replaces it.
    setup.Throttle.CarId = reader.WholeNumber(root, json::CarIdKey);
    setup.Throttle.Pin = reader.WholeNumber(root, json::PinKey);
    setup.IdentityWhen = reader.OptionalDate(root, IdentitySentKey);
    // The name may be left out, which leaves setup.Name empty; a name present but not an object is
    // a fault.
    if (root.contains(QLatin1String(NameKey))) {
        const QJsonObject object = reader.Object(root, NameKey);
        if (reader.Ok()) {
            // The name gets its own reader so that its fault reaches the file's reader prefixed
            // with the key, as in "name: bytes: not bytes in hexadecimal".
            json::Reader nameReader;
            SentName name = json::ReadName(object, nameReader);
            name.When = nameReader.OptionalDate(object, json::SentKey);
            if (!nameReader.Ok())
                reader.Fault(QLatin1String(NameKey), nameReader.Error());
            else
                setup.Name = name;
        }
    }
    const QJsonValue curves = root.value(QLatin1String(CurvesKey));
    // A missing curves key is allowed and toArray then gives an empty list; a value of another
    // type is a fault.
    if (!curves.isUndefined() && !curves.isArray())
        reader.Fault(QLatin1String(CurvesKey),
                     QCoreApplication::translate("pace::SetupFile", "not a list"));
    const QJsonArray list = curves.toArray();
    // The loop stops at the first fault, whether the reader already held it or this loop set it.
    for (qsizetype i = 0; i < list.size() && reader.Ok(); ++i) {
        const QString where =
            //: %1 is the file's key "curves", which stays as it is
            QCoreApplication::translate("pace::SetupFile", "%1, entry %2")
                .arg(QLatin1String(CurvesKey))
                .arg(i + 1);
        if (!list.at(i).isObject()) {
            reader.Fault(where, QCoreApplication::translate("pace::SetupFile", "not an object"));
            break;
        }
        const QJsonObject object = list.at(i).toObject();
        json::Reader curveReader;
        const double n = curveReader.Number(object, json::NumberKey);
        // The number is checked before the other fields so that an out-of-range number refuses the
        // file with its own message. A missing number instead makes curveReader fault, so the loop
        // breaks below before n is used as an index.
        if (curveReader.Ok())
            if (auto problem = CurveNumberProblem(n))
                return Refused(fileName, QStringLiteral("%1: %2").arg(where, Translated(*problem)));
        SentCurve curve = json::ReadCurve(object, curveReader);
        curve.When = curveReader.OptionalDate(object, json::SentKey);
        if (!curveReader.Ok()) {
            reader.Fault(where, curveReader.Error());
            break;
        }
        // Here n has passed CurveNumberProblem, so it is a whole number from 0 to 9.
        auto& slot = setup.Curves[static_cast<std::size_t>(n)];
        // Two entries with the same number refuse the file, for example "curves, entry 2: curve 3
        // is given twice".
        if (slot) {
            reader.Fault(
                where,
                QCoreApplication::translate("pace::SetupFile", "curve %1 is given twice").arg(n));
            break;
        }
        slot = curve;
    }
    if (!reader.Ok()) return Refused(fileName, reader.Error());
    // Even with every value well formed, the assembled setup is refused when FirstFault finds a
    // problem in it.
    if (auto fault = FirstFault(setup)) return Refused(fileName, Translated(fault->Problem));
    return SetupFileRead{setup, {}};
}

SetupFileRead ReadSetupFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Refused(path, file.errorString());
    // The size is checked before reading, and again after it.
    if (file.size() > MaxSetupFileBytes)
        return Refused(path,
                       QCoreApplication::translate("pace::SetupFile", "it is larger than %1 bytes")
                           .arg(MaxSetupFileBytes));
    // Reading one byte past the limit tells a file of exactly MaxSetupFileBytes apart from a
    // larger one, even if the file's reported size was smaller.
    const QByteArray contents = file.read(MaxSetupFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return Refused(path, file.errorString());
    if (contents.size() > MaxSetupFileBytes)
        return Refused(path,
                       QCoreApplication::translate("pace::SetupFile", "it is larger than %1 bytes")
                           .arg(MaxSetupFileBytes));
    return ParseSetupFile(contents, path);
}

std::optional<QString> WriteSetupFile(const QString& path, const ThrottleSetup& setup) {
    const auto failed = [&path](const QString& why) {
        //: %1 is the file's name, %2 the system's reason
        return QCoreApplication::translate("pace::SetupFile",
                                           "The setup file %1 could not be written: %2.")
            .arg(Quoted(path), why);
    };
    // QSaveFile writes beside the target and replaces it only at commit, so a failed write leaves
    // any earlier file in place.
    QSaveFile file(path);
    if (const auto why = OpenForRewrite(file)) return failed(*why);
    // WriteWhole's outcome is handed to PutInPlace, and any reason it returns is reported.
    if (const auto why = PutInPlace(file, WriteWhole(file, SetupFileContents(setup))))
        return failed(*why);
    return std::nullopt;
}

}  // namespace pace
