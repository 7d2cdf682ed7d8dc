// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste of the curve with the user's decimal separator. These tests pass with any
// separator; tests.cmake runs them once more under a locale with a decimal comma (and then
// PACE_EXPECT_DECIMAL_COMMA makes sure that it is in force), where a comma is no separator of
// values.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLocale>

#include "ExpectedSeparator.h"
#include "WindowFixture.h"

namespace pace::testing {
namespace {

class CurvePasteSeparator : public SetupWindowTest {
protected:
    void SetUp() override {
        if (CommaRun()) {
            ASSERT_EQ(QLocale::system().decimalPoint(), ",");
        }
        SetupWindowTest::SetUp();
        ShowActive();
        Activate();
    }
    static bool DecimalComma() { return ExpectedSeparator() == ","; }
    std::vector<double> ChartValues() const {
        std::vector<double> ys;
        for (const QPointF& p : ChartPoints()) ys.push_back(p.y());
        return ys;
    }
};

TEST_F(CurvePasteSeparator, ValuesAreReadWithItAndCommasSeparateOnlyWhenItIsNoComma) {
    const struct {
        QString Text;
        std::vector<QString> PointCells;  // the first cells, with a decimal point
        std::vector<QString> CommaCells;  // the same with a decimal comma
        std::vector<double> PointChart;   // the first chart points
        std::vector<double> CommaChart;
    } cases[] = {
        {Shown("12.5") + ";" + Shown("7.25") + "\t8\r\n",
         {"12.5", "7.25", "8"},
         {"12,5", "7,25", "8"},
         {12.5, 7.25, 8},
         {12.5, 7.25, 8}},
        {"1,5 2", {"1", "5", "2"}, {"1,5", "2", "20"}, {1, 5, 2}, {1.5, 2, 20}},
        {"3,4,5", {"3", "4", "5"}, {"3,4,5", "10", "20"}, {3, 4, 5}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        Form->SetCurveClick();
        QGuiApplication::clipboard()->setText(c.Text);
        Form->PasteCurveClick();
        const auto& cells = DecimalComma() ? c.CommaCells : c.PointCells;
        const auto& chart = DecimalComma() ? c.CommaChart : c.PointChart;
        const auto now = Cells();
        EXPECT_EQ(std::vector<QString>(now.begin(), now.begin() + 3), cells);
        auto values = ChartValues();
        values.resize(std::min<std::size_t>(3, values.size()));
        EXPECT_EQ(values, chart);
    }
}

TEST_F(CurvePasteSeparator, ACurveWithFractionsGoesOutAndComesBackWithIt) {
    Form->Max->setText(Shown("1233.0"));
    Form->SetCurveClick();
    Form->Curve->SetCellText(1, Shown("12.5"));
    Form->CurveExit();
    const auto cells = Cells();
    const auto chart = ChartPoints();
    Form->CopyCurveClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              Shown("0\t12.5\t247\t370\t493\t616\t740\t863\t986\t1.11E3\t1.23E3\n"));
    Form->SetCurveClick();
    Form->PasteCurveClick();
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(ChartPoints(), chart);
    EXPECT_TRUE(Dialogs.Boxes.empty());
}

}  // namespace
}  // namespace pace::testing
