// SPDX-License-Identifier: GPL-3.0-or-later
// The port report in a dialog: the text --list-ports prints, selectable, with Copy (to the
// clipboard) and Refresh. The report opens ports and can take seconds, so it is made on a
// thread of the dialog's own, which the dialog waits for before it goes; meanwhile the dialog
// says "Looking at the serial ports…".
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QThread;

namespace pace {

class PortReportDialog : public QDialog {
public:
    using Report = std::function<std::vector<std::string>()>;

    // Starts making the report at once.
    explicit PortReportDialog(Report report, QWidget* parent = nullptr);
    ~PortReportDialog() override;
    PortReportDialog(const PortReportDialog&) = delete;
    PortReportDialog& operator=(const PortReportDialog&) = delete;

    // Makes the report anew, unless it is being made.
    void Refresh();
    // Puts the report's text on the clipboard.
    void Copy();
    // Whether the report is being made now.
    [[nodiscard]] bool Looking() const { return Thread_ != nullptr; }
    // What the dialog shows.
    [[nodiscard]] QString Text() const;

    static constexpr char LookingText[] = "Looking at the serial ports\u2026";

    QPlainTextEdit* Lines = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* RefreshButton = nullptr;

private:
    void Finished(const QString& text);
    void EndThread();

    Report Report_;
    // The thread that makes the report; none while no report is being made.
    std::unique_ptr<QThread> Thread_;
};

}  // namespace pace
