// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupDialogs.h"

#include "SetupFile.h"

namespace pace {

QString SetupFileFilter() {
    return QStringLiteral("Throttle setups (*.%1)").arg(QLatin1String(SetupFileSuffix));
}

QString AskSetupFileToOpen(Dialogs& dialogs, const QString& folder) {
    return dialogs.OpenFileName(QStringLiteral("Open Setup"), folder, SetupFileFilter());
}

QString AskSetupFileToSave(Dialogs& dialogs, const QString& suggested) {
    return dialogs.SaveFileName(QStringLiteral("Save Setup As"), suggested, SetupFileFilter(),
                                QLatin1String(SetupFileSuffix));
}

}  // namespace pace
