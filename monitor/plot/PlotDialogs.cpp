// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotDialogs.h"

#include <QFileDialog>

namespace pace {

QString QtPlotFileDialogs::RecordingToCompare(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Compare With"), folder,
                                        QStringLiteral("Recordings (*.csv);;All files (*)"));
}

QString QtPlotFileDialogs::PictureName(QWidget* parent, const QString& suggested) {
#ifdef PACE_HAVE_SVG
    const QString filter = QStringLiteral("PNG picture (*.png);;SVG picture (*.svg)");
#else
    const QString filter = QStringLiteral("PNG picture (*.png)");
#endif
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Picture"), suggested,
                                        filter);
}

}  // namespace pace
