// SPDX-License-Identifier: GPL-3.0-or-later
// The questions and file choosers of the setup program's own work (setup files, the record of
// sends), behind a seam so that window tests answer them at once.
#pragma once

#include <QString>

class QWidget;

namespace pace {

class SetupDialogs {
public:
    virtual ~SetupDialogs() = default;
    // A modal question with two buttons, `yes` (the default) and `no`; true for `yes`. Closing
    // the box any other way answers `no`.
    [[nodiscard]] virtual bool Ask(const QString& text, const QString& caption, const QString& yes,
                                   const QString& no) = 0;
    // The setup file to open, chosen from `folder` on; empty when the user cancelled.
    [[nodiscard]] virtual QString OpenSetupFileName(const QString& folder) = 0;
    // Where to save a setup file, `suggested` offered; empty when the user cancelled.
    [[nodiscard]] virtual QString SaveSetupFileName(const QString& suggested) = 0;
};

// The real boxes: QMessageBox and QFileDialog, over the window that is active then (else the
// owner).
class QtSetupDialogs : public SetupDialogs {
public:
    explicit QtSetupDialogs(QWidget* owner) : Owner_(owner) {}
    [[nodiscard]] bool Ask(const QString& text, const QString& caption, const QString& yes,
                           const QString& no) override;
    [[nodiscard]] QString OpenSetupFileName(const QString& folder) override;
    [[nodiscard]] QString SaveSetupFileName(const QString& suggested) override;

private:
    [[nodiscard]] QWidget* Over() const;
    QWidget* Owner_;
};

// The file dialogs' filter of setup files ("Throttle setups (*.pacesetup)").
[[nodiscard]] QString SetupFileFilter();

}  // namespace pace
