// SPDX-License-Identifier: GPL-3.0-or-later
// The grid and the parameter boxes write and read numbers with the user's decimal separator,
// the one the tests expect (ExpectedSeparator.h), not the one the code under test finds.
// tests.cmake runs them once more under a locale with a decimal comma.
#include <gtest/gtest.h>

#include <QLocale>

#include "ExpectedSeparator.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

class SeparatorTest : public SetupWindowTest {
protected:
    void SetUp() override {
        if (CommaRun()) {
            ASSERT_EQ(QLocale::system().decimalPoint(), ",");
        }
        SetupWindowTest::SetUp();
        LinkUp();
        Activate();
    }
};

TEST_F(SeparatorTest, TheParameterBoxesAndTheScientificCellsUseIt) {
    EXPECT_EQ(Form->Min->text(), Shown("0.0"));
    EXPECT_EQ(Form->Max->text(), Shown("100.0"));
    EXPECT_EQ(Form->Shape->text(), Shown("1.0"));
    Form->Shape->setText(Shown("-2.0"));
    Form->SetCurveClick();
    EXPECT_EQ(Form->Curve->CellText(7), Shown("-1.01E3"));
    EXPECT_EQ(ChartPoints().at(7), QPointF(70, -1010));
    EXPECT_EQ(BoxTexts(), std::vector<QString>{"Floating point division by zero."});

    Dialogs.Boxes.clear();
    Form->Shape->setText(Shown("0.5"));
    Form->SetCurveClick();
    EXPECT_EQ(Cells().at(1), "5");
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(SeparatorTest, CellsAreReadWithItAndRefusedWithTheOtherOne) {
    Form->Curve->SetCellText(1, Shown("12.5"));
    Form->SendCurveClick();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(static_cast<int>(Frames()[0][6]), 0x20);

    const QString other = InOtherSeparator("12.5");
    Form->Curve->SetCellText(1, other);
    Form->SendCurveClick();
    EXPECT_EQ(BoxTexts().back(), "'" + other + "' is not a valid floating point value.");
    EXPECT_EQ(Frames().size(), 1u);
}

}  // namespace
}  // namespace pace::testing
