// SPDX-License-Identifier: GPL-3.0-or-later
// The serial ports as --list-ports prints them: one line each, with what is known of the
// port and whether it can be opened now, then what the system tells about its serial devices;
// in the user's language.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "PortList.h"

namespace pace {

// How long the report waits for the system to open a port, at most.
inline constexpr std::chrono::milliseconds PortReportOpenWait{4000};

// The lines for the ports of `list` (the one the search reads), in its order, then its notes.
// Each port but one the search leaves alone is opened and closed again to see whether it can
// be, waiting for the system up to PortReportOpenWait; nothing is written to any.
[[nodiscard]] std::vector<std::string> PortReportLines(PortList& list);

// The running system's notes about the ports just listed (SystemNotePhrases), in the user's
// language: the notes of the programs' port lists.
[[nodiscard]] std::vector<std::string> TranslatedSystemNotes(const std::vector<PortEntry>& listed);

}  // namespace pace
