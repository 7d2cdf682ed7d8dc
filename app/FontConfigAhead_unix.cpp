// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: fontconfig's initialisation on a thread of the program's own. fontconfig keeps one
// configuration per process, made once by whichever caller comes first; the toolkit's own call
// then finds it made.
#include "FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace pace {

FontConfigAhead::FontConfigAhead() {
    // Where the system gives the program no thread, the toolkit reads it itself, as it would.
    try {
        Reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontConfigAhead::~FontConfigAhead() { Wait(); }

void FontConfigAhead::Wait() {
    if (Reader_.joinable()) Reader_.join();
}

}  // namespace pace
