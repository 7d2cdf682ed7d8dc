// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes as the trace shows them, in one style for every line: each byte as two upper-case hex
// digits, one space between them, and where it helps the same bytes as text.
#pragma once

#include <string>
#include <string_view>

namespace pace {

// "4E 0D": each byte as two upper-case hex digits, separated by one space; "" for none.
[[nodiscard]] std::string HexBytes(std::string_view bytes);

// Whether every byte is printable ASCII (space to '~').
[[nodiscard]] bool PrintableAscii(std::string_view bytes);

// "4E 0D  \"N.\"": HexBytes, two spaces, then the bytes as text in double quotes, with '.' for
// a byte that is not printable ASCII.
[[nodiscard]] std::string HexAndText(std::string_view bytes);

}  // namespace pace
