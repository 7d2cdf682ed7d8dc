// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileDialog>

#include "TransceiverServices.h"

namespace pace {

QString QtFileChooser::SaveFileName(const QString& caption, const QString& folder,
                                    const QString& filter) {
    return QFileDialog::getSaveFileName(Owner_, caption, folder, filter);
}

}  // namespace pace
