// SPDX-License-Identifier: GPL-3.0-or-later
// The number format and the number parsing. Both are independent of the process's C locale:
// the digits come from std::to_chars, never from printf, and the parser converts decimal to
// binary itself, exactly, never through strtod or strtold: both follow LC_NUMERIC, and the
// strtold of Microsoft's C runtime, where long double is double, reads only to double
// precision. (glibc's strtold and MinGW-w64's own are exact, so the tests take them as the
// reference, in the C locale.)
#include "NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pace {

// One unit in the last place of 1 is 2^-63 with a 64-bit significand; rounded to 53 bits the
// sum is 1 again. The operands are volatile so that the sum is formed at run time.
bool ExtendedPrecisionInForce() {
    volatile Extended one = 1;
    volatile Extended unit = 0x1p-63L;
    const Extended sum = one + unit;
    return sum != one;
}

bool UseFullExtendedPrecision() {
    if (ExtendedPrecisionInForce()) return true;
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
    // Bits 8 and 9 of the x87 control word choose the precision; both set is the 64-bit
    // significand. Set directly: the C runtime's _controlfp_s refuses the precision mask on
    // x64 Windows.
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>(control | 0x0300u);
    __asm__ volatile("fldcw %0" : : "m"(control));
#endif
    if (ExtendedPrecisionInForce()) return true;
    std::fputs(
        "Extended arithmetic runs with fewer than 64 significand bits here; the curve "
        "and number calculations would be inexact.\n",
        stderr);
    return false;
}

namespace {

// All the significant digits the format ever looks at.
constexpr int kSignificantDigits = 18;

// The first 18 significant digits of |x| (x finite), correctly rounded to nearest, and the
// number of digits before the decimal point: |x| ~ 0.d1d2...d18 * 10^pointPos.
struct DecimalDigits {
    std::string Digits;
    int PointPos = 0;
};

DecimalDigits EighteenDigits(Extended x) {
    // "d.ddddddddddddddddde+XX": 1 + 17 digits, then the exponent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    DecimalDigits out;
    out.Digits.push_back(buffer[0]);
    out.Digits.append(buffer + 2, buffer + 1 + kSignificantDigits);
    const char* e = std::find(buffer, result.ptr, 'e');
    const char* expStart = e + 1;
    if (expStart < result.ptr && *expStart == '+') ++expStart;
    int exponent = 0;
    std::from_chars(expStart, result.ptr, exponent);
    out.PointPos = exponent + 1;
    return out;
}

// Adds one unit in the last place of a digit string; returns true when the carry runs out
// of the front ("99" -> "00", carry).
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

// Rules:
// - The 18 significant digits of |x| are rounded at `decimals` places after the point or
//   after the `precision`-th significant digit, whichever comes first; a dropped part of 5
//   or more rounds up, so halves go away from zero.
// - More than `precision` digits before the point: scientific notation, "d[<sep>ddd]E<exp>"
//   with the mantissa's trailing zeros dropped, '-' only for a negative exponent, no '+',
//   no leading zeros in the exponent.
// - Otherwise fixed notation with exactly `decimals` decimals (none and no separator when
//   0), "0" as integer part when there is none, no digit grouping.
// - A result that rounds to zero has no sign.
// - `decimals` above 18 counts as 18; a negative `decimals` counts as 0 (whole numbers).
//   `precision` is taken between 1 and 18.
// - Not finite: "NAN", "INF" or "-INF" (nothing in the programs formats such a value; the
//   texts are not numbers to the parser, so a box holding one keeps it).
std::string FormatNumber(Extended x, int precision, int decimals, char separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

    const int p = std::clamp(precision, 1, kSignificantDigits);
    const int d = std::clamp(decimals, 0, kSignificantDigits);

    DecimalDigits value = EighteenDigits(x);
    std::string& digits = value.Digits;
    const int keep = std::min(p, value.PointPos + d);
    if (keep < 0) {
        digits.clear();
    } else if (keep < kSignificantDigits) {
        const auto at = static_cast<std::size_t>(keep);
        const bool up = digits[at] >= '5';
        digits.resize(at);
        if (up && IncrementDigits(digits)) {
            digits.insert(digits.begin(), '1');
            ++value.PointPos;
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();

    std::string text;
    if (digits.empty()) {
        text = "0";
        if (d > 0) {
            text.push_back(separator);
            text.append(static_cast<std::size_t>(d), '0');
        }
        return text;
    }
    if (std::signbit(x)) text.push_back('-');

    if (value.PointPos > p) {
        text.push_back(digits[0]);
        if (digits.size() > 1) {
            text.push_back(separator);
            text.append(digits, 1);
        }
        text.push_back('E');
        text += std::to_string(value.PointPos - 1);
        return text;
    }

    const int size = static_cast<int>(digits.size());
    auto digitAt = [&](int index) {
        return index >= 0 && index < size ? digits[static_cast<std::size_t>(index)] : '0';
    };
    if (value.PointPos <= 0) {
        text.push_back('0');
    } else {
        for (int i = 0; i < value.PointPos; ++i) text.push_back(digitAt(i));
    }
    if (d > 0) {
        text.push_back(separator);
        for (int i = 0; i < d; ++i) text.push_back(digitAt(value.PointPos + i));
    }
    return text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A natural number of any size for the exact conversion: 32-bit limbs, least significant
// first, no zero limb on top (zero has none).
class BigNatural {
public:
    explicit BigNatural(std::uint32_t value = 0) {
        if (value != 0) Limbs_.push_back(value);
    }

    // this = this * factor + addend; factor is not 0.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : Limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) Limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOfFive(std::int64_t n) {
        constexpr std::uint32_t FiveToThe13 = 1220703125;  // the largest power of 5 below 2^32
        for (; n >= 13; n -= 13) MultiplyAdd(FiveToThe13, 0);
        std::uint32_t rest = 1;
        for (; n > 0; --n) rest *= 5;
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::int64_t bits) {
        if (Limbs_.empty() || bits <= 0) return;
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : Limbs_) {
                const std::uint32_t out = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = out;
            }
            if (carry != 0) Limbs_.push_back(carry);
        }
        Limbs_.insert(Limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    }

    void ShiftRightOne() {
        std::uint32_t carry = 0;
        for (auto it = Limbs_.rbegin(); it != Limbs_.rend(); ++it) {
            const std::uint32_t out = *it & 1u;
            *it = (*it >> 1) | (carry << 31);
            carry = out;
        }
        if (!Limbs_.empty() && Limbs_.back() == 0) Limbs_.pop_back();
    }

    [[nodiscard]] std::int64_t BitLength() const {
        if (Limbs_.empty()) return 0;
        return 32 * static_cast<std::int64_t>(Limbs_.size() - 1) + std::bit_width(Limbs_.back());
    }

    // Negative, zero or positive as this is less than, equal to or greater than `other`.
    [[nodiscard]] int Compare(const BigNatural& other) const {
        if (Limbs_.size() != other.Limbs_.size())
            return Limbs_.size() < other.Limbs_.size() ? -1 : 1;
        for (std::size_t i = Limbs_.size(); i-- > 0;) {
            if (Limbs_[i] != other.Limbs_[i]) return Limbs_[i] < other.Limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // this = this - other; `other` is not greater than this.
    void Subtract(const BigNatural& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < Limbs_.size(); ++i) {
            const std::uint64_t subtrahend =
                (i < other.Limbs_.size() ? other.Limbs_[i] : 0u) + borrow;
            borrow = Limbs_[i] < subtrahend ? 1 : 0;
            Limbs_[i] = static_cast<std::uint32_t>(std::uint64_t{Limbs_[i]} - subtrahend);
        }
        while (!Limbs_.empty() && Limbs_.back() == 0) Limbs_.pop_back();
    }

private:
    std::vector<std::uint32_t> Limbs_;
};

// The double-extended format as it lies in memory: the 64-bit significand with its integer
// bit, then the sign and the 15-bit biased exponent, little-endian.
static_assert(std::endian::native == std::endian::little && sizeof(Extended) >= 10 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "long double must be the x87 double-extended format");
constexpr int ExponentBias = 16383;
constexpr int LargestExponent = 16383;  // of the finite values, unbiased
constexpr int SmallestNormalExponent = -16382;
constexpr int DenormalScale = 16445;  // the smallest denormal is 2^-16445

// Built from its bits, so that the value does not pass through the floating-point unit and
// its precision control.
Extended FromParts(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    const auto signAndExponent =
        static_cast<std::uint16_t>(biasedExponent | (negative ? 0x8000u : 0u));
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The value boundaries that rounding to the extended format cares about (the halves between
// neighbouring values, the overflow threshold) have at most 11515 significant decimal digits
// (the longest: odd multiples of 2^-16446 below 2^-16381). Digits beyond these many can only
// tell whether the number lies above the digits kept, which one more digit 1 says as well.
constexpr std::size_t KeptDigits = 11600;

// digits * 10^exponent, correctly rounded to the extended format (to nearest, ties to even);
// `digits` are decimal digits. Nothing when the value lies beyond the largest extended one.
std::optional<Extended> DecimalToExtended(bool negative, std::string_view digits,
                                          std::int64_t exponent) {
    // Leading zeros say nothing; trailing zeros move the exponent.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return FromParts(negative, 0, 0);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last - first + 1);

    // The value lies in [10^(count - 1 + exponent), 10^(count + exponent)). From 10^4933 on it is
    // beyond the largest extended value (1.19e4932); up to 10^-4952 it is less than half the
    // smallest denormal (3.65e-4951) and rounds to zero.
    const auto count = static_cast<std::int64_t>(digits.size());
    if (count - 1 + exponent >= 4933) return std::nullopt;
    if (count + exponent <= -4952) return FromParts(negative, 0, 0);

    BigNatural numerator;
    const std::size_t kept = std::min(digits.size(), KeptDigits);
    for (std::size_t i = 0; i < kept; i += 9) {
        const std::size_t length = std::min<std::size_t>(9, kept - i);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = i; j < i + length; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
            scale *= 10;
        }
        numerator.MultiplyAdd(scale, chunk);
    }
    if (kept < digits.size()) {
        // The digits dropped are not all zeros (trailing zeros are gone): one more digit 1.
        numerator.MultiplyAdd(10, 1);
        exponent += count - static_cast<std::int64_t>(kept) - 1;
    }

    // value = numerator / denominator * 2^exponent.
    BigNatural denominator(1);
    if (exponent >= 0) {
        numerator.MultiplyByPowerOfFive(exponent);
    } else {
        denominator.MultiplyByPowerOfFive(-exponent);
    }

    // The shift k that puts numerator * 2^k / denominator into [2^63, 2^64): the quotient is
    // then the 64-bit significand, and the value's binary exponent is 63 + exponent - k.
    const std::int64_t lengths = numerator.BitLength() - denominator.BitLength();
    std::int64_t shift = 0;
    {
        BigNatural a = numerator;
        BigNatural b = denominator;
        if (lengths >= 0) {
            b.ShiftLeft(lengths);
        } else {
            a.ShiftLeft(-lengths);
        }
        shift = a.Compare(b) >= 0 ? 63 - lengths : 64 - lengths;
    }
    std::int64_t binaryExponent = 63 + exponent - shift;
    const bool denormal = binaryExponent < SmallestNormalExponent;
    if (denormal) {
        // Fewer significant bits: the significand counts units of 2^-16445.
        shift = exponent + DenormalScale;
        binaryExponent = SmallestNormalExponent;
    }
    if (binaryExponent > LargestExponent) return std::nullopt;
    if (shift >= 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }

    // The quotient, one bit at a time; the numerator keeps the remainder.
    std::uint64_t significand = 0;
    BigNatural divisor = denominator;
    divisor.ShiftLeft(63);
    for (int bit = 63; bit >= 0; --bit) {
        if (numerator.Compare(divisor) >= 0) {
            numerator.Subtract(divisor);
            significand |= std::uint64_t{1} << bit;
        }
        divisor.ShiftRightOne();
    }

    // To nearest, an exact half to the even neighbour.
    numerator.ShiftLeft(1);
    const int half = numerator.Compare(denominator);
    if (half > 0 || (half == 0 && (significand & 1u) != 0)) {
        ++significand;
        if (significand == 0) {
            significand = std::uint64_t{1} << 63;
            if (++binaryExponent > LargestExponent) return std::nullopt;
        }
    }
    const bool integerBit = (significand >> 63) != 0;
    if (denormal && !integerBit) return FromParts(negative, 0, significand);
    return FromParts(negative, static_cast<std::uint16_t>(binaryExponent + ExponentBias),
                     significand);
}

}  // namespace

// The grammar, in this order and nothing else:
//   spaces (' ' only), an optional '+' or '-', decimal digits with at most one separator
//   before, among or after them (at least one digit or the separator: "." alone is 0),
//   optionally 'E' or 'e' with an optional sign and any number of digits (none means an
//   exponent of 0, so "1E" and "1e+" are 1), spaces.
// The value is converted to the extended format with rounding to nearest, ties to even, from
// all of its digits. Beyond its range the text is not a number; a value too small for it
// becomes a denormal or a signed zero and is a number. The separator is expected to be none
// of ' ', '+', '-', 'E', 'e' or a digit.
std::optional<Extended> ParseNumber(std::string_view text, char separator) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string digits;
    std::int64_t fractionDigits = 0;
    bool seenSeparator = false;
    bool seenAny = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits.push_back(c);
            if (seenSeparator) ++fractionDigits;
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
        seenAny = true;
    }
    if (!seenAny) return std::nullopt;

    // Exponents beyond this cap give an overflow or zero whatever the digits are.
    constexpr std::int64_t ExponentCap = 1'000'000'000'000'000;
    bool negativeExponent = false;
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        for (; i < n && IsDigit(text[i]); ++i) {
            if (exponent < ExponentCap) exponent = exponent * 10 + (text[i] - '0');
        }
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    return DecimalToExtended(negative, digits,
                             (negativeExponent ? -exponent : exponent) - fractionDigits);
}

}  // namespace pace
