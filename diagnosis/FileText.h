// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a system file the diagnosis reads (sysfs attributes, udev's data and rules, the
// group database), read to a bound: no such file is near this long.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace pace {

constexpr std::size_t MaxFileTextBytes = std::size_t{1} << 20;

// The file's bytes as they stand, up to MaxFileTextBytes of them; "" when it cannot be read.
[[nodiscard]] std::string FileText(const std::filesystem::path& file);

}  // namespace pace
