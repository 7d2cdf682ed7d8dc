// SPDX-License-Identifier: GPL-3.0-or-later
// The files and folders the test window asks the user for (its File menu, and the plot windows
// it opens), behind a seam so that window tests answer at once.
#pragma once

#include <QString>

#include "PlotDialogs.h"

class QWidget;

namespace pace {

class MonitorFiles : public PlotFileDialogs {
public:
    // Where to record a session, `suggested` offered; empty when the user cancels.
    [[nodiscard]] virtual QString RecordingToWrite(const QString& suggested) = 0;
    // A recording to read (to replay or plot, as `caption` says), chosen from `folder` on;
    // empty when the user cancels.
    [[nodiscard]] virtual QString RecordingToRead(const QString& caption,
                                                  const QString& folder) = 0;
    // The folder to keep every session in, `current` offered; empty when the user cancels.
    [[nodiscard]] virtual QString SessionsFolder(const QString& current) = 0;
};

// The system's file dialogs (QFileDialog), over `owner`.
class QtMonitorFiles : public MonitorFiles {
public:
    explicit QtMonitorFiles(QWidget* owner) : Owner_(owner) {}
    [[nodiscard]] QString RecordingToWrite(const QString& suggested) override;
    [[nodiscard]] QString RecordingToRead(const QString& caption, const QString& folder) override;
    [[nodiscard]] QString SessionsFolder(const QString& current) override;
    [[nodiscard]] QString RecordingToCompare(QWidget* parent, const QString& folder) override {
        return Plots_.RecordingToCompare(parent, folder);
    }
    [[nodiscard]] QString PictureName(QWidget* parent, const QString& suggested) override {
        return Plots_.PictureName(parent, suggested);
    }

private:
    QWidget* Owner_;
    QtPlotFileDialogs Plots_;
};

// The file dialogs' filter of recordings: CSV files first, then every file.
[[nodiscard]] QString RecordingFileFilter();

}  // namespace pace
