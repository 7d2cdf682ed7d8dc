// SPDX-License-Identifier: GPL-3.0-or-later
// The file choosers of setup files, asked through the window's dialogs.
#pragma once

#include <QString>

#include "Dialogs.h"

namespace pace {

// The file dialogs' filter of setup files ("Throttle setups (*.pacesetup)").
[[nodiscard]] QString SetupFileFilter();
// The setup file to open (Open Setup), chosen from `folder` on; empty when the user cancelled.
[[nodiscard]] QString AskSetupFileToOpen(Dialogs& dialogs, const QString& folder);
// Where to save a setup file (Save Setup As), `suggested` offered; a name typed without a
// suffix gets the setup files' suffix. Empty when the user cancelled.
[[nodiscard]] QString AskSetupFileToSave(Dialogs& dialogs, const QString& suggested);

}  // namespace pace
