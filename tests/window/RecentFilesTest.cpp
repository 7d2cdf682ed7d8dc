// SPDX-License-Identifier: GPL-3.0-or-later
// The recent files menu: what it lists and how, what choosing an entry opens, and what it keeps
// in the settings between runs, beside what another run of the program keeps there.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "PrintQString.h"
#include "RecentFiles.h"
#include "Settings.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

class RecentFiles : public ::testing::Test {
protected:
    RecentFiles() { Menu = MakeMenu(); }
    [[nodiscard]] std::unique_ptr<RecentFilesMenu> MakeMenu() {
        return std::make_unique<RecentFilesMenu>(
            QStringLiteral("&Recent"), [this](const QString& path) { Opened.push_back(path); },
            nullptr);
    }
    [[nodiscard]] QString SettingsPath() const {
        return Dir.filePath(QStringLiteral("settings.ini"));
    }
    [[nodiscard]] static QStringList Entries(const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions()) texts << action->text();
        return texts;
    }

    QTemporaryDir Dir;
    std::vector<QString> Opened;
    std::unique_ptr<RecentFilesMenu> Menu;
};

TEST_F(RecentFiles, ListsTheNewestFirstEachOnceWithADigitAndOpensTheOneChosen) {
    EXPECT_FALSE(Menu->isEnabled());
    EXPECT_TRUE(Menu->actions().isEmpty());
    for (const char* name : {"/r/a.csv", "/r/b&c.csv", "/r/a.csv"})
        Menu->Add(QString::fromLatin1(name));
    EXPECT_TRUE(Menu->isEnabled());
    EXPECT_EQ(Menu->Files(), (QStringList{"/r/a.csv", "/r/b&c.csv"}));
    // '&' in a name is shown as it is, not taken as a mnemonic.
    EXPECT_EQ(Entries(*Menu), (QStringList{"&1 a.csv", "&2 b&&c.csv"}));
    const QAction* second = Menu->actions().at(1);
    EXPECT_EQ(second->toolTip(), QDir::toNativeSeparators(QStringLiteral("/r/b&c.csv")));
    EXPECT_EQ(second->statusTip(), second->toolTip());
    Menu->actions().at(1)->trigger();
    EXPECT_EQ(Opened, std::vector<QString>{"/r/b&c.csv"});
}

TEST_F(RecentFiles, MakesANameAbsoluteAndListsAtMostEight) {
    Menu->Add(QStringLiteral("lap.csv"));
    EXPECT_EQ(Menu->Files(),
              QStringList{QDir::current().absoluteFilePath(QStringLiteral("lap.csv"))});
    EXPECT_TRUE(Menu->Forget(QStringLiteral("lap.csv")));
    EXPECT_FALSE(Menu->isEnabled());

    QStringList ten;
    for (int i = 1; i <= 10; ++i) ten << QStringLiteral("/r/%1.csv").arg(i);
    Menu->Use(ten);
    EXPECT_EQ(Menu->Files(), ten.mid(0, 8));
    EXPECT_EQ(Menu->actions().size(), 8);
}

TEST_F(RecentFiles, KeepsTheEightNewestOnceEachForTheNextRun) {
    {
        Settings settings(SettingsPath());
        Menu->KeepIn(settings);
        for (int i = 1; i <= 10; ++i) Menu->Add(QStringLiteral("/r/%1.csv").arg(i));
        Menu->Add(QStringLiteral("/r/5.csv"));
    }
    const QStringList newest{"/r/5.csv", "/r/10.csv", "/r/9.csv", "/r/8.csv",
                             "/r/7.csv", "/r/6.csv",  "/r/4.csv", "/r/3.csv"};
    Settings again(SettingsPath());
    EXPECT_EQ(RecentFilesMenu::Kept(again), newest);
    auto next = MakeMenu();
    next->KeepIn(again);
    EXPECT_EQ(next->Files(), newest);
}

// A list of one is written as a single text: it still reads as one file.
TEST_F(RecentFiles, OneKeptFileComesBackAsOne) {
    {
        Settings settings(SettingsPath());
        Menu->KeepIn(settings);
        Menu->Add(QStringLiteral("/r/only.csv"));
    }
    EXPECT_EQ(RecentFilesMenu::Kept(Settings(SettingsPath())), QStringList{"/r/only.csv"});
}

// Two runs of a program at once: what one adds or forgets leaves what the other kept.
TEST_F(RecentFiles, WhatAnotherRunKeptStaysKept) {
    Settings settings(SettingsPath());
    Menu->KeepIn(settings);
    auto other = MakeMenu();
    other->KeepIn(settings);
    other->Add(QStringLiteral("/r/other.csv"));
    Menu->Add(QStringLiteral("/r/mine.csv"));
    EXPECT_EQ(Menu->Files(), QStringList{"/r/mine.csv"});
    EXPECT_EQ(RecentFilesMenu::Kept(settings), (QStringList{"/r/mine.csv", "/r/other.csv"}));

    // Not listed here: nothing is forgotten.
    EXPECT_FALSE(Menu->Forget(QStringLiteral("/r/other.csv")));
    EXPECT_EQ(RecentFilesMenu::Kept(settings), (QStringList{"/r/mine.csv", "/r/other.csv"}));
    EXPECT_TRUE(Menu->Forget(QStringLiteral("/r/mine.csv")));
    EXPECT_TRUE(Menu->Files().isEmpty());
    EXPECT_EQ(RecentFilesMenu::Kept(settings), QStringList{"/r/other.csv"});
}

// What a damaged or foreign settings file holds under the key lists what it can: texts, each
// once, no empty one.
TEST_F(RecentFiles, AKeptListIsReadAsWellAsItCanBe) {
    const struct {
        const char* Name;
        QByteArray Content;
        QStringList Kept;
    } cases[] = {
        {"empty names and twice",
         "[recent]\nfiles=/r/a.csv, , /r/a.csv, /r/b.csv\n",
         {"/r/a.csv", "/r/b.csv"}},
        {"a number", "[recent]\nfiles=12\n", {"12"}},
        {"a byte array", "[recent]\nfiles=@ByteArray(/r/a.csv)\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteTestFile(SettingsPath(), c.Content));
        Settings settings(SettingsPath());
        EXPECT_EQ(RecentFilesMenu::Kept(settings), c.Kept);
    }
}

}  // namespace
}  // namespace pace::testing
