// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortReportDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pace {

namespace {

QString Joined(const std::vector<std::string>& lines) {
    QString text;
    // Every line ends with '\n', the last one too; an empty report gives empty text.
    for (const std::string& line : lines) (text += QString::fromStdString(line)) += u'\n';
    return text;
}

}  // namespace

PortReportDialog::PortReportDialog(Report report, QWidget* parent)
    : QDialog(parent), Report_(std::move(report)) {
    setObjectName(QStringLiteral("PortReport"));
    setWindowTitle(tr("Port Report"));
    auto* const layout = new QVBoxLayout(this);
    Lines = new QPlainTextEdit(this);
    Lines->setReadOnly(true);
    Lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    Lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Lines->setAccessibleName(tr("Port report"));
    Lines->setMinimumSize(640, 320);
    layout->addWidget(Lines);

    auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    CopyButton = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    RefreshButton = buttons->addButton(tr("&Refresh"), QDialogButtonBox::ActionRole);
    connect(CopyButton, &QPushButton::clicked, this, &PortReportDialog::Copy);
    connect(RefreshButton, &QPushButton::clicked, this, &PortReportDialog::Refresh);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The constructor starts the read itself, so the dialog opens on the looking text.
    Refresh();
}

void PortReportDialog::Refresh() {
    // A refresh while a read runs is ignored, so at most one read is ever running.
    if (Looking()) return;
    // `tr` looks up `LookingText` under this class's context "pace::PortReportDialog", the context
    // its QT_TRANSLATE_NOOP marks.
    Lines->setPlainText(tr(LookingText));
    // Both buttons stay off until `Finished`, so Copy cannot take the looking text and Refresh
    // cannot start a second read.
    RefreshButton->setEnabled(false);
    CopyButton->setEnabled(false);
    // The callback runs on this thread after the read's thread has ended; `Reads_` is a member and
    // runs no `done` after its destructor, so `this` is used only while the dialog lives.
    Reads_.Start(Report_, [this](ReadOutcome<std::vector<std::string>> lines) {
        Finished(
            lines.Value
                ? Joined(*lines.Value)
                : tr("The serial ports could not be listed: %1").arg(QString::fromUtf8(lines.Why)));
    });
}

void PortReportDialog::Finished(const QString& text) {
    Lines->setPlainText(text);
    RefreshButton->setEnabled(true);
    CopyButton->setEnabled(true);
}

// Copies whatever is shown, which after a failure is the failure message.
void PortReportDialog::Copy() { QGuiApplication::clipboard()->setText(Lines->toPlainText()); }

QString PortReportDialog::Text() const { return Lines->toPlainText(); }

}  // namespace pace
