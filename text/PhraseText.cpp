// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhraseText.h"

#include <QCoreApplication>

namespace pace {

QString Translated(const Phrase& phrase) {
    return QString::fromStdString(phrase.Render([](const PhraseSource& source) {
        // Each text is looked up under its own context; where no installed translator has it,
        // `translate` gives back the source, so English shows.
        return QCoreApplication::translate(source.Context, source.Text).toStdString();
    }));
}

QString TranslatedWhat(const std::exception& e) { return Translated(PhraseOf(e)); }

}  // namespace pace
