// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotDialogs.h"

#include <QCoreApplication>

namespace pace {

QString AskRecordingToCompare(Dialogs& dialogs, const QString& folder) {
    //: The title of the file dialog of File, Compare With.
    return dialogs.OpenFileName(
        QCoreApplication::translate("pace::PlotDialogs", "Compare With"), folder,
        //: The file types in the file dialog; the patterns in brackets
        //: stay as they are.
        QCoreApplication::translate("pace::PlotDialogs", "Recordings (*.csv);;All files (*)"));
}

QString AskPictureName(Dialogs& dialogs, const QString& suggested) {
    //: A file type in the file dialog; the pattern in brackets stays as it is.
    QString filter = QCoreApplication::translate("pace::PlotDialogs", "PNG picture (*.png)");
#ifdef PACE_HAVE_SVG
    //: A file type in the file dialog; the pattern in brackets stays as it is.
    filter += QStringLiteral(";;") +
              QCoreApplication::translate("pace::PlotDialogs", "SVG picture (*.svg)");
#endif
    //: The title of the file dialog of File, Export Picture.
    return dialogs.SaveFileName(QCoreApplication::translate("pace::PlotDialogs", "Export Picture"),
                                suggested, filter, QString());
}

}  // namespace pace
