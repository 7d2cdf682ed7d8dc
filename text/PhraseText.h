// SPDX-License-Identifier: GPL-3.0-or-later
// A phrase (Phrase.h) in the user's language: each source text through the translators
// installed in the application (QCoreApplication::translate), English where none has it.
#pragma once

#include <QString>
#include <exception>

#include "Phrase.h"

namespace pace {

[[nodiscard]] QString Translated(const Phrase& phrase);
// The message of an exception in the user's language (what() where it carries no phrase).
[[nodiscard]] QString TranslatedWhat(const std::exception& e);

}  // namespace pace
