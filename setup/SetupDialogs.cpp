// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupDialogs.h"

#include <QCoreApplication>

#include "SetupFile.h"

namespace pace {

// The suffix is put in after translation, so each translation keeps the "(*.%1)" pattern whatever
// the suffix is.
QString SetupFileFilter() {
    //: A file dialog's filter: keep "(*.%1)" as it is
    return QCoreApplication::translate("pace::SetupDialogs", "Throttle setups (*.%1)")
        .arg(QLatin1String(SetupFileSuffix));
}

QString AskSetupFileToOpen(Dialogs& dialogs, const QString& folder) {
    return dialogs.OpenFileName(QCoreApplication::translate("pace::SetupDialogs", "Open Setup"),
                                folder, SetupFileFilter());
}

QString AskSetupFileToSave(Dialogs& dialogs, const QString& suggested) {
    // The suffix goes to the dialog both in the filter and as its own argument.
    return dialogs.SaveFileName(QCoreApplication::translate("pace::SetupDialogs", "Save Setup As"),
                                suggested, SetupFileFilter(), QLatin1String(SetupFileSuffix));
}

}  // namespace pace
