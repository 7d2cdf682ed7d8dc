// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's controls against its table of places (MonitorLayout.h): each stands at its
// place, all lie inside the window clear of each other with their texts whole in the window's
// font, and the Windows smoke test, which reads a copy of the places, clicks Start and reads
// the bars where they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Fakes.h"
#include "Frames.h"
#include "LayoutChecks.h"
#include "MonitorLayout.h"
#include "MonitorOnSeams.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

namespace Layout = TTMain::Layout;

class MonitorLayout : public ::testing::Test, protected MonitorOnSeams<> {
protected:
    MonitorLayout() {
        Ports.SetPorts({"COM3"});
        Make();
    }

    struct Placed {
        const char* Name;
        QWidget* Control;
        QRect Place;
        bool Grows;  // a caption that grows from its place to fit its text
    };
    // Every control of the table with its place there.
    [[nodiscard]] std::vector<Placed> Controls() const {
        const TTMain::TForm1& f = *Form;
        return {
            {"Label1", f.Label1, Layout::Label1, true},
            {"Label2", f.Label2, Layout::Label2, true},
            {"Label3", f.Label3, Layout::Label3, true},
            {"NoSignal", f.NoSignal, Layout::NoSignal, true},
            {"Label6", f.Label6, Layout::Label6, true},
            {"Start", f.Start, Layout::Start, false},
            {"Label7", f.Label7, Layout::Label7, true},
            {"ID", f.ID, Layout::ID, false},
            {"LC", f.LC, Layout::LC, false},
            {"Version", f.Version, Layout::Version, false},
            {"Brake", f.Brake, Layout::Brake, false},
            {"Throttle", f.Throttle, Layout::Throttle, false},
            {"PIN", f.PIN, Layout::PIN, false},
            {"CName", f.CName, Layout::CName, false},
        };
    }
};

TEST_F(MonitorLayout, EachControlStandsAtItsPlaceAndEachCaptionGrowsFromIt) {
    EXPECT_EQ(Controls().size(), ControlsOf(*Form->DesignedArea()).size())
        << "a control without a place";
    for (const auto& c : Controls()) {
        SCOPED_TRACE(c.Name);
        if (c.Grows) {
            EXPECT_EQ(c.Control->pos(), c.Place.topLeft());
            EXPECT_EQ(c.Control->size().expandedTo(c.Place.size()), c.Control->size());
        } else {
            EXPECT_EQ(c.Control->geometry(), c.Place);
        }
    }
}

TEST_F(MonitorLayout, EveryControlLiesInsideTheWindowClearOfTheOthers) {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    EXPECT_EQ(OutsideTheClientArea(*Form->DesignedArea()), std::vector<std::string>{});
    EXPECT_EQ(OverlappingControls(*Form->DesignedArea()), std::vector<std::string>{});
}

// The captions, and the edit boxes' texts at the start and with the widest telemetry: the
// highest PIN reading its two bytes can carry, the highest version number.
TEST_F(MonitorLayout, NoTextIsClipped) {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    {
        SCOPED_TRACE("at the start");
        EXPECT_EQ(ClippedTexts(*Form->DesignedArea()), std::vector<std::string>{});
    }
    LinkUp();
    Form->Start->click();
    Timer.Tick();
    Port.Receive(OnWire(TelemetryContent(25755, 255, 255, 1, 255)));
    Form->RefreshDisplay();
    ASSERT_EQ(Form->PIN->text(), "25755");
    ASSERT_EQ(Form->Version->text(), " 255");
    {
        SCOPED_TRACE("monitoring");
        EXPECT_EQ(ClippedTexts(*Form->DesignedArea()), std::vector<std::string>{});
    }
}

TEST_F(MonitorLayout, TheSmokeTestReadsThePlacesOfTheTable) {
    std::map<std::string, std::vector<int>> expected{{"ClientArea", Numbers(Layout::ClientArea)}};
    for (const auto& c : Controls()) expected[c.Name] = Numbers(c.Place);
    EXPECT_EQ(ReadLayoutFile(QStringLiteral(PACE_LAYOUT_SH), QStringLiteral("pacemon")), expected);
}

// The smoke test clicks the middle of Start's place, and reads each bar in the column at its
// middle from two pixels below its top to two above its bottom. It finds the designed area at
// the bottom of the window's client area, whose size it knows, below the menu bar.
TEST_F(MonitorLayout, TheSmokeTestsPointsLieOnStartAndTheBars) {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    LinkUp();
    ASSERT_EQ(Form->width(), Layout::ClientArea.width());
    const QPoint origin(0, Form->height() - Layout::ClientArea.height());
    const QPoint click = origin + QPoint(Layout::Start.x() + Layout::Start.width() / 2,
                                         Layout::Start.y() + Layout::Start.height() / 2);
    QWidget* clicked = Form->childAt(click);
    ASSERT_EQ(clicked, Form->Start);
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->mapFrom(Form.get(), click));
    EXPECT_EQ(Form->Start->text(), "Close");
    EXPECT_TRUE(Form->Monitoring());

    for (const auto& [bar, place] :
         {std::pair{Form->Throttle, Layout::Throttle}, std::pair{Form->Brake, Layout::Brake}}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        const int column = origin.x() + place.x() + place.width() / 2;
        EXPECT_EQ(Form->childAt(column, origin.y() + place.y() + 2), bar);
        EXPECT_EQ(Form->childAt(column, origin.y() + place.y() + place.height() - 3), bar);
    }
}

}  // namespace
}  // namespace pace::testing
