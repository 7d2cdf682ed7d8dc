// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstdlib>

#if !defined(_WIN32) && !defined(__APPLE__)
#include <xcb/xcb.h>
#endif

namespace pace {

namespace {

// Translates in the "pace::Display" context and gives a std::string, the type the functions below
// return.
std::string Tr(const char* source) {
    return QCoreApplication::translate("pace::Display", source).toStdString();
}

}  // namespace

// An empty platform list leaves both X11 and Wayland possible. Each ';' entry is cut at its first
// ':' (the plugin's own arguments), so "wayland-egl:foo" counts as Wayland. Any other platform
// gives an empty result, which means no refusal. Example: "wayland;xcb" with WAYLAND_DISPLAY empty
// and DISPLAY ":0" sets both flags, and then reach(":0") decides.
std::string MissingDisplay(std::string_view platforms, std::string_view display,
                           std::string_view waylandDisplay, const XServerCheck& reach) {
    bool x11 = platforms.empty();
    bool wayland = platforms.empty();
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        std::string_view entry = platforms.substr(0, end);
        // With no ';' left, the rest becomes empty and the loop ends after this entry.
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));
        if (entry.empty()) continue;
        if (entry == "xcb")
            x11 = true;
        else if (entry.substr(0, 7) == "wayland")
            wayland = true;
        else
            return {};  // offscreen, vnc, a framebuffer...: no display server to name
    }
    // A set WAYLAND_DISPLAY is enough when Wayland is allowed, so the X server is tried only when
    // the window would go through X11.
    const bool viaWayland = wayland && !waylandDisplay.empty();
    if (x11 && !display.empty() && !viaWayland && reach) return reach(display);
    // Without a `reach` check, a DISPLAY that is named is taken as enough.
    if ((x11 && !display.empty()) || viaWayland) return {};
    // The message names the variables of every platform that is still possible.
    if (x11 && wayland)
        return Tr(QT_TRANSLATE_NOOP("pace::Display", "neither DISPLAY nor WAYLAND_DISPLAY is set"));
    if (x11) return Tr(QT_TRANSLATE_NOOP("pace::Display", "DISPLAY is not set"));
    if (wayland) return Tr(QT_TRANSLATE_NOOP("pace::Display", "WAYLAND_DISPLAY is not set"));
    return {};
}

std::string ReachXServer(std::string_view display) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)display;
    return {};
#else
    const std::string name(display);
    // Never null: a connection that failed is an object that says so.
    xcb_connection_t* const connection = xcb_connect(name.c_str(), nullptr);
    // The connection is closed whether or not it failed; only the error flag is kept.
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (!failed) return {};
    return QCoreApplication::translate("pace::Display", "the X display '%1' cannot be reached")
        .arg(QString::fromStdString(name))
        .toStdString();
#endif
}

std::optional<Exit> DisplayRefusal(const ProgramInfo& info, int argc, char** argv) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)info;
    (void)argc;
    (void)argv;
    return std::nullopt;
#else
    // An unset variable reads as an empty view, the same as one set to nothing.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    std::string_view platforms = variable("QT_QPA_PLATFORM");
    std::string_view display = variable("DISPLAY");
    // Qt's own options, as the application object reads them: -platform NAME and -display NAME
    // (also with two dashes).
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        // "--platform" becomes "-platform" by dropping one dash. A later pair overrides an earlier
        // one, and the command line overrides the environment.
        if (option.substr(0, 2) == "--") option.remove_prefix(1);
        if (option == "-platform") platforms = argv[i + 1];
        if (option == "-display") display = argv[i + 1];
    }
    // WAYLAND_DISPLAY is read only from the environment; no option sets it.
    const std::string missing =
        MissingDisplay(platforms, display, variable("WAYLAND_DISPLAY"), ReachXServer);
    if (missing.empty()) return std::nullopt;
    // Failure (code 1), not Refused: the command line was understood, but this machine cannot show
    // the window.
    return Exit{ExitStatus::Failure,
                //: %1 the program, %2 what is missing.
                QCoreApplication::translate("pace::Display",
                                            "%1: no display was found to show the window on: "
                                            "%2. (--help, --version and --list-ports need no "
                                            "display.)\n")
                    .arg(QString::fromUtf8(info.Identity.Name), QString::fromStdString(missing))};
#endif
}

}  // namespace pace
