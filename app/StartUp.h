// SPDX-License-Identifier: GPL-3.0-or-later
// How both programs start once their command line says they go on to their window: the font
// configuration read ahead, the files the options name opened (one that cannot be had refuses
// the start, also where no display is to be had), the display asked for, the application
// object made, the language's translators installed, the processor's precision set, and the end
// requests heard, before the window.
#pragma once

#include <QIODevice>
#include <functional>
#include <memory>

#include "CommandLine.h"

namespace pace {

// Parses the program's command line (ParseCommandLine) with `info`. Where it ends the program
// with a text (--help, --version, a refusal) and the program speaks another language than
// English, parses it again inside a short-lived core application with the language's
// translators installed (the parser translates the program's texts as it is made), so that the
// text is in that language. A command line that asks for --list-ports or an action is parsed
// once, inside that application where the language is not English, so that the work is done
// once and says what it found in the language. A command line that goes on to the window is
// parsed once, without an application object.
[[nodiscard]] CommandLine ParseInLanguage(int argc, char** argv, const ProgramInfo& info);

// Starts the program and gives its exit code. `openFiles` (when given) opens the files of the
// program's own options, after the trace file, and throws std::runtime_error naming a file that
// cannot be had; `run` makes the window, with the trace file (none without --trace), and runs
// the events.
[[nodiscard]] int StartProgram(int& argc, char** argv, const ProgramInfo& info,
                               const CommandLineOptions& options,
                               const std::function<void()>& openFiles,
                               const std::function<int(std::unique_ptr<QIODevice> traceFile)>& run);

}  // namespace pace
