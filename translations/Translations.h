// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of the programs' texts that the programs carry (German, French, Dutch; English
// is the source language and has none), and the setting that keeps the language a user chose.
#pragma once

#include <QString>
#include <QStringList>

namespace pace {

// The settings key of the language chosen in Help > Language: a language's code ("de"), "en"
// for English, or empty (or missing) for the system's language.
inline constexpr char LanguageKey[] = "language";

// The codes of the languages the programs carry a catalogue of ("de", "fr", "nl"), sorted.
[[nodiscard]] QStringList CatalogueLanguages();

// Where the catalogue of `code` lies among the resources (":/i18n/pace_de.qm").
[[nodiscard]] QString CataloguePath(const QString& code);

// A language's name in that language, as a menu lists it: "English", "Deutsch", "Français".
[[nodiscard]] QString NativeLanguageName(const QString& code);

}  // namespace pace
