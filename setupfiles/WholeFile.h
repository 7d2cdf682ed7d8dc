// SPDX-License-Identifier: GPL-3.0-or-later
// A file the user keeps, rewritten whole or not at all: a new copy beside it (QSaveFile) takes
// its name only once every byte of it is written, and what fails is told with the system's
// reason ("No space left on device").
#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace pace {

// Opens `file` for the rewrite, unbuffered (WriteWhole). Returns the system's reason when it
// cannot: for a file there that may not be written (a read-only disk), the one of opening that
// file for writing, which QSaveFile does not tell.
[[nodiscard]] std::optional<QString> OpenForRewrite(QSaveFile& file);

// Writes all of `bytes` to `file`, which was opened unbuffered: a write that falls short is
// written on, so that the one that fails outright sets the system's reason. False when one
// failed.
[[nodiscard]] bool WriteWhole(QIODevice& file, QByteArrayView bytes);

// Ends the rewrite of `file` (`written` false when a write failed): only when all of it was
// written does the copy take the file's place. Otherwise the copy is removed and the file
// stays as it was, byte for byte; returns the system's reason then.
[[nodiscard]] std::optional<QString> PutInPlace(QSaveFile& file, bool written);

}  // namespace pace
