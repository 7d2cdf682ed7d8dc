// SPDX-License-Identifier: GPL-3.0-or-later
// The files and folders the test window's File menu asks the user for, through the window's
// dialogs.
#pragma once

#include <QString>

#include "Dialogs.h"

namespace pace {

// The file dialogs' filter of recordings: CSV files first, then every file.
[[nodiscard]] QString RecordingFileFilter();
// Where to record a session, `suggested` offered; empty when the user cancels.
[[nodiscard]] QString AskRecordingToWrite(Dialogs& dialogs, const QString& suggested);
// A recording to read (to replay or plot, as `caption` says), chosen from `folder` on; empty
// when the user cancels.
[[nodiscard]] QString AskRecordingToRead(Dialogs& dialogs, const QString& caption,
                                         const QString& folder);
// The folder to keep every session in, `current` offered; empty when the user cancels.
[[nodiscard]] QString AskSessionsFolder(Dialogs& dialogs, const QString& current);

}  // namespace pace
