// SPDX-License-Identifier: GPL-3.0-or-later
// The language a program speaks: the one chosen in Help > Language (kept in the program's
// settings), else the system's (the user's interface languages, in the order the system gives
// them), else English. English is the source language of every text; another one is the
// program's catalogue (carried inside the program) and Qt's own (qtbase_XX.qm, for the dialogs'
// buttons and the edit boxes' menus), installed in the application object.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "Identity.h"

namespace pace {

class Language {
public:
    // The language of `code` ("de"; "" for English), installed by Install.
    explicit Language(QString code);
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // The language `program` speaks: the choice in its settings, else the system's. Read
    // before the application object exists.
    explicit Language(const ProgramIdentity& program);
    // The code of the language to speak: `chosen` (a code, "en" for English, "" for the
    // system's) when a catalogue of it is `available`, else the first of `system` (the
    // interface languages, "de-CH", "fr", "en-US"...) that is English or has one; "" (English)
    // when none does.
    [[nodiscard]] static QString Pick(const QString& chosen, const QStringList& system,
                                      const QStringList& available);

    // The language's code; "" for English.
    [[nodiscard]] const QString& Code() const { return Code_; }
    [[nodiscard]] bool English() const { return Code_.isEmpty(); }

    // Loads the program's catalogue and Qt's for the language and installs them in the
    // application object, which must exist; nothing for English. Qt's catalogue is looked for
    // where Qt keeps its translations, then in a "translations" folder beside the program (the
    // Windows package's); where neither has it, the toolkit's texts stay English. Installing
    // a second time does nothing.
    void Install();
    // The translators leave the application object as they are destroyed.

private:
    QString Code_;
    std::unique_ptr<QTranslator> Ours_;
    std::unique_ptr<QTranslator> Qts_;
};

}  // namespace pace
