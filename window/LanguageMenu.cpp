// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageMenu.h"

#include <QAction>
#include <QActionGroup>

#include "Dialogs.h"
#include "Settings.h"
#include "Translations.h"

namespace pace {

LanguageMenu::LanguageMenu(Dialogs& dialogs, QWidget* parent)
    : QMenu(tr("&Language"), parent), Dialogs_(dialogs), Entries_(new QActionGroup(this)) {
    setObjectName(QStringLiteral("LanguageMenu"));
    const auto add = [this](const QString& text, const QString& code) {
        QAction* const entry = addAction(text);
        entry->setCheckable(true);
        // The code in each entry's data ("" for the system's) is what `Check` matches and what
        // `Chosen` returns.
        entry->setData(code);
        entry->setObjectName(QStringLiteral("Language-") +
                             (code.isEmpty() ? QStringLiteral("system") : code));
        Entries_->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, code] { Choose(code); });
    };
    // The system entry comes first, which is the entry `Check` falls back to.
    add(tr("System Language"), {});
    addSeparator();
    // The languages in their own names, English first, then in the order of their codes.
    for (const QString& code : QStringList{QStringLiteral("en")} + CatalogueLanguages())
        add(NativeLanguageName(code), code);
    // Until `RememberIn` runs, the system entry shows as chosen.
    Check({});
}

void LanguageMenu::RememberIn(Settings& settings) {
    Settings_ = &settings;
    // A stored code with no entry checks the system entry, but `Kept_` keeps that code, so
    // choosing the system language afterwards still counts as a change.
    Kept_ = settings.Text(QString::fromLatin1(LanguageKey));
    Check(Kept_);
}

QString LanguageMenu::Chosen() const {
    const QAction* const checked = Entries_->checkedAction();
    return checked != nullptr ? checked->data().toString() : QString();
}

void LanguageMenu::Check(const QString& code) {
    for (QAction* const entry : Entries_->actions())
        if (entry->data().toString() == code) {
            entry->setChecked(true);
            return;
        }
    // A code that no entry carries, such as one for a catalogue no longer shipped, checks the
    // system entry.
    Entries_->actions().constFirst()->setChecked(true);
}

void LanguageMenu::Choose(const QString& code) {
    // The entry is checked here too, because `Choose` can be called directly and not only from its
    // entry.
    Check(code);
    if (code == Kept_) return;
    Kept_ = code;
    // Before `RememberIn`, a choice only updates `Kept_`, and the box still shows.
    if (Settings_ != nullptr) {
        Settings_->SetText(QString::fromLatin1(LanguageKey), code);
        Settings_->Sync();
    }
    Dialogs_.Message(tr("The language you chose takes effect the next time you start the "
                        "program."),
                     tr("Language"));
}

}  // namespace pace
