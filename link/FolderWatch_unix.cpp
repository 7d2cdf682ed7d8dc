// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderWatch.h"

#include <sys/stat.h>

namespace pace {

void FolderWatch::Mark() {
    Mark_ = Now();
    Marked_ = true;
}

// Before any Mark this is always true. A folder unreadable both at the mark and now gives two
// nones, which compare equal, so it counts as not moved.
bool FolderWatch::Moved() const { return !Marked_ || Now() != Mark_; }

std::optional<FolderWatch::Stamp> FolderWatch::Now() const {
    struct stat status {};
    if (::stat(Folder_.c_str(), &status) != 0) return std::nullopt;
    return Stamp{status.st_ctim.tv_sec, status.st_ctim.tv_nsec, status.st_size};
}

}  // namespace pace
