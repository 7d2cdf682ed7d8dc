// SPDX-License-Identifier: GPL-3.0-or-later
// A curve as text: the line that Copy gives, the values a pasted text splits into, where they
// go in the row of cells, and the point a drag gives.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "CurveText.h"

namespace pace {
namespace {

// CurveLine puts one tab between neighbouring cells, so an empty cell shows as two tabs in a row,
// and it ends the line with a newline even when there is a single cell.
TEST(CurveLine, JoinsTheCellsWithTabsAndEndsWithANewline) {
    EXPECT_EQ(CurveLine({"0", "10", "1.23E3", "", "abc"}), "0\t10\t1.23E3\t\tabc\n");
    EXPECT_EQ(CurveLine({"7"}), "7\n");
}

// One row of the CurveValues table: Separator is the decimal separator under test, and Values
// lists the pieces expected, in order.
struct SplitCase {
    const char* Name;
    std::string_view Text;
    std::string_view Separator;
    std::vector<std::string> Values;
};

// Lets gtest name a failing case by its Name instead of printing its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.Name; }

class CurveValuesTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CurveValuesTable, SplitsAtTheSeparatorsOfTheText) {
    const SplitCase& c = GetParam();
    // The results are copied into strings so that they compare with Values as like types.
    const auto views = CurveValues(c.Text, c.Separator);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.Values);
}

// Under a "." separator a comma splits values, while under "," it stays inside a number, so
// "12,5;7 8" gives three values. Empty pieces between runs of separators are dropped. Text that is
// no number comes through unchanged. A lone comma under a decimal comma is kept as a value.
INSTANTIATE_TEST_SUITE_P(
    Texts, CurveValuesTable,
    ::testing::Values(
        SplitCase{"TabsAndANewline", "0\t10\t20\n", ".", {"0", "10", "20"}},
        SplitCase{"SpreadsheetLine", "1\t2\t3\r\n", ".", {"1", "2", "3"}},
        SplitCase{"SeveralLines", "1\r\n2\n\n3\r4", ".", {"1", "2", "3", "4"}},
        SplitCase{"RunsOfSpaces", "  1   2 3  ", ".", {"1", "2", "3"}},
        SplitCase{"Semicolons", "1;2;;3;", ".", {"1", "2", "3"}},
        SplitCase{"EmptyCellsOfASpreadsheetCountAsNone", "1\t\t3", ".", {"1", "3"}},
        SplitCase{"CommasWithADecimalPoint", "12.5,7,8", ".", {"12.5", "7", "8"}},
        SplitCase{"CommasWithADecimalComma", "12,5;7 8", ",", {"12,5", "7", "8"}},
        SplitCase{"CommasWithASeparatorOutsideAscii",
                  "1\xd9\xab"
                  "5,2",
                  "\xd9\xab",
                  {"1\xd9\xab"
                   "5",
                   "2"}},
        SplitCase{
            "OtherTextStaysAsItIs", "abc\t-1E2\t+.5\t1e999", ".", {"abc", "-1E2", "+.5", "1e999"}},
        SplitCase{"Empty", "", ".", {}}, SplitCase{"OnlySeparators", " \t\r\n;, ", ".", {}},
        SplitCase{"OnlyACommaWithADecimalComma", ",", ",", {","}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.Name); });

// PlaceCurveValues fits values into 11 cells from First: 4 values from cell 8 fill cells 8 to 10
// and ignore one. A First outside 0 to 10, such as -1 or 11, writes nothing and ignores all.
TEST(PlaceCurveValues, WritesFromTheFirstCellUpToTheLastAndCountsTheRest) {
    const struct {
        std::size_t Values;
        int First;
        int Written;
        std::size_t Ignored;
    } cases[] = {
        {11, 0, 11, 0}, {3, 0, 3, 0},  {14, 0, 11, 3}, {0, 0, 0, 0},  {3, 8, 3, 0},
        {4, 8, 3, 1},   {1, 10, 1, 0}, {5, 10, 1, 4},  {2, -1, 0, 2}, {2, 11, 0, 2},
    };
    for (const auto& c : cases) {
        const CurvePlacement p = PlaceCurveValues(c.Values, c.First, 11);
        // The rows have no names, so the message gives the count and first cell of a failing row.
        EXPECT_EQ(p.Written, c.Written) << c.Values << " values from " << c.First;
        EXPECT_EQ(p.Ignored, c.Ignored) << c.Values << " values from " << c.First;
    }
}

TEST(DraggedPoint, RoundsToAWholeNumberWithinTheAxis) {
    const struct {
        double Y;
        int Point;
    } cases[] = {
        {0, 0},
        {42.4, 42},
        {42.5, 43},
        {99.6, 100},
        {100, 100},
        {100.4, 100},
        {250, 100},
        {-0.4, 0},
        {-30, 0},
        {-1e300, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 100},
    };
    for (const auto& c : cases) EXPECT_EQ(DraggedPoint(c.Y), c.Point) << c.Y;
}

}  // namespace
}  // namespace pace
