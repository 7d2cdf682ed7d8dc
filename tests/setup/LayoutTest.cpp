// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window's controls against its table of places (SetupLayout.h): each stands at its
// place, all lie inside the window clear of each other with their texts whole in the window's
// font, and the copy of the places that the Windows smoke test reads is the table's.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LayoutChecks.h"
#include "SetupLayout.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

namespace Layout = TSetupMain::Layout;

class SetupLayout : public SetupWindowTest {
protected:
    struct Placed {
        const char* Name;
        QWidget* Control;
        QRect Place;
    };
    // Every control of the table with its place there.
    [[nodiscard]] std::vector<Placed> Controls() const {
        const TSetupMain::TForm1& f = *Form;
        return {
            {"CName", f.CName, Layout::CName},
            {"Label3", f.Label3, Layout::Label3},
            {"CarId", f.CarId, Layout::CarId},
            {"Label9", f.Label9, Layout::Label9},
            {"OwnerName", f.OwnerName, Layout::OwnerName},
            {"Label1", f.Label1, Layout::Label1},
            {"PIN", f.PIN, Layout::PIN},
            {"SendDriver", f.SendDriver, Layout::SendDriver},
            {"SetId", f.SetId, Layout::SetId},
            {"Label2", f.Label2, Layout::Label2},
            {"CurveSelect", f.CurveSelect, Layout::CurveSelect},
            {"Curve", f.Curve, Layout::Curve},
            {"Chart1", f.Chart1, Layout::Chart1},
            {"Label7", f.Label7, Layout::Label7},
            {"Min", f.Min, Layout::Min},
            {"Label5", f.Label5, Layout::Label5},
            {"Max", f.Max, Layout::Max},
            {"Label6", f.Label6, Layout::Label6},
            {"Shape", f.Shape, Layout::Shape},
            {"SetCurve", f.SetCurve, Layout::SetCurve},
            {"SendCurve", f.SendCurve, Layout::SendCurve},
        };
    }
};

TEST_F(SetupLayout, EachControlStandsAtItsPlaceAndEachLabelGrowsFromIt) {
    EXPECT_EQ(Controls().size(), ControlsOf(*Form->DesignedArea()).size())
        << "a control without a place";
    for (const auto& c : Controls()) {
        SCOPED_TRACE(c.Name);
        if (qobject_cast<QLabel*>(c.Control)) {
            // As auto-sized labels do: the place's top left corner, at least its size.
            EXPECT_EQ(c.Control->pos(), c.Place.topLeft());
            EXPECT_EQ(c.Control->size().expandedTo(c.Place.size()), c.Control->size());
        } else {
            EXPECT_EQ(c.Control->geometry(), c.Place);
        }
    }
}

TEST_F(SetupLayout, EveryControlLiesInsideTheWindowClearOfTheOthers) {
    ShowActive();
    EXPECT_EQ(OutsideTheClientArea(*Form->DesignedArea()), std::vector<std::string>{});
    EXPECT_EQ(OverlappingControls(*Form->DesignedArea()), std::vector<std::string>{});
}

// Labels, button captions and the edit boxes' texts as the window starts, where Max holds the
// widest text of the boxes that the window fills itself.
TEST_F(SetupLayout, NoTextIsClipped) {
    ShowActive();
    ASSERT_EQ(Form->Max->text(), "100.0");
    EXPECT_EQ(ClippedTexts(*Form->DesignedArea()), std::vector<std::string>{});
}

TEST_F(SetupLayout, TheSmokeTestReadsThePlacesOfTheTable) {
    std::map<std::string, std::vector<int>> expected{{"ClientArea", Numbers(Layout::ClientArea)}};
    for (const auto& c : Controls()) expected[c.Name] = Numbers(c.Place);
    EXPECT_EQ(ReadLayoutFile(QStringLiteral(PACE_LAYOUT_SH), QStringLiteral("pacecfg")), expected);
}

}  // namespace
}  // namespace pace::testing
