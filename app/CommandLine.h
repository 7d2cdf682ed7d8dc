// SPDX-License-Identifier: GPL-3.0-or-later
// The command line both programs take (QCommandLineParser).
#pragma once

#include <QString>

namespace pace {

struct ProgramInfo {
    QString Name;           // the program's file name: pacecfg, pacemon
    QString WindowVersion;  // the version the window shows in its caption: V4.1, V1.1
    QString Description;    // one sentence for --help
};

// The package's version, the same for both programs.
[[nodiscard]] QString PackageVersion();

// The text --version prints: "pacecfg 1.0.0 (window V4.1)".
[[nodiscard]] QString VersionText(const ProgramInfo& info);

// Handles the options that print something and end the program (--help, --version) before any
// window system is needed: prints, then exits the process. Otherwise returns.
void HandleInformationOptions(int argc, char** argv, const ProgramInfo& info);

// Checks the whole command line once the application (which takes its own options, such as
// -platform) exists. An unknown option or argument ends the program with a message.
void CheckCommandLine(const ProgramInfo& info);

}  // namespace pace
