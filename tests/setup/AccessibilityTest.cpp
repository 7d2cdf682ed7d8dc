// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the setup window through the toolkit's accessibility
// interfaces: every control named as its label reads, the curve grid's columns named by
// throttle position.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "AccessibleName.h"
#include "CurveGrid.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

using SetupWindowAccessibility = SetupWindowTest;

TEST_F(SetupWindowAccessibility, EveryControlIsNamedAsItsLabelReads) {
    Form->show();
    Tick();  // CName shows the port being probed
    ExpectSpokenAs({
        {Form->CName, "Port", QAccessible::EditableText, "ttyS0"},
        {Form->CarId, "ID", QAccessible::ComboBox, "1"},
        {Form->OwnerName, "Driver", QAccessible::EditableText, "Valdrena"},
        {Form->PIN, "PIN", QAccessible::EditableText, "7149"},
        {Form->CurveSelect, "Throttle Curve %", QAccessible::ComboBox, "0"},
        {Form->Min, "Min", QAccessible::EditableText, "0.0"},
        {Form->Max, "Max", QAccessible::EditableText, "100.0"},
        {Form->Shape, "Shape", QAccessible::EditableText, "1.0"},
        {Form->SetId, "Send ID & PIN", QAccessible::Button, nullptr},
        {Form->SendDriver, "Send Driver", QAccessible::Button, nullptr},
        {Form->SetCurve, "Set Curve", QAccessible::Button, nullptr},
        {Form->SendCurve, "Send Throttle Curve", QAccessible::Button, nullptr},
    });
}

TEST_F(SetupWindowAccessibility, TheCurveGridsColumnsAreTheThrottlePositions) {
    Form->show();
    Activate();  // computes the curve 0, 10, ... 100
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Form->Curve);
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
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
