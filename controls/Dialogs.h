// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes and the file choosers of the windows, behind one seam so that window tests
// answer them at once.
#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <utility>

#include "PhraseText.h"

class QWidget;

namespace pace {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box owned by the window: text, caption, an OK button, no icon.
    // Returns when the user has closed it, whichever way.
    virtual void Message(const QString& text, const QString& caption) = 0;
    // The prompt that a send waits for: a box as Message shows it. True when the user closed
    // it, whichever way; false when it closed because the program ends (a signal, the end of
    // the session), and then nothing it asked for may be done. By default a message box that
    // the user always closes.
    [[nodiscard]] virtual bool Prompt(const QString& text, const QString& caption) {
        Message(text, caption);
        return true;
    }
    // The standard error box: the message made by StandardErrorText, an error icon, the
    // application title as caption, an OK button.
    virtual void StandardError(const QString& message) = 0;
    // A box that tells about the program: its caption, and the text as rich text. By default
    // a message box.
    virtual void About(const QString& text, const QString& caption) { Message(text, caption); }
    // A modal question with two buttons, `yes` (the default) and `no`; true for `yes`. Closing
    // the box any other way answers `no`.
    [[nodiscard]] virtual bool Ask(const QString& text, const QString& caption, const QString& yes,
                                   const QString& no) = 0;

    // The choosers: each titled `caption`, and each answers empty when the user cancelled.
    // A `filter` is a file dialog's ("Recordings (*.csv);;All files (*)").
    // The file to read, chosen from `folder` on among those `filter` lets through.
    [[nodiscard]] virtual QString OpenFileName(const QString& caption, const QString& folder,
                                               const QString& filter) = 0;
    // The name of a file to write, `suggested` offered (a name, a path or a folder). A name
    // given without a suffix gets `defaultSuffix`, unless that is empty.
    [[nodiscard]] virtual QString SaveFileName(const QString& caption, const QString& suggested,
                                               const QString& filter,
                                               const QString& defaultSuffix) = 0;
    // A folder, `current` offered: the picker names it and starts in it.
    [[nodiscard]] virtual QString FolderName(const QString& caption, const QString& current) = 0;
    // The same boxes owned by the window `owner` (they appear over it); none when these boxes
    // have no owner to change.
    [[nodiscard]] virtual std::unique_ptr<Dialogs> OwnedBy(QWidget* /*owner*/) const {
        return nullptr;
    }
};

// The message with a full stop appended, unless its last character has a code of 46 ('.')
// or lower.
[[nodiscard]] QString StandardErrorText(const QString& message);

// The title of a folder picker that asks for `caption`, with the folder chosen now.
[[nodiscard]] QString FolderPickerTitle(const QString& caption, const QString& current);
// The folder a picker for `current` opens in: `current` itself, or while it does not exist yet
// the nearest folder above it that does.
[[nodiscard]] QString FolderPickerStart(const QString& current);
// The folder a file chooser starts in: `last` (the folder used last) while it exists, else the
// first of `otherwise` that exists (the user's Documents or Pictures, then the home folder);
// never the program's working folder.
[[nodiscard]] QString ChooserStart(const QString& last, const QStringList& otherwise);
// The same with the user's `folder` (QStandardPaths), then Documents, then the home folder.
[[nodiscard]] QString ChooserStart(const QString& last, QStandardPaths::StandardLocation folder);

// The real boxes (QMessageBox) and choosers (QFileDialog). The boxes that tell are owned by the
// owner; a question and a chooser appear over the window that is active then (another window
// of the program, such as one it opened), else over the owner.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QString applicationTitle) : Title_(std::move(applicationTitle)) {}
    void SetOwner(QWidget* owner) { Owner_ = owner; }
    void Message(const QString& text, const QString& caption) override;
    [[nodiscard]] bool Prompt(const QString& text, const QString& caption) override;
    void StandardError(const QString& message) override;
    void About(const QString& text, const QString& caption) override;
    [[nodiscard]] bool Ask(const QString& text, const QString& caption, const QString& yes,
                           const QString& no) override;
    [[nodiscard]] QString OpenFileName(const QString& caption, const QString& folder,
                                       const QString& filter) override;
    [[nodiscard]] QString SaveFileName(const QString& caption, const QString& suggested,
                                       const QString& filter,
                                       const QString& defaultSuffix) override;
    [[nodiscard]] QString FolderName(const QString& caption, const QString& current) override;
    // The program ends: no prompt open now or later counts as closed by the user, also when
    // the system closes it (at the end of a session, Windows closes every window).
    void ProgramEnds() { Ending_ = true; }
    [[nodiscard]] std::unique_ptr<Dialogs> OwnedBy(QWidget* owner) const override;

private:
    // The window a question or a chooser appears over.
    [[nodiscard]] QWidget* Over() const;

    QString Title_;
    QWidget* Owner_ = nullptr;
    bool Ending_ = false;
};

// Runs an operation; an error it raises ends it and is shown in the standard error box, in the
// user's language.
template <class Operation>
void Guarded(Dialogs& dialogs, Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
    } catch (const std::exception& e) {
        dialogs.StandardError(TranslatedWhat(e));
    }
}

}  // namespace pace
