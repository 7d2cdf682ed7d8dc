// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the toolkit asks the system for its fonts itself; nothing is read ahead.
#include "FontConfigAhead.h"

namespace pace {

FontConfigAhead::FontConfigAhead() = default;

FontConfigAhead::~FontConfigAhead() = default;

void FontConfigAhead::Wait() {}

}  // namespace pace
