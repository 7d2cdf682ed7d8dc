// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: fontconfig's initialisation on a thread of the program's own. fontconfig keeps one
// configuration per process, made once by whichever caller comes first; the toolkit's own call
// then finds it made.
#include <fontconfig/fontconfig.h>

#include "FontConfigAhead.h"

namespace pace {

FontConfigAhead::FontConfigAhead() : Reader_([] { FcInit(); }) {}

FontConfigAhead::~FontConfigAhead() { Wait(); }

void FontConfigAhead::Wait() {
    if (Reader_.joinable()) Reader_.join();
}

}  // namespace pace
