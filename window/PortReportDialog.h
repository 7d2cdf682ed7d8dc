// SPDX-License-Identifier: GPL-3.0-or-later
// The port report in a dialog: the text --list-ports prints, selectable, with Copy (to the
// clipboard) and Refresh. The report opens ports and can take seconds, so it is made off the
// user-interface thread (BackgroundReads), which the dialog waits for before it goes;
// meanwhile the dialog says "Looking at the serial ports…".
#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

#include "BackgroundReads.h"

class QPlainTextEdit;
class QPushButton;

namespace pace {

class PortReportDialog : public QDialog {
    Q_OBJECT
public:
    using Report = std::function<std::vector<std::string>()>;

    // Starts making the report at once.
    explicit PortReportDialog(Report report, QWidget* parent = nullptr);
    PortReportDialog(const PortReportDialog&) = delete;
    PortReportDialog& operator=(const PortReportDialog&) = delete;

    // Makes the report anew, unless it is being made.
    void Refresh();
    // Puts the report's text on the clipboard.
    void Copy();
    // Whether the report is being made now.
    [[nodiscard]] bool Looking() const { return Reads_.Running(); }
    // What the dialog shows.
    [[nodiscard]] QString Text() const;

    // What the dialog shows while the report is made, before it is translated.
    static constexpr char LookingText[] =
        QT_TRANSLATE_NOOP("pace::PortReportDialog", "Looking at the serial ports\u2026");

    QPlainTextEdit* Lines = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* RefreshButton = nullptr;

private:
    void Finished(const QString& text);

    Report Report_;
    // Makes the report; it ends before the dialog goes, as it may be inside a port's open for
    // a moment yet.
    BackgroundReads Reads_;
};

}  // namespace pace
