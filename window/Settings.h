// SPDX-License-Identifier: GPL-3.0-or-later
// What a program remembers between runs (QSettings, in the system's usual place): the recent
// files, the folder used last for each purpose, the windows' places, and the few choices the
// programs keep. A settings file that is missing, cannot be read or is damaged gives the
// defaults, never an error; a value of the wrong kind is its default too.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "Identity.h"

namespace pace {

class Settings {
public:
    // The user's settings of `program`, where the system keeps them.
    explicit Settings(const ProgramIdentity& program);
    // Settings kept in the INI file `fileName` (for tests).
    explicit Settings(const QString& fileName);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The folder used last for `purpose` ("recordings", "traces", ...); empty when none.
    [[nodiscard]] QString LastFolder(const QString& purpose) const;
    void SetLastFolder(const QString& purpose, const QString& folder);

    // The saved geometry of the window `name` (QWidget::saveGeometry); empty when none.
    [[nodiscard]] QByteArray WindowGeometry(const QString& name) const;
    void SetWindowGeometry(const QString& name, const QByteArray& geometry);

    // A flag or a text kept under `key`, for the choices a program remembers.
    [[nodiscard]] bool Flag(const QString& key, bool byDefault) const;
    void SetFlag(const QString& key, bool value);
    [[nodiscard]] QString Text(const QString& key) const;
    void SetText(const QString& key, const QString& value);
    // A list of texts kept under `key` (one text kept there reads as a list of it).
    [[nodiscard]] QStringList Texts(const QString& key) const;
    void SetTexts(const QString& key, const QStringList& values);

    // The path of a file that belongs to these settings, named after them and `purpose` (the
    // marks of open windows): beside the settings file, or where the registry holds them, in the
    // program's local data folder. Empty when there is no such folder.
    [[nodiscard]] QString SidePath(const QString& purpose) const;

    // Writes what changed out now (it is written at the end anyway).
    void Sync();

private:
    // The value under `key`, or an invalid one when the file could not be read.
    [[nodiscard]] QVariant Value(const QString& key) const;

    std::unique_ptr<QSettings> Store_;
    // The file could not be read: every value is its default.
    bool Unreadable_ = false;
};

}  // namespace pace
