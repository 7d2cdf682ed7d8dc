// SPDX-License-Identifier: GPL-3.0-or-later
// The files the plot window asks the user for, behind a seam so that tests answer at once.
#pragma once

#include <QString>

class QWidget;

namespace pace {

class PlotFileDialogs {
public:
    virtual ~PlotFileDialogs() = default;
    // The recording to compare with the one shown; empty when the user cancels.
    [[nodiscard]] virtual QString RecordingToCompare(QWidget* parent, const QString& folder) = 0;
    // The name to write the picture under (suggested: `suggested`); empty when the user
    // cancels.
    [[nodiscard]] virtual QString PictureName(QWidget* parent, const QString& suggested) = 0;
};

// The real file dialogs (QFileDialog).
class QtPlotFileDialogs : public PlotFileDialogs {
public:
    [[nodiscard]] QString RecordingToCompare(QWidget* parent, const QString& folder) override;
    [[nodiscard]] QString PictureName(QWidget* parent, const QString& suggested) override;
};

}  // namespace pace
