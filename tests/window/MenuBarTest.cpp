// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows: the menu bar above the designed area, and a program's own menus before the
// menus both programs share.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

#include "Fakes.h"
#include "MonitorLayout.h"
#include "SetupLayout.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

// Collects each top-level action's text in the bar's order, so a title keeps its '&' mnemonic
// marker, such as "&Help".
QStringList MenuTitles(const QMenuBar& bar) {
    QStringList titles;
    for (const QAction* action : bar.actions()) titles << action->text();
    return titles;
}

// Runs each test once per window type, with Ports, Make and Form coming from WindowOnSeams.
template <class Window>
class BothWindows : public ::testing::Test, protected WindowOnSeams<Window> {
protected:
    BothWindows() {
        // Gives the fake one port before Make builds the window, so each test starts with a port
        // listed.
        this->Ports.SetPorts({"COM3"});
        this->Make();
    }
};

using Windows = ::testing::Types<TSetupMain::TForm1, TTMain::TForm1>;
TYPED_TEST_SUITE(BothWindows, Windows);

// Maps each window type to its layout's client area, so one typed test can check the size of
// either program.
template <class Window>
QSize DesignedSize();
template <>
QSize DesignedSize<TSetupMain::TForm1>() {
    return TSetupMain::Layout::ClientArea;
}
template <>
QSize DesignedSize<TTMain::TForm1>() {
    return TTMain::Layout::ClientArea;
}

TYPED_TEST(BothWindows, TheMenuBarStandsAboveTheDesignedAreaWhichKeepsItsSize) {
    auto& form = *this->Form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The bar's height is read once the window is exposed, and the geometry checks below are built
    // on it.
    const int barHeight = form.MenuBar()->height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(form.MenuBar()->geometry(), QRect(0, 0, form.width(), barHeight));
    EXPECT_EQ(form.DesignedArea()->geometry(),
              QRect(QPoint(0, barHeight), DesignedSize<TypeParam>()));
    // The window grows by exactly the bar's height: a bar 20 high over a 400x300 area gives
    // 400x320.
    EXPECT_EQ(form.size(), DesignedSize<TypeParam>() + QSize(0, barHeight));
    // Every control is the designed area's.
    EXPECT_EQ(form.CName->parentWidget(), form.DesignedArea());
}

TYPED_TEST(BothWindows, AProgramsMenusComeBeforeTheSharedOnesInTheOrderAdded) {
    auto& form = *this->Form;
    const QStringList shared = MenuTitles(*form.MenuBar());
    ASSERT_EQ(shared.mid(shared.size() - 2), (QStringList{"&Transceiver", "&Help"}));
    QMenu* file = form.AddProgramMenu(QStringLiteral("&File"));
    QMenu* view = form.AddProgramMenu(QStringLiteral("&View"));
    QStringList expected = shared;
    // Inserting at size-2 each time puts "&File" and then "&View" in the order added, ahead of the
    // last two shared menus.
    expected.insert(expected.size() - 2, QStringLiteral("&File"));
    expected.insert(expected.size() - 2, QStringLiteral("&View"));
    EXPECT_EQ(MenuTitles(*form.MenuBar()), expected);
    EXPECT_EQ(file->menuAction()->text(), "&File");
    EXPECT_EQ(view->title(), "&View");
}

}  // namespace
}  // namespace pace::testing
