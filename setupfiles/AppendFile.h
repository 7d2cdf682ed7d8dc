// SPDX-License-Identifier: GPL-3.0-or-later
// One line appended to a file so that what the file held is never lost: by a crash or a kill
// in the middle, by a full disk, or by another program appending at the same time. No Qt here.
#pragma once

#include <string>
#include <string_view>

namespace pace {

// Appends `line` (ended by '\n') to the file at `path` (UTF-8), which is made when missing.
// - The line goes out in one write to the file opened for appending only, so another program
//   appending the same way never lands inside it (appends hold the file, one at a time). A kill
//   in the middle of a line that crosses a page of the file may leave it cut; the next append
//   ends it (below), and a reader skips it as damaged.
// - When the file does not end in '\n' (a line cut short by a power failure), a '\n' goes
//   first, in the same write, so the new line is never glued to the broken one.
// - When the write fails or is cut short (a full disk), the file is cut back to its size
//   before, so it holds what it held; that is left alone if another writer has appended since.
// Returns the system's reason for a failure ("No space left on device"); empty when the line
// was written.
[[nodiscard]] std::string AppendLine(const std::string& path, std::string_view line);

}  // namespace pace
