// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs remember between runs: a missing or damaged settings file gives the
// defaults; the recent files, the last folders and a window's place come back as left.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "Fakes.h"
#include "MonitorLayout.h"
#include "RecentFiles.h"
#include "Settings.h"
#include "TTMain.h"
#include "TestFiles.h"
#include "WindowPlace.h"

namespace pace::testing {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    [[nodiscard]] QString Path() const { return Dir.filePath(QStringLiteral("settings.ini")); }
    void Write(const QByteArray& content) const { ASSERT_TRUE(WriteTestFile(Path(), content)); }
    QTemporaryDir Dir;
};

struct FileCase {
    const char* Name;
    QByteArray Content;  // none: no file
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.Name; }

class SettingsFromAnyFile : public SettingsFile, public ::testing::WithParamInterface<FileCase> {};

// What a file holds that is not settings, or settings of the wrong kind, gives the defaults.
TEST_P(SettingsFromAnyFile, GivesTheDefaults) {
    if (!GetParam().Content.isNull()) Write(GetParam().Content);
    const Settings settings(Path());
    EXPECT_TRUE(RecentFilesMenu::Kept(settings).isEmpty());
    EXPECT_EQ(settings.LastFolder(QStringLiteral("recordings")), QString());
    EXPECT_TRUE(settings.WindowGeometry(QStringLiteral("main")).isEmpty());
    EXPECT_TRUE(settings.Flag(QStringLiteral("keep"), true));
    EXPECT_FALSE(settings.Flag(QStringLiteral("keep"), false));
}

INSTANTIATE_TEST_SUITE_P(
    MissingDamagedOrWrong, SettingsFromAnyFile,
    ::testing::Values(
        FileCase{"no file", QByteArray()}, FileCase{"empty", QByteArray("")},
        FileCase{"binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x00", 9)},
        FileCase{"broken lines",
                 QByteArray("[recent\nfiles=\"unended\n[windows]\nmain\\geometry=@ByteArray(\n")},
        FileCase{"wrong kinds", QByteArray("[windows]\nmain\\geometry=12\n[folders]\n"
                                           "recordings=@Variant(\\0\\0\\0\\x7f\\0\\0)\n"
                                           "[General]\nkeep=maybe\n")}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        std::string name = info.param.Name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(SettingsFile, KeepsTheLastFolders) {
    {
        Settings settings(Path());
        settings.SetLastFolder(QStringLiteral("recordings"), QStringLiteral("/r"));
        settings.SetLastFolder(QStringLiteral("traces"), QStringLiteral("/t"));
    }
    const Settings again(Path());
    EXPECT_EQ(again.LastFolder(QStringLiteral("recordings")), "/r");
    EXPECT_EQ(again.LastFolder(QStringLiteral("traces")), "/t");
}

// A test window remembered under "main" in the settings file, shown, moved to `place` and
// closed there; `closedAt` gets its geometry when closed.
void CloseWindowAt(const QString& path, QPoint place, QRect* closedAt = nullptr) {
    WindowOnSeams<TTMain::TForm1> w;
    auto& form = w.Make();
    Settings settings(path);
    form.RememberPlaceIn(settings, QStringLiteral("main"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pos() == place; }));
    if (closedAt != nullptr) *closedAt = form.geometry();
    form.close();
}

// A window closed at a place opens there at the next run; a fresh start keeps the designed
// size.
TEST_F(SettingsFile, AWindowOpensWhereItWasClosed) {
    const QPoint moved(123, 87);
    QRect closedAt;
    ASSERT_NO_FATAL_FAILURE(CloseWindowAt(Path(), moved, &closedAt));
    WindowOnSeams<TTMain::TForm1> w;
    auto& form = w.Make();
    Settings settings(Path());
    form.RememberPlaceIn(settings, QStringLiteral("main"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.geometry(), closedAt);
    EXPECT_EQ(form.DesignedArea()->size(), TTMain::Layout::ClientArea);
}

// A second run's window does not open exactly on top of the first: it cascades one step down
// and to the right of the remembered place; once the first is gone, the place is free again.
TEST_F(SettingsFile, ASecondWindowOfTheSameNameCascadesFromTheRememberedPlace) {
    const QPoint remembered(60, 50);
    ASSERT_NO_FATAL_FAILURE(CloseWindowAt(Path(), remembered));
    Settings settings(Path());
    WindowOnSeams<TTMain::TForm1> first;
    first.Make().RememberPlaceIn(settings, QStringLiteral("main"));
    WindowOnSeams<TTMain::TForm1> second;
    second.Make().RememberPlaceIn(settings, QStringLiteral("main"));
    const QPoint place = first.Form->pos();
    EXPECT_LT((place - remembered).manhattanLength(), 10);
    const int step = CascadeStep(*second.Form);
    EXPECT_EQ(second.Form->pos(), place + QPoint(step, step));
    first.Form.reset();
    WindowOnSeams<TTMain::TForm1> third;
    third.Make().RememberPlaceIn(settings, QStringLiteral("main"));
    EXPECT_EQ(third.Form->pos(), place);
}

}  // namespace
}  // namespace pace::testing
