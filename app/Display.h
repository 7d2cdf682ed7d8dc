// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can be shown at all: on a system whose window systems need a display
// server (X11 or Wayland), one must be named before the application object is made, which
// otherwise ends the program with the window system's own abort.
#pragma once

#include <string>
#include <string_view>

#include "CommandLine.h"

namespace pace {

// Why no window system can be had, or "" when one can: `platforms` is the window system asked
// for (-platform or QT_QPA_PLATFORM; "" for the default, X11 or Wayland), a list separated by
// ";" whose entries may carry ":options"; `display` and `waylandDisplay` are the values of
// DISPLAY and WAYLAND_DISPLAY ("" when unset). A window system other than X11 (xcb) and
// Wayland needs no display server and is left to Qt.
[[nodiscard]] std::string MissingDisplay(std::string_view platforms, std::string_view display,
                                         std::string_view waylandDisplay);

// Before the application object is made: where no display can be had, prints
// "<program>: no display was found ..." on standard error and ends the program with status 1.
// Windows and macOS always have one.
void RefuseWithoutDisplay(const ProgramInfo& info, int argc, char** argv);

}  // namespace pace
