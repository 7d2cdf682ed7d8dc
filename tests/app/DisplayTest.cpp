// SPDX-License-Identifier: GPL-3.0-or-later
// Started where no display can be had, both programs say so and end before any window is
// made; the options that need no display still work there.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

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

// GoogleTest calls this overload when it prints a parameter in a failure message, so only the
// case's name is shown instead of the raw bytes of the struct.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.Name; }

// The fixture holds nothing of its own; each test gets its row through GetParam from the table
// instantiated below.
class MissingDisplayTable : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MissingDisplayTable, NamesWhatIsMissingOrNothing) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(MissingDisplay(c.Platforms, c.Display, c.WaylandDisplay), c.Missing);
}

// The last argument names each test after its row, as in
// Environments/MissingDisplayTable.NamesWhatIsMissingOrNothing/X11WithNone. Rows such as xcb:foo=1
// show that options after a colon do not change the platform judged, and xcb;offscreen shows that
// a later platform needing no server leaves nothing missing.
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

// Where X11 is the window system that would be used, its server is asked; only then.
TEST(MissingDisplay, AsksTheXServerOnlyWhereX11WouldBeUsed) {
    // Every row that expects an ask uses ":7" for DISPLAY, so each asked row can check the same
    // message.
    const struct {
        const char* Platforms;
        const char* Display;
        const char* WaylandDisplay;
        bool Asked;
    } cases[] = {
        {"", ":7", "", true},
        {"xcb", ":7", "wayland-0", true},
        {"xcb:foo=1", ":7", "", true},
        {"wayland;xcb", ":7", "", true},
        // Wayland can be had, so X11 may never be tried.
        {"", ":7", "wayland-0", false},
        {"wayland;xcb", ":7", "wayland-0", false},
        {"xcb", "", "", false},
        {"offscreen", ":7", "", false},
        {"wayland", ":7", "wayland-0", false},
    };
    // A case with DISPLAY empty, such as plain xcb, must fail on the variable alone, before any
    // server is asked.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Platforms) + " " + c.Display + " " + c.WaylandDisplay);
        std::vector<std::string> asked;
        // The probe records which display it was asked about and answers as a server that cannot
        // be reached; MissingDisplay is expected to return that text unchanged.
        const auto unreachable = [&](std::string_view display) {
            asked.emplace_back(display);
            return std::string("the X display '") + std::string(display) + "' cannot be reached";
        };
        const std::string missing =
            MissingDisplay(c.Platforms, c.Display, c.WaylandDisplay, unreachable);
        if (c.Asked) {
            // Exactly one ask, and it is for the value of DISPLAY itself.
            EXPECT_EQ(asked, std::vector<std::string>{c.Display});
            EXPECT_EQ(missing, "the X display ':7' cannot be reached");
            // A server that answers: nothing is missing.
            EXPECT_EQ(MissingDisplay(c.Platforms, c.Display, c.WaylandDisplay,
                                     [](std::string_view) { return std::string(); }),
                      "");
        } else {
            // Where no ask is expected, only the absence of the ask is checked, not the returned
            // text.
            EXPECT_TRUE(asked.empty());
        }
    }
}

struct Program {
    const char* Name;
    const char* Path;
};

// PACE_PACECFG and PACE_PACEMON are macros holding each program's path; Name is the prefix the
// programs put on their error lines.
const Program Programs[] = {{"pacecfg", PACE_PACECFG}, {"pacemon", PACE_PACEMON}};

// Run in a session without any display and no window system asked for.
Finished RunWithoutDisplay(const Program& program, const QStringList& args) {
    // The programs run to their end in the environment NoDisplayAtAll builds, in which, by the
    // expected message, neither DISPLAY nor WAYLAND_DISPLAY is set.
    return RunToEnd(QString::fromLatin1(program.Path), args, NoDisplayAtAll());
}

TEST(NoDisplay, BothProgramsSaySoAndEndWithStatus1) {
    for (const Program& program : Programs) {
        // The empty list and --demo are both run, so the demo start is also seen to stop before a
        // window is made.
        for (const QStringList& args : {QStringList{}, QStringList{"--demo"}}) {
            SCOPED_TRACE(std::string(program.Name) + " " + args.join(' ').toStdString());
            const Finished ended = RunWithoutDisplay(program, args);
            // Not crashing and exiting with status 1 shows the program ended on its own check; the
            // printed errors help when it did not.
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
        // These options are expected to print and exit with 0 without a display; --list-ports,
        // named in the message, is not run here.
        for (const char* option : {"--help", "--help-all", "--version"}) {
            SCOPED_TRACE(std::string(program.Name) + " " + option);
            const Finished ended = RunWithoutDisplay(program, {QString::fromLatin1(option)});
            EXPECT_FALSE(ended.Crashed) << ended.Errors;
            EXPECT_EQ(ended.ExitCode, 0);
            // Only that the program's name appears on standard output is checked, not the rest of
            // the text.
            EXPECT_NE(ended.Output.find(program.Name), std::string::npos) << ended.Output;
            EXPECT_EQ(ended.Errors, "");
        }
    }
}

}  // namespace
}  // namespace pace::testing

namespace pace::testing {
namespace {

// A display that names no server: the programs say so as where none is named, and do not start.
TEST(NoDisplay, ADisplayThatNamesNoServerIsSaidAndEndsWithStatus1) {
    // A display number no X server here takes: no socket of it is there.
    int number = 97;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
    // The number starts at 97 and steps past any display whose socket exists in /tmp/.X11-unix; if
    // X97 is there, :98 is tried next.
    const std::string display = ":" + std::to_string(number);
    auto env = NoDisplayAtAll();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    // The environment is not reset between the two rounds: the empty platform runs first without
    // QT_QPA_PLATFORM, then xcb is added, so reversing the order would leave xcb set for both
    // rounds.
    for (const char* platform : {"", "xcb"}) {
        if (*platform != '\0')
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        for (const Program& program : Programs) {
            SCOPED_TRACE(std::string(program.Name) + " " + platform);
            const Finished ended = RunToEnd(QString::fromLatin1(program.Path), {}, env);
            EXPECT_FALSE(ended.Crashed) << ended.Errors;
            EXPECT_EQ(ended.ExitCode, 1);
            // The expected text carries the same unreachable-display wording as the probe in the
            // earlier test, with this display number quoted.
            EXPECT_EQ(ended.Errors, std::string(program.Name) +
                                        ": no display was found to show the window on: the X "
                                        "display '" +
                                        display +
                                        "' cannot be reached. (--help, --version and --list-ports "
                                        "need no display.)\n");
        }
    }
}

}  // namespace
}  // namespace pace::testing
