// SPDX-License-Identifier: GPL-3.0-or-later
// pacemon --plot FILE: the recording drawn in a window, or with --export written as a picture
// without any display.
#pragma once

#include "CommandLine.h"

namespace pace {

// Draws the recording that --plot names and gives the program's exit code.
[[nodiscard]] int PlotRecording(int& argc, char** argv, const ProgramInfo& info,
                                const CommandLineOptions& options);

}  // namespace pace
