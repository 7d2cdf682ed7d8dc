// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileText.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace pace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text;
    std::array<char, 4096> buffer{};
    // Each read is capped by the room left under MaxFileTextBytes, so the text stops exactly at
    // the bound.
    while (text.size() < MaxFileTextBytes) {
        const std::size_t want = std::min(buffer.size(), MaxFileTextBytes - text.size());
        in.read(buffer.data(), static_cast<std::streamsize>(want));
        const std::streamsize got = in.gcount();
        // Zero bytes means end of file or a read error; the bytes read so far are kept.
        if (got <= 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace pace
