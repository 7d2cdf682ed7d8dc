// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QStandardPaths>

namespace pace {

namespace {

// With the purpose "traces", the key is "folders/traces"; with the window name "main", it is
// "windows/main/geometry".
QString FolderKey(const QString& purpose) { return QStringLiteral("folders/") + purpose; }
QString WindowKey(const QString& name) {
    return QStringLiteral("windows/") + name + QStringLiteral("/geometry");
}

}  // namespace

Settings::Settings(const ProgramIdentity& program)
    : Store_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                         QString::fromUtf8(SettingsOrganization),
                                         QString::fromUtf8(program.Name))) {
    // The status is checked once, here. When it is an error, every later read gives its default,
    // but writes still go to Store_.
    Unreadable_ = Store_->status() != QSettings::NoError;
}

Settings::Settings(const QString& fileName)
    : Store_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {
    Unreadable_ = Store_->status() != QSettings::NoError;
}

Settings::~Settings() = default;

QString Settings::SidePath(const QString& purpose) const {
    const QFileInfo file(Store_->fileName());
    // A settings file with an absolute name gets side files beside it: "/cfg/Prog.conf" with the
    // purpose "x.lock" gives "/cfg/Prog-x.lock".
    if (file.isAbsolute())
        return file.absoluteDir().filePath(file.completeBaseName() + QLatin1Char('-') + purpose);
    // Kept in the registry.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // An empty result means there is no place for side files, and callers stop at it.
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(purpose);
}

QVariant Settings::Value(const QString& key) const {
    // An invalid value makes each typed getter below return its default.
    if (Unreadable_) return {};
    return Store_->value(key);
}

QString Settings::LastFolder(const QString& purpose) const { return Text(FolderKey(purpose)); }

void Settings::SetLastFolder(const QString& purpose, const QString& folder) {
    SetText(FolderKey(purpose), folder);
}

QByteArray Settings::WindowGeometry(const QString& name) const {
    const QVariant value = Value(WindowKey(name));
    // Only a byte array counts; any other kind gives an empty result, so no geometry is restored.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void Settings::SetWindowGeometry(const QString& name, const QByteArray& geometry) {
    Store_->setValue(WindowKey(name), geometry);
}

bool Settings::Flag(const QString& key, bool byDefault) const {
    const QVariant value = Value(key);
    // A value read back as text is accepted only as "true" or "false"; anything else, such as
    // "yes" or "1", gives `byDefault`.
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const QString text = value.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return byDefault;
}

void Settings::SetFlag(const QString& key, bool value) { Store_->setValue(key, value); }

QString Settings::Text(const QString& key) const {
    const QVariant value = Value(key);
    // A list, a number or a missing value gives an empty text.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void Settings::SetText(const QString& key, const QString& value) { Store_->setValue(key, value); }

QStringList Settings::Texts(const QString& key) const {
    const QVariant value = Value(key);
    // One text stored alone converts to a one-item list; any other kind gives an empty list.
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString)
        return value.toStringList();
    return {};
}

void Settings::SetTexts(const QString& key, const QStringList& values) {
    Store_->setValue(key, values);
}

// QSettings::sync also reloads changes that other processes wrote meanwhile.
void Settings::Sync() { Store_->sync(); }

}  // namespace pace
