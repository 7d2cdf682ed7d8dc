// SPDX-License-Identifier: GPL-3.0-or-later
// What the setup window turns into the commands' fields: the car byte of the car ID box and
// the driver name in the 8-bit code page. The payloads themselves are the protocol's
// (Commands.h). No widgets here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pace {

// The car byte for the text of the car ID box: the entry whose text equals the typed text
// with surrounding white space removed counts (its index + 1); any other text gives 0.
[[nodiscard]] std::uint8_t CarByteFor(std::string_view text,
                                      const std::vector<std::string>& entries);

// The driver name (UTF-8) in one byte a character: on Windows in the system's ANSI code page
// when that is a single-byte one, else (UTF-8, double-byte code pages) and on other systems in
// Windows-1252. A character the code page cannot hold, also one beyond the 16-bit range,
// becomes one '?'.
[[nodiscard]] std::string ToAnsiCodePage(std::string_view utf8);

// The bytes of a driver name as ToAnsiCodePage makes them, read back as UTF-8: what the throttle
// holds after the send. A byte the code page leaves undefined reads as '?'.
[[nodiscard]] std::string FromAnsiCodePage(std::string_view bytes);

#ifdef _WIN32
// The code page ToAnsiCodePage uses when the system's ANSI code page is `ansiCodePage`: that
// one when it is single-byte, else 1252.
[[nodiscard]] unsigned DriverNameCodePage(unsigned ansiCodePage);

// The UTF-8 text in the single-byte Windows code page `codePage`, one '?' for each character
// it cannot hold (no best-fit look-alikes).
[[nodiscard]] std::string ToSingleByteCodePage(std::string_view utf8, unsigned codePage);

// The bytes in the single-byte Windows code page `codePage` as UTF-8.
[[nodiscard]] std::string FromSingleByteCodePage(std::string_view bytes, unsigned codePage);
#endif

}  // namespace pace
