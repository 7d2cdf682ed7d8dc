// SPDX-License-Identifier: GPL-3.0-or-later
// The driver name in the 8-bit code page the TO command carries it in, and those bytes read
// back as the throttle holds them. No widgets here.
#pragma once

#include <string>
#include <string_view>

namespace pace {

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
