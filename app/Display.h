// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can be shown at all: on a system whose window systems need a display
// server (X11 or Wayland), one must be named, and an X server must answer, before the
// application object is made, which otherwise ends the program with the window system's own
// abort.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "CommandLine.h"

namespace pace {

// Whether the X server of `display` answers: "" when it does, else why not.
using XServerCheck = std::function<std::string(std::string_view display)>;

// Why no window system can be had, in the user's language, or "" when one can: `platforms` is the
// window system asked for (-platform or QT_QPA_PLATFORM; "" for the default, X11 or Wayland), a
// list separated by
// ";" whose entries may carry ":options"; `display` and `waylandDisplay` are the values of
// DISPLAY and WAYLAND_DISPLAY ("" when unset). Where X11 is the only window system that can be
// had, `reach` (when given) is asked whether its server answers. A window system other than
// X11 (xcb) and Wayland needs no display server and is left to Qt.
[[nodiscard]] std::string MissingDisplay(std::string_view platforms, std::string_view display,
                                         std::string_view waylandDisplay,
                                         const XServerCheck& reach = {});

// Asks the X server of `display` for a connection, as the window system would, and closes it:
// "" when it answers, else why not in the user's language. "" on systems without X11.
[[nodiscard]] std::string ReachXServer(std::string_view display);

// Before the application object is made: where no display can be had, the refusal
// "<program>: no display was found ..." with ExitStatus::Failure. Windows and macOS always have
// one.
[[nodiscard]] std::optional<Exit> DisplayRefusal(const ProgramInfo& info, int argc, char** argv);

}  // namespace pace
