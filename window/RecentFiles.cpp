// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace pace {

QStringList WithNewestFirst(QStringList files, const QString& path, qsizetype most) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    files.prepend(absolute);
    return files.mid(0, most);
}

void ShowRecentFiles(QMenu& menu, const QStringList& files,
                     const std::function<void(const QString&)>& open) {
    menu.clear();
    menu.setEnabled(!files.isEmpty());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // "&1 session.csv": a digit to choose it by; '&' in the name shown as it is.
        QString shown = QFileInfo(path).fileName();
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        QObject::connect(action, &QAction::triggered, action, [open, path] { open(path); });
    }
}

}  // namespace pace
