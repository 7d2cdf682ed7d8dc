// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of the plot's time axis. No Qt here.
#pragma once

#include <string>

namespace pace {

// Beyond this length a recording's time axis reads as a clock (h:mm:ss), not in seconds.
inline constexpr double ClockAxisFromSeconds = 600;

// `seconds` since the start as a clock reads it, rounded to `decimals` places of a second:
// "0:09:05", "1:02:03.5", "12:00:00.25". Below zero reads as zero.
[[nodiscard]] std::string ClockText(double seconds, int decimals);

// A step between the labels of a clock axis giving about ten over `span` seconds: 1, 2, 5,
// 10, 15 or 30 seconds or minutes, or 1, 2, 3, 6 or 12 hours, or a day or more; below a
// second, 1, 2 or 5 times a power of ten.
[[nodiscard]] double ClockTickStep(double span);

}  // namespace pace
