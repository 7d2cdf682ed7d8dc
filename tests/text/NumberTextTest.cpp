// SPDX-License-Identifier: GPL-3.0-or-later
// The number format and the number parsing, as tables of cases.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <locale.h>
#endif

#include "NumberText.h"

namespace pace {
namespace {

// The extended value just below x: its exact binary expansion lies under x, while its 18
// significant digits still read x.
Extended JustBelow(Extended x) { return std::nextafter(x, Extended{0}); }

struct FormatCase {
    const char* Name;
    Extended X;
    int Precision;
    int Decimals;
    char Separator;
    const char* Expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.Name; }

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, FormatsAsTheRulesSay) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.X, c.Precision, c.Decimals, c.Separator), c.Expected);
}

const FormatCase kFormatCases[] = {
    // The edit box with one decimal.
    {"one", 1, 15, 1, '.', "1.0"},
    {"hundred", 100, 15, 1, '.', "100.0"},
    {"zero", 0, 15, 1, '.', "0.0"},
    {"half_at_second_decimal_rounds_away", 2.25, 15, 1, '.', "2.3"},
    {"small_negative_rounds_to_unsigned_zero", -0.04, 15, 1, '.', "0.0"},
    {"small_negative_rounds_to_minus_tenth", -0.06, 15, 1, '.', "-0.1"},
    {"negative_zero_has_no_sign", -0.0, 15, 1, '.', "0.0"},
    // The edit box with no decimals.
    {"twelve_and_a_half_goes_up", 12.5, 15, 0, '.', "13"},
    {"eleven_and_a_half_goes_up_not_to_even", 11.5, 15, 0, '.', "12"},
    {"negative_half_goes_away_from_zero", -12.5, 15, 0, '.', "-13"},
    {"sixteen_integer_digits_is_scientific", 1e15, 15, 0, '.', "1E15"},
    {"fifteen_integer_digits_stay_fixed", 999999999999999.0, 15, 0, '.', "999999999999999"},
    {"rounding_up_to_sixteen_digits_turns_scientific", 999999999999999.5L, 15, 0, '.', "1E15"},
    {"minus_point_four_is_unsigned_zero", -0.4, 15, 0, '.', "0"},
    {"pin_above_9999", 123456, 15, 0, '.', "123456"},
    {"largest_double", DBL_MAX, 15, 0, '.', "1.79769313486232E308"},
    {"beyond_double_range", 1e4000L, 15, 1, '.', "1E4000"},
    // Curve points: three significant digits, no decimals.
    {"curve_1000", 1000, 3, 0, '.', "1E3"},
    {"curve_1200", 1200, 3, 0, '.', "1.2E3"},
    {"curve_1233", 1233, 3, 0, '.', "1.23E3"},
    {"curve_1235_half_goes_up", 1235, 3, 0, '.', "1.24E3"},
    {"curve_minus_1011", -1011, 3, 0, '.', "-1.01E3"},
    {"curve_9999_carries_into_next_power", 9999, 3, 0, '.', "1E4"},
    {"curve_999_4_stays_fixed", 999.4, 3, 0, '.', "999"},
    {"curve_999_5_carries_into_scientific", 999.5, 3, 0, '.', "1E3"},
    {"curve_small_fraction", 0.4, 3, 0, '.', "0"},
    {"curve_negative", -37.5, 3, 0, '.', "-38"},
    // Precision cuts before the decimals do.
    {"precision_before_decimals", 123.456, 3, 2, '.', "123.00"},
    {"precision_inside_decimals", 1.23456, 3, 4, '.', "1.2300"},
    // The 18-digit step: these values lie just below a half in binary, but their first 18
    // significant digits are the half itself, which rounds away from zero.
    {"extended_just_below_0_285", JustBelow(0.285L), 15, 2, '.', "0.29"},
    {"extended_just_below_1_005", JustBelow(1.005L), 15, 2, '.', "1.01"},
    {"extended_just_below_1234_5", JustBelow(1234.5L), 15, 0, '.', "1235"},
    {"extended_just_below_curve_half", JustBelow(1235.0L), 3, 0, '.', "1.24E3"},
    // ...and the double nearest to 0.285 or 1.005 is too far below for 18 digits to reach
    // the half: the double's own digits decide, not the literal's.
    {"double_0_285_is_below_half", 0.285, 15, 2, '.', "0.28"},
    {"double_1_005_is_below_half", 1.005, 15, 2, '.', "1.00"},
    // A double whose 16th digit is 4999999(6...) exactly, 5 at 18 digits: the 15th digit
    // goes up.
    {"double_rounded_at_15th_digit_by_18_digits", 55537490474.72715, 15, 4, '.',
     "55537490474.7272"},
    {"double_rounded_at_15th_digit_small", 13.45643871447915, 15, 13, '.', "13.4564387144792"},
    // Ten integer digits and six decimals: 15 significant digits, the sixth decimal is 0.
    {"ten_integer_digits_six_decimals", 1234567890.123456, 15, 6, '.', "1234567890.123460"},
    {"ten_integer_digits_six_decimals_carry", 9999999999.999996, 15, 6, '.', "10000000000.000000"},
    // Many decimals.
    {"decimals_above_18_count_as_18", 0.5, 15, 25, '.', "0.500000000000000000"},
    {"eighteen_digits_of_a_third", 1.0L / 3, 18, 18, '.', "0.333333333333333333"},
    {"half_at_18th_decimal_rounds_up", 5e-19L, 15, 18, '.', "0.000000000000000001"},
    {"negative_half_at_18th_decimal", -5e-19L, 15, 18, '.', "-0.000000000000000001"},
    {"tiny_is_unsigned_zero", -1e-30L, 15, 18, '.', "0.000000000000000000"},
    {"negative_decimals_count_as_zero", 12.5, 15, -3, '.', "13"},
    // Another separator.
    {"comma_fixed", 2.25, 15, 1, ',', "2,3"},
    {"comma_zero", 0, 15, 2, ',', "0,00"},
    {"comma_negative", -1234.5, 15, 2, ',', "-1234,50"},
    {"comma_scientific", 1235, 3, 0, ',', "1,24E3"},
    {"no_grouping", 1234567.0, 15, 0, ',', "1234567"},
    // Values that are not numbers.
    {"not_a_number", NAN, 15, 1, '.', "NAN"},
    {"infinity", INFINITY, 15, 1, '.', "INF"},
    {"negative_infinity", -INFINITY, 15, 1, '.', "-INF"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTable, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The 18-digit cases above only prove something when the values really lie below the half.
TEST(FormatNumberStep, ExtendedCasesLieBelowTheHalfInBinary) {
    for (Extended x : {JustBelow(0.285L), JustBelow(1.005L), JustBelow(1234.5L)}) {
        char buffer[80];
        auto r =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 30);
        const std::string exact(buffer, r.ptr);
        EXPECT_NE(exact.find("49999999999"), std::string::npos) << exact;
    }
}

struct ParseCase {
    const char* Name;
    const char* Text;
    char Separator;
    std::optional<Extended> Expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.Name << " \"" << c.Text << '"'; }

class ParseNumberTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, AcceptsExactlyTheGrammar) {
    const ParseCase& c = GetParam();
    const std::optional<Extended> parsed = ParseNumber(c.Text, c.Separator);
    ASSERT_EQ(parsed.has_value(), c.Expected.has_value());
    if (parsed) {
        EXPECT_EQ(*parsed, *c.Expected);
        EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.Expected));
    }
}

const std::optional<Extended> kNo = std::nullopt;

const ParseCase kParseCases[] = {
    // Accepted.
    {"zero", "0", '.', 0.0L},
    {"decimal", "12.5", '.', 12.5L},
    {"spaces_around", "   12.5  ", '.', 12.5L},
    {"plus_sign", "+1", '.', 1.0L},
    {"minus_sign", "-2.5", '.', -2.5L},
    {"spaces_then_sign", "  -3", '.', -3.0L},
    {"separator_last", "1.", '.', 1.0L},
    {"separator_first", ".5", '.', 0.5L},
    {"separator_alone", ".", '.', 0.0L},
    {"minus_separator_alone", "-.", '.', -0.0L},
    {"leading_zeros", "007", '.', 7.0L},
    {"exponent", "1e3", '.', 1000.0L},
    {"exponent_upper", "1E3", '.', 1000.0L},
    {"exponent_plus", "1e+3", '.', 1000.0L},
    {"exponent_minus", "2.5e-1", '.', 0.25L},
    {"exponent_without_digits_is_zero", "1e", '.', 1.0L},
    {"exponent_sign_without_digits", "7E-", '.', 7.0L},
    {"exponent_after_separator_alone", ".e5", '.', 0.0L},
    {"exponent_then_spaces", "1.5e2  ", '.', 150.0L},
    {"exponent_with_many_digits", "1e0000000000000000000000000002", '.', 100.0L},
    {"comma_separator", "1,5", ',', 1.5L},
    {"comma_separator_exponent", "-2,5E1", ',', -25.0L},
    {"extended_precision", "0.1", '.', 0.1L},
    {"extended_precision_negative_exponent", "1e-1", '.', 0.1L},
    {"extended_precision_comma", "0,3", ',', 0.3L},
    {"integer_beyond_double_precision", "9223372036854775809", '.', 9223372036854775809.0L},
    {"many_fraction_digits", "3.14159265358979323846264338327950288419716939937510582097494459",
     '.', 3.14159265358979323846264338327950288419716939937510582097494459L},
    {"beyond_double_within_extended", "1e400", '.', 1e400L},
    {"largest_extended", "1.18973149535723176502e4932", '.', LDBL_MAX},
    {"underflow_to_zero", "1e-5000", '.', 0.0L},
    {"negative_underflow_to_zero", "-1e-5000", '.', -0.0L},
    {"many_digits", "123456789012345678901234567890", '.', 123456789012345678901234567890.0L},
    // Refused.
    {"empty", "", '.', kNo},
    {"only_spaces", "   ", '.', kNo},
    {"only_sign", "+", '.', kNo},
    {"only_minus", "-", '.', kNo},
    {"exponent_without_mantissa", "e5", '.', kNo},
    {"sign_and_exponent_only", "-E3", '.', kNo},
    {"comma_when_separator_is_point", "1,5", '.', kNo},
    {"point_when_separator_is_comma", "1.5", ',', kNo},
    {"second_separator", "1.2.3", '.', kNo},
    {"digit_grouping_comma", "1,000.5", '.', kNo},
    {"digit_grouping_space", "1 000", '.', kNo},
    {"space_after_sign", "- 1", '.', kNo},
    {"space_before_exponent", "1 e3", '.', kNo},
    {"two_signs", "+-1", '.', kNo},
    {"two_exponent_signs", "1e+-3", '.', kNo},
    {"fractional_exponent", "1e3.5", '.', kNo},
    {"second_exponent", "1e3e3", '.', kNo},
    {"leading_tab", "\t1", '.', kNo},
    {"trailing_tab", "1\t", '.', kNo},
    {"trailing_newline", "1\n", '.', kNo},
    {"letters", "abc", '.', kNo},
    {"trailing_letter", "1a", '.', kNo},
    {"hexadecimal", "0x10", '.', kNo},
    {"infinity_word", "inf", '.', kNo},
    {"nan_word", "nan", '.', kNo},
    {"overflow", "1e5000", '.', kNo},
    {"negative_overflow", "-1e5000", '.', kNo},
    {"just_beyond_largest_extended", "1.2e4932", '.', kNo},
    {"huge_exponent", "1e99999999999999999999", '.', kNo},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberTable, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A 128-bit whole number, which GCC and clang have as an extension.
__extension__ using Uint128 = unsigned __int128;

// The exact decimal expansion of m * 2^power as "<digits>e<exponent>", by schoolbook
// arithmetic in base 10^9, apart from the parser's own binary arithmetic.
std::string ExactDecimal(Uint128 m, int power) {
    std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
    for (; m != 0; m /= 1000000000) chunks.push_back(static_cast<std::uint32_t>(m % 1000000000));
    auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& c : chunks) {
            const std::uint64_t v = std::uint64_t{c} * factor + carry;
            c = static_cast<std::uint32_t>(v % 1000000000);
            carry = v / 1000000000;
        }
        for (; carry != 0; carry /= 1000000000)
            chunks.push_back(static_cast<std::uint32_t>(carry % 1000000000));
    };
    // m * 2^power = m * 2^power (power >= 0) or m * 5^-power * 10^power.
    const std::uint32_t base = power >= 0 ? 2 : 5;
    const int step = power >= 0 ? 29 : 13;  // 2^29 and 5^13 stay below 2^32
    std::uint32_t bigStep = 1;
    for (int i = 0; i < step; ++i) bigStep *= base;
    int left = std::abs(power);
    for (; left >= step; left -= step) multiply(bigStep);
    for (; left > 0; --left) multiply(base);
    if (chunks.empty()) return "0";
    std::string digits = std::to_string(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(chunks[i]);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return digits + "e" + std::to_string(power >= 0 ? 0 : power);
}

// A finite x >= 0 as n * 2^power with the power of its unit in the last place.
struct Scaled {
    Uint128 N;
    int Power;
};
Scaled InUnitsOfTheLastPlace(Extended x) {
    const Extended up = std::nextafter(x, std::numeric_limits<Extended>::infinity());
    const Extended unit = std::isinf(up) ? x - std::nextafter(x, Extended{0}) : up - x;
    int exponent = 0;
    std::frexp(unit, &exponent);  // unit = 0.5 * 2^exponent
    return {static_cast<Uint128>(std::ldexp(x, 1 - exponent)), exponent - 1};
}

// The same digits one unit lower or higher in a far place: "<digits>e<exp>" with the last
// digit of the digits lowered and nines appended, or zeros and a 1 appended.
std::string JustBelowText(const std::string& exact) {
    const std::size_t e = exact.find('e');
    std::string digits = exact.substr(0, e);
    std::int64_t exponent = std::stoll(exact.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    --digits.back();  // never 0: trailing zeros are gone
    return digits + "999" + "e" + std::to_string(exponent - 3);
}
std::string JustAboveText(const std::string& exact, std::size_t zeros) {
    const std::size_t e = exact.find('e');
    const std::int64_t exponent = std::stoll(exact.substr(e + 1));
    return exact.substr(0, e) + std::string(zeros, '0') + "1e" +
           std::to_string(exponent - static_cast<std::int64_t>(zeros) - 1);
}

// A long text cut short for a message: its start, its length and its end.
std::string Shown(const std::string& text) {
    if (text.size() <= 60) return text;
    return text.substr(0, 30) + "...(" + std::to_string(text.size()) + " characters)..." +
           text.substr(text.size() - 20);
}

// Values whose double and extended readings differ, the ends of the range and the denormals.
const Extended kExactValues[] = {
    0.1L,
    1.0L / 3,
    1.0L,
    0.3L,
    9223372036854775809.0L,  // 2^63 + 1
    123456.789L,
    2.718281828459045235360287471352662498L,
    1e300L * 1e300L,
    LDBL_MAX,
    LDBL_MIN,
    std::nextafter(LDBL_MIN, Extended{0}),  // the largest denormal
    std::numeric_limits<Extended>::denorm_min(),
    3 * std::numeric_limits<Extended>::denorm_min(),
    0.0L,
};

// For every value: its exact decimal expansion reads as the value itself; the half-way point
// to its upper neighbour reads as the one of the two whose significand is even; just below
// the half it reads as the value, just above it as the neighbour, also when the digit that
// decides lies thousands of places after all that can matter.
TEST(ParseNumberRounding, ReadsExactValuesAndRoundsHalvesToEven) {
    for (const Extended x : kExactValues) {
        SCOPED_TRACE(::testing::Message() << std::hexfloat << x);
        const Scaled s = InUnitsOfTheLastPlace(x);
        const Extended up = std::nextafter(x, std::numeric_limits<Extended>::infinity());
        const std::optional<Extended> upper =
            std::isinf(up) ? std::nullopt : std::optional<Extended>(up);
        const std::optional<Extended> even = (s.N % 2 == 0) ? std::optional<Extended>(x) : upper;
        const std::string exact = ExactDecimal(s.N, s.Power);
        const std::string half = ExactDecimal(2 * s.N + 1, s.Power - 1);
        const struct {
            std::string Text;
            std::optional<Extended> Expected;
        } cases[] = {
            {exact, x},
            {half, even},
            {JustBelowText(half), x},
            {JustAboveText(half, 3), upper},
            {JustAboveText(half, 20000), upper},
        };
        for (const auto& c : cases) {
            for (const bool negative : {false, true}) {
                const std::string text = (negative ? "-" : "") + c.Text;
                const std::optional<Extended> parsed = ParseNumber(text, '.');
                ASSERT_EQ(parsed.has_value(), c.Expected.has_value()) << Shown(text);
                if (!parsed) continue;
                const Extended expected = negative ? -*c.Expected : *c.Expected;
                EXPECT_EQ(*parsed, expected)
                    << Shown(text) << " gives " << std::hexfloat << *parsed << ", not " << expected;
                EXPECT_EQ(std::signbit(*parsed), negative) << Shown(text);
            }
        }
    }
}

// The same digits with a separator inside them and the exponent moved to match.
TEST(ParseNumberRounding, ReadsTheSameValueWhereverTheSeparatorStands) {
    const std::string digits = "1000000000000000000054210108624275221700372640043497085571289062";
    const Extended justAboveOne = std::nextafter(1.0L, 2.0L);
    for (const char separator : {'.', ','}) {
        for (std::size_t point = 0; point <= digits.size(); ++point) {
            std::string text = digits;
            text.insert(point, 1, separator);
            text += "6e" + std::to_string(1 - static_cast<long>(point));
            // 1 + 2^-64 and a little: the upper neighbour of 1.
            EXPECT_EQ(ParseNumber(text, separator), justAboveOne) << text;
        }
    }
}

// A second opinion on random texts: the C library's own conversion, which reads long double
// exactly (glibc; MinGW-w64's strtold) but follows the C library's decimal point.
std::optional<Extended> LibraryReading(std::string text) {
#ifdef _WIN32
    const char point = *std::localeconv()->decimal_point;
    for (char& c : text)
        if (c == '.') c = point;
    errno = 0;
    const Extended value = std::strtold(text.c_str(), nullptr);
#else
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    errno = 0;
    const Extended value = strtold_l(text.c_str(), nullptr, c);
    freelocale(c);
#endif
    if (std::isinf(value)) return std::nullopt;
    return value;
}

TEST(ParseNumberRounding, AgreesWithTheCLibraryOnRandomTexts) {
    std::mt19937_64 random(20240611);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 3000; ++round) {
        std::string text = below(2) ? "-" : "";
        const int count = 1 + below(below(4) == 0 ? 120 : 25);
        std::string digits;
        for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + below(10)));
        if (below(3) == 0) digits.insert(0, std::string(below(8), '0'));
        digits.insert(static_cast<std::size_t>(below(static_cast<int>(digits.size()) + 1)), ".");
        text += digits;
        const int range = below(4);
        const int exponent = range == 0 ? below(9900) - 4960 : range == 1 ? below(80) - 40 : 0;
        if (exponent != 0 || below(2)) text += "e" + std::to_string(exponent);
        if (text == "." || text == "-.") continue;
        const std::optional<Extended> parsed = ParseNumber(text, '.');
        const std::optional<Extended> reference = LibraryReading(text);
        ASSERT_EQ(parsed.has_value(), reference.has_value()) << text;
        if (parsed) {
            EXPECT_EQ(*parsed, *reference)
                << text << ": " << std::hexfloat << *parsed << " vs " << *reference;
            EXPECT_EQ(std::signbit(*parsed), std::signbit(*reference)) << text;
        }
    }
}

TEST(ParseNumberRange, ValueBelowTheNormalRangeIsADenormal) {
    const std::optional<Extended> parsed = ParseNumber("1e-4940", '.');
    ASSERT_TRUE(parsed.has_value());
    EXPECT_GT(*parsed, 0.0L);
    EXPECT_LT(*parsed, LDBL_MIN);
    EXPECT_NEAR(static_cast<double>(*parsed / 1e-4940L), 1.0, 1e-3);
}

TEST(ParseNumberRange, NulInsideTheTextIsNotANumber) {
    EXPECT_FALSE(ParseNumber(std::string_view("1\0", 2), '.').has_value());
}

// Both conversions ignore the C library's locale, which a Qt application sets from the
// environment and which may use a comma. The decimal-comma run of the number tests
// (tests/core.cmake) names such a locale in the environment (LC_ALL; under Wine the Windows
// user locale it leads to) and sets PACE_EXPECT_DECIMAL_COMMA: there every number test runs
// under it, and the locale test makes sure that it is in force.
const char* UseTheEnvironmentsNumericLocale() {
    const char* name = std::setlocale(LC_NUMERIC, "");
#ifdef _WIN32
    // On a Windows whose own regional settings have a point: a German locale by its Windows name.
    if (std::string(std::localeconv()->decimal_point) != ",")
        name = std::setlocale(LC_NUMERIC, "German_Germany.1252");
#endif
    return name;
}

class EnvironmentLocale : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv("PACE_EXPECT_DECIMAL_COMMA") != nullptr) UseTheEnvironmentsNumericLocale();
    }
};
const ::testing::Environment* const kEnvironmentLocale =
    ::testing::AddGlobalTestEnvironment(new EnvironmentLocale);

TEST(NumberTextLocale, IgnoresTheCLibraryNumericLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* name = UseTheEnvironmentsNumericLocale();
    const std::string point = std::localeconv()->decimal_point;
    const std::string format = FormatNumber(2.25, 15, 2, '.');
    const std::optional<Extended> withPoint = ParseNumber("2.25", '.');
    const std::optional<Extended> tenth = ParseNumber("0.1", '.');
    const std::optional<Extended> withComma = ParseNumber("2,25", ',');
    const std::optional<Extended> commaForPoint = ParseNumber("2,25", '.');
    const std::optional<Extended> denormal = ParseNumber("1.5e-4940", '.');
    std::setlocale(LC_NUMERIC, previous.c_str());

    if (std::getenv("PACE_EXPECT_DECIMAL_COMMA") != nullptr) {
        ASSERT_EQ(point, ",") << "the C library's locale from the environment, "
                              << (name != nullptr ? name : "(none)") << ", has no decimal comma";
    }
    EXPECT_EQ(format, "2.25");
    EXPECT_EQ(withPoint, 2.25L);
    EXPECT_EQ(tenth, 0.1L);
    EXPECT_EQ(withComma, 2.25L);
    EXPECT_FALSE(commaForPoint.has_value());
    ASSERT_TRUE(denormal.has_value());
    EXPECT_GT(*denormal, 1e-4940L);
    EXPECT_LT(*denormal, 2e-4940L);
}

}  // namespace
}  // namespace pace
