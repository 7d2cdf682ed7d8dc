// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Language, in both windows: the system's language, then each language the programs
// speak in its own name, the one chosen checked. A choice is kept in the program's settings
// and takes effect at the next start, which a box says.
#pragma once

#include <QMenu>
#include <QString>

class QActionGroup;

namespace pace {

class Dialogs;
class Settings;

class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    // `dialogs` shows the box that a choice takes effect at the next start.
    LanguageMenu(Dialogs& dialogs, QWidget* parent);

    // Checks the choice kept in `settings` and keeps each new one there; `settings` outlives
    // the menu. Until then a choice is not kept.
    void RememberIn(Settings& settings);
    // The code of the language chosen ("de", "en"), or "" for the system's.
    [[nodiscard]] QString Chosen() const;
    // Chooses the language of `code` ("" for the system's) as its entry does: keeps it and says
    // in a box that it takes effect at the next start, unless it is the one kept already.
    void Choose(const QString& code);

private:
    // Checks the entry of `code`, or the system's where there is none of it.
    void Check(const QString& code);

    Dialogs& Dialogs_;
    Settings* Settings_ = nullptr;
    // The choice kept: a choice of it again changes nothing.
    QString Kept_;
    QActionGroup* Entries_;
};

}  // namespace pace
