// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "TransceiverServices.h"

namespace pace {

QString FolderPickerTitle(const QString& caption, const QString& current) {
    // With no folder yet the caption alone is the title; otherwise the folder is added in the
    // platform's separators, as in "Output (now C:\data)".
    if (current.isEmpty()) return caption;
    return QStringLiteral("%1 (now %2)").arg(caption, QDir::toNativeSeparators(current));
}

QString FolderPickerStart(const QString& current) {
    if (current.isEmpty()) return {};
    QString folder = QDir::cleanPath(QDir(current).absolutePath());
    // A folder that is gone is walked up to its nearest existing one: /a/b/gone starts at /a/b.
    // Reaching a path that is its own parent gives empty, which leaves the start to the dialog.
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder) return {};
        folder = above;
    }
    return folder;
}

QString QtFileChooser::SaveFileName(const QString& caption, const QString& folder,
                                    const QString& filter) {
    return QFileDialog::getSaveFileName(Owner_, caption, folder, filter);
}

QString QtFileChooser::FolderName(const QString& caption, const QString& current) {
    return QFileDialog::getExistingDirectory(Owner_, FolderPickerTitle(caption, current),
                                             FolderPickerStart(current));
}

}  // namespace pace
