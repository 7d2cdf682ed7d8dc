// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotDialogs.h"

namespace pace {

QString AskRecordingToCompare(Dialogs& dialogs, const QString& folder) {
    return dialogs.OpenFileName(QStringLiteral("Compare With"), folder,
                                QStringLiteral("Recordings (*.csv);;All files (*)"));
}

QString AskPictureName(Dialogs& dialogs, const QString& suggested) {
#ifdef PACE_HAVE_SVG
    const QString filter = QStringLiteral("PNG picture (*.png);;SVG picture (*.svg)");
#else
    const QString filter = QStringLiteral("PNG picture (*.png)");
#endif
    return dialogs.SaveFileName(QStringLiteral("Export Picture"), suggested, filter, QString());
}

}  // namespace pace
