// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace pace {

// An empty message stays empty: it has no last character that asks for a full stop.
QString StandardErrorText(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.') return message;
    return message + QLatin1Char('.');
}

QString FolderPickerTitle(const QString& caption, const QString& current) {
    if (current.isEmpty()) return caption;
    //: A folder picker's title: %1 what it asks for, %2 the folder chosen now.
    return QCoreApplication::translate("pace::Dialogs", "%1 (now %2)")
        .arg(caption, QDir::toNativeSeparators(current));
}

QString FolderPickerStart(const QString& current) {
    if (current.isEmpty()) return {};
    QString folder = QDir::cleanPath(QDir(current).absolutePath());
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder) return {};
        folder = above;
    }
    return folder;
}

QString ChooserStart(const QString& last, const QStringList& otherwise) {
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    for (const QString& folder : otherwise)
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::homePath();
}

QString ChooserStart(const QString& last, QStandardPaths::StandardLocation folder) {
    return ChooserStart(last,
                        {QStandardPaths::writableLocation(folder),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
}

namespace {

// A modal box owned by `owner` with one OK button; returns when it is closed, true when the
// user closed it. The text is shown as plain text (never read as markup) and the caption as it
// is given: nothing here adds the application's name to it.
bool ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Closed by the user, also with Escape or the window's close button, the box has its one
    // button clicked; a box whose event loop ended because every loop ends has none.
    return box.clickedButton() != nullptr;
}

}  // namespace

void QtDialogs::Message(const QString& text, const QString& caption) {
    (void)ShowBox(Owner_, QMessageBox::NoIcon, caption, text);
}

bool QtDialogs::Prompt(const QString& text, const QString& caption) {
    if (Ending_) return false;
    const bool closed = ShowBox(Owner_, QMessageBox::NoIcon, caption, text);
    return closed && !Ending_;
}

void QtDialogs::StandardError(const QString& message) {
    (void)ShowBox(Owner_, QMessageBox::Critical, Title_, StandardErrorText(message));
}

void QtDialogs::About(const QString& text, const QString& caption) {
    QMessageBox::about(Owner_, caption, text);
}

QWidget* QtDialogs::Over() const {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : Owner_;
}

bool QtDialogs::Ask(const QString& text, const QString& caption, const QString& yes,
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

QString QtDialogs::OpenFileName(const QString& caption, const QString& folder,
                                const QString& filter) {
    return QFileDialog::getOpenFileName(Over(), caption, folder, filter);
}

QString QtDialogs::SaveFileName(const QString& caption, const QString& suggested,
                                const QString& filter, const QString& defaultSuffix) {
    if (defaultSuffix.isEmpty())
        return QFileDialog::getSaveFileName(Over(), caption, suggested, filter);
    QFileDialog dialog(Over(), caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::FolderName(const QString& caption, const QString& current) {
    return QFileDialog::getExistingDirectory(Over(), FolderPickerTitle(caption, current),
                                             FolderPickerStart(current));
}

std::unique_ptr<Dialogs> QtDialogs::OwnedBy(QWidget* owner) const {
    auto boxes = std::make_unique<QtDialogs>(Title_);
    boxes->SetOwner(owner);
    return boxes;
}

}  // namespace pace
