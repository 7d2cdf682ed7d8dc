// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of both windows through the toolkit's accessibility interfaces:
// every control's name and role as its label reads; the test window's bars' values and the
// lane-change state; the setup window's curve grid, its columns named by throttle position.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "AccessibleName.h"
#include "CurveGrid.h"
#include "Frames.h"
#include "WindowsOnSeams.h"

namespace pace::testing {
namespace {

// A telemetry frame arriving, put on the controls at once; the first links up and starts.
void ShowFrame(OnSeams<TTMain::TForm1>& w, int throttle, int brake, int laneChange) {
    // Only the first frame links up and starts; once the window is monitoring, later frames just
    // arrive on the same link.
    if (!w.Form->Monitoring()) w.LinkUpAndStart();
    // PIN 7149 and version 12 ride in every frame; Speech expects them back as "7149" and " 12".
    w.Port.Receive(OnWire(TelemetryContent(7149, throttle, brake, laneChange, 12)));
    // Refreshed here so that the controls show this frame before the test reads them.
    w.Form->RefreshDisplay();
}

// Each window shown with a text in every box, and its controls as they should be spoken.
template <class Form>
struct Speech;

// The test window after one frame with throttle 230, brake 40 and lane change pressed, so each
// bar's value is its own distinct number. The lane-change panel and the button have no value to
// speak, hence nullptr.
template <>
struct Speech<TTMain::TForm1> {
    static std::vector<SpokenControl> Shown(OnSeams<TTMain::TForm1>& w) {
        w.Form->show();
        ShowFrame(w, 230, 40, 1);
        const auto& f = *w.Form;
        return {
            {f.ID, "ID", QAccessible::ComboBox, " 1"},
            {f.PIN, "PIN", QAccessible::EditableText, "7149"},
            {f.Version, "Version", QAccessible::EditableText, " 12"},
            {f.CName, "Port", QAccessible::EditableText, "COM3"},
            {f.Throttle, "Throttle", QAccessible::ProgressBar, "230"},
            {f.Brake, "Brake", QAccessible::ProgressBar, "40"},
            {f.LC, "Lane Change", QAccessible::StaticText, nullptr},
            {f.Start, "Close", QAccessible::Button, nullptr},
        };
    }
};

template <>
struct Speech<TSetupMain::TForm1> {
    // The setup window needs no frame; one tick is enough to fill the port box with the name being
    // probed.
    static std::vector<SpokenControl> Shown(OnSeams<TSetupMain::TForm1>& w) {
        w.Form->show();
        w.Tick();  // CName shows the port being probed
        const auto& f = *w.Form;
        return {
            {f.CName, "Port", QAccessible::EditableText, "ttyS0"},
            {f.CarId, "ID", QAccessible::ComboBox, "1"},
            {f.OwnerName, "Driver", QAccessible::EditableText, "Valdrena"},
            {f.PIN, "PIN", QAccessible::EditableText, "7149"},
            {f.CurveSelect, "Throttle Curve %", QAccessible::ComboBox, "0"},
            {f.Min, "Min", QAccessible::EditableText, "0.0"},
            {f.Max, "Max", QAccessible::EditableText, "100.0"},
            {f.Shape, "Shape", QAccessible::EditableText, "1.0"},
            {f.SetId, "Send ID & PIN", QAccessible::Button, nullptr},
            {f.SendDriver, "Send Driver", QAccessible::Button, nullptr},
            {f.SetCurve, "Set Curve", QAccessible::Button, nullptr},
            {f.SendCurve, "Send Throttle Curve", QAccessible::Button, nullptr},
        };
    }
};

// An alias so that this typed suite has a name of its own while sharing the EitherWindow fixture.
template <class Form>
using WindowAccessibility = EitherWindow<Form>;
// Runs each test once for each type in BothWindows, naming each run with WindowName.
TYPED_TEST_SUITE(WindowAccessibility, BothWindows, WindowName);

TYPED_TEST(WindowAccessibility, EveryControlIsNamedAsItsLabelReads) {
    // Shown is called on the fixture itself, so the window it shows and fills is the one whose
    // controls are checked.
    ExpectSpokenAs(Speech<TypeParam>::Shown(*this));
}

// What a screen reader gets from one control's accessibility interface.
struct Spoken {
    QString Name;
    QAccessible::Role Role;
    QString Value;
    QString Description;
};

Spoken Speak(QWidget* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    // A control without an interface yields a name that no label reads and NoRole, so the name
    // check fails instead of dereferencing null.
    if (!a) return {QStringLiteral("<no interface>"), QAccessible::NoRole, {}, {}};
    return {AccessibleNameOf(a), a->role(), a->text(QAccessible::Value),
            a->text(QAccessible::Description)};
}

struct Reading {
    int Current, Minimum, Maximum;
};

// Reads a bar through the value interface, as assistive tools do, rather than through the widget.
Reading ReadBar(QWidget* bar) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
    QAccessibleValueInterface* value = a ? a->valueInterface() : nullptr;
    // -1 lies outside the bars' 0 to 255 range, so a missing interface can never pass as a
    // reading.
    if (!value) return {-1, -1, -1};
    return {value->currentValue().toInt(), value->minimumValue().toInt(),
            value->maximumValue().toInt()};
}

class TestWindowAccessibility : public EitherWindow<TTMain::TForm1> {
protected:
    // Shown in the constructor, so every test in this fixture starts with a visible window.
    TestWindowAccessibility() { Form->show(); }
};

TEST_F(TestWindowAccessibility, TheBarsReportTheirValuesInTheirRange) {
    const struct {
        int Throttle, Brake;
    } frames[] = {{0, 0}, {128, 0}, {255, 255}, {1, 254}, {0, 0}};
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.Throttle) + "/" + std::to_string(f.Brake));
        ShowFrame(*this, f.Throttle, f.Brake, 0);
        const Reading throttle = ReadBar(Form->Throttle);
        const Reading brake = ReadBar(Form->Brake);
        EXPECT_EQ(throttle.Current, f.Throttle);
        EXPECT_EQ(brake.Current, f.Brake);
        // The range is checked on every frame, not just the first, so a range that drifted with
        // the value would show.
        for (const Reading& r : {throttle, brake}) {
            EXPECT_EQ(r.Minimum, 0);
            EXPECT_EQ(r.Maximum, 255);
        }
    }
}

TEST_F(TestWindowAccessibility, TheLaneChangePanelSaysWhetherTheButtonIsPressed) {
    // Before any frame arrives, the panel already reads as released.
    EXPECT_EQ(Speak(Form->LC).Description, "Released");
    const struct {
        int LaneChange;
        const char* Said;
    } frames[] = {{1, "Pressed"}, {0xFF, "Pressed"}, {0, "Released"}, {1, "Pressed"}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.LaneChange);
        ShowFrame(*this, 100, 0, f.LaneChange);
        EXPECT_EQ(Speak(Form->LC).Description.toStdString(), f.Said);
        // The name stays put while only the description follows the button.
        EXPECT_EQ(Speak(Form->LC).Name, "Lane Change");
    }
}

using SetupWindowAccessibility = EitherWindow<TSetupMain::TForm1>;

TEST_F(SetupWindowAccessibility, TheCurveGridsColumnsAreTheThrottlePositions) {
    Form->show();
    Activate();  // computes the curve 0, 10, ... 100
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Form->Curve);
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // One row whose 11 columns are the throttle positions 0 to 100 in steps of 10. For example,
    // column 3 is described as "30 %" and its cell reads "30".
    ASSERT_EQ(table->rowCount(), 1);
    ASSERT_EQ(table->columnCount(), 11);
    for (int c = 0; c < 11; ++c) {
        const std::string position = std::to_string(10 * c) + " %";
        SCOPED_TRACE(position);
        EXPECT_EQ(table->columnDescription(c).toStdString(), position);
        QAccessibleInterface* cell = table->cellAt(0, c);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), std::to_string(10 * c))
            << "a cell reads as its point";
        QAccessibleTableCellInterface* point = cell->tableCellInterface();
        ASSERT_NE(point, nullptr);
        // Each cell must point to exactly one header, the one that names its column.
        const auto headers = point->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers[0]->text(QAccessible::Name).toStdString(), position);
        // A header cell that the toolkit did not register in its cache (Qt 6.4 makes a new
        // one for every call) belongs to the caller.
        for (QAccessibleInterface* header : headers)
            if (QAccessible::uniqueId(header) == 0)
                QAccessible::deleteAccessibleInterface(
                    QAccessible::registerAccessibleInterface(header));
    }
}

}  // namespace
}  // namespace pace::testing
