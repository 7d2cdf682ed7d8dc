// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonitorFiles.h"

#include <QCoreApplication>

namespace pace {

QString RecordingFileFilter() {
    //: The file types in the file dialog; the patterns in brackets stay as they are.
    return QCoreApplication::translate("pace::MonitorFiles", "Recordings (*.csv);;All files (*)");
}

QString AskRecordingToWrite(Dialogs& dialogs, const QString& suggested) {
    //: The title of the file dialog of File, Record Session.
    return dialogs.SaveFileName(
        QCoreApplication::translate("pace::MonitorFiles", "Record Session"), suggested,
        //: The file type in the file dialog; the pattern in brackets stays
        //: as it is.
        QCoreApplication::translate("pace::MonitorFiles", "Recordings (*.csv)"), QString());
}

QString AskRecordingToRead(Dialogs& dialogs, const QString& caption, const QString& folder) {
    return dialogs.OpenFileName(caption, folder, RecordingFileFilter());
}

QString AskSessionsFolder(Dialogs& dialogs, const QString& current) {
    //: The title of the folder dialog of File, Sessions Folder.
    return dialogs.FolderName(QCoreApplication::translate("pace::MonitorFiles", "Sessions Folder"),
                              current);
}

}  // namespace pace
