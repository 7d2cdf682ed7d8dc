// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QDir>
#include <QLocale>

namespace pace {

QStringList CatalogueLanguages() {
    constexpr QLatin1StringView prefix("pace_");
    constexpr QLatin1StringView suffix(".qm");
    QStringList codes;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n"))
             .entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files, QDir::Name))
        codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return codes;
}

QString CataloguePath(const QString& code) {
    return QStringLiteral(":/i18n/pace_") + code + QStringLiteral(".qm");
}

QString NativeLanguageName(const QString& code) {
    const QLocale locale(code);
    // Without a country, English is named "American English".
    if (locale.language() == QLocale::English) return QLocale::languageToString(QLocale::English);
    QString name = locale.nativeLanguageName();
    // Some languages write their name in small letters ("français"); a menu begins each entry
    // with a capital.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

}  // namespace pace
