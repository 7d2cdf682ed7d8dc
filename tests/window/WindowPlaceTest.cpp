// SPDX-License-Identifier: GPL-3.0-or-later
// Where new windows open: over their parent and inside the screen's available area; a resizable
// window too large for the screen made to fit.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "PrintQString.h"
#include "WindowPlace.h"

namespace pace::testing {
namespace {

const QRect Screen(0, 0, 1280, 900);
// A task bar along the bottom.
const QRect Available(0, 0, 1280, 860);

TEST(KeptInside, MovesAFrameAsLittleAsNeededIntoTheArea) {
    const struct {
        const char* Name;
        QRect Frame;
        QRect Kept;
    } cases[] = {
        {"inside", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
        {"top left corner", QRect(-50, -20, 400, 300), QRect(0, 0, 400, 300)},
        {"off the right", QRect(1100, 100, 400, 300), QRect(880, 100, 400, 300)},
        {"over the task bar", QRect(100, 700, 400, 300), QRect(100, 560, 400, 300)},
        {"larger than the area", QRect(200, 200, 1400, 1000), QRect(0, 0, 1400, 1000)},
    };
    for (const auto& c : cases) EXPECT_EQ(KeptInside(c.Frame, Available), c.Kept) << c.Name;
}

TEST(PlacedOver, CentresOnTheParentWithinTheArea) {
    // Centred over a parent in the middle.
    EXPECT_EQ(PlacedOver(QRect(400, 300, 400, 300), QSize(200, 100), Available),
              QRect(500, 400, 200, 100));
    // A parent at the screen's top left corner: the new window does not go off it.
    EXPECT_EQ(PlacedOver(QRect(0, 0, 454, 440), QSize(720, 490), Available), QRect(0, 0, 720, 490));
    // A 1200 by 800 frame over a parent low on a 1280 by 900 screen stays above the task bar.
    EXPECT_EQ(PlacedOver(QRect(700, 500, 454, 440), QSize(1200, 830), Available),
              QRect(80, 30, 1200, 830));
}

TEST(Cascaded, StepsDownAndRightAndStartsAgainAtTheCorner) {
    const QRect first(100, 100, 454, 440);
    EXPECT_EQ(Cascaded(first, 0, 30, Available), first);
    EXPECT_EQ(Cascaded(first, 1, 30, Available), QRect(130, 130, 454, 440));
    EXPECT_EQ(Cascaded(first, 2, 30, Available), QRect(160, 160, 454, 440));
    // No room for another step below: back to the area's top left corner.
    const QRect low(100, 400, 454, 440);
    EXPECT_EQ(Cascaded(low, 1, 30, Available), QRect(0, 0, 454, 440));
    EXPECT_EQ(Cascaded(low, 2, 30, Available), QRect(30, 30, 454, 440));
}

// On the test screen: a new window over its parent, wholly in the available area.
TEST(PlaceOver, PutsAWindowOverItsParentInsideTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    // In the screen's bottom right corner: the window over it would stick out at first.
    parent.resize(300, 200);
    parent.move(available.bottomRight() - QPoint(320, 240));
    parent.show();
    QWidget child(&parent, Qt::Window);
    child.resize(400, 250);
    PlaceOver(child, &parent);
    child.show();
    EXPECT_TRUE(available.contains(child.frameGeometry())) << child.frameGeometry().x();
    EXPECT_NE(child.pos(), available.topLeft()) << "left at the screen's corner";
    EXPECT_TRUE(child.frameGeometry().intersects(parent.frameGeometry()));
}

TEST(PlaceOver, MakesAResizableWindowTooLargeForTheScreenFit) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setMinimumSize(200, 150);
    window.resize(available.width() + 400, available.height() + 300);
    PlaceOver(window, nullptr);
    window.show();
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    // A window of fixed size keeps it.
    QWidget fixed;
    fixed.setFixedSize(available.width() + 100, 100);
    PlaceOver(fixed, nullptr);
    EXPECT_EQ(fixed.size(), QSize(available.width() + 100, 100));
}

}  // namespace
}  // namespace pace::testing
