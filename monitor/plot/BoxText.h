// SPDX-License-Identifier: GPL-3.0-or-later
// The program's messages as its boxes show them. A message begins in lower case where it follows
// the program's name on standard error ("pacemon: cannot create the recording …"); a box shows
// it as a sentence of its own, beginning with a capital.
#pragma once

#include <QString>
#include <exception>
#include <string>
#include <utility>

#include "Dialogs.h"
#include "Phrase.h"
#include "PhraseText.h"

namespace pace {

// `text` with its first letter a capital.
[[nodiscard]] inline QString BoxText(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}
[[nodiscard]] inline QString BoxText(const std::string& message) {
    return BoxText(QString::fromStdString(message));
}
// A phrase in the user's language.
[[nodiscard]] inline QString BoxText(const Phrase& message) { return BoxText(Translated(message)); }

// Runs an operation; an error it raises ends it and is shown in the standard error box of
// `boxes` as BoxText says, in the user's language.
template <class Operation>
void GuardedInBox(Dialogs& boxes, Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
    } catch (const std::exception& e) {
        boxes.StandardError(BoxText(TranslatedWhat(e)));
    }
}

}  // namespace pace
