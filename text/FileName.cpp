// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileName.h"

namespace pace {

std::string QuotedFileName(const std::string& path) {
    std::string name = path;
#ifdef _WIN32
    // On Windows each forward slash becomes a backslash; elsewhere the path is kept as given.
    for (char& c : name)
        if (c == '/') c = '\\';
#endif
    return "'" + name + "'";
}

}  // namespace pace
