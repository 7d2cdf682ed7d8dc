// SPDX-License-Identifier: GPL-3.0-or-later
// The monotonic clock as the parts that measure time take it: a function, so that tests can
// step it.
#pragma once

#include <chrono>
#include <functional>

namespace pace {

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

}  // namespace pace
