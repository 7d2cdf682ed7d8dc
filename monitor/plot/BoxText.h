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

namespace pace {

// `message` with its first letter a capital.
[[nodiscard]] inline QString BoxText(const std::string& message) {
    QString text = QString::fromStdString(message);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// Runs an operation; an error it raises ends it and is shown in the standard error box of
// `boxes` as BoxText says.
template <class Operation>
void GuardedInBox(Dialogs& boxes, Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
    } catch (const std::exception& e) {
        boxes.StandardError(BoxText(e.what()));
    }
}

}  // namespace pace
