// SPDX-License-Identifier: GPL-3.0-or-later
// The setup file: a throttle's setup (car ID and PIN, driver name, any of its curves with
// their dates) in a JSON document that names its format and version, so that a racer can keep
// a setup, rebuild it after a reset and give it to a team mate or a second throttle.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "ThrottleSetup.h"

namespace pace {

inline constexpr char SetupFileFormat[] = "pace-throttle-setup";
inline constexpr int SetupFileVersion = 1;
inline constexpr char SetupFileSuffix[] = "pacesetup";  // the file name's extension, no dot
inline constexpr char SetupFileMimeType[] = "application/x-pace-setup";
// A setup file is a few kilobytes; a larger one is refused before it is read.
inline constexpr qint64 MaxSetupFileBytes = 1 << 20;

// The document of `setup` (UTF-8 JSON, indented, ended by a line end).
[[nodiscard]] QByteArray SetupFileContents(const ThrottleSetup& setup);

// A setup read from a file, or why it was refused (the whole file: nothing of it is taken).
struct SetupFileRead {
    std::optional<ThrottleSetup> Setup;
    QString Error;
};

// Reads `contents`, named `fileName` in messages and in the setup's Origin. Refused: text
// that is no JSON object (with the parser's reason and place), another format, a version
// newer than SetupFileVersion (naming both), a missing or mistyped value, and any value the
// window would refuse (SetupProblem). Keys it does not know are ignored.
[[nodiscard]] SetupFileRead ParseSetupFile(const QByteArray& contents, const QString& fileName);

// Reads the file at `path` as ParseSetupFile does; a file that cannot be read, or is larger
// than MaxSetupFileBytes, is refused with the reason.
[[nodiscard]] SetupFileRead ReadSetupFile(const QString& path);

// Writes `setup` to `path` whole or not at all: into a new file beside it that takes the
// name only once it is complete. Returns the reason when it could not; nothing when written.
[[nodiscard]] std::optional<QString> WriteSetupFile(const QString& path,
                                                    const ThrottleSetup& setup);

}  // namespace pace
