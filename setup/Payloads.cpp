// SPDX-License-Identifier: GPL-3.0-or-later
#include "Payloads.h"

namespace pace {

std::uint8_t CarByteFor(std::string_view text, const std::vector<std::string>& entries) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    // Text that is all white space becomes empty, so it matches only an empty entry.
    if (first == std::string_view::npos)
        text = {};
    else
        text = text.substr(first, text.find_last_not_of(space) - first + 1);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text) return static_cast<std::uint8_t>((i + 1) % 256);
    return 0;
}

}  // namespace pace
