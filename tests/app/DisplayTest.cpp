// SPDX-License-Identifier: GPL-3.0-or-later
// Started where no display can be had, both programs say so and end before any window is
// made; the options that need no display still work there.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "Display.h"
#include "ProgramRun.h"

namespace pace::testing {
namespace {

struct DisplayCase {
    const char* Name;
    const char* Platforms;
    const char* Display;
    const char* WaylandDisplay;
    const char* Missing;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.Name; }

class MissingDisplayTable : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MissingDisplayTable, NamesWhatIsMissingOrNothing) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(MissingDisplay(c.Platforms, c.Display, c.WaylandDisplay), c.Missing);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, MissingDisplayTable,
    ::testing::Values(
        DisplayCase{"DefaultWithNone", "", "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        DisplayCase{"DefaultWithX11", "", ":0", "", ""},
        DisplayCase{"DefaultWithWayland", "", "", "wayland-0", ""},
        DisplayCase{"X11WithNone", "xcb", "", "", "DISPLAY is not set"},
        DisplayCase{"X11WithOnlyWayland", "xcb", "", "wayland-0", "DISPLAY is not set"},
        DisplayCase{"X11WithX11", "xcb", ":1", "", ""},
        DisplayCase{"WaylandWithOnlyX11", "wayland-egl", ":0", "", "WAYLAND_DISPLAY is not set"},
        DisplayCase{"EitherWithNone", "wayland;xcb", "", "",
                    "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        DisplayCase{"EitherWithX11", "wayland;xcb", ":0", "", ""},
        DisplayCase{"X11WithOptions", "xcb:foo=1", "", "", "DISPLAY is not set"},
        // Window systems that need no display server are left to Qt.
        DisplayCase{"Offscreen", "offscreen", "", "", ""},
        DisplayCase{"OffscreenAfterX11", "xcb;offscreen", "", "", ""},
        DisplayCase{"Framebuffer", "linuxfb:fb=/dev/fb0", "", "", ""}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.Name); });

struct Program {
    const char* Name;
    const char* Path;
};

const Program Programs[] = {{"pacecfg", PACE_PACECFG}, {"pacemon", PACE_PACEMON}};

// Run in a session without any display and no window system asked for.
Finished RunWithoutDisplay(const Program& program, const QStringList& args) {
    return RunToEnd(QString::fromLatin1(program.Path), args, NoDisplayAtAll());
}

TEST(NoDisplay, BothProgramsSaySoAndEndWithStatus1) {
    for (const Program& program : Programs) {
        for (const QStringList& args : {QStringList{}, QStringList{"--demo"}}) {
            SCOPED_TRACE(std::string(program.Name) + " " + args.join(' ').toStdString());
            const Finished ended = RunWithoutDisplay(program, args);
            EXPECT_FALSE(ended.Crashed) << ended.Errors;
            EXPECT_EQ(ended.ExitCode, 1);
            EXPECT_EQ(ended.Errors, std::string(program.Name) +
                                        ": no display was found to show the window on: neither "
                                        "DISPLAY nor WAYLAND_DISPLAY is set. (--help, --version "
                                        "and --list-ports need no display.)\n");
        }
    }
}

TEST(NoDisplay, TheOptionsThatNeedNoneStillWork) {
    for (const Program& program : Programs) {
        for (const char* option : {"--help", "--version"}) {
            SCOPED_TRACE(std::string(program.Name) + " " + option);
            const Finished ended = RunWithoutDisplay(program, {QString::fromLatin1(option)});
            EXPECT_FALSE(ended.Crashed) << ended.Errors;
            EXPECT_EQ(ended.ExitCode, 0);
            EXPECT_NE(ended.Output.find(program.Name), std::string::npos) << ended.Output;
            EXPECT_EQ(ended.Errors, "");
        }
    }
}

}  // namespace
}  // namespace pace::testing
