// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of the programs' texts are complete: every entry of each is translated, and
// lupdate run over the sources as update_translations runs it finds no text that a catalogue
// lacks. A failure names each entry.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "Catalogue.h"

namespace pace::testing {
namespace {

class Catalogue : public ::testing::TestWithParam<const char*> {
protected:
    [[nodiscard]] static QString Path() {
        return QStringLiteral(PACE_TRANSLATIONS_SOURCE "/pace_") + QLatin1String(GetParam()) +
               QStringLiteral(".ts");
    }
};

// "context: source" of each entry of `entries` that is still to be translated.
std::vector<std::string> Unfinished(const std::vector<CatalogueEntry>& entries) {
    std::vector<std::string> names;
    for (const CatalogueEntry& entry : entries)
        if (entry.Type == QLatin1String("unfinished"))
            names.push_back(entry.Context.toStdString() + ": \"" + entry.Source.toStdString() +
                            "\"");
    return names;
}

TEST_P(Catalogue, HasEveryEntryTranslated) {
    const std::vector<CatalogueEntry> entries = ReadCatalogue(Path());
    ASSERT_TRUE(QFile::exists(Path())) << Path().toStdString();
    EXPECT_EQ(Unfinished(entries), std::vector<std::string>{});
    // A counted text has a translation of each of its forms.
    for (const CatalogueEntry& entry : entries)
        for (const QString& translation : entry.Translations)
            EXPECT_FALSE(translation.isEmpty() && entry.Type.isEmpty())
                << entry.Context.toStdString() << ": \"" << entry.Source.toStdString() << "\"";
}

TEST_P(Catalogue, HoldsEveryTextOfTheSources) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(Path()).fileName());
    ASSERT_TRUE(QFile::copy(Path(), copy));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(PACE_LUPDATE),
                  QString::fromUtf8(PACE_LUPDATE_OPTIONS).split(u'|') +
                      QString::fromUtf8(PACE_TRANSLATED_FOLDERS).split(u'|') +
                      QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(110000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    // What the catalogue lacks comes in as still to be translated.
    const std::vector<std::string> before = Unfinished(ReadCatalogue(Path()));
    std::vector<std::string> missing;
    for (const std::string& entry : Unfinished(ReadCatalogue(copy)))
        if (std::find(before.begin(), before.end(), entry) == before.end())
            missing.push_back(entry);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Catalogue, ::testing::Values("de", "fr", "nl"));

}  // namespace
}  // namespace pace::testing
