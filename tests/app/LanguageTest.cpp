// SPDX-License-Identifier: GPL-3.0-or-later
// The language a program speaks: the one chosen in Help > Language, else the system's, else
// English; and a command line that ends the program answered in it.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "Identity.h"
#include "Language.h"
#include "ProgramRun.h"
#include "Settings.h"
#include "Translations.h"

namespace pace::testing {
namespace {

TEST(Language, IsTheChosenOneElseTheFirstSystemLanguageWithACatalogueElseEnglish) {
    const QStringList available{"de", "fr", "nl"};
    struct Case {
        const char* Name;
        QString Chosen;
        QStringList System;
        QString Expected;
    };
    const Case cases[] = {
        {"the system's", "", {"fr-FR", "fr", "en-US"}, "fr"},
        {"the system's, by its language without the country", "", {"nl-BE"}, "nl"},
        {"the first system language with a catalogue", "", {"es-ES", "it", "de-CH"}, "de"},
        {"English, listed before one with a catalogue", "", {"en-GB", "de-DE"}, ""},
        {"English, where no system language has a catalogue", "", {"es-ES", "ja"}, ""},
        {"English, where the system lists none", "", {}, ""},
        {"the chosen one over the system's", "nl", {"de-DE"}, "nl"},
        {"English chosen over the system's", "en", {"de-DE"}, ""},
        {"the system's, where the chosen one has no catalogue", "it", {"fr-CA"}, "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Language::Pick(c.Chosen, c.System, available), c.Expected);
    }
}

TEST(Language, EveryCatalogueIsCarriedInsideTheProgram) {
    EXPECT_EQ(CatalogueLanguages(), (QStringList{"de", "fr", "nl"}));
    EXPECT_EQ(NativeLanguageName("en"), "English");
    EXPECT_EQ(NativeLanguageName("de"), "Deutsch");
    EXPECT_EQ(NativeLanguageName("fr"), "Français");
    EXPECT_EQ(NativeLanguageName("nl"), "Nederlands");
}

// The program run under a German desktop: LANGUAGE names the interface languages, LANG the
// locale (Qt reads LANGUAGE only beside a locale other than C).
QProcessEnvironment German() {
    auto env = NoDisplayAtAll();
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    return env;
}

// The programs run with settings of their own (XDG_CONFIG_HOME in a fresh folder), in which
// a test chooses a language as Help > Language keeps it.
class ChosenLanguage : public ::testing::Test {
protected:
    // Keeps `code` as the language chosen in `program`'s settings.
    void Choose(const ProgramIdentity& program, const QString& code) const {
        Settings settings(Dir_.filePath(QString::fromUtf8(SettingsOrganization) + u'/' +
                                        QString::fromUtf8(program.Name) + QStringLiteral(".conf")));
        settings.SetText(QString::fromLatin1(LanguageKey), code);
        settings.Sync();
    }
    // `env` with these settings.
    [[nodiscard]] QProcessEnvironment WithTheseSettings(QProcessEnvironment env) const {
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Dir_.path());
        return env;
    }

private:
    QTemporaryDir Dir_;
};

// --help ends the program before any window: its text is parsed again in the language, where
// the toolkit's own words ("Options:") come from Qt's catalogue.
TEST_F(ChosenLanguage, TheSystemsLanguageSpeaksWhereNoneIsChosen) {
    const Finished run =
        RunToEnd(QStringLiteral(PACE_PACECFG), {"--help"}, WithTheseSettings(German()));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_NE(run.Output.find("\nOptionen:\n"), std::string::npos) << run.Output;
    // Named by its name, as the English help names it.
    EXPECT_EQ(run.Output.rfind("Aufruf: pacecfg [Optionen]", 0), 0u) << run.Output;
}

TEST_F(ChosenLanguage, TheChoiceIsReadAtTheNextStart) {
    Choose(SetupIdentity, QStringLiteral("nl"));
    const Finished dutch =
        RunToEnd(QStringLiteral(PACE_PACECFG), {"--help"}, WithTheseSettings(German()));
    ASSERT_EQ(dutch.ExitCode, 0) << dutch.Errors;
    EXPECT_NE(dutch.Output.find("\nOpties:\n"), std::string::npos) << dutch.Output;

    Choose(SetupIdentity, QStringLiteral("en"));
    const Finished english =
        RunToEnd(QStringLiteral(PACE_PACECFG), {"--help"}, WithTheseSettings(German()));
    ASSERT_EQ(english.ExitCode, 0) << english.Errors;
    EXPECT_EQ(english.Output.rfind("Usage: pacecfg [options]", 0), 0u) << english.Output;
    EXPECT_NE(english.Output.find("\nOptions:\n"), std::string::npos) << english.Output;
}

// What a program says before any window is in the language: --list-ports (its work done
// once, however the option is written) and a file the command line names that cannot be had.
TEST_F(ChosenLanguage, WhatIsSaidBeforeTheWindowSpeaksTheLanguage) {
    const struct {
        QStringList Arguments;
        int ExitCode;
        std::string Output;
        std::string Errors;
    } cases[] = {
        {{"--list-ports", "--port", "/nonexistent/ttyPACE"},
         0,
         "/nonexistent/ttyPACE: lässt sich nicht öffnen, Gerät nicht vorhanden\n",
         ""},
        {{"-list-ports", "--port=/nonexistent/ttyPACE"},
         0,
         "/nonexistent/ttyPACE: lässt sich nicht öffnen, Gerät nicht vorhanden\n",
         ""},
        {{"--replay", "/nonexistent/run.csv"},
         2,
         "",
         "pacemon: die Aufzeichnung '/nonexistent/run.csv' kann nicht gelesen werden: "},
    };
    for (const auto& c : cases) {
        const Finished run =
            RunToEnd(QStringLiteral(PACE_PACEMON), c.Arguments, WithTheseSettings(German()));
        const std::string shown = c.Arguments.join(u' ').toStdString();
        EXPECT_EQ(run.ExitCode, c.ExitCode) << shown << ": " << run.Errors;
        EXPECT_EQ(run.Output, c.Output) << shown;
        EXPECT_EQ(run.Errors.substr(0, c.Errors.size()), c.Errors) << shown;
    }
}

// The other program keeps its own choice.
TEST_F(ChosenLanguage, EachProgramKeepsItsOwnChoice) {
    Choose(SetupIdentity, QStringLiteral("nl"));
    Choose(MonitorIdentity, QStringLiteral("fr"));
    const Finished run =
        RunToEnd(QStringLiteral(PACE_PACEMON), {"--help"}, WithTheseSettings(German()));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_NE(run.Output.find("\nOptions :\n"), std::string::npos) << run.Output;
}

}  // namespace
}  // namespace pace::testing
