// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace pace {

// Works in whole units of the last decimal shown. For example, 3723.46 s with 1 decimal is 37235
// tenths; the whole 3723 s gives 1:02:03, and 37235 % 10 adds .5. The decimals are clamped to the
// range 0 to 3.
std::string ClockText(double seconds, int decimals) {
    decimals = std::clamp(decimals, 0, 3);
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Rounded once, as a whole number of the smallest unit shown, so that 59.96 s reads
    // 0:01:00.0 and never 0:00:60.0.
    const std::int64_t units =
        std::max<std::int64_t>(0, std::llround(seconds * static_cast<double>(scale)));
    const std::int64_t whole = units / scale;
    char text[48];
    int length =
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                      static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    if (decimals > 0)
        std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ".%0*lld",
                      decimals, static_cast<long long>(units % scale));
    return text;
}

// Below a second, returns 1, 2 or 5 times the power of ten at or below span / 10. That value has a
// floor of 1e-6, so a span of 0 still gives a step, and wanted values above 0.5 give 1. From a
// second up, returns the first clock step not below span / 10, and beyond 12 hours, whole days.
double ClockTickStep(double span) {
    const double wanted = span / 10;
    if (wanted < 1) {
        const double power = std::pow(10.0, std::floor(std::log10(std::max(wanted, 1e-6))));
        for (const double m : {1.0, 2.0, 5.0})
            if (wanted <= m * power) return m * power;
        return 1;
    }
    for (const double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 300.0, 600.0, 900.0,
                              1800.0, 3600.0, 7200.0, 10800.0, 21600.0, 43200.0})
        if (wanted <= step) return step;
    return std::ceil(wanted / 86400) * 86400;
}

}  // namespace pace
