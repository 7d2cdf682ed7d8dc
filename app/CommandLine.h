// SPDX-License-Identifier: GPL-3.0-or-later
// The command line both programs take (QCommandLineParser), parsed once before the
// application object exists.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "Identity.h"
#include "PortList.h"

namespace pace {

// The exit status of a program that refuses to start: a command line that is not understood or
// contradicts itself, or a file it names that cannot be had.
inline constexpr int RefusedExitStatus = 2;

struct ProgramInfo {
    ProgramIdentity Identity;
    bool TakesRecording = false;  // --record, --replay, --plot, --export (the test program)
};

// What the command line asks of a program that goes on to show its window.
struct CommandLineOptions {
    // --port NAME, repeatable: only these ports are probed, in this order. Empty: every port
    // the system lists.
    std::vector<std::string> Ports;
    // --demo: only the simulated transceiver inside the program is probed; no port is opened.
    bool Demo = false;
    // --trace FILE: every byte string written and frame read, and each step of the search, as
    // text lines; "-" is standard error. Empty: no trace.
    std::string TraceFile;
    // --record FILE: every telemetry frame shown, as CSV; "-" is standard output. Empty: no
    // recording.
    std::string RecordFile;
    // --replay FILE: the simulated transceiver plays this recording. Empty: none.
    std::string ReplayFile;
    // --plot FILE: a window draws this recording instead of the test window. Empty: none.
    std::string PlotFile;
    // --export PICTURE (with --plot): the drawing is written to this PNG or SVG file instead of
    // shown. Empty: shown.
    std::string ExportPicture;
};

// The text --version prints: "pacecfg 1.0.0 (window V4.1)".
[[nodiscard]] QString VersionText(const ProgramInfo& info);

// Parses the whole command line, before the application object exists, so that nothing here
// needs a window system. The options that print something and end the program (--help,
// --version, --list-ports, and the hidden --self-test FILE) print and exit the process. A
// command line that is not understood or contradicts itself (an empty file or port name, one
// file named by two of --trace, --record and --replay) ends the program with a message and
// RefusedExitStatus. Otherwise returns the options; the window
// system's own options (-platform, -style...) are accepted and left to the application object.
[[nodiscard]] CommandLineOptions ParseCommandLine(int argc, char** argv, const ProgramInfo& info);

// The port list that the options ask for: the named ports, or the system's list.
[[nodiscard]] std::unique_ptr<PortList> PortListFor(const CommandLineOptions& options);

}  // namespace pace
