// SPDX-License-Identifier: GPL-3.0-or-later
// The files the plot window asks the user for, through its dialogs.
#pragma once

#include <QString>

#include "Dialogs.h"

namespace pace {

// The recording to compare with the one shown (Compare With), chosen from `folder` on; empty
// when the user cancels.
[[nodiscard]] QString AskRecordingToCompare(Dialogs& dialogs, const QString& folder);
// The name to write the picture under (Export Picture), `suggested` offered; empty when the
// user cancels.
[[nodiscard]] QString AskPictureName(Dialogs& dialogs, const QString& suggested);

}  // namespace pace
