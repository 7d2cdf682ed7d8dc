// SPDX-License-Identifier: GPL-3.0-or-later
// How messages name a file.
#pragma once

#include <string>

namespace pace {

// The file `path` as messages name it: quoted, with the system's separators.
[[nodiscard]] std::string QuotedFileName(const std::string& path);

}  // namespace pace
