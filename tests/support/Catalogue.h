// SPDX-License-Identifier: GPL-3.0-or-later
// A catalogue of the programs' texts (translations/pace_XX.ts, Qt Linguist's XML) as the tests
// read it: each message with its context, source text and translations.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace pace::testing {

struct CatalogueEntry {
    QString Context;
    QString Source;
    QString Comment;
    // The translation, or a counted text's forms.
    QStringList Translations;
    // "unfinished", "vanished", "obsolete", or "" for a finished one.
    QString Type;
};

// The entries of the catalogue at `path`; none when it cannot be read.
inline std::vector<CatalogueEntry> ReadCatalogue(const QString& path) {
    std::vector<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            continue;
        }
        if (xml.name() != QLatin1String("message")) continue;
        CatalogueEntry entry{context, {}, {}, {}, {}};
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                entry.Source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                entry.Comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                entry.Type = xml.attributes().value(QLatin1String("type")).toString();
                bool forms = false;
                QString text;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters()) text += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        forms = true;
                        entry.Translations << xml.readElementText();
                    }
                    if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
                }
                if (!forms) entry.Translations << text;
            } else {
                xml.skipCurrentElement();
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

// Every text of the catalogue's finished translations.
inline QStringList TranslatedTexts(const std::vector<CatalogueEntry>& entries) {
    QStringList texts;
    for (const CatalogueEntry& entry : entries)
        if (entry.Type.isEmpty()) texts << entry.Translations;
    return texts;
}

}  // namespace pace::testing
