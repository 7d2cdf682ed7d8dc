// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the test window through the toolkit's accessibility
// interfaces: every control's name and role, the bars' values and the lane-change state.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <memory>
#include <string>

#include "AccessibleName.h"
#include "Fakes.h"
#include "Frames.h"
#include "TTMain.h"

namespace pace::testing {
namespace {

// What a screen reader learns of one control: its name and role, and its value and description
// texts.
struct Spoken {
    QString Name;
    QAccessible::Role Role;
    QString Value;
    QString Description;
};

Spoken Speak(QWidget* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    // A control with no accessible interface gets a name no expected one matches, so the test
    // fails with a readable value instead of crashing.
    if (!a) return {QStringLiteral("<no interface>"), QAccessible::NoRole, {}, {}};
    return {AccessibleNameOf(a), a->role(), a->text(QAccessible::Value),
            a->text(QAccessible::Description)};
}

struct Reading {
    int Current, Minimum, Maximum;
};

Reading ReadBar(QWidget* bar) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
    QAccessibleValueInterface* value = a ? a->valueInterface() : nullptr;
    // A bar with no value interface reads -1 for all three, which fails the value and the range
    // checks alike.
    if (!value) return {-1, -1, -1};
    return {value->currentValue().toInt(), value->minimumValue().toInt(),
            value->maximumValue().toInt()};
}

class TestWindowAccessibility : public ::testing::Test, protected WindowOnSeams<TTMain::TForm1> {
protected:
    TestWindowAccessibility() {
        // COM3 is the one port offered, and the Port box is expected to show it.
        Ports.SetPorts({"COM3"});
        Make().show();
    }
    // Links up, starts, and shows one telemetry frame.
    void ShowFrame(int throttle, int brake, int laneChange) {
        // The link-up and Start happen only on the first call; later calls only deliver another
        // frame and refresh the display.
        if (!Form->Monitoring()) {
            Tick();
            Port.Receive(OnWire(HelloReply));
            Tick();
            // After Start the button reads "Close", the name the first test expects for it.
            Form->Start->click();
            Tick();
        }
        // PIN 7149 and version 12 are fixed; only throttle, brake and lane change vary from call
        // to call.
        Port.Receive(OnWire(TelemetryContent(7149, throttle, brake, laneChange, 12)));
        Form->RefreshDisplay();
    }
};

TEST_F(TestWindowAccessibility, EveryControlIsNamedAsItsLabelReads) {
    ShowFrame(230, 40, 1);
    ExpectSpokenAs({
        {Form->ID, "ID", QAccessible::ComboBox, " 1"},
        {Form->PIN, "PIN", QAccessible::EditableText, "7149"},
        {Form->Version, "Version", QAccessible::EditableText, " 12"},
        {Form->CName, "Port", QAccessible::EditableText, "COM3"},
        {Form->Throttle, "Throttle", QAccessible::ProgressBar, "230"},
        {Form->Brake, "Brake", QAccessible::ProgressBar, "40"},
        {Form->LC, "Lane Change", QAccessible::StaticText, nullptr},
        {Form->Start, "Close", QAccessible::Button, nullptr},
    });
}

TEST_F(TestWindowAccessibility, TheBarsReportTheirValuesInTheirRange) {
    const struct {
        int Throttle, Brake;
    } frames[] = {{0, 0}, {128, 0}, {255, 255}, {1, 254}, {0, 0}};
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.Throttle) + "/" + std::to_string(f.Brake));
        ShowFrame(f.Throttle, f.Brake, 0);
        const Reading throttle = ReadBar(Form->Throttle);
        const Reading brake = ReadBar(Form->Brake);
        EXPECT_EQ(throttle.Current, f.Throttle);
        EXPECT_EQ(brake.Current, f.Brake);
        for (const Reading& r : {throttle, brake}) {
            EXPECT_EQ(r.Minimum, 0);
            EXPECT_EQ(r.Maximum, 255);
        }
    }
}

TEST_F(TestWindowAccessibility, TheLaneChangePanelSaysWhetherTheButtonIsPressed) {
    // Before any frame the panel is described as released.
    EXPECT_EQ(Speak(Form->LC).Description, "Released");
    const struct {
        int LaneChange;
        const char* Said;
    } frames[] = {{1, "Pressed"}, {0xFF, "Pressed"}, {0, "Released"}, {1, "Pressed"}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.LaneChange);
        ShowFrame(100, 0, f.LaneChange);
        EXPECT_EQ(Speak(Form->LC).Description.toStdString(), f.Said);
        EXPECT_EQ(Speak(Form->LC).Name, "Lane Change");
    }
}

}  // namespace
}  // namespace pace::testing
