// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "SetupFile.h"

namespace pace {

QString SetupFileFilter() {
    return QStringLiteral("Throttle setups (*.%1)").arg(QLatin1String(SetupFileSuffix));
}

QWidget* QtSetupDialogs::Over() const {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : Owner_;
}

bool QtSetupDialogs::Ask(const QString& text, const QString& caption, const QString& yes,
                         const QString& no) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, Over());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(yesButton);
    box.setEscapeButton(noButton);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == yesButton;
}

QString QtSetupDialogs::OpenSetupFileName(const QString& folder) {
    return QFileDialog::getOpenFileName(Over(), QStringLiteral("Open Setup"), folder,
                                        SetupFileFilter());
}

QString QtSetupDialogs::SaveSetupFileName(const QString& suggested) {
    QFileDialog dialog(Over(), QStringLiteral("Save Setup As"), suggested, SetupFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(SetupFileSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace pace
