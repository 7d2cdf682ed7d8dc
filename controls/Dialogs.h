// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes of the windows, behind a seam so that window tests can answer them.
#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <utility>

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
    // The same boxes owned by the window `owner` (they appear over it); none when these boxes
    // have no owner to change.
    [[nodiscard]] virtual std::unique_ptr<Dialogs> OwnedBy(QWidget* /*owner*/) const {
        return nullptr;
    }
};

// The message with a full stop appended, unless its last character has a code of 46 ('.')
// or lower.
[[nodiscard]] QString StandardErrorText(const QString& message);

// The real boxes (QMessageBox).
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QString applicationTitle) : Title_(std::move(applicationTitle)) {}
    void SetOwner(QWidget* owner) { Owner_ = owner; }
    void Message(const QString& text, const QString& caption) override;
    [[nodiscard]] bool Prompt(const QString& text, const QString& caption) override;
    void StandardError(const QString& message) override;
    void About(const QString& text, const QString& caption) override;
    // The program ends: no prompt open now or later counts as closed by the user, also when
    // the system closes it (at the end of a session, Windows closes every window).
    void ProgramEnds() { Ending_ = true; }
    [[nodiscard]] std::unique_ptr<Dialogs> OwnedBy(QWidget* owner) const override;

private:
    QString Title_;
    QWidget* Owner_ = nullptr;
    bool Ending_ = false;
};

// Runs an operation; an error it raises ends it and is shown in the standard error box.
template <class Operation>
void Guarded(Dialogs& dialogs, Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
    } catch (const std::exception& e) {
        dialogs.StandardError(QString::fromUtf8(e.what()));
    }
}

}  // namespace pace
