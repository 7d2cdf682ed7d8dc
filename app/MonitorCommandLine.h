// SPDX-License-Identifier: GPL-3.0-or-later
// The test program's own options: --record, --replay, --plot and --export, and the rules
// between them and the options both programs have.
#pragma once

#include <vector>

#include "CommandLine.h"

namespace pace {

// The names of the test program's own options, as CommandLineOptions::File takes them.
inline constexpr char RecordOption[] = "record";
inline constexpr char ReplayOption[] = "replay";
inline constexpr char PlotOption[] = "plot";
inline constexpr char ExportOption[] = "export";

// The test program's command line, with its own actions.
[[nodiscard]] ProgramInfo MonitorProgramInfo(std::vector<ProgramAction> actions);

}  // namespace pace
