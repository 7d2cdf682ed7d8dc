// SPDX-License-Identifier: GPL-3.0-or-later
// The command line both programs take (QCommandLineParser).
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "PortList.h"

namespace pace {

struct ProgramInfo {
    QString Name;                 // the program's file name: pacecfg, pacemon
    QString WindowVersion;        // the version the window shows in its caption: V4.1, V1.1
    QString Description;          // one sentence for --help
    bool TakesRecording = false;  // --record and --replay (the test program)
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
    // --record FILE: every telemetry frame shown, as CSV. Empty: no recording.
    std::string RecordFile;
    // --replay FILE: the simulated transceiver plays this recording. Empty: none.
    std::string ReplayFile;
};

// The package's version, the same for both programs.
[[nodiscard]] QString PackageVersion();

// The text --version prints: "pacecfg 1.0.0 (window V4.1)".
[[nodiscard]] QString VersionText(const ProgramInfo& info);

// Handles the options that print something and end the program (--help, --version,
// --list-ports) before any window system is needed: prints, then exits the process.
// Otherwise returns.
void HandleInformationOptions(int argc, char** argv, const ProgramInfo& info);

// Checks the whole command line once the application (which takes its own options, such as
// -platform) exists, and returns its options. An unknown option or argument ends the program
// with a message.
[[nodiscard]] CommandLineOptions CheckCommandLine(const ProgramInfo& info);

// The port list that the options ask for: the named ports, or the system's list.
[[nodiscard]] std::unique_ptr<PortList> PortListFor(const CommandLineOptions& options);

}  // namespace pace
