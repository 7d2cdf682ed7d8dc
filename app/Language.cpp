// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <utility>

#include "Settings.h"
#include "Translations.h"

namespace pace {

// Keeps `code` as given, without checking it against the catalogues, so an unknown code still
// counts as not English and Install looks for catalogues of it.
Language::Language(QString code) : Code_(std::move(code)) {}

// Pick gets the choice kept in the settings, the system's interface languages and the languages
// the program carries catalogues of.
Language::Language(const ProgramIdentity& program)
    : Code_(Pick(Settings(program).Text(QString::fromLatin1(LanguageKey)),
                 QLocale::system().uiLanguages(), CatalogueLanguages())) {}

QString Language::Pick(const QString& chosen, const QStringList& system,
                       const QStringList& available) {
    const QString english = QStringLiteral("en");
    // "en" wins over any system language and yields "", so English() holds.
    if (chosen == english) return {};
    if (available.contains(chosen)) return chosen;
    for (const QString& name : system) {
        const QLocale locale(name);
        // An English entry ends the search: with system {"en-US", "de-DE"} and "de" available, the
        // result is "" because English comes first.
        if (locale.language() == QLocale::English) return {};
        // The language's code without its country or script ("de" of "de-CH").
        const QString code = locale.name().section(QLatin1Char('_'), 0, 0);
        if (available.contains(code)) return code;
    }
    return {};
}

void Language::Install() {
    // Ours_ marks an earlier Install even when its catalogue failed to load, so a second call does
    // nothing.
    if (English() || Ours_) return;
    Ours_ = std::make_unique<QTranslator>();
    if (Ours_->load(CataloguePath(Code_))) QCoreApplication::installTranslator(Ours_.get());
    Qts_ = std::make_unique<QTranslator>();
    const QString qtCatalogue = QStringLiteral("qtbase_") + Code_;
    // The first folder that holds Qt's catalogue wins.
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))})
        if (Qts_->load(qtCatalogue, folder)) {
            QCoreApplication::installTranslator(Qts_.get());
            break;
        }
}

}  // namespace pace
