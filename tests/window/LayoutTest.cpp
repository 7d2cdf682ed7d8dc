// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows' controls against the places of their design, written out here: each control
// stands at its place, all lie inside the window clear of each other with their texts whole in
// the window's font in every language, and the copy of the places that the Windows smoke test reads
// is the design's. The test window's smoke test also clicks Start and reads the bars there.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Frames.h"
#include "InLanguage.h"
#include "LayoutChecks.h"
#include "MonitorLayout.h"
#include "WindowsOnSeams.h"

namespace pace::testing {
namespace {

struct DesignedPlace {
    const char* Name;
    QWidget* Control;
    QRect Place;  // left, top, width, height in the client area
    bool Grows;   // a caption, which grows from its place to fit its text
};

template <class Form>
struct Design;

template <>
struct Design<TTMain::TForm1> {
    static constexpr QSize ClientArea{206, 324};
    static std::vector<DesignedPlace> Places(const TTMain::TForm1& f) {
        return {
            {"Label1", f.Label1, {112, 11, 11, 13}, true},
            {"Label2", f.Label2, {104, 288, 36, 13}, true},
            {"Label3", f.Label3, {168, 288, 28, 13}, true},
            {"NoSignal", f.NoSignal, {24, 288, 46, 13}, true},
            {"Label6", f.Label6, {24, 176, 35, 13}, true},
            {"Start", f.Start, {8, 68, 73, 27}, false},
            {"Label7", f.Label7, {112, 38, 18, 13}, true},
            {"ID", f.ID, {136, 8, 49, 21}, false},
            {"LC", f.LC, {8, 128, 73, 33}, false},
            {"Version", f.Version, {24, 200, 41, 21}, false},
            {"Brake", f.Brake, {163, 68, 22, 213}, false},
            {"Throttle", f.Throttle, {118, 68, 22, 214}, false},
            {"PIN", f.PIN, {136, 35, 49, 21}, false},
            {"CName", f.CName, {8, 8, 65, 21}, false},
        };
    }
    // The widest texts the edit boxes show: the highest PIN reading its two bytes can carry,
    // the highest version number.
    static void ShowWidestTexts(OnSeams<TTMain::TForm1>& w) {
        w.LinkUpAndStart();
        w.Port.Receive(OnWire(TelemetryContent(25755, 255, 255, 1, 255)));
        w.Form->RefreshDisplay();
        ASSERT_EQ(w.Form->PIN->text(), "25755");
        ASSERT_EQ(w.Form->Version->text(), " 255");
    }
};

template <>
struct Design<TSetupMain::TForm1> {
    static constexpr QSize ClientArea{454, 410};
    static std::vector<DesignedPlace> Places(const TSetupMain::TForm1& f) {
        return {
            {"CName", f.CName, {8, 8, 65, 21}, false},
            {"Label3", f.Label3, {336, 12, 11, 13}, true},
            {"CarId", f.CarId, {360, 8, 57, 21}, false},
            {"Label9", f.Label9, {176, 38, 31, 13}, true},
            {"OwnerName", f.OwnerName, {216, 33, 65, 21}, false},
            {"Label1", f.Label1, {329, 38, 18, 13}, true},
            {"PIN", f.PIN, {360, 35, 56, 21}, false},
            {"SendDriver", f.SendDriver, {176, 74, 105, 17}, false},
            {"SetId", f.SetId, {312, 74, 105, 17}, false},
            {"Label2", f.Label2, {8, 101, 78, 13}, true},
            {"CurveSelect", f.CurveSelect, {8, 120, 36, 21}, false},
            {"Curve", f.Curve, {56, 120, 377, 24}, false},
            {"Chart1", f.Chart1, {16, 159, 417, 217}, false},
            {"Label7", f.Label7, {16, 385, 20, 13}, true},
            {"Min", f.Min, {42, 382, 33, 21}, false},
            {"Label5", f.Label5, {81, 385, 23, 13}, true},
            {"Max", f.Max, {110, 382, 33, 21}, false},
            {"Label6", f.Label6, {149, 385, 34, 13}, true},
            {"Shape", f.Shape, {189, 382, 33, 21}, false},
            {"SetCurve", f.SetCurve, {240, 385, 57, 17}, false},
            {"SendCurve", f.SendCurve, {320, 385, 105, 17}, false},
        };
    }
    // Max holds the widest text of the boxes that the window fills itself.
    static void ShowWidestTexts(OnSeams<TSetupMain::TForm1>& w) {
        ASSERT_EQ(w.Form->Max->text(), "100.0");
    }
};

template <class Form>
using WindowLayout = EitherWindow<Form>;
TYPED_TEST_SUITE(WindowLayout, BothWindows, WindowName);

TYPED_TEST(WindowLayout, TheDesignedAreaHasTheDesignedSize) {
    EXPECT_EQ(this->Form->DesignedArea()->size(), Design<TypeParam>::ClientArea);
}

TYPED_TEST(WindowLayout, EachControlStandsAtItsPlaceAndEachLabelGrowsFromIt) {
    const auto places = Design<TypeParam>::Places(*this->Form);
    EXPECT_EQ(places.size(), ControlsOf(*this->Form->DesignedArea()).size())
        << "a control without a place";
    for (const auto& c : places) {
        SCOPED_TRACE(c.Name);
        if (c.Grows) {
            // As auto-sized labels do: the place's top left corner, at least its size.
            EXPECT_EQ(c.Control->pos(), c.Place.topLeft());
            EXPECT_EQ(c.Control->size().expandedTo(c.Place.size()), c.Control->size());
        } else {
            EXPECT_EQ(c.Control->geometry(), c.Place);
        }
    }
}

TYPED_TEST(WindowLayout, EveryControlLiesInsideTheWindowClearOfTheOthers) {
    this->Show();
    EXPECT_EQ(OutsideTheClientArea(*this->Form->DesignedArea()), std::vector<std::string>{});
    EXPECT_EQ(OverlappingControls(*this->Form->DesignedArea()), std::vector<std::string>{});
}

// Either window in one language: its catalogues installed before it is made.
template <class Case>
class WindowInLanguage : public Speaking<typename Case::Language>,
                         public EitherWindow<typename Case::Form> {};
TYPED_TEST_SUITE(WindowInLanguage, BothWindowsInEveryLanguage, WindowAndLanguageName);

// Labels, button captions and the edit boxes' texts, as the window starts and with the widest
// texts it shows, in every language: a translated caption fits its control as the English
// does. A failure names the control, its text, the room it needs and the room it has.
TYPED_TEST(WindowInLanguage, NoTextIsClipped) {
    this->Show();
    {
        SCOPED_TRACE("at the start");
        EXPECT_EQ(ClippedTexts(*this->Form->DesignedArea()), std::vector<std::string>{});
    }
    Design<typename TypeParam::Form>::ShowWidestTexts(*this);
    {
        SCOPED_TRACE("the widest texts");
        EXPECT_EQ(ClippedTexts(*this->Form->DesignedArea()), std::vector<std::string>{});
    }
}

TYPED_TEST(WindowLayout, TheSmokeTestReadsTheDesignedPlaces) {
    std::map<std::string, std::vector<int>> expected{
        {"ClientArea", Numbers(Design<TypeParam>::ClientArea)}};
    for (const auto& c : Design<TypeParam>::Places(*this->Form))
        expected[c.Name] = Numbers(c.Place);
    EXPECT_EQ(
        ReadLayoutFile(QStringLiteral(PACE_LAYOUT_SH), QString::fromLatin1(ProgramOf<TypeParam>())),
        expected);
}

using TestWindowLayout = EitherWindow<TTMain::TForm1>;

// The test window's smoke test clicks the middle of Start's place, and reads each bar in the
// column at its middle from two pixels below its top to two above its bottom. It finds the
// designed area at the bottom of the window's client area, whose size it knows, below the menu
// bar.
TEST_F(TestWindowLayout, TheSmokeTestsPointsLieOnStartAndTheBars) {
    namespace Layout = TTMain::Layout;
    Show();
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
