// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs do with --trace, and how they refuse to start.
#pragma once

#include <QIODevice>
#include <memory>
#include <string>

#include "CommandLine.h"

namespace pace {

// Prints "<program>: <message>" on standard error and ends the program with RefusedExitStatus,
// before any window opens.
[[noreturn]] void RefuseToStart(const ProgramInfo& info, const std::string& message);

// The file that --trace names, created (an existing one is replaced), or standard error for
// "-"; none without --trace. Throws std::runtime_error naming the file and the system's reason.
[[nodiscard]] std::unique_ptr<QIODevice> OpenTraceFile(const std::string& name);

// OpenTraceFile for the options; a file that cannot be created refuses the start.
[[nodiscard]] std::unique_ptr<QIODevice> TraceFileFor(const ProgramInfo& info,
                                                      const CommandLineOptions& options);

}  // namespace pace
