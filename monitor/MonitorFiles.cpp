// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonitorFiles.h"

namespace pace {

QString RecordingFileFilter() { return QStringLiteral("Recordings (*.csv);;All files (*)"); }

QString AskRecordingToWrite(Dialogs& dialogs, const QString& suggested) {
    return dialogs.SaveFileName(QStringLiteral("Record Session"), suggested,
                                QStringLiteral("Recordings (*.csv)"), QString());
}

QString AskRecordingToRead(Dialogs& dialogs, const QString& caption, const QString& folder) {
    return dialogs.OpenFileName(caption, folder, RecordingFileFilter());
}

QString AskSessionsFolder(Dialogs& dialogs, const QString& current) {
    return dialogs.FolderName(QStringLiteral("Sessions Folder"), current);
}

}  // namespace pace
