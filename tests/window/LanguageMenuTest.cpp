// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Language: the system's language, then each language in its own name, the one kept
// checked; a choice is kept in the settings and a box says that it takes effect at the next
// start.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <memory>

#include "Fakes.h"
#include "LanguageMenu.h"
#include "Settings.h"
#include "Translations.h"
#include "WindowsOnSeams.h"

namespace pace::testing {
namespace {

class LanguageChoice : public ::testing::Test {
protected:
    [[nodiscard]] QString Path() const { return Dir_.filePath(QStringLiteral("settings.ini")); }
    // The entries' texts, "-" for a separator, "*" after the checked one.
    [[nodiscard]] QStringList Entries() const {
        QStringList texts;
        for (const QAction* entry : Menu.actions())
            texts << (entry->isSeparator() ? QStringLiteral("-")
                                           : entry->text() + (entry->isChecked() ? "*" : ""));
        return texts;
    }
    QAction* Entry(const char* code) const {
        return Menu.findChild<QAction*>(QStringLiteral("Language-") + QLatin1String(code));
    }

    QTemporaryDir Dir_;
    RecordingDialogs Dialogs;
    LanguageMenu Menu{Dialogs, nullptr};
};

TEST_F(LanguageChoice, ListsTheSystemsLanguageThenEachInItsOwnName) {
    EXPECT_EQ(Entries(), (QStringList{"System Language*", "-", "English", "Deutsch", "Français",
                                      "Nederlands"}));
}

TEST_F(LanguageChoice, IsKeptInTheSettingsAndSaysItTakesEffectAtTheNextStart) {
    {
        Settings settings(Path());
        Menu.RememberIn(settings);
        Entry("fr")->trigger();
        EXPECT_EQ(Menu.Chosen(), "fr");
        ASSERT_EQ(Dialogs.Boxes.size(), 1u);
        EXPECT_EQ(Dialogs.Boxes[0].Text,
                  "The language you chose takes effect the next time you start the program.");
        // Chosen again: nothing changes, nothing is said.
        Entry("fr")->trigger();
        EXPECT_EQ(Dialogs.Boxes.size(), 1u);
    }
    // The next start.
    Settings settings(Path());
    EXPECT_EQ(settings.Text(QString::fromLatin1(LanguageKey)), "fr");
    RecordingDialogs dialogs;
    LanguageMenu next(dialogs, nullptr);
    next.RememberIn(settings);
    EXPECT_EQ(next.Chosen(), "fr");
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("Language-fr"))->isChecked());

    // Back to the system's language: kept as no choice.
    next.findChild<QAction*>(QStringLiteral("Language-system"))->trigger();
    EXPECT_EQ(settings.Text(QString::fromLatin1(LanguageKey)), "");
    EXPECT_EQ(dialogs.Boxes.size(), 1u);
}

// A language kept that the program no longer carries reads as the system's.
TEST_F(LanguageChoice, AKeptLanguageWithoutACatalogueIsTheSystems) {
    Settings settings(Path());
    settings.SetText(QString::fromLatin1(LanguageKey), QStringLiteral("xx"));
    Menu.RememberIn(settings);
    EXPECT_EQ(Menu.Chosen(), "");
    EXPECT_TRUE(Entry("system")->isChecked());
}

template <class Form>
using LanguageMenuOfWindow = EitherWindow<Form>;
TYPED_TEST_SUITE(LanguageMenuOfWindow, BothWindows, WindowName);

// Between the User Guide and About, in both windows.
TYPED_TEST(LanguageMenuOfWindow, IsInTheHelpMenu) {
    QStringList entries;
    for (const QAction* entry : this->Form->HelpMenu()->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(entries, (QStringList{"&User Guide", "&Language", "-", "&About"}));
    EXPECT_EQ(this->Form->HelpMenu()->actions()[1]->menu(), &this->Form->Languages());
}

}  // namespace
}  // namespace pace::testing
