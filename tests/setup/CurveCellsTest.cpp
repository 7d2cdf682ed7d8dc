// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the curve grid's cells, as the window writes and reads them: a point with three
// significant digits, a cell read back as a number or refused with its text, each with any
// text as the decimal separator.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CurveCells.h"
#include "CurveMath.h"

namespace pace {
namespace {

// Each separator is passed both to PointText, which writes it, and to ReadCell, which must find
// it; U+066B is a single character, like the point and the comma.
const QString Point = QStringLiteral(".");
const QString Comma = QStringLiteral(",");
const QString Arabic = QStringLiteral("\u066B");  // the Arabic decimal separator

// Three significant digits with trailing zeros dropped: 1200 gives 1.2E3, 1235 rounds to 1.24E3,
// and 9999 rounds up past 9.99E3 into 1E4.
TEST(PointText, ShowsThreeSignificantDigitsAndScientificFromAThousand) {
    const std::vector<std::pair<std::int64_t, QString>> cases{
        {0, "0"},           {100, "100"},      {-900, "-900"},    {999, "999"},
        {1000, "1E3"},      {1200, "1.2E3"},   {1233, "1.23E3"},  {1235, "1.24E3"},
        {-1011, "-1.01E3"}, {-2400, "-2.4E3"}, {-9900, "-9.9E3"}, {9999, "1E4"}};
    for (const auto& [point, text] : cases) {
        EXPECT_EQ(PointText(point, Point), text) << point;
        // The table is written with a point, so the expected text for another separator is made by
        // replacing it; whole numbers below a thousand have no point and come out unchanged.
        EXPECT_EQ(PointText(point, Comma), QString(text).replace('.', Comma)) << point;
        EXPECT_EQ(PointText(point, Arabic), QString(text).replace('.', Arabic)) << point;
    }
}

// One text that ReadCell must accept, with the separator to read it by and the value it must
// yield.
struct ReadCase {
    const char* Name;
    QString Text;
    QString Separator;
    double Value;
};

// Makes gtest print a failing parameter by its Name instead of dumping its fields' bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.Name; }

class ReadCellNumbers : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCellNumbers, ReadsTheNumber) {
    // Every expected value here (50, 12.5, 1230, -1010) is an exact double, so an exact comparison
    // holds.
    EXPECT_EQ(ReadCell(GetParam().Text, GetParam().Separator), GetParam().Value);
}

// The last argument names each instance after its case's Name, which must therefore be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadCellNumbers,
    ::testing::Values(ReadCase{"Whole", "50", Point, 50}, ReadCase{"Spaces", " 12.5 ", Point, 12.5},
                      ReadCase{"Scientific", "1.23E3", Point, 1230},
                      ReadCase{"NegativeScientific", "-1.01E3", Point, -1010},
                      ReadCase{"Comma", "12,5", Comma, 12.5},
                      ReadCase{"CommaScientific", "-1,01E3", Comma, -1010},
                      ReadCase{"Arabic", QStringLiteral("12\u066B5"), Arabic, 12.5}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.Name); });

struct RefusedCase {
    const char* Name;
    QString Text;
    QString Separator;
    // The exact what() text of the exception ReadCell throws.
    std::string Error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Name; }

class ReadCellRefusals : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ReadCellRefusals, NamesTheTextOrTheOverflow) {
    const RefusedCase& c = GetParam();
    try {
        (void)ReadCell(c.Text, c.Separator);
        // Reached only if ReadCell returned; an exception other than std::runtime_error escapes
        // the catch and fails the test as well.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), c.Error);
    }
}

// 1e5000 is refused as invalid text, while 1e400 is read and then refused with OverflowText, so
// the two errors differ.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadCellRefusals,
    ::testing::Values(RefusedCase{"Letters", "abc", Point,
                                  "'abc' is not a valid floating point value"},
                      RefusedCase{"Empty", "", Point, "'' is not a valid floating point value"},
                      RefusedCase{"CommaWhereThePointIsTheSeparator", "12,5", Point,
                                  "'12,5' is not a valid floating point value"},
                      RefusedCase{"PointWhereTheCommaIsTheSeparator", "12.5", Comma,
                                  "'12.5' is not a valid floating point value"},
                      RefusedCase{"PointWhereTheArabicSeparatorIs", "12.5", Arabic,
                                  "'12.5' is not a valid floating point value"},
                      // The text in the message is the cell's own, in UTF-8.
                      RefusedCase{"ArabicWhereThePointIsTheSeparator", QStringLiteral("12\u066B5"),
                                  Point, "'12\u066B5' is not a valid floating point value"},
                      RefusedCase{"BeyondTheExtendedRange", "1e5000", Point,
                                  "'1e5000' is not a valid floating point value"},
                      // A number of the extended range that a double cannot hold.
                      RefusedCase{"BeyondTheDoubleRange", "1e400", Point, OverflowText}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace pace
