// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonitorFiles.h"

#include <QFileDialog>

#include "TransceiverServices.h"

namespace pace {

QString RecordingFileFilter() { return QStringLiteral("Recordings (*.csv);;All files (*)"); }

QString QtMonitorFiles::RecordingToWrite(const QString& suggested) {
    return QFileDialog::getSaveFileName(Owner_, QStringLiteral("Record Session"), suggested,
                                        QStringLiteral("Recordings (*.csv)"));
}

QString QtMonitorFiles::RecordingToRead(const QString& caption, const QString& folder) {
    return QFileDialog::getOpenFileName(Owner_, caption, folder, RecordingFileFilter());
}

QString QtMonitorFiles::SessionsFolder(const QString& current) {
    return QtFileChooser(Owner_).FolderName(QStringLiteral("Sessions Folder"), current);
}

}  // namespace pace
