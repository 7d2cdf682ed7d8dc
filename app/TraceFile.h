// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs do with --trace, and how they refuse to start.
#pragma once

#include <QIODevice>
#include <exception>
#include <memory>
#include <string>

#include "CommandLine.h"

namespace pace {

// Prints "<program>: <message>" on standard error and gives ExitStatus::Refused's code, for a
// main that refuses to start before any window opens.
[[nodiscard]] int RefuseToStart(const ProgramInfo& info, const std::string& message);
// The same with the message of `e` in the user's language.
[[nodiscard]] int RefuseToStart(const ProgramInfo& info, const std::exception& e);

// The file that --trace names, created (an existing one is replaced), or standard error for
// "-"; none without --trace. Throws a PhraseError naming the file and the system's reason.
// A file made here whose first line cannot be written is removed again as it is closed.
[[nodiscard]] std::unique_ptr<QIODevice> OpenTraceFile(const std::string& name);

}  // namespace pace
